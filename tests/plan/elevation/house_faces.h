#pragma once
// The four elevation faces of an authored house, generated as a user generates them: the plan
// and roof plan described and saved, the elevation set up from the saved files, the faces
// generated and the editor declined.
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/store/drawing_store.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/perspective/house_outlines.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {

// Every way a newcomer draws the walls of the house `plain` (authored_houses::WallForms) in every
// listing (authored_houses::Relistings): `each` gets what the drawing is and its description, in
// that order. The last description.
inline QString ForEveryDrawing(
    const QString& plain, const std::function<void(const std::string&, const QString&)>& each) {
  QString last;
  for (const authored_houses::WallForm& form : authored_houses::WallForms())
    for (const auto& [listing, relist] : authored_houses::Relistings()) {
      const std::string what = std::string(form.name) + ", " + listing;
      SCOPED_TRACE(what);
      last = relist(form.draw(plain));
      each(what, last);
    }
  return last;
}

// The slats of a storm-shutter pocket (level lines 380 long below the frame's top) in the 460
// beside a sash's frame from `left` to `right`: on its left, and on its right.
inline std::pair<int, int> PocketSlats(const std::vector<joined_lines::Segment>& lines,
                                       double left, double right, double top) {
  int onLeft = 0, onRight = 0;
  for (const auto& s : lines) {
    if (s.y1 != s.y2 || std::abs(std::abs(s.x2 - s.x1) - 380) >= 0.5 || s.y1 <= top) continue;
    const double lo = std::min(s.x1, s.x2), hi = std::max(s.x1, s.x2);
    if (hi <= left && lo >= left - 460) ++onLeft;
    if (lo >= right && hi <= right + 460) ++onRight;
  }
  return {onLeft, onRight};
}

class HouseFacesTest : public shell_test::ShellTest {
 protected:
  // The lines of the four faces of the house `description` draws, `set` (when given) done to
  // the described house before it is saved.
  std::array<std::vector<joined_lines::Segment>, 4> Faces(
      const QString& description, const std::function<void(plan::PlanProgram&)>& set = {}) {
    QString error;
    EXPECT_TRUE(authored_houses::Describe(P, description, dir.path() + "/", &error))
        << error.toStdString();
    if (set) set(P);
    EXPECT_TRUE(authored_houses::SaveHouse(P));
    return SavedFaces();
  }

  // The same for a house with elements the sample writer has no word for (its "# element KIND"
  // lines, see bay_and_part_wall_houses.h), saved by a program of its own as a user saves it.
  std::array<std::vector<joined_lines::Segment>, 4> FacesWithElements(const QString& description) {
    QString error;
    EXPECT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, description, P.Folders(1), &error))
        << error.toStdString();
    const QRegularExpression project(QStringLiteral("^project (\\S+)$"),
                                     QRegularExpression::MultilineOption);
    P.ProjectName = project.match(description).captured(1);
    return SavedFaces();
  }

  // The four faces of the project saved as P.ProjectName, generated as a user generates them.
  std::array<std::vector<joined_lines::Segment>, 4> SavedFaces() {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    ui.Answer(platform::MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    ui.Answer(platform::MsgResult::No);
    plan::GenerateElevations(P);
    std::array<std::vector<joined_lines::Segment>, 4> faces;
    for (int f = 1; f <= 4; ++f)
      for (int j = 1; j < P.EntityCount2D(f); ++j)
        if (P.Entities2D(f, 5, j) > 0)
          faces[f - 1].push_back({double(P.Entities2D(f, 1, j)), double(P.Entities2D(f, 2, j)),
                                  double(P.Entities2D(f, 3, j)), double(P.Entities2D(f, 4, j))});
    return faces;
  }

  // The project saved as P.ProjectName as a closed house: its floors' outlines closed, the steps
  // between floors and the part walls off the outlines standing as faces (a check adds what
  // else its houses have). None where its walls close no outline.
  std::optional<closed_house::House> SavedClosedHouse() {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    P.ModuleMm = P.BuildingSettings(10);
    const auto outlines = house_outlines::FloorOutlines(P);
    if (outlines.empty() || outlines[0].empty()) return std::nullopt;
    std::optional<closed_house::House> house(std::in_place, P, outlines);
    for (const auto& face : house_outlines::StepFaces(P, *house)) house->AddFace(face);
    for (const auto& face : house_outlines::PartWallFaces(P, *house)) house->AddFace(face);
    return house;
  }

  // The four faces as pictures, written to RALVIK_INPUT_SHOTS as <name>_elevation<face>.png
  // when that is set; each face fills its picture, a tenth of its width left round it.
  static void Shoot(const std::array<std::vector<joined_lines::Segment>, 4>& faces,
                    const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    for (int f = 1; f <= 4; ++f) {
      const auto& face = faces[f - 1];
      double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
      for (const auto& l : face) {
        left = std::min({left, l.x1, l.x2}), right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2}), bottom = std::max({bottom, l.y1, l.y2});
      }
      if (face.empty()) continue;
      const double size = std::max(right - left, (bottom - top) * 1.5) * 1.2;
      const double middleX = (left + right) / 2, middleY = (top + bottom) / 2;
      platform::PixelSurface s(1200, 800);
      s.SetBackColor(platform::QBColor(15));
      s.Cls();
      s.Scale(middleX - size / 2, middleY - size / 3, middleX + size / 2, middleY + size / 3);
      for (const auto& l : face) s.Line(l.x1, l.y1, l.x2, l.y2, platform::QBColor(0));
      s.Image().save(QString::fromLocal8Bit(folder) +
                     QStringLiteral("/%1_elevation%2.png").arg(name).arg(f));
    }
  }
};

}  // namespace elevation_test

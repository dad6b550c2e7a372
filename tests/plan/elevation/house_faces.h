#pragma once
// The four elevation faces of an authored house, generated as a user generates them: the plan
// and roof plan described and saved, the elevation set up from the saved files, the faces
// generated and the editor declined.
#include <QString>
#include <array>
#include <vector>

#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {

class HouseFacesTest : public shell_test::ShellTest {
 protected:
  // The lines of the four faces of the house `description` draws.
  std::array<std::vector<joined_lines::Segment>, 4> Faces(const QString& description) {
    QString error;
    EXPECT_TRUE(authored_houses::Describe(P, description, dir.path() + "/", &error))
        << error.toStdString();
    EXPECT_TRUE(authored_houses::SaveHouse(P));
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
};

}  // namespace elevation_test

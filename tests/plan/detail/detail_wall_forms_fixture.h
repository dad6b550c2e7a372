#pragma once
// The detailed plan of a house drawn as users draw it, each form made through the menu and
// compared as joined lines: a wall drawn whole with what stands on it laid over it, and the same
// wall drawn in pieces up to each opening, give one drawing.

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/detail/detail_fixture.h"
#include "tests/support/joined_lines.h"

namespace plan::detail_test {

using Floors = std::array<std::vector<Item>, 5>;
using Stretches = std::vector<std::pair<double, double>>;

class DetailWallFormsTest : public DetailTest {
 protected:
  void TearDown() override {
    CloseDetailSheets(P);
    DetailTest::TearDown();
  }

  // The house drawn and saved by `save` (by default with the elements written "# element KIND",
  // see bay_and_part_wall_houses.h), then a new detailed plan of it through the menu, without the
  // plan's own lines: the rows of the five floors.
  using Save = bool (*)(platform::Ui&, const QString&, const QString&, QString*);
  Floors Make(const QString& description, Save save = bay_and_part_wall_houses::DescribeAndSave) {
    QString error;
    EXPECT_TRUE(save(ui, description, P.Folders(1), &error)) << error.toStdString();
    const QRegularExpression project(QStringLiteral("^project (\\S+)$"),
                                     QRegularExpression::MultilineOption);
    ChooseProject(project.match(description).captured(1));
    ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    P.DrawingMode = kModeIdle;
    M().Fmenu111_Click();
    EXPECT_EQ(P.DrawingMode, kModeDetailedPlan);
    Floors floors;
    for (int f = 1; f <= 5; ++f) floors[size_t(f - 1)] = Items(f);
    P.QuitConfirmed = 1;
    CloseForm(P.FormHSsk);
    CloseForm(P.FormSakuz);
    P.DrawingMode = kModeIdle;
    return floors;
  }

  // The house written from (0, 0) made standing on the plan's grid at (kGridX, kGridY) (an
  // "origin" line after its first), its rows read back from there.
  Floors MakeOnGrid(const QString& description) {
    QString onGrid = description;
    onGrid.insert(onGrid.indexOf('\n') + 1,
                  QStringLiteral("origin %1 %2\n").arg(kGridX / 10).arg(kGridY / 10));
    Floors floors = Make(onGrid);
    for (std::vector<Item>& rows : floors) rows = FromGrid(rows);
    return floors;
  }
  static std::vector<joined_lines::Segment> Lines(const std::vector<Item>& rows, int kind) {
    std::vector<joined_lines::Segment> out;
    for (const Item& r : rows)
      if (r[4] == kind) out.push_back({double(r[0]), double(r[1]), double(r[2]), double(r[3])});
    return out;
  }
  // Every item that is no line (arcs, rectangles), in order.
  static std::vector<Item> Others(const std::vector<Item>& rows) {
    std::vector<Item> out;
    for (const Item& r : rows)
      if (r[4] < 1 || r[4] > 3) out.push_back(r);
    std::sort(out.begin(), out.end());
    return out;
  }

  // The two detailed plans draw the same: the same solid, dotted and dash-dot lines as joined
  // lines (a tenth apart at most), and the same other items.
  static void ExpectSameDrawing(const Floors& a, const Floors& b) {
    for (size_t f = 0; f < a.size(); ++f) {
      SCOPED_TRACE("floor " + std::to_string(f + 1));
      for (int kind = 1; kind <= 3; ++kind) {
        const auto differences = joined_lines::Differences(Lines(a[f], kind), Lines(b[f], kind),
                                                           1.0, "whole only", "pieces only");
        std::string listed;
        for (const std::string& d : differences) listed += "\n  " + d;
        EXPECT_TRUE(differences.empty()) << "kind " << kind << ":" << listed;
      }
      EXPECT_EQ(Others(a[f]), Others(b[f]));
    }
  }

  // The stretches the solid lines lying along y (horizontal) or x (vertical) cover together,
  // joined where they meet.
  static Stretches AlongY(const std::vector<Item>& rows, int y) { return OnLine(rows, 1, y); }
  static Stretches AlongX(const std::vector<Item>& rows, int x) { return OnLine(rows, 0, x); }
  // Of the lines whose both ends have `field` (0 x, 1 y) at `at`.
  static Stretches OnLine(const std::vector<Item>& rows, size_t field, int at) {
    std::vector<joined_lines::Segment> on;
    for (const Item& r : rows)
      if (r[4] == 1 && r[field] == at && r[field + 2] == at && r[1 - field] != r[3 - field])
        on.push_back({double(r[0]), double(r[1]), double(r[2]), double(r[3])});
    return Joined(on);
  }
  static Stretches Joined(const std::vector<joined_lines::Segment>& on) {
    const auto lines = joined_lines::Join(on, 0.5);
    if (lines.empty()) return {};
    EXPECT_EQ(lines.size(), 1u);
    return lines.front().stretches;
  }

  static bool Has(const std::vector<Item>& rows, const Item& want) {
    return std::find(rows.begin(), rows.end(), want) != rows.end();
  }
};

}  // namespace plan::detail_test

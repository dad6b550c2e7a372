#pragma once
// A new detailed plan made from a small plan written by the fixture builders, at module 1820
// and wall 105 mm: the rows of floor 1 as the build read them back, the plan tables emptied for
// the next case.

#include <algorithm>
#include <vector>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "plan/detail/form_hsnew.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {

class DetailNewPlanTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    EmptyPlanAt1820(2);
  }
  // Writes the plan, makes the new detailed plan without the plan's own lines, and returns the
  // rows of floor 1; the tables are empty again afterwards.
  std::vector<Item> Generate() {
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
    ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    P.DrawingMode = kModeIdle;
    M().Fmenu111_Click();
    std::vector<Item> rows = Items(1);
    CloseDetailSheets(P);
    EmptyPlanAt1820(2);
    return rows;
  }
  static int Count(const std::vector<Item>& rows, const Item& want) {
    return static_cast<int>(std::count(rows.begin(), rows.end(), want));
  }
};

}  // namespace plan::detail_test

// LoadStructuralDrawing: the requests, the question, the underlays and the plan it reads.
#include <functional>

#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using platform::MsgResult;

// What a request loads: its save kind, its question's title, its counter and its first item's
// kind field.
struct Request {
  int16_t code;
  int kind;
  const char* title;  // nullptr: no question
  std::function<int(frame::FrameProgram&)> count;
  std::function<int(frame::FrameProgram&)> firstKind;
};

const Request kRequests[] = {
    {2, 2, "基礎図作成", [](auto& P) { return static_cast<int>(P.FoundationCount); },
     [](auto& P) { return P.FoundationElements(5, 1); }},
    {3, 3, "土台伏図作成", [](auto& P) { return static_cast<int>(P.SillCount); },
     [](auto& P) { return P.SillElements(5, 1); }},
    {4, 4, "柱伏図作成", [](auto& P) { return static_cast<int>(P.ColumnCount(1, 1, 1)); },
     [](auto& P) { return P.ColumnElements(1, 3, 1); }},
    {5, 5, "小屋伏図作成", [](auto& P) { return static_cast<int>(P.RoofFramingCount(1)); },
     [](auto& P) { return P.RoofFramingMembers(1, 5, 1); }},
    {7, 6, nullptr, [](auto& P) { return static_cast<int>(P.InstallationCount(1)); },
     [](auto& P) { return P.InstallationElements(1, 5, 1); }},
    {8, 7, nullptr, [](auto& P) { return static_cast<int>(P.InstallationCount(1)); },
     [](auto& P) { return P.InstallationElements(1, 5, 1); }},
};

const QString kNotInIndex = QStringLiteral("TEST01 は MPLNDAT.IDX に登録されていないため開けません｡");

class StructuralLoad : public StructuralFilesTest {
 protected:
  // One item of kind 4 on floor 1 of every drawing, saved.
  void StoreEveryDrawing() {
    for (int kind = frame::kSaveFoundation; kind <= frame::kSavePlumbing; ++kind) {
      ShapeForDrawing();
      AddFoundation({1, 2, 3, 4, 4});
      AddSill({1, 2, 3, 4, 4, 0});
      AddColumn(1, {1, 2, 4, 0, 0});
      AddMember(1, {1, 2, 3, 4, 4, 0, 0});
      AddInstallation(1, {1, 2, 3, 4, 4});
      ASSERT_TRUE(Save(kind));
    }
  }
  bool Load(int16_t request) {
    P.DrawingCode = request;
    return frame::LoadStructuralDrawing(P);
  }
};

TEST_F(StructuralLoad, EveryRequestAgainstFileQuestionAndIndex) {
  enum State { kNoFile, kStoredYes, kStoredNo, kNoEntry };
  for (const Request& r : kRequests) {
    for (State state : {kNoFile, kStoredYes, kStoredNo, kNoEntry}) {
      for (int kind = 2; kind <= 7; ++kind) QFile::remove(FilePath(kind));
      EnterProject(state == kNoEntry ? "OTHER" : "TEST01");
      if (state == kStoredYes || state == kStoredNo) StoreEveryDrawing();
      const bool asks = r.title && (state == kStoredYes || state == kStoredNo);
      if (asks)
        ui.Answer(state == kStoredYes ? MsgResult::Yes : MsgResult::No,
                  QStringLiteral("新規作成しますか？"), QString::fromUtf8(r.title));
      // A project the index does not hold says why its drawing cannot open.
      if (state == kNoEntry) ui.Answer(MsgResult::OK, kNotInIndex, QStringLiteral("ファイル確認"));
      const size_t boxes = ui.boxes().size();
      const bool loaded = Load(r.code);
      const std::string what = std::to_string(r.code) + " state " + std::to_string(state);
      EXPECT_EQ(ui.boxes().size(), boxes + (asks || state == kNoEntry ? 1 : 0)) << what;
      if (asks) {
        EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(ui.boxes().back().defaultButton, 2);
      }
      if (state == kNoEntry) {
        // Not the project's: nothing more than the reset, and no drawing opens.
        EXPECT_FALSE(loaded) << what;
        EXPECT_EQ(P.DrawingCode, r.code) << what;
        EXPECT_EQ(P.FoundationCount, 1.0f);
        continue;
      }
      EXPECT_TRUE(loaded) << what;
      const bool stored = state == kStoredNo || (!r.title && state == kStoredYes);
      const int16_t answer = r.title ? (state == kStoredNo ? r.code : 0) : r.code;
      EXPECT_EQ(P.DrawingCode, answer) << what;
      EXPECT_EQ(r.count(P), stored ? 2 : 1) << what;
      // A new drawing leaves no stored row behind the counter.
      EXPECT_EQ(r.firstKind(P), stored ? 4 : 0) << what;
      // The sill plan shows the foundation, the roof framing the columns, after the question.
      if (r.code == 3) {
        EXPECT_EQ(P.FoundationCount, state == kNoFile ? 1.0f : 2.0f) << what;
      }
      if (r.code == 5) {
        EXPECT_EQ(P.ColumnCount(1, 1, 1), state == kNoFile ? 1 : 2) << what;
      }
    }
  }
}

TEST_F(StructuralLoad, OtherRequestsResetOnlyAndTrimTheName) {
  P.ProjectName = QStringLiteral("AB  ");
  EnterProject("AB");
  for (int16_t request : {int16_t{0}, int16_t{1}, int16_t{6}, int16_t{9}, int16_t{-1}}) {
    P.FoundationCount = 9;
    EXPECT_TRUE(Load(request));
    EXPECT_EQ(P.DrawingCode, request);
    EXPECT_EQ(P.FoundationCount, 1.0f);
    EXPECT_EQ(P.ProjectName, QStringLiteral("AB"));
    EXPECT_EQ(P.FoundationElements.UBound(2), 2);
  }
  // No index at all: no entry, and no index is made by the reading.
  QFile::remove(IndexPath());
  ui.Answer(MsgResult::OK, QStringLiteral("AB は MPLNDAT.IDX に登録されていないため開けません｡"),
            QStringLiteral("ファイル確認"));
  EXPECT_FALSE(Load(2));
  EXPECT_FALSE(QFile::exists(IndexPath()));
}

// A plan file header with the given module and floors; record 2 holds an element that a block
// end of 0 must skip, record 3 floor 2's element.
void WritePlan(const QString& path, int16_t module, int16_t floors, int16_t setting10) {
  std::vector<int16_t> h(126, 0);
  h[0] = 0;  // floor 1's element block is not written
  h[1] = 3;  // floor 2's is record 3
  h[45] = module;
  h[63] = floors;
  h[64] = setting10;
  std::vector<int16_t> skipped = {11, 11, 22, 22, 1, 0, 0, 0, 0};
  std::vector<int16_t> floor2 = {77, 11, 88, 22, 1, 0, 0, 0, 0};
  ralvik_test::WriteWholeFile(path, RecordBytes({h, skipped, floor2}));
}

TEST_F(StructuralLoad, ThePlanHeaderIsRepairedAndItsBlocksWalked) {
  const struct {
    int16_t module, floors, expectModule, expectFloors;
  } cases[] = {{1790, 2, 1820, 2}, {2020, 2, 1820, 2}, {1800, 0, 1800, 3}, {2010, 6, 2010, 3}};
  for (const auto& c : cases) {
    WritePlan(P.Folders(1) + QStringLiteral("TEST01.M1"), c.module, c.floors, 1234);
    ASSERT_TRUE(Load(0));
    EXPECT_EQ(P.ModuleMm, c.expectModule);
    EXPECT_EQ(P.BuildingSettings(9), c.expectFloors);
    EXPECT_EQ(P.BuildingSettings(10), 1234);  // RalvikFrame keeps the stored setting
    EXPECT_EQ(P.PlanElementCount(1, 1), 1);
    EXPECT_EQ(P.PlanElementCount(1, 2), 2);
    EXPECT_EQ(P.PlanElements(1, 2, 1), 77);
  }
}

}  // namespace
}  // namespace frame_files_test

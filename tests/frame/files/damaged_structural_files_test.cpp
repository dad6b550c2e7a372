// Damaged structural drawing files: the per-floor readers read what a cut block holds, and a
// whole drawing that cannot be read is told, kept aside byte for byte and never replaced
// without a yes.
#include <QFile>
#include <random>

#include "frame/roof/roof_lines_file.h"
#include "platform/damaged_file.h"
#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using platform::MsgResult;

QString ToldText(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name + QStringLiteral(" は壊れているため読み込めません｡\r\n元のファイルは ") + name +
         QStringLiteral("~damaged として残しました｡");
}

// One slot of a record shape, its x in field 1 and its kind field 1.
std::vector<int16_t> Slot(const common::RecordShape& shape, int kindField, int16_t x) {
  std::vector<int16_t> v(static_cast<size_t>(shape.fieldsPerSlot), 0);
  v[0] = x;
  v[static_cast<size_t>(kindField - 1)] = 1;
  return v;
}

struct PerFloorKind {
  int kind;
  common::RecordShape shape;
  int kindField;
  int (*count)(frame::FrameProgram&, int floor);
  int16_t (*firstX)(frame::FrameProgram&, int floor);
};

const PerFloorKind kPerFloor[] = {
    {frame::kSaveColumn, common::kSheetFileRecord, 3,
     [](frame::FrameProgram& P, int f) { return int{P.ColumnCount(1, 1, f)}; },
     [](frame::FrameProgram& P, int f) { return P.ColumnElements(f, 1, 1); }},
    {frame::kSaveRoofFraming, common::kMemberFileRecord, 5,
     [](frame::FrameProgram& P, int f) { return int{P.RoofFramingCount(f)}; },
     [](frame::FrameProgram& P, int f) { return P.RoofFramingMembers(f, 1, 1); }},
    {frame::kSavePlumbing, common::kSheetFileRecord, 5,
     [](frame::FrameProgram& P, int f) { return int{P.InstallationCount(f)}; },
     [](frame::FrameProgram& P, int f) { return P.InstallationElements(f, 1, 1); }},
};

class DamagedStructuralFiles : public StructuralFilesTest {
 protected:
  // A guard that records what it was told instead of showing it.
  common::Guard Recording() {
    return common::Guard([](int32_t n) -> int16_t {
      ADD_FAILURE() << "unexpected report of error " << n;
      return 0;
    }, [this](const QString& path, const QString& kept) { told.emplace_back(path, kept); });
  }
  bool Load(int16_t request) {
    P.DrawingCode = request;
    return frame::LoadStructuralDrawing(P);
  }
  std::vector<std::pair<QString, QString>> told;
};

// Four records, a floor's items in each body record: FloorEnd of floor 2 past the file, before
// its block, or 0 (no block; not damage). A block past the file ends at its last record, a
// block whose end is not 0 reads at least one record, and the floors after go on from there.
TEST_F(DamagedStructuralFiles, PerFloorReadersReadWhatACutBlockHolds) {
  struct Case {
    const char* what;
    int16_t end2, end3;
    bool damaged;
    int counts[3];
    int16_t firstX[3];
  };
  const Case cases[] = {
      {"floor 2 ends past the file", 6, 0, true, {2, 3, 1}, {11, 22, 0}},
      {"floor 2 ends before its block", 1, 4, true, {2, 2, 2}, {11, 22, 33}},
      {"floor 2 has no block", 0, 4, false, {2, 1, 2}, {11, 0, 33}},
  };
  for (const PerFloorKind& k : kPerFloor) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(k.kind) + ": " + c.what);
      const QString path = FilePath(k.kind);
      for (const QString& copy : platform::DamagedCopiesOf(path)) QFile::remove(copy);
      ralvik_test::WriteWholeFile(
          path, RecordBytes({{2, c.end2, c.end3, 0, 0, 10, 1820}, Slot(k.shape, k.kindField, 11),
                             Slot(k.shape, k.kindField, 22), Slot(k.shape, k.kindField, 33)}));
      const std::string bytes = Bytes(path);
      ShapeForDrawing();
      P.BuildingSettings(9) = 3;
      P.CurrentFloor = 3;
      told.clear();
      common::Guard g = Recording();
      ASSERT_TRUE(g.run([&] { frame::ReadStructuralFile(P, g, k.kind); }));
      for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(k.count(P, f), c.counts[f - 1]) << "floor " << f;
        EXPECT_EQ(k.firstX(P, f), c.firstX[f - 1]) << "floor " << f;
      }
      EXPECT_EQ(P.CurrentFloor, 1);
      EXPECT_EQ(!told.empty(), c.damaged);
      EXPECT_EQ(Bytes(path), bytes);
      if (c.damaged) {
        EXPECT_EQ(Bytes(path + "~damaged"), bytes);
      }
    }
  }
}

// A stored foundation, sill, column or roof-framing plan that cannot be read whole: the user is
// told (naming the file and its kept copy), then asked; "いいえ" ends the mode with the file
// byte for byte as it was, "はい" makes a new plan (the kept copy stays).
TEST_F(DamagedStructuralFiles, DamagedStoredDrawingIsToldKeptAndAskedBeforeANewOne) {
  struct Request {
    int16_t code;
    int kind;
    const char* title;
  };
  const Request requests[] = {{2, frame::kSaveFoundation, "基礎図作成"},
                              {3, frame::kSaveSill, "土台伏図作成"},
                              {4, frame::kSaveColumn, "柱伏図作成"},
                              {5, frame::kSaveRoofFraming, "小屋伏図作成"}};
  enum Damage { kRandom, kCut300, kCountPastTheFile };
  std::mt19937 rng(59);
  for (const Request& r : requests) {
    for (Damage damage : {kRandom, kCut300, kCountPastTheFile}) {
      for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(std::to_string(r.code) + " damage " + std::to_string(damage) +
                     (answer == MsgResult::Yes ? " yes" : " no"));
        const QString path = FilePath(r.kind);
        for (int kind = frame::kSaveFoundation; kind <= frame::kSavePlumbing; ++kind) {
          QFile::remove(FilePath(kind));
          for (const QString& copy : platform::DamagedCopiesOf(FilePath(kind))) QFile::remove(copy);
        }
        ShapeForDrawing();
        P.BuildingSettings(9) = 2;
        for (int i = 0; i < 30; ++i) {
          AddFoundation({static_cast<int16_t>(i), 2, 3, 4, 1});
          AddSill({static_cast<int16_t>(i), 2, 3, 4, 1, 0});
          AddColumn(1, {static_cast<int16_t>(i), 2, 1, 0, 0});
          AddMember(1, {static_cast<int16_t>(i), 2, 3, 4, 1, 0, 0});
        }
        ASSERT_TRUE(Save(r.kind));
        std::string bytes = Bytes(path);
        switch (damage) {
          case kRandom:
            for (char& b : bytes) b = static_cast<char>(rng());
            bytes[0] = 0x7f;  // a count or floor end far past the file, whatever else is drawn
            break;
          case kCut300: bytes.resize(300); break;
          case kCountPastTheFile:
            bytes[0] = 40;  // the body count, or floor 1's end
            break;
        }
        ralvik_test::WriteWholeFile(path, bytes);
        P.DamagedFiles.told.clear();  // as in a session of its own: the same bytes recur
        ui.Answer(MsgResult::OK, ToldText(path), QStringLiteral("ファイル確認"));
        ui.Answer(answer, QStringLiteral("新規作成しますか？"), QString::fromUtf8(r.title));
        const bool opened = Load(r.code);
        EXPECT_EQ(opened, answer == MsgResult::Yes);
        if (opened) {
          EXPECT_EQ(P.DrawingCode, 0);
        }
        EXPECT_EQ(Bytes(path), bytes);
        EXPECT_EQ(Bytes(path + "~damaged"), bytes);
      }
    }
  }
}

// Files read underneath another drawing are kept and told, never deleted; a roof-lines file cut
// short likewise; an empty file holds nothing and goes.
TEST_F(DamagedStructuralFiles, UnderlaysAndRoofLinesCutShortAreKeptNotDeleted) {
  struct Case {
    int16_t request;
    QString underlay;
  };
  for (const Case& c : {Case{3, FilePath(frame::kSaveFoundation)}, Case{5, FilePath(frame::kSaveColumn)}}) {
    SCOPED_TRACE(c.request);
    const std::string cut(300, '\x05');
    ralvik_test::WriteWholeFile(c.underlay, cut);
    ui.Answer(MsgResult::OK, ToldText(c.underlay), QStringLiteral("ファイル確認"));
    EXPECT_TRUE(Load(c.request));
    EXPECT_EQ(Bytes(c.underlay), cut);
    EXPECT_EQ(Bytes(c.underlay + "~damaged"), cut);
  }
  const QString k7 = P.Folders(1) + "TEST01.K7";
  const std::string cut(300, '\x01');
  ralvik_test::WriteWholeFile(k7, cut);
  common::Guard g = Recording();
  ASSERT_TRUE(g.run([&] { EXPECT_FALSE(frame::ReadRoofLinesFile(g, k7).has_value()); }));
  EXPECT_EQ(Bytes(k7), cut);
  EXPECT_EQ(Bytes(k7 + "~damaged"), cut);
  ASSERT_EQ(told.size(), 1u);
  // A count past the file: read as far as it goes, and told.
  std::string whole = RecordBytes({{5}, {1, 2, 3, 4, 5, 6, 7}});
  ralvik_test::WriteWholeFile(k7, whole);
  ASSERT_TRUE(g.run([&] { EXPECT_TRUE(frame::ReadRoofLinesFile(g, k7).has_value()); }));
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(Bytes(k7), whole);
  // An empty file holds nothing: gone, and nothing told.
  ralvik_test::WriteWholeFile(k7, std::string());
  ASSERT_TRUE(g.run([&] { EXPECT_FALSE(frame::ReadRoofLinesFile(g, k7).has_value()); }));
  EXPECT_FALSE(QFile::exists(k7));
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace frame_files_test

// What a structural save records in the project index.
#include <QDate>
#include <random>

#include "platform/process.h"
#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

class StructuralSaveIndex : public StructuralFilesTest {
 protected:
  StructuralSaveIndex() { ShapeForDrawing(); }
  std::vector<common::ProjectIndexEntry> Index() {
    common::Guard g([](int32_t) { return int16_t{0}; });
    return common::ReadProjectIndex(g, P.Folders(1));
  }
  platform::SystemDateOverride today{QDate(2026, 12, 12)};
};

TEST_F(StructuralSaveIndex, AFullIndexGrowsByARecordAndTheNewEntryIsFilledIn) {
  // Three records, every entry in use by another project; one in the middle is freed.
  std::vector<common::IndexRecordEntries> records(3);
  for (int i = 0; i < 18; ++i) {
    common::ProjectIndexEntry& e = records[static_cast<size_t>(i / 6)][static_cast<size_t>(i % 6)];
    e.InUse = i == 7 ? "0" : "1";
    e.ProjectName = common::ProjectIndexKey(QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    e.DrawingFlags[0] = '1';
  }
  WriteIndex(records);
  P.ModuleMm = 1800;
  P.BuildingSettings(7) = 3;
  AddFoundation({10, 10, 100, 100, 1});
  ASSERT_TRUE(Save(frame::kSaveFoundation));
  EXPECT_EQ(Bytes(IndexPath()).size(), 4u * 256);
  const auto index = Index();
  ASSERT_EQ(index.size(), 24u);
  EXPECT_EQ(index[7].ProjectName, "P09   ");  // the freed entry is gone, the rest moved up
  const common::ProjectIndexEntry& e = index[17];
  EXPECT_EQ(e.InUse, "1");
  EXPECT_EQ(e.ProjectName, "TEST01");
  EXPECT_EQ(e.DrawingFlags, "00000000000100000000000");
  EXPECT_EQ(e.FloorCount, 1);
  EXPECT_EQ(e.StructureCode, 3);
  EXPECT_EQ(e.ModuleMm, 1800);
  EXPECT_EQ(e.ScaleCode, 1);
  EXPECT_EQ(e.RegisteredDate, "261212");
  EXPECT_EQ(index[18].InUse, "0");
}

TEST_F(StructuralSaveIndex, FlagsAndFloorCountsPerKind) {
  struct Case {
    int kind;
    int16_t buildingFloors;
    std::function<void()> fill;
    uint8_t floorCount;
  };
  // Three columns spread over x and y give a floor a width and a height.
  auto spread = [this](int floor) {
    AddColumn(floor, {10, 10, 1, 0, 0});
    AddColumn(floor, {50, 60, 1, 0, 0});
    AddColumn(floor, {5, 5, 1, 0, 0});
  };
  const Case cases[] = {
      {frame::kSaveFoundation, 2, [this] { AddFoundation({10, 20, 100, 5, 1}); }, 1},
      {frame::kSaveSill, 0, [this] { AddSill({10, 20, 100, 5, 1, 0}); }, 2},
      {frame::kSaveColumn, 2, [&] { spread(1); spread(2); spread(3); }, 2},
      {frame::kSaveColumn, 3, [&] { spread(1); spread(2); spread(3); }, 3},
      {frame::kSaveRoofFraming, 3, [] {}, 1},
      {frame::kSaveElectrical, 2, [] {}, 1},
      {frame::kSavePlumbing, 2, [] {}, 1},
  };
  std::string flags(23, '0');
  for (const Case& c : cases) {
    ShapeForDrawing();
    P.BuildingSettings(9) = c.buildingFloors;
    c.fill();
    ASSERT_TRUE(Save(c.kind));
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_EQ(P.CurrentFloor, 1);
    EXPECT_EQ(P.DrawingSaved, 1);
    flags[static_cast<size_t>(c.kind + 10 - 1)] = '1';
    const auto index = Index();
    EXPECT_EQ(index[0].DrawingFlags, flags) << c.kind;
    EXPECT_EQ(index[0].FloorCount, c.floorCount) << c.kind << " floors " << c.buildingFloors;
  }
  // Only the six kinds save; another request writes nothing and flags nothing.
  P.DrawingCode = 800;
  EXPECT_FALSE(frame::SaveStructuralDrawing(P));
  EXPECT_EQ(Index()[0].DrawingFlags, flags);
}

}  // namespace
}  // namespace frame_files_test

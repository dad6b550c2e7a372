// The column plan's quantity list on small authored column tables: the lines, their order and
// their bytes, the floors counted, the species texts, and the file a failed run leaves.

#include <QTemporaryDir>
#include <array>
#include <string>

#include "frame/files/quantity_list_file.h"
#include "frame/framing/column_plan.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using Row = std::array<int, 5>;  // x, y, code, species, size
using platform::MsgResult;

class ColumnQuantityListTest : public frame_test::FrameTest {
 protected:
  ColumnQuantityListTest() {
    P.ProgramFolder = dir.path() + "/";
    P.BuildingSettings(9) = 2;
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    for (int k = 2; k <= 11; ++k) P.Folders(k) = QString();
    P.Folders(2) = QStringLiteral("杉        ");  // 杉 and 8 blanks: ten bytes
  }
  void Add(int floor, Row r) {
    const int i = P.ColumnCount(1, 1, floor)++;
    for (int k = 0; k < 5; ++k) P.ColumnElements(floor, k + 1, i) = static_cast<int16_t>(r[k]);
  }
  std::string List() {
    frame::ColumnQuantityList(P);
    return ralvik_test::ReadWholeFile(frame::QuantityListFile(P));
  }
  // Lines as the list writes them, given in UTF-8.
  static std::string Lines(std::initializer_list<const char*> lines) {
    std::string bytes;
    for (const char* l : lines) bytes += platform::ToCp932(QString::fromUtf8(l)) + "\r\n";
    return bytes;
  }

  QTemporaryDir dir;
};

TEST_F(ColumnQuantityListTest, CountsAndNamesTheColumnsFloorBySpeciesClassSizeAndGrade) {
  Add(1, {0, 0, 2, 1, 1});
  Add(1, {960, 0, 102, 1, 2});
  Add(1, {0, 960, 2, 1, 1});
  Add(1, {480, 0, 7, 0, 1});
  Add(1, {0, 480, 9, 3, 1});   // an alcove post shows no species
  Add(1, {200, 200, 13, 0, 0x82a0});
  Add(1, {300, 300, 0, 1, 1});  // deleted
  Add(2, {960, 0, 102, 1, 2});  // the partner: counted on floor 1
  Add(2, {0, 0, 203, 0, 1});
  Add(3, {0, 0, 2, 1, 1});      // above the building's floors
  const std::string list = List();
  EXPECT_EQ(list, Lines({"\"1階 杉　　　　 ３ｍ柱  3.5寸 一 等 柱\",2,\"本\"",
                         "\"1階 杉　　　　 通し柱  4.0寸 一 等 柱\",1,\"本\"",
                         "\"1階  ３ｍ柱 半　柱 一等並柱\",1,\"本\"",
                         "\"1階  ３ｍ柱 床　柱\",1,\"本\"",
                         "\"2階  ４ｍ柱  3.5寸 一方無地\",1,\"本\""}));
  // The half column's line, byte by byte: half-width blanks 20, full-width ３ｍ and blank.
  const std::string half =
      "\x22\x31\x8a\x4b\x20\x20\x82\x52\x82\x8d\x92\x8c\x20\x94\xbc\x81\x40\x92\x8c\x20\x88\xea"
      "\x93\x99\x95\xc0\x92\x8c\x22\x2c\x31\x2c\x22\x96\x7b\x22\x0d\x0a";
  EXPECT_NE(list.find(half), std::string::npos);
}

TEST_F(ColumnQuantityListTest, FloorsSpeciesTextsAndEmptyBuildings) {
  // An empty building: an existing, empty file in place of an earlier list.
  ralvik_test::WriteWholeFile(frame::QuantityListFile(P), "\"old\",1,\"本\"\r\n");
  EXPECT_EQ(List(), "");

  // Through columns on floors 3 and 5 are counted there, on 4 not.
  P.BuildingSettings(9) = 5;
  Add(3, {0, 0, 101, 0, 1});
  Add(4, {0, 0, 101, 0, 1});
  Add(5, {0, 0, 106, 0, 5});
  EXPECT_EQ(List(), Lines({"\"3階  通し柱  3.5寸 一等並柱\",1,\"本\"",
                           "\"5階  通し柱  5.5寸 四方無地\",1,\"本\""}));

  // A species without a name is listed in its own place, without a species text; a short
  // name, half-width kana included, ends in full-width blanks; a 4 m column on every floor.
  for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
  P.Folders(4) = QStringLiteral("ﾋﾉｷ       ");
  Add(1, {0, 0, 3, 0, 1});
  Add(1, {0, 0, 2, 3, 1});
  Add(1, {0, 0, 2, 2, 1});
  Add(1, {0, 0, 208, 2, 1});
  Add(2, {0, 0, 208, 2, 1});
  EXPECT_EQ(List(), Lines({"\"1階  ３ｍ柱  3.5寸 一 等 柱\",1,\"本\"",
                           "\"1階  ４ｍ柱 半　柱 一等並柱\",1,\"本\"",
                           "\"1階 ヒノキ　　 ３ｍ柱  3.5寸 一 等 柱\",1,\"本\"",
                           "\"1階  ３ｍ柱  3.5寸 一方無地\",1,\"本\"",
                           "\"2階  ４ｍ柱 半　柱 一等並柱\",1,\"本\""}));
}

// A damaged drawing can hold a kind outside the table: once reported, the list is left empty,
// never with an earlier drawing's lines.
TEST_F(ColumnQuantityListTest, AKindOutsideTheTableIsReported) {
  const std::string earlier = "\"1階 old\",9,\"本\"\r\n";
  Add(1, {0, 0, 2, 0, 1});
  Add(1, {0, 0, 12, 0, 1});
  ralvik_test::WriteWholeFile(frame::QuantityListFile(P), earlier);
  ui.Answer(MsgResult::OK);
  EXPECT_EQ(List(), "");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("エラー確認"));
  EXPECT_TRUE(QFile::exists(frame::QuantityListFile(P)));
}

}  // namespace

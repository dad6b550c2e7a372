// The two dialogs of the project store show every value and caption whole in the Japanese faces
// of this platform: "基本設定" with the widest girder heights and five floors, the project dialog
// with a full page and a long folder (which shows its beginning). The pictures are written to the
// temp folder for looking at.
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

#include "index_page_fixture.h"
#include "tests/support/text_fit.h"

using namespace plan;
using namespace store_test;
using ralvik_test::CutTexts;
using ralvik_test::FitOf;

namespace {

class DialogLayout : public StoreDialogTest {
 protected:
  static void Save(QWidget& form, const char* name) {
    const QPixmap shot = form.grab();
    shot.scaled(shot.size() * 2).save(QDir::temp().filePath(QString::fromLatin1(name)));
  }
};

TEST_F(DialogLayout, GeneralSettingsShowsFiveDigitGirderHeightsAndTheirUnits) {
  P.BuildingSettings(9) = 5;
  P.BuildingSettings(1) = -5000;
  for (int k = 2; k <= 6; ++k) P.BuildingSettings(k) = 15000;
  FormKihon& f = LoadFormKihon();
  f.show();
  Save(f, "ralvik_form_kihon.png");

  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(f.Text5[i]->text(), "15000");
    EXPECT_TRUE(FitOf(f.Text5[i]).Fits()) << FitOf(f.Text5[i]).Describe();
    EXPECT_TRUE(FitOf(f.Label2[5 + i]).Fits()) << FitOf(f.Label2[5 + i]).Describe();
  }
  // Every box at its widest value, and every caption.
  f.Text2->setText("2010");
  f.Text3->setText("400");
  f.Text4->setText("-5000");
  f.Text1->setText(QString::fromUtf8("ﾃｽﾄﾃｽﾄ"));
  // The folder box shows its beginning (see the project dialog's test).
  EXPECT_EQ(f.Text6->cursorPosition(), 0);
  const QStringList cut = CutTexts(&f, {f.Drive1, f.Text6});
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_F(DialogLayout, ProjectDialogShowsItsCellsWholeAndTheFolderFromItsBeginning) {
  // A folder deep enough not to fit the box.
  const QString folder = dir.path() + "/" + QString("a").repeated(30) + "/" +
                         QString::fromUtf8("図面データ") + "/DATA/";
  ASSERT_TRUE(QDir().mkpath(folder));
  std::vector<ProjectIndexEntry> entries;
  for (const char* name : {"ABCDEF", "ﾃｽﾄﾃｽﾄ", "WWWWWW", "MMMMMM"})
    entries.push_back(Entry(name, 5, 7, 2010, "991231",
                            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  WriteIndex(folder, entries);
  P.Folders(1) = folder;
  FormFile& f = LoadFormFile();
  f.show();
  Save(f, "ralvik_form_file.png");

  EXPECT_EQ(f.Text1->text(), folder);
  EXPECT_EQ(f.Text1->cursorPosition(), 0);
  EXPECT_FALSE(FitOf(f.Text1).Fits());  // so the box has to show the beginning
  EXPECT_EQ(f.Label5[0]->text(), "2010mm");
  // ... a pixel clear of the cell's border on either side.
  EXPECT_LE(QFontMetrics(f.Label5[0]->font()).horizontalAdvance(f.Label5[0]->text()) + 2,
            f.Label5[0]->contentsRect().width());
  const QStringList cut = CutTexts(&f, {f.Drive1, f.Text1});
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();

  // A folder chosen in the folder list shows its beginning too.
  f.Dir1->SetPath(folder);
  f.Dir1_MouseUp();
  EXPECT_EQ(f.Text1->cursorPosition(), 0);
}

}  // namespace

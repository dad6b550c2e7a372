// The plan-input palette shows every caption and list entry whole in the Japanese faces of this
// platform, the column-size boxes at their widest value with their "mm" captions; the picture is
// written to the temp folder for looking at.
#include <QDir>
#include <QPixmap>

#include "tests/plan/input/input_fixture.h"
#include "tests/support/text_fit.h"

using ralvik_test::CutTexts;
using ralvik_test::FitOf;

namespace {

class PaletteLayout : public input_test::PlanInputTest {};

TEST_F(PaletteLayout, CaptionsAndSizesShowWhole) {
  plan::FormHeim& h = Palette();
  // A column type with both size boxes in use.
  PickTool(16);
  h.Text1[0]->setText("999");
  h.Text1[1]->setText("999");
  h.Label6->setText(QString::fromUtf8("ﾕﾆｯﾄﾊﾞｽ"));
  const QPixmap shot = h.grab();
  shot.scaled(shot.size() * 3).save(QDir::temp().filePath("ralvik_form_heim.png"));

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(FitOf(h.Label5[i]).Fits()) << FitOf(h.Label5[i]).Describe();
    EXPECT_TRUE(FitOf(h.Label4[i]).Fits()) << FitOf(h.Label4[i]).Describe();
    EXPECT_TRUE(FitOf(h.Text1[i]).Fits()) << FitOf(h.Text1[i]).Describe();
  }
  QStringList cut = CutTexts(&h);
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();

  // A round column names its one size "直径".
  PickTool(17);
  ASSERT_EQ(h.Label4[0]->text(), "直径");
  EXPECT_TRUE(FitOf(h.Label4[0]).Fits()) << FitOf(h.Label4[0]).Describe();
}

}  // namespace

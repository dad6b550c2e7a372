// The roads of a user through RalvikPlan's menus with one stored file damaged, on a copy of the
// built program folder (libraries and the sample project, with a picture of each perspective
// kind, a layout plan and a site plan drawn through the canvas): every drawing kind (the site
// plan also under the layout), the project index and the symbol libraries, each
// damaged five ways, each road taken with both answers to "新規作成しますか？" (and to the
// project dialog: choose or cancel) and completed with its save where the save is enabled.
// After every road: the damaged file is as it was, or it was told once and its kept copy
// equals it; no file that held bytes is lost; the index lists the sample project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRadioButton>
#include <deque>
#include <functional>
#include <random>

#include "common/files/project_index.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/form_suin.h"
#include "plan/shell/program.h"
#include "plan/site/form_sikic.h"
#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/library/form_mu_ki.h"
#include "plan/library/form_mu_ta.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/rooms/form_kigo.h"
#include "plan/store/form_file.h"
#include "tests/support/damaged_roads.h"
#include "tests/support/road_ui.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;

struct Road {
  const char* file;  // in the data folder, or the program folder for a library
  const char* item;
  void (plan::MDIHForm::*menu)();
  int position;  // the header integer a damaged count or block end takes (face or floor 1); -1: none
  // What the user does in the mode before the save: the symbol palettes' picker.
  std::function<void(plan::PlanProgram&)> then = {};
};

// A stored sheet or line picture of two lines on face 1: the picture's body count (integer 0)
// and the sheet's block ends (integers 1-4) all at record 2, which holds the lines.
QByteArray TwoLineSheet() {
  QByteArray bytes(3 * 256, '\0');
  auto put = [&bytes](int record, int position, int16_t v) {
    const int at = 256 * (record - 1) + 2 * position;
    bytes[at] = static_cast<char>(v & 0xff);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xff);
  };
  for (int p = 0; p <= 4; ++p) put(1, p, 2);
  const int16_t lines[2][5] = {{1000, 1000, 5000, 1000, 1}, {1000, 1000, 1000, 4000, 1}};
  for (int s = 0; s < 2; ++s)
    for (int f = 0; f < 5; ++f) put(2, 5 * s + f, lines[s][f]);
  return bytes;
}

// A stored layout plan of those two lines on face 1 and empty faces 2-4, one record each, as
// the sheet writer puts them.
QByteArray TwoLineLayout() {
  QByteArray bytes = TwoLineSheet();
  bytes.resize(5 * 256, '\0');
  for (int face = 2; face <= 4; ++face) bytes[2 * face] = static_cast<char>(face + 1);
  return bytes;
}

// The dimension dialog answers the values queued, one each time it is shown.
void TypeQueued(QWidget& w, std::deque<QString>& typed) {
  auto* f = dynamic_cast<plan::FormSuin*>(&w);
  if (!f) return;
  if (typed.empty()) return f->Command2_Click();
  f->Text1->setText(typed.front());
  typed.pop_front();
  f->Command1_Click();
}

void Click(plan::PlanProgram& P, float x, float y) {
  P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
  P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
}

// The site plan a user draws on the sample: four sides typed as the boundary is clicked, the
// diagonal, the building taken in and an orientation mark; saved with "保存して作図終了".
QByteArray DrawnSitePlan(plan::PlanProgram& P, plan::MDIHForm& main, ralvik_test::RoadUi& ui) {
  std::deque<QString> typed = {"12000", "10000", "12000", "10000", "15620", "90"};
  ui.Reset();
  ui.modal = [&typed](QWidget& w) { TypeQueued(w, typed); };
  P.PitchIndex = 6;  // clicks are taken where they fall, without the pitch
  main.Fmenu8_Click();
  if (P.DrawingMode != plan::kModeSitePlan) return {};
  for (auto [x, y] : {std::pair{100, 100}, {740, 110}, {735, 640}, {95, 630}, {100, 100}}) Click(P, x, y);
  Click(P, 100, 100);  // the diagonal
  Click(P, 735, 640);
  P.FormSikic().Command1_Click(3);  // 建物取込
  P.FormSikic().Option1[2]->click();
  Click(P, 900, 150);
  ui.Answer(QString(), QString(), MsgResult::Yes);
  main.Fmenu12_Click();
  ui.Reset();
  return ralvik_test::FileBytes(P.Folders(1) + "SAMPLE.M8");
}

TEST(DamagedFileRoads, EveryFileEveryDamageEveryAnswerThroughTheMenus) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  if (!QFile::exists(built + "DATA/SAMPLE.HS") || !QFile::exists(built + "MUTGDAT.X"))
    GTEST_SKIP() << "the sample project and the libraries are built by ralvik_sample_data";
  QApplication::setQuitOnLastWindowClosed(false);
  using M = plan::MDIHForm;
  const Road roads[] = {
      {"DATA/SAMPLE.M1", "図面入力", &M::Fmenu21_Click, 0},
      {"DATA/SAMPLE.M2", "屋根伏図入力", &M::Fmenu24_Click, 1},
      {"DATA/SAMPLE.M3", "立面図作成", &M::Fmenu3_Click, 1},
      {"DATA/SAMPLE.M4", "展開図作成", &M::Fmenu4_Click, 1},
      {"DATA/SAMPLE.M5", "外観パース作成", &M::Fmenu5_Click, 0},
      {"DATA/SAMPLE.M6", "鳥瞰図作成", &M::Fmenu6_Click, 0},
      {"DATA/SAMPLE.M7", "内観パース作成", &M::Fmenu7_Click, 0},
      {"DATA/SAMPLE.M8", "敷地図作成", &M::Fmenu8_Click, -1},
      {"DATA/SAMPLE.M8", "配置図作成", &M::Fmenu9_Click, -1},  // the site under the layout
      {"DATA/SAMPLE.M9", "配置図作成", &M::Fmenu9_Click, 1},
      {"DATA/SAMPLE.HS", "平面詳細図作成", &M::Fmenu111_Click, 1},
      {"DATA/MPLNDAT.IDX", "図面入力", &M::Fmenu21_Click, 0},
      {"DATA/MPLNDAT.IDX", "ファイル名設定", &M::Fmenu1_Click, 0},
      {"MUHDAT.X", "図面入力", &M::Fmenu21_Click, 516, [](plan::PlanProgram& P) { P.FormHeim().Label6_Click(); }},
      {"MULDAT.X", "記号入力", &M::Fmenu23_Click, 518, [](plan::PlanProgram& P) { P.FormKigo().Label3_Click(); }},
      {"MUTGDAT.X", "建具設定", &M::Fmenu22_Click, 0, [](plan::PlanProgram& P) { P.FormTategu().Label5_Click(0); }},
      {"MUPRDAT.X", "立面図作成", &M::Fmenu3_Click, 516,
       [](plan::PlanProgram& P) {
         if (P.FormRitu.Loaded()) P.FormRitu().Label3_Click();
       }},
  };
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString folder = scratch.path() + "/program";
  ralvik_test::RoadUi ui;
  plan::PlanProgram P(ui);
  std::unique_ptr<plan::MDIHForm> main = plan::OpenMainWindow(P, folder + "/");
  P.QuitConfirmed = 1;  // the end of the test closes the window without questions
  // The site plan drawn once on a copy of the sample, then stored with every road's copy.
  ralvik_test::CopyProgramFolder(built, folder);
  P.Folders(1) = folder + "/DATA/";
  P.ProjectName = QStringLiteral("SAMPLE");
  main->SetDrawingMenusEnabled(true);
  const QByteArray site = DrawnSitePlan(P, *main, ui);
  ASSERT_GT(site.size(), 2 * 256) << "the site plan drawn was not saved";
  std::mt19937 rng(91);
  for (const Road& road : roads) {
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile, Damage::Empty}) {
      // The site plan's header holds areas and angles, no count: a value is no damage.
      if (damage == Damage::PastTheFile && road.position < 0) continue;
      for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(std::string(road.file) + " by " + road.item + ", damage " +
                     std::to_string(static_cast<int>(damage)) + (answer == MsgResult::Yes ? ", yes" : ", no"));
        ralvik_test::CopyProgramFolder(built, folder);
        for (const char* picture : {"SAMPLE.M5", "SAMPLE.M6", "SAMPLE.M7"})
          ralvik_test::PutFileBytes(folder + "/DATA/" + picture, TwoLineSheet());
        ralvik_test::PutFileBytes(folder + "/DATA/SAMPLE.M9", TwoLineLayout());
        ralvik_test::PutFileBytes(folder + "/DATA/SAMPLE.M8", site);
        const QString path = folder + "/" + road.file;
        const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, road.position);
        if (!before) continue;

        ralvik_test::OpenSampleIn(P, folder);
        main->SetDrawingMenusEnabled(true);
        ui.Reset();
        ui.Answer(QStringLiteral("新規作成しますか？"), QString(), answer);
        ui.modal = [answer](QWidget& w) {
          if (auto* f = dynamic_cast<plan::FormFile*>(&w)) answer == MsgResult::Yes ? f->Command1_Click() : f->Command5_Click();
          if (auto* f = dynamic_cast<plan::FormMuKi*>(&w); f && answer == MsgResult::Yes) f->List1_Click(0);  // a preview
          if (auto* f = dynamic_cast<plan::FormMuTa*>(&w); f && answer == MsgResult::Yes) f->List1_Click(0);
        };

        ((*main).*road.menu)();
        if (road.then && P.DrawingMode != plan::kModeIdle) road.then(P);
        if (main->Fmenu12->isEnabled()) main->Fmenu12_Click();  // "保存して作図終了"
        if (P.DrawingMode != plan::kModeIdle && main->Fmenu13->isEnabled()) main->Fmenu13_Click();
        EXPECT_EQ(P.DrawingMode, plan::kModeIdle);

        ralvik_test::ExpectNothingLost(*before, ui.boxes, path);
        common::Guard g = P.MakeGuard();
        EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, P.Folders(1)), "SAMPLE"), 0);
        if (P.DrawingMode != plan::kModeIdle) return;  // the next road would start inside this one
      }
    }
  }
}

}  // namespace

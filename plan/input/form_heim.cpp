/*
 * Turns a choice of option button or list entry into the tool state used for drawing: CurrentTool,
 * ToolPhase for the click pattern and ClickStep for the progress through it. A button that becomes
 * selected goes through Option1_Click; a list choice selects its button and then calls the same
 * Choose method, so both routes end in the same tool. The constructor connects the controls, and
 * Form_Load, run after it, writes the starting tool state. The column size boxes are checked when
 * the focus leaves them, and their values become half sizes in ClickX and ClickY when a sized
 * column is chosen.
 */
#include "plan/input/form_heim.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/plan_redraw.h"
#include "plan/input/draw_input_command.h"
#include "plan/input/plan_input_mode.h"
#include "plan/library/form_mu_ki.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Both the starting text of the size boxes and the replacement for an entry that Text1_LostFocus
// rejects, so it has to lie within kSizeMin to kSizeMax.
const QString kDefaultSize = QStringLiteral("100");
constexpr int kBackspace = 8;

// The size boxes take whole millimetres of at most three digits.
constexpr int kSizeMin = 10;
constexpr int kSizeMax = 999;

// The parent owns the list and deletes it with the form. The order of the entries matters: the
// Choose methods work out the tool number from the entry's index.
QComboBox* MakeList(QWidget* parent, std::initializer_list<const char*> entries, int left,
                    int top, int width, int height) {
  auto* c = new QComboBox(parent);
  for (const char* e : entries) c->addItem(QString::fromUtf8(e));
  c->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return c;
}

}  // namespace

FormHeim::FormHeim(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("平面図作成"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Emenu1, &MDIHForm::Emenu2, &MDIHForm::Emenu3, &MDIHForm::Vmenu2,
                        &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu21}) {
  setFont(FormFont(PGothic(), 9));
  struct OptionPlace {
    const char* caption;
    int left, top, width, height;
  };
  // The order fixes the index that Option1_Click switches on and that Select and Unselect are
  // given, so a new option in the middle would shift all of these.
  const OptionPlace options[9] = {
      {"下書線", 0, 0, 960, 330},       {"壁入力", 0, 315, 1590, 225},
      {"柱入力", 0, 840, 1590, 225},    {"引違戸入力", 0, 1880, 1590, 225},
      {"建具入力", 0, 2415, 1590, 225}, {"登録記号入力", 0, 2940, 1590, 225},
      {"削除（一点）", 0, 3720, 1590, 225}, {"削除（範囲）", 0, 3960, 1575, 375},
      {"面積算出", 0, 4320, 1590, 330},
  };
  for (int i = 0; i < 9; ++i) {
    const OptionPlace& o = options[i];
    Option1[i] = new QRadioButton(QString::fromUtf8(o.caption), this);
    Option1[i]->setGeometry(Px(o.left), Px(o.top), Px(o.width), Px(o.height));
  }
  // Selected before the toggled signals are connected below, so no Click runs while the form is
  // still being built.
  Option1[0]->setChecked(true);

  Combo1 = MakeList(this, {"□", "＼", "○"}, 945, 0, 645, 300);
  for (int i = 0; i < 3; ++i) Combo1->setItemData(i, i);
  Combo2 = MakeList(this,
                    {"壁のみ", "柱+壁+柱", "柱＋壁", "垂壁", "腰壁", "出窓壁", "出窓垂壁",
                     "出窓腰壁"},
                    420, 540, 1170, 300);
  Combo3 = MakeList(this,
                    {"柱", "半柱縦", "半柱横", "H柱縦", "H柱横", "□型柱", "○型柱", "ＲＣ柱",
                     "RC○柱", "出窓柱"},
                    420, 1080, 1170, 300);
  Combo4 = MakeList(this,
                    {"２枚戸", "３枚戸", "４枚戸", "内障子", "出窓２枚戸", "出窓３枚戸",
                     "出窓４枚戸"},
                    180, 2110, 1410, 300);
  Combo5 = MakeList(this,
                    {"片引戸", "折り戸", "ドア", "両開ﾄﾞｱ", "ﾌｨｯｸｽ", "ｼｬｯﾀｰ", "出窓片引戸",
                     "出窓折り戸", "出窓ドア", "出窓両開ﾄﾞｱ", "出窓ﾌｨｯｸｽ"},
                    180, 2625, 1410, 300);

  // The fitting lists start further left, and the size boxes take room from their captions,
  // so that "出窓両開ﾄﾞｱ", three digits, "直径" and "mm" all show whole in our faces.
  const int boxTop[2] = {1365, 1575};
  const int captionTop[2] = {1390, 1620};
  const int unitTop[2] = {1470, 1680};
  const char* captions[2] = {"縦", "横"};
  for (int i = 0; i < 2; ++i) {
    Label4[i] = MakeLabel(this, QString::fromUtf8(captions[i]), 345, captionTop[i], 375, 225,
                          Qt::AlignHCenter);
    Text1[i] = new QLineEdit(kDefaultSize, this);
    Text1[i]->setGeometry(Px(720), Px(boxTop[i]), Px(540), Px(270));
    Text1[i]->setAlignment(Qt::AlignRight);
    // Three characters cap a digit entry at 999, which is also kSizeMax.
    Text1[i]->setMaxLength(3);
    Text1[i]->installEventFilter(this);
    common::WatchValueField(P, Text1[i], [this, i](int& KeyAscii) { Text1_KeyPress(i, KeyAscii); });
    Label5[i] = MakeLabel(this, QStringLiteral("mm"), 1260, unitTop[i], 330, 225);
  }

  Label6 = MakeLabel(this, QString(), 480, 3195, 975, 255);
  Label6->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label6, Qt::white);
  // A QLabel has no click signal, so eventFilter catches the mouse press and calls Label6_Click.
  Label6->installEventFilter(this);
  Label7 = MakeLabel(this, QStringLiteral("0"), 600, 3480, 315, 255,
                     Qt::AlignRight);
  Label8 = MakeLabel(this, QStringLiteral("度回転"), 960, 3480, 615, 255);

  // The size boxes start as the first column type, "柱", leaves them: disabled.
  for (int i = 0; i < 2; ++i) {
    Label4[i]->setEnabled(false);
    Text1[i]->setEnabled(false);
    Label5[i]->setEnabled(false);
  }

  for (int i = 0; i < 9; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      // toggled also fires on the button that loses the selection; the test keeps that one from
      // running its Click.
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // activated fires for a choice by the user, also when the entry already shown is picked again,
  // so picking it brings its tool back after another option was in use.
  ConnectEvent(P, Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  ConnectEvent(P, Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  ConnectEvent(P, Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
  ConnectEvent(P, Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
  ConnectEvent(P, Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
}

void FormHeim::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  // Setting the lists by program runs none of their Click handlers.
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(1);  // "柱+壁+柱"
  Combo3->setCurrentIndex(0);
  Combo4->setCurrentIndex(0);
  Combo5->setCurrentIndex(0);
  Label6->setText(QString());
  Label7->setText(QStringLiteral("0"));
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) P.FormSakuz().Croff();
  // The lists were set silently, so the tool state is written here by hand. It has to agree with
  // the option selected in the constructor and with the first entry of Combo1.
  P.CurrentTool = kDraftRectangle;
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointRectangle;
}

// Only the tool number is compared, so a repeated tool keeps its pattern too. The cursor is taken
// off while the old tool and pattern are still set. ClickStep is left to the caller, which can use
// the result to reset it only on a real change.
bool FormHeim::SetTool(int16_t tool, int16_t pattern) {
  if (tool == P.CurrentTool) return false;
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  return true;
}

void FormHeim::Select(int index) { Option1[index]->setChecked(true); }

// Clearing the button lets a later Select of it count as a change, and only a change runs
// Option1_Click.
void FormHeim::Unselect(int index) { UnselectOption(Option1[index]); }

// The value is neither rounded nor checked here; the range is enforced by Text1_LostFocus.
double FormHeim::BoxValue(int index) const { return common::Val(Text1[index]->text()); }

// The entry index is the tool number itself, 0 to 2, and also picks the pattern, so kPatterns must
// follow the order of Combo1. A list without a selection reports -1, which counts as the first
// entry.
void FormHeim::ChooseDraftShape() {
  static constexpr int16_t kPatterns[3] = {common::kTwoPointRectangle, common::kTwoPointLine,
                                           common::kCircle};
  const int entry = std::max(0, Combo1->currentIndex());
  if (SetTool(static_cast<int16_t>(entry), kPatterns[entry])) P.ClickStep = 0;
}

// Walls take tools 3 to 10: "柱+壁+柱", entry 1, gives tool 4. Each list has its own block of
// numbers, followed by columns from 11, sliding doors from 21 and fittings from 28, so an entry
// added to one list would run into the next block.
void FormHeim::ChooseWallType() {
  const int entry = std::max(0, Combo2->currentIndex());
  if (SetTool(static_cast<int16_t>(entry + 3), common::kTwoPointLine)) P.ClickStep = 0;
}

// Columns take tools 11 to 20. Entries 3 to 8, tools 14 to 19, have a size and are placed with a
// cursor box; the others need a single click. The result of SetTool is not used, so choosing the
// same type again still reads the size boxes afresh.
void FormHeim::ChooseColumnType() {
  const int entry = std::max(0, Combo3->currentIndex());
  const int16_t tool = static_cast<int16_t>(entry + 11);
  const bool sized = tool >= 14 && tool <= 19;
  SetTool(tool, sized ? common::kSymbolPlacement : common::kSingleClick);
  P.CurrentTool = tool;

  auto enable = [this](int i, bool on) {
    Text1[i]->setEnabled(on);
    Label4[i]->setEnabled(on);
    Label5[i]->setEnabled(on);
  };
  // The cursor box: half the column's width along x and half its depth along y, in canvas
  // units, taken from the boxes now.
  switch (entry) {
    case 3:
    case 4:
    case 5:
    case 7:
      Label4[0]->setText(QStringLiteral("縦"));
      Label4[1]->setText(QStringLiteral("横"));
      enable(0, true);
      enable(1, true);
      // Box 1 is the width and box 0 the depth, hence the crossed indices. With a ModuleMm of 960,
      // 100 mm gives 100 * 96 / 960 / 2 = 5 canvas units. Points 1 and 2 carry the same half
      // sizes.
      P.ClickX(1) = common::CSng(BoxValue(1) * 96 / P.ModuleMm / 2);
      P.ClickY(1) = common::CSng(BoxValue(0) * 96 / P.ModuleMm / 2);
      P.ClickX(2) = P.ClickX(1);
      P.ClickY(2) = P.ClickY(1);
      break;
    case 6:
    case 8:
      Label4[0]->setText(QStringLiteral("直径"));
      Label4[1]->setText(QString());
      enable(0, true);
      enable(1, false);
      // A round column has one size, its diameter in box 0, which serves both axes; box 1 is
      // disabled and not read.
      P.ClickX(1) = common::CSng(BoxValue(0) * 96 / P.ModuleMm / 2);
      P.ClickY(1) = P.ClickX(1);
      P.ClickX(2) = P.ClickX(1);
      P.ClickY(2) = P.ClickX(1);
      break;
    default:
      // Types without a size only disable the boxes; the captions and the values in ClickX and
      // ClickY stay as they were.
      enable(0, false);
      enable(1, false);
      break;
  }
}

// Sliding doors take tools 21 to 27. They are drawn between two points, apart from kInnerShoji,
// which takes one click.
void FormHeim::ChooseSlidingDoorType() {
  const int entry = std::max(0, Combo4->currentIndex());
  const int16_t tool = static_cast<int16_t>(entry + 21);
  SetTool(tool, tool == kInnerShoji ? common::kSingleClick : common::kTwoPointLine);
}

// Fittings take tools 28 to 38. "ﾌｨｯｸｽ", "ｼｬｯﾀｰ" and "出窓ﾌｨｯｸｽ", entries 4, 5 and 10, need just
// their two ends; the sliding, folding and swing doors collect a third point.
void FormHeim::ChooseFittingType() {
  const int entry = std::max(0, Combo5->currentIndex());
  const bool twoPoints = entry == 4 || entry == 5 || entry == 10;
  SetTool(static_cast<int16_t>(entry + 28),
          twoPoints ? common::kTwoPointLine : common::kThreePoints);
}

// Select runs Option1_Click only if the button was not selected yet, so the direct call is needed
// when it already was. After a real change the second call finds the tool set and does nothing.
// The other four lists follow the same scheme.
void FormHeim::Combo1_Click() {
  Select(0);
  ChooseDraftShape();
}
void FormHeim::Combo2_Click() {
  Select(1);
  ChooseWallType();
}
void FormHeim::Combo3_Click() {
  Select(2);
  ChooseColumnType();
}
void FormHeim::Combo4_Click() {
  Select(3);
  ChooseSlidingDoorType();
}
void FormHeim::Combo5_Click() {
  Select(4);
  ChooseFittingType();
}

void FormHeim::Option1_Click(int index) {
  // Done first, because the area test and the cases below compare CurrentTool and must see the
  // tool that the restore leaves, not the zoom window.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  // Leaving the area tool takes its outlines away.
  if (index != 8 && P.CurrentTool == kFloorAreaTool) PlanRedraw(P);
  switch (index) {
    case 0: ChooseDraftShape(); break;
    case 1: ChooseWallType(); break;
    case 2: ChooseColumnType(); break;
    case 3: ChooseSlidingDoorType(); break;
    case 4: ChooseFittingType(); break;
    case 5:
      // An empty label means that no symbol has been chosen yet, so the picker is called up first.
      if (Label6->text().isEmpty()) Label6_Click();
      CanvasCroff(P);
      // DrawInputCommand gets no tool argument, so the load tool is set just for this call.
      // kPlaceSymbol then replaces it for the clicks that follow.
      P.CurrentTool = kLoadSymbol;
      DrawInputCommand(P);
      P.CurrentTool = kPlaceSymbol;
      P.ToolPhase = common::kSymbolPlacement;
      P.ClickStep = 0;
      break;
    case 6:
      if (P.CurrentTool != kDeleteOne) {
        CanvasCroff(P);
        P.ToolPhase = common::kSingleClick;
        P.ClickStep = 0;
        P.CurrentTool = kDeleteOne;
      }
      break;
    case 7:
      if (P.CurrentTool != kDeleteRange) {
        CanvasCroff(P);
        P.ToolPhase = common::kTwoPointRectangle;
        P.ClickStep = 0;
        P.CurrentTool = kDeleteRange;
      }
      break;
    case 8:
      if (P.CurrentTool != kFloorAreaTool) {
        CanvasCroff(P);
        P.ToolPhase = common::kPolygon;
        P.ClickStep = 0;
        P.CurrentTool = kFloorAreaTool;
        // ComputeFloorArea adds each polygon to the floor's figure. Yes starts again from zero, No
        // goes on adding to the present sum, and a figure of zero needs no question.
        if (P.FloorArea(P.CurrentFloor) != 0) {
          P.ui.Beep();
          if (P.ui.MsgBox(QStringLiteral("現在の面積を初期化しますか？"),
                          platform::MsgButtons::YesNo, platform::MsgIcon::None, 1,
                          QStringLiteral("面積算出")) == platform::MsgResult::Yes) {
            P.FloorArea(P.CurrentFloor) = 0;
          }
          P.MDIHForm().Label2[5]->setText(FloorLabel(P, P.CurrentFloor));
        }
      }
      break;
    default:
      break;
  }
}

void FormHeim::Label6_Click() {
  Unselect(5);
  // A chosen symbol selects the option again when the picker closes, which prepares it.
  ShowSymbolPicker(P);
}

void FormHeim::Text1_GotFocus(int index) {
  P.MDIHForm().Msg->setText(QStringLiteral("柱サイズ(10～999mm)を入れて下さい。"));
  P.PromptText = QString();
  P.ui.Beep();
}

// Only digits and backspace get through, so neither a sign nor a decimal point can be typed.
void FormHeim::Text1_KeyPress(int index, int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (!digit && KeyAscii != kBackspace) KeyAscii = 0;
}

// Both boxes are checked whichever one was left. An empty or out-of-range box gets the default
// back and is given the focus; typing 5, for example, gives 100.
void FormHeim::Text1_LostFocus(int index) {
  P.MDIHForm().Msg->setText(QString());
  P.PromptText = QString();
  for (int i = 0; i < 2; ++i) {
    const QString text = Text1[i]->text();
    const double value = common::Val(text);
    // Leading digits, rounded: 9.5 is still too small, 999.4 is 999.
    const bool fits = value >= kSizeMin - 0.5 && value <= kSizeMax + 0.5 &&
                      common::CInt(value) >= kSizeMin && common::CInt(value) <= kSizeMax;
    if (text.isEmpty() || !fits) {
      P.ui.Beep();
      Text1[i]->setText(kDefaultSize);
      Text1[i]->setFocus();
    }
  }
}

bool FormHeim::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label6 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label6_Click(); });
    // The press on the label is consumed here, whereas the focus events of the boxes below are
    // only observed and go on to the base class.
    return true;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != Text1[i]) continue;
    switch (ReadBoxEvent(event)) {
      case BoxEvent::GotFocus: RunEvent(P, [this, i] { Text1_GotFocus(i); }); break;
      case BoxEvent::LostFocus: RunEvent(P, [this, i] { Text1_LostFocus(i); }); break;
      case BoxEvent::None: break;
    }
  }
  return PaletteForm::eventFilter(watched, event);
}

QString ColumnSizeText(PlanProgram& P, int box) {
  FormHeim* palette = P.FormHeim.get();
  // The index is checked before it reaches the array. The text is returned as it stands in the
  // box, possibly half typed, so a caller has to convert it itself.
  if (!palette || box < 0 || box > 1) return QString();
  return palette->Text1[box]->text();
}

}  // namespace plan

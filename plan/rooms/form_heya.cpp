/*
 * Builds the palette for laying out rooms and turns each choice on it into the shared tool state
 * in PlanProgram: CurrentTool, ToolPhase and ClickStep. The constructor sets the default choices
 * before it connects any handler, and Form_Load then colours the controls, resets the lists and
 * starts with the first room tool. Option1_Click dispatches between rooms, stairs, delete and room
 * numbers, while the list and the other options lead to ApplyRoomTool or Option4_Click. A switch
 * of tool erases the canvas cursor first and restarts the clicks; choosing the tool already active
 * changes nothing.
 */
#include "plan/rooms/form_heya.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "plan/display/plan_redraw.h"
#include "plan/rooms/room_command.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/key_ascii.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

const QColor kEntryBack(206, 255, 206);
const QColor kStairsBack(206, 206, 255);
constexpr int kStairsKinds = 6;
// The last stairs kind is the stair area alone; chosen when none of the others is set.
constexpr int kAreaOnlyKind = 5;
constexpr int kPictureSide = 26;

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QRadioButton* MakeOption(QWidget* parent, const char* caption, int left, int top, int width,
                         int height) {
  auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
  Place(o, left, top, width, height);
  return o;
}

QComboBox* MakeList(QWidget* parent, const QStringList& entries, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->addItems(entries);
  Place(c, left, top, width, 300);
  return c;
}

// Index 0 means no number; after it come 8 letters with 9 digits each, 73 entries in all. The
// index is 9 times the letter's place from 0 plus the digit, so "Ｂ３" is at 9 + 3 = 12.
QStringList RoomNumberEntries() {
  QStringList entries{QStringLiteral("なし")};
  const QString letters = QStringLiteral("ＡＢＣＤＥＦＧＨ");
  const QString digits = QStringLiteral("１２３４５６７８９");
  for (QChar letter : letters) {
    for (QChar digit : digits) entries << QString(letter) + digit;
  }
  return entries;
}

// The picture of a stairs kind: the stair area as a square, its tread lines, and the walking
// line in red dots with its arrow where the flight turns to.
QPixmap StairsPicture(int kind) {
  QPixmap picture(kPictureSide, kPictureSide);
  picture.fill(kEntryBack);
  QPainter p(&picture);
  // The last drawable pixel is 25, so `third` is 8 and the treads of kind 0 fall at 6, 12 and 18
  // by integer division.
  const int s = kPictureSide - 1;
  p.setPen(Qt::black);
  p.drawRect(0, 0, s, s);
  const int third = s / 3;
  switch (kind) {
    case 0:
      for (int i = 1; i <= 3; ++i) p.drawLine(0, i * s / 4, s, i * s / 4);
      break;
    case 1:
      p.drawLine(s, s, 0, third);
      p.drawLine(s, s, third * 2, 0);
      break;
    case 2:
      p.drawLine(0, s, s, third);
      p.drawLine(0, s, third, 0);
      break;
    case 3: p.drawLine(s, s, 0, 0); break;
    case 4: p.drawLine(0, s, s, 0); break;
    default: break;
  }
  // Kinds 0 and 5 get no walking line. For kinds 1 and 3 it climbs at x = 8 from 23 to 8 and turns
  // right to x = 23; kinds 2 and 4 are the mirror image, climbing at x = 17 and ending at x = 2.
  if (kind >= 1 && kind <= 4) {
    const bool right = kind == 1 || kind == 3;
    const int x = right ? third : s - third;
    const int end = right ? s - 2 : 2;
    const int tip = right ? -3 : 3;
    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
    p.drawLine(x, s - 2, x, third);
    p.drawLine(x, third, end, third);
    p.setPen(Qt::red);
    p.drawLine(end, third, end + tip, third - 3);
    p.drawLine(end, third, end + tip, third + 3);
  }
  return picture;
}

}  // namespace

FormHeya::FormHeya(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("部屋割付設定"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu20}) {
  setFont(FormFont(PGothic(), 9));
  Frame1 = new QGroupBox(QStringLiteral("入力"), this);
  Place(Frame1, 0, 0, 795, 700);
  Option2[0] = MakeOption(Frame1, "対角", 90, 230, 690, 220);
  Option2[1] = MakeOption(Frame1, "三角", 90, 450, 690, 220);
  // This and the other default choices below are set while no handler is connected, so building
  // the form leaves the program's tool state alone.
  Option2[0]->setChecked(true);
  Frame2 = new QGroupBox(QStringLiteral("室文字"), this);
  Place(Frame2, 795, 0, 795, 700);
  Option3[0] = MakeOption(Frame2, "あり", 90, 230, 690, 220);
  Option3[1] = MakeOption(Frame2, "なし", 90, 450, 690, 220);
  Option3[0]->setChecked(true);

  const char* captions[4] = {"室名設定", "階段設定", "部屋削除", "室番設定"};
  const int tops[4] = {720, 1320, 3600, 3840};
  for (int i = 0; i < 4; ++i) Option1[i] = MakeOption(this, captions[i], 0, tops[i], 1590, 240);
  Option1[0]->setChecked(true);

  Combo1 = MakeList(this,
                    {"和室", "洋室", "台所", "押入", "玄関", "ポーチ", "広縁", "洗面", "浴室",
                     "ＷＣ", "床間", "仏間", "廊下", "吹抜", "板の間", "店舗", "ﾍﾞﾗﾝﾀﾞ",
                     "事務所", "出窓", "その他"},
                    600, 960, 990);
  Combo2 = MakeList(this, {"上り", "下り"}, 120, 1560, 700);
  Text1 = new QLineEdit(QStringLiteral("1"), this);
  Place(Text1, 840, 1560, 390, 300);
  Text1->setAlignment(Qt::AlignRight);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  Label1 = new QLabel(QStringLiteral("段目"), this);
  Place(Label1, 1260, 1610, 330, 240);

  Frame3 = new QGroupBox(QStringLiteral("階段種類"), this);
  Place(Frame3, 0, 1920, 1590, 1650);
  for (int k = 0; k < kStairsKinds; ++k) {
    // Two columns, three rows: kind 3 sits at left 60 + 780 = 840 and top 240 + 460 = 700.
    Option4[k] = MakeOption(Frame3, "", 60 + (k % 2) * 780, 240 + (k / 2) * 460, 720, 440);
    Option4[k]->setIcon(QIcon(StairsPicture(k)));
    Option4[k]->setIconSize(QSize(kPictureSide, kPictureSide));
  }
  Option4[0]->setChecked(true);

  Label3 = new QLabel(QStringLiteral("室番"), this);
  Place(Label3, 120, 4130, 480, 240);
  Combo3 = MakeList(this, RoomNumberEntries(), 600, 4080, 990);

  // Each array of option buttons is one choice; the frames' buttons are children of the form
  // too, so the choices are grouped explicitly.
  auto group = [this](auto& options) {
    auto* g = new QButtonGroup(this);
    for (QRadioButton* o : options) g->addButton(o);
  };
  group(Option1);
  group(Option2);
  group(Option3);
  group(Option4);
  // A button that becomes selected, by the user or by the program, runs its Click.
  for (int i = 0; i < 4; ++i) {
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      // toggled is also emitted by the button that goes off, so only the one now checked may run
      // its Click.
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  for (int i = 0; i < 2; ++i) {
    ConnectEvent(P, Option2[i], &QRadioButton::toggled, this, [this, i] {
      if (Option2[i]->isChecked()) Option2_Click(i);
    });
  }
  for (int k = 0; k < kStairsKinds; ++k) {
    ConnectEvent(P, Option4[k], &QRadioButton::toggled, this, [this, k] {
      if (Option4[k]->isChecked()) Option4_Click(k);
    });
  }
  // activated comes from the user's choice only, and also when the same entry is picked again;
  // that brings the user back from stairs or delete to the room tool.
  ConnectEvent(P, Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
}

void FormHeya::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                     static_cast<QWidget*>(Option2[0]), static_cast<QWidget*>(Option2[1]),
                     static_cast<QWidget*>(Option3[0]), static_cast<QWidget*>(Option3[1])}) {
    SetBack(w, kEntryBack);
  }
  SetBack(Frame3, kStairsBack);
  for (QRadioButton* o : Option4) SetBack(o, kStairsBack);
  // Setting the lists by program runs none of their Click handlers.
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(0);
  Combo3->setCurrentIndex(0);
  // The cursor is taken off the canvas while the old tool and click pattern are still set.
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) P.FormSakuz().Croff();
  // Matches list index 0 of Combo1, which was selected just above.
  P.CurrentTool = kJapaneseRoomTool;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickStep = 0;
}

// Callers run this before they change ToolPhase and CurrentTool, while both still describe what is
// on the canvas.
void FormHeya::EraseCursor() {
  if (P.FormSakuz.Loaded()) {
    P.FormSakuz().Croff();
  } else {
    P.ClickStep = 0;
  }
}

void FormHeya::ApplyRoomTool() {
  // currentIndex is -1 when nothing is selected; that counts as the first room kind.
  const auto tool = static_cast<int16_t>(std::max(0, Combo1->currentIndex()));
  const int16_t phase =
      Option2[0]->isChecked() ? common::kTwoPointRectangle : common::kThreePoints;
  // Returning here keeps the clicks already collected for the same tool. The pattern is compared
  // too, because one room kind can be entered by two points or by three.
  if (tool == P.CurrentTool && phase == P.ToolPhase) return;
  EraseCursor();
  P.ClickStep = 0;
  P.ToolPhase = phase;
  P.CurrentTool = tool;
}

// If the room option is already checked, setChecked emits nothing and the direct call does the
// work. If it was not, Option1_Click calls ApplyRoomTool as well, and the later call finds tool
// and pattern in place and returns.
void FormHeya::Combo1_Click() {
  Option1[0]->setChecked(true);
  ApplyRoomTool();
}

// The index is not needed, since ApplyRoomTool reads the buttons. Changing the input way also
// selects the room option, whichever one was active.
void FormHeya::Option2_Click(int index) { Combo1_Click(); }

void FormHeya::Option1_Click(int index) {
  // The tool that the zoom window had set aside comes back first, so that `before` and the
  // comparisons below see the real tool.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  const int16_t before = P.CurrentTool;
  switch (index) {
    case 0: ApplyRoomTool(); break;
    case 1: {
      // The search stops at kAreaOnlyKind without testing that button, so `kind` stays within 0 to
      // 5 even if none is checked.
      int kind = 0;
      while (kind < kAreaOnlyKind && !Option4[kind]->isChecked()) ++kind;
      Option4_Click(kind);
      break;
    }
    case 2:
      if (P.CurrentTool != kRoomDeleteTool) {
        EraseCursor();
        P.ToolPhase = common::kTwoPointRectangle;
        P.ClickStep = 0;
        P.CurrentTool = kRoomDeleteTool;
      }
      break;
    case 3:
      if (P.CurrentTool != kSetRoomNumberTool) {
        EraseCursor();
        P.ToolPhase = common::kSingleClick;
        P.ClickStep = 0;
        P.CurrentTool = kSetRoomNumberTool;
        PlanRedraw(P);  // room names and numbers in place of the plan lines
      }
      break;
    default: break;
  }
  // The room number tool shows another picture of the floor, so leaving it needs a redraw just as
  // entering it does. `before` was read ahead of the switch because the branches overwrite
  // CurrentTool.
  if (before == kSetRoomNumberTool && P.CurrentTool != kSetRoomNumberTool) PlanRedraw(P);
}

void FormHeya::Option4_Click(int index) {
  // While another main option is active, a stairs kind is only preselected; Option1_Click reads it
  // when the stairs option is chosen.
  if (!Option1[1]->isChecked()) return;
  // The stairs tools are numbered in a row in the order of the buttons, so kind 2 is
  // kFirstStairsTool + 2.
  const auto tool = static_cast<int16_t>(kFirstStairsTool + index);
  if (tool == P.CurrentTool) return;
  EraseCursor();
  P.ClickStep = 0;
  P.ToolPhase = common::kThreePoints;
  P.CurrentTool = tool;
}

void FormHeya::Text1_KeyPress(int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  // Backspace must pass or the field could not be corrected; other control characters are
  // discarded along with the letters.
  if (!digit && KeyAscii != kKeyBackspace) KeyAscii = 0;
}

}  // namespace plan

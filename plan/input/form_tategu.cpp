#include "plan/input/form_tategu.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <vector>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/fitting_pickers.h"
#include "plan/library/form_mu_ta.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/key_ascii.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

const QColor kSizeFrameBack(206, 255, 206);
const QColor kAccessoryBack(206, 206, 255);
const QColor kDimensionLine(255, 17, 166);

const QString kDefaultShaku = QStringLiteral("5.9");
const QString kDefaultMm = QStringLiteral("1800");
constexpr double kMmPerShaku = 303;
constexpr double kShakuMin = 1, kShakuMax = 16.5, kShakuDefault = 5.9;
constexpr double kMmMin = 300, kMmMax = 5000, kMmDefault = 1800;

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QLabel* MakeLabel(QWidget* parent, const char* caption, int left, int top, int width,
                  int height) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  Place(l, left, top, width, height);
  return l;
}

// A frame of a size row: the 尺 box with its unit, the mm box with its unit.
QGroupBox* MakeSizeFrame(QWidget* parent, const char* caption, int top, QLineEdit*& shaku,
                         QLabel*& shakuUnit, QLineEdit*& mm, QLabel*& mmUnit) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  Place(frame, 0, top, 1590, 540);
  shaku = new QLineEdit(frame);
  Place(shaku, 80, 210, 435, 270);
  shakuUnit = MakeLabel(frame, "尺", 530, 240, 210, 240);
  mm = new QLineEdit(frame);
  Place(mm, 760, 210, 520, 270);
  mmUnit = MakeLabel(frame, "mm", 1285, 240, 305, 240);
  for (QLineEdit* box : {shaku, mm}) {
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(4);
  }
  return frame;
}

// The accessories each box excludes while it is checked.
const std::vector<int>& ExcludedBy(int box) {
  static const std::vector<int> kExcluded[7] = {
      {}, {2, 3, 4, 5, 6}, {1}, {1, 4, 5, 6}, {1, 3, 5, 6}, {1, 3, 4, 6}, {1, 3, 4, 5},
  };
  return kExcluded[box];
}

}  // namespace

FormTategu::FormTategu(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("建具設定"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu22}) {
  setFont(FormFont(PGothic(), 9));
  PatternPicker = [this] { ShowPatternPicker(P); };
  Frame1 = MakeSizeFrame(this, "建具寸法", 0, Text1[0], Label1, Text2[0], Label2);
  Frame2 = MakeSizeFrame(this, "内法寸法（高さ）", 1800, Text1[1], Label3, Text2[1], Label4[0]);

  const char* options[4] = {"外部建具", "内部建具", "玄関戸・勝手口", "玄関袖"};
  const int optionTop[4] = {2400, 4680, 5280, 5880};
  for (int i = 0; i < 4; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(options[i]), this);
    Place(Option1[i], 0, optionTop[i], 1590, i == 0 ? 330 : 240);
  }
  Option1[0]->setChecked(true);

  Frame3 = new QGroupBox(QStringLiteral("付属品"), this);
  Place(Frame3, 120, 2760, 1455, 1800);
  const char* accessories[7] = {"網戸", "面格子", "手摺り", "左雨戸", "右雨戸", "連結雨戸",
                                "ｼｬｯﾀｰ雨戸"};
  for (int i = 0; i < 7; ++i) {
    Check1[i] = new QCheckBox(QString::fromUtf8(accessories[i]), Frame3);
    Place(Check1[i], 120, 210 + 210 * i, 1215, 210);
    Check1[i]->installEventFilter(this);
  }

  const int labelTop[2] = {4920, 5520};
  for (int k = 0; k < 2; ++k) {
    Label5[k] = MakeLabel(this, "", 240, labelTop[k], 1215, 255);
    Label5[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBack(Label5[k], Qt::white);
    Label5[k]->installEventFilter(this);
  }

  Command1 = new QPushButton(QStringLiteral("設定リスト"), this);
  Place(Command1, 120, 6240, 1335, 375);

  for (int r = 0; r < 2; ++r) {
    Text1[r]->installEventFilter(this);
    Text2[r]->installEventFilter(this);
    common::WatchValueField(P, Text1[r], [this, r](int& KeyAscii) { Text1_KeyPress(r, KeyAscii); });
    common::WatchValueField(P, Text2[r], [this, r](int& KeyAscii) { Text2_KeyPress(r, KeyAscii); });
  }
  for (int i = 0; i < 4; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click; so does
    // a click on the button that is selected already.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
    connect(Option1[i], &QRadioButton::pressed, this,
            [this, i] { selectedAtPress_[i] = Option1[i]->isChecked(); });
    ConnectEvent(P, Option1[i], &QRadioButton::clicked, this, [this, i] {
      if (selectedAtPress_[i]) Option1_Click(i);
    });
  }
  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FormTategu::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  SetBack(Frame1, kSizeFrameBack);
  SetBack(Frame2, kSizeFrameBack);
  SetBack(Frame3, kAccessoryBack);
  for (QCheckBox* c : Check1) SetBack(c, kAccessoryBack);
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) P.FormSakuz().Croff();
  P.CurrentTool = kExteriorFitting;
  P.ToolPhase = 0;
  P.ClickStep = 0;
  for (int r = 0; r < 2; ++r) {
    Text1[r]->setText(kDefaultShaku);
    Text2[r]->setText(kDefaultMm);
  }
  Label5[0]->setText(QString());
  Label5[1]->setText(QString());
}

void FormTategu::Option1_Click(int index) {
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (P.CurrentTool != index) {
    if (P.FormSakuz.Loaded()) P.FormSakuz().Croff();
    P.ClickStep = 0;
    P.ToolPhase = 0;
    P.CurrentTool = static_cast<int16_t>(index);
  }
  // A pattern tool without its pattern asks for one at once.
  if ((index == kInteriorFitting || index == kEntranceDoor) &&
      Label5[index - 1]->text().isEmpty()) {
    Label5_Click(index - 1);
  }
}

void FormTategu::Label5_Click(int index) {
  P.CurrentTool = static_cast<int16_t>(index + 1);
  PatternPicker();
}

void FormTategu::Command1_Click() { ShowFittingList(P); }

void FormTategu::Check1_MouseDown(int index) {
  // The state before the press: a box being checked excludes, one being unchecked releases.
  const bool release = Check1[index]->isChecked();
  for (int other : ExcludedBy(index)) Check1[other]->setEnabled(release);
}

void FormTategu::Text1_GotFocus(int r) {
  editing_ = Text1[r];
  textAtFocus_ = Text1[r]->text();
  P.MDIHForm().Msg->setText(QStringLiteral("寸法(1.0～16.5尺)を入れて下さい。"));
  P.PromptText = QString();
}

void FormTategu::Text2_GotFocus(int r) {
  editing_ = Text2[r];
  textAtFocus_ = Text2[r]->text();
  P.MDIHForm().Msg->setText(QStringLiteral("寸法(300～5000mm)を入れて下さい。"));
  P.PromptText = QString();
}

namespace {

// The Enter cycle: Text1(0) → Text2(0) → Text1(1) → Text2(1) → Text1(0).
void FilterKey(int& KeyAscii, bool decimalPoint, QLineEdit* next) {
  if (KeyAscii == kKeyEnter) {
    KeyAscii = 0;
    next->setFocus(Qt::TabFocusReason);
    return;
  }
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  const bool point = decimalPoint && KeyAscii == '.';
  if (!digit && !point && KeyAscii != kKeyBackspace) KeyAscii = 0;
}

}  // namespace

void FormTategu::Text1_KeyPress(int r, int& KeyAscii) { FilterKey(KeyAscii, true, Text2[r]); }

void FormTategu::Text2_KeyPress(int r, int& KeyAscii) {
  FilterKey(KeyAscii, false, Text1[1 - r]);
}

void FormTategu::Text1_LostFocus(int r) { LeaveSizeBox(r, true); }
void FormTategu::Text2_LostFocus(int r) { LeaveSizeBox(r, false); }

void FormTategu::LeaveSizeBox(int r, bool shaku) {
  QLineEdit* box = shaku ? Text1[r] : Text2[r];
  // A box left as it was when it got the focus (Enter passes the focus on round the four
  // boxes) leaves its row alone: the other unit's value, typed or worked out from what was
  // typed, is not worked out again from this one's rounded figure.
  const bool typed = editing_ != box || box->text() != textAtFocus_;
  if (editing_ == box) editing_ = nullptr;
  if (!typed) return;
  const double low = shaku ? kShakuMin : kMmMin;
  const double high = shaku ? kShakuMax : kMmMax;
  double v = common::Val(box->text());
  if (v < low || v > high) {
    v = shaku ? kShakuDefault : kMmDefault;
    RefocusLater(box);
    P.ui.Beep();
  }
  ShowSize(r, v, shaku);
  // The fitting height raises the head height to itself; nothing else moves the other row.
  QLineEdit* head = shaku ? Text1[1] : Text2[1];
  if (r == 0 && v > common::Val(head->text())) ShowSize(1, v, shaku);
}

void FormTategu::ShowSize(int r, double v, bool shaku) {
  // Both boxes from the value as typed, not as shown: 5.95 尺 shows 6.0 but gives 1803 mm.
  Text1[r]->setText(common::Format(shaku ? v : v / kMmPerShaku, QStringLiteral("#0.0")));
  Text2[r]->setText(common::Format(shaku ? kMmPerShaku * v : v, QStringLiteral("####0")));
}

void FormTategu::CompleteSizeEdit() {
  QLineEdit* box = editing_;
  if (!box) return;
  for (int r = 0; r < 2; ++r) {
    if (box == Text1[r]) Text1_LostFocus(r);
    if (box == Text2[r]) Text2_LostFocus(r);
  }
  // The box still has the focus: leaving it later completes it again, if it is typed in again.
  editing_ = box;
  textAtFocus_ = box->text();
}

void FormTategu::RefocusLater(QLineEdit* box) {
  QMetaObject::invokeMethod(box, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

bool FormTategu::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int k = 0; k < 2; ++k) {
    if (watched == Label5[k] && type == QEvent::MouseButtonPress) {
      RunEvent(P, [this, k] { Label5_Click(k); });
      return true;
    }
  }
  for (int i = 0; i < 7; ++i) {
    // Only the button that ticks the box applies the rule; a disabled box takes no mouse.
    if (watched == Check1[i] && type == QEvent::MouseButtonPress && Check1[i]->isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      RunEvent(P, [this, i] { Check1_MouseDown(i); });
    }
  }
  for (int r = 0; r < 2; ++r) {
    for (const bool shaku : {true, false}) {
      if (watched != (shaku ? Text1[r] : Text2[r])) continue;
      switch (ReadBoxEvent(event)) {
        case BoxEvent::GotFocus:
          RunEvent(P, [=, this] { shaku ? Text1_GotFocus(r) : Text2_GotFocus(r); });
          break;
        case BoxEvent::LostFocus:
          RunEvent(P, [=, this] { shaku ? Text1_LostFocus(r) : Text2_LostFocus(r); });
          break;
        case BoxEvent::None:
          break;
      }
    }
  }
  return PaletteForm::eventFilter(watched, event);
}

// The diagram between the two size frames: a wall with a fitting of two leaves standing on the
// floor line, the fitting height measured on its right and the head height, floor to the top
// of the fitting, on its left, each with an arrow to its frame.
void FormTategu::paintEvent(QPaintEvent* event) {
  PaletteForm::paintEvent(event);
  QPainter p(this);
  auto px = [](double twips) { return twips / 15.0; };
  auto box = [&](double l, double t, double w, double h, const QColor& fill) {
    p.setPen(Qt::black);
    p.setBrush(fill);
    p.drawRect(QRectF(px(l), px(t), px(w), px(h)));
  };
  box(360, 600, 840, 1095, QColor(255, 255, 192));  // Shape4, the wall
  box(480, 720, 600, 600, QColor(128, 64, 0));      // Shape1, the frame
  box(525, 765, 255, 510, Qt::white);               // Shape2, Shape3, the leaves
  box(780, 765, 255, 510, Qt::white);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(px(360), px(1700)), QPointF(px(1200), px(1700)));  // Line11, the floor

  p.setPen(QPen(kDimensionLine, 1));
  auto line = [&](double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
  };
  auto arrow = [&](double x, double y, int dir) {  // dir -1 points up, +1 down
    line(x, y, x - 45, y - dir * 75);
    line(x, y, x + 45, y - dir * 75);
  };
  // The fitting height, x 1290: extension lines at its top and bottom, the dimension line,
  // and its arrow up to the frame of the fitting height.
  line(1080, 720, 1350, 720);
  line(1080, 1300, 1350, 1300);
  line(1290, 1300, 1290, 555);
  arrow(1290, 1300, 1);
  arrow(1290, 555, -1);
  // The head height, x 270: from the floor line to the top of the fitting, and its arrow down
  // to the frame of the head height.
  line(210, 720, 480, 720);
  line(210, 1680, 360, 1680);
  line(270, 720, 270, 1785);
  arrow(270, 720, -1);
  arrow(270, 1785, 1);
}

QString FittingToolObject(int16_t tool) {
  switch (tool) {
    case kExteriorFitting: return QStringLiteral("外部建具");
    case kInteriorFitting: return QStringLiteral("選択した内部建具");
    case kEntranceDoor: return QStringLiteral("選択した玄関戸・勝手口");
    default: return QStringLiteral("玄関袖");
  }
}

}  // namespace plan

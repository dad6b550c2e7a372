#include "plan/store/form_kihon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/files/project_index_repair.h"
#include "common/forms/project_dialog_controls.h"
#include "common/forms/value_field.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/form_file.h"
#include "platform/runtime_error.h"

namespace plan {

namespace {

constexpr int kBackspace = 8;

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// A numeric field's text as the checks read it: leading blanks skipped, an optional minus
// sign, the digits up to the first other character; no digits read as 0. Digits beyond what
// any field holds do not make the number larger than every range (nor overflow).
int64_t FieldNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  int64_t n = 0;
  for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
    n = std::min<int64_t>(n * 10 + text[i].digitValue(), 1'000'000'000);
  return negative ? -n : n;
}

QString Number(int16_t v) { return QString::number(v); }

// What the structure list offers; the position counted from 1 is the structure code.
const char* const kStructures[] = {"木造", "２×４", "鉄骨", "ＲＣ", "ＳＲＣ", "組積造", "その他"};

}  // namespace

bool IsProjectNameChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 0xFF61 && u <= 0xFF9F);
}

QString ProjectNameOfText(const QString& text) {
  QString name;
  for (QChar c : text) {
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    if (IsProjectNameChar(c)) name += c;
    if (name.size() == 6) break;
  }
  return name;
}

FormKihon::FormKihon(PlanProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(QStringLiteral("基本設定"));
  setFixedSize(Px(4260), Px(4545));
  setFont(FormFont(PGothic(), 9));
  setAutoFillBackground(true);

  auto label = [](QWidget* parent, const char* text, int l, int t, int w, int h,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* lab = new QLabel(QString::fromUtf8(text), parent);
    lab->setGeometry(Px(l), Px(t), Px(w), Px(h));
    lab->setAlignment(align);
    return lab;
  };
  auto field = [this](QWidget* parent, int l, int t, int w, int h, int maxLength, bool right) {
    auto* f = new QLineEdit(parent);
    f->setGeometry(Px(l), Px(t), Px(w), Px(h));
    f->setMaxLength(maxLength);
    if (right) f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->installEventFilter(this);
    return f;
  };

  Drive1 = new DriveList(this);
  Drive1->setGeometry(Px(120), Px(120), Px(1575), Px(300));
  Text6 = field(this, 1800, 120, 2295, 270, 32767, false);

  Label1[0] = label(this, "ﾌｧｲﾙ名", 120, 640, 765, 240);
  Text1 = field(this, 840, 600, 855, 270, 6, false);
  // The number boxes, the structure list and the captions left of them are as wide as the
  // longest value they take needs in our faces ("2010", "400", "-5000", "組積造"), the units
  // following their boxes; the form's right half is free for the folder list.
  Label1[1] = label(this, "ﾓｼﾞｭｰﾙ", 120, 1000, 645, 240);
  Text2 = field(this, 960, 960, 660, 270, 4, true);
  Text2->setText(QStringLiteral("1820"));
  Label1[5] = label(this, "mm", 1650, 1080, 330, 225, Qt::AlignCenter);
  Label3 = label(this, "建物構造", 120, 1360, 735, 240);
  Combo2 = new QComboBox(this);
  Combo2->setGeometry(Px(960), Px(1320), Px(975), Px(300));
  for (const char* s : kStructures) Combo2->addItem(QString::fromUtf8(s));
  Combo2->installEventFilter(this);
  Label1[3] = label(this, "作成階数", 120, 1720, 750, 225);
  Combo1 = new QComboBox(this);
  Combo1->setGeometry(Px(960), Px(1680), Px(615), Px(300));
  for (int n = 1; n <= 5; ++n) Combo1->addItem(QString::number(n));
  Combo1->installEventFilter(this);
  Label1[8] = label(this, "階", 1560, 1800, 330, 225, Qt::AlignCenter);
  Label1[2] = label(this, "壁  厚", 120, 2080, 735, 240);
  Text3 = field(this, 960, 2040, 555, 270, 3, true);
  Text3->setText(QStringLiteral("105"));
  Label1[6] = label(this, "mm", 1560, 2160, 330, 225, Qt::AlignCenter);
  Label1[4] = label(this, "基礎の高さ", 0, 2440, 945, 225);
  Text4 = field(this, 960, 2400, 720, 270, 5, true);
  Text4->setText(QStringLiteral("500"));
  Label1[7] = label(this, "mm", 1710, 2520, 330, 255, Qt::AlignCenter);

  // Girder heights reach five digits: the boxes take the frame's width from the floor names,
  // which move left, and the frame grows into the free space before the buttons.
  Frame1 = new QGroupBox(QStringLiteral("各階の桁高（ｍｍ）"), this);
  Frame1->setGeometry(Px(120), Px(2880), Px(1815), Px(1575));
  Frame1->setAutoFillBackground(true);
  const char* floors[] = {"１階", "２階", "３階", "４階", "５階"};
  const char* heights[] = {"3000", "6000", "9000", "12000", "15000"};
  for (int i = 0; i < 5; ++i) {
    Label2[i] = label(Frame1, floors[i], 60, 240 + 240 * i, 435, 225,
                      Qt::AlignRight | Qt::AlignVCenter);
    Label2[i]->setIndent(2);  // "階" reaches a pixel past its advance
    Text5[i] = field(Frame1, 540, 240 + 240 * i, 780, 240, 6, true);
    Text5[i]->setFont(FormFont(PGothic(), 8.25));
    Text5[i]->setText(QString::fromLatin1(heights[i]));
    Label2[5 + i] = label(Frame1, "mm", 1380, 240 + 240 * i, 345, 255);
  }

  Command1 = new QPushButton(QStringLiteral("決　　　定"), this);
  Command1->setGeometry(Px(2280), Px(3240), Px(1695), Px(495));
  Command1->setFont(FormFont(PGothic(), 11.25, true));
  Command1->installEventFilter(this);
  Command2 = new QPushButton(QStringLiteral("中　　　止"), this);
  Command2->setGeometry(Px(2280), Px(3960), Px(1695), Px(495));

  Dir1 = new DirList(this);
  Dir1->setGeometry(Px(1920), Px(480), Px(2175), Px(2400));
  Dir1->hide();
  Dir1->installEventFilter(this);

  // The focus moves down the form: folder, name, module, structure, floors, wall, foundation,
  // girder heights, then the buttons.
  QWidget* order[] = {Drive1, Text6,    Text1,    Text2,    Combo2,   Combo1, Text3,
                      Text4,  Text5[0], Text5[1], Text5[2], Text5[3], Text5[4], Command1,
                      Command2};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  ConnectEvent(P, Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  ConnectEvent(P, Text6, &QLineEdit::textChanged, this, [this] { Text6_Change(); });
  ConnectEvent(P, Dir1, &DirList::released, this, [this] { Dir1_MouseUp(); });
  ConnectEvent(P, Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });

  // Typed and pasted text keeps only what the field's key filter lets through.
  common::WatchValueField(P, Text1, [this](int& k) { Text1_KeyPress(k); });
  common::WatchValueField(P, Text2, [this](int& k) { Text2_KeyPress(k); });
  common::WatchValueField(P, Text3, [this](int& k) { Text3_KeyPress(k); });
  common::WatchValueField(P, Text4, [this](int& k) { Text4_KeyPress(k); });
  for (int i = 0; i < 5; ++i)
    common::WatchValueField(P, Text5[i], [this, i](int& k) { Text5_KeyPress(i, k); });
}

void FormKihon::Place() { CentreOnScreen(*this); }

void FormKihon::Form_Load() {
  Place();
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(222, 222, 222));
  setPalette(p);
  QPalette f = Frame1->palette();
  f.setColor(QPalette::Window, QColor(206, 206, 255));
  Frame1->setPalette(f);
  SetUp();
}

void FormKihon::SetUp() {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    if (!P.Folders(1).isEmpty()) {
      g.io([&] { Drive1->SetDriveOf(P.Folders(1)); });
      g.io([&] { Dir1->SetPath(P.Folders(1)); });
    }
    ShowFolder(Text6, Dir1->Path());
    Text1->setText(P.ProjectName);

    auto& B = P.BuildingSettings;
    if (P.ModuleMm < 1800 || P.ModuleMm > 2010) P.ModuleMm = 1820;
    Text2->setText(Number(P.ModuleMm));
    if (B(8) < 50 || B(8) > 400) B(8) = 105;
    Text3->setText(Number(B(8)));
    if (B(9) < 1 || B(9) > 5) B(9) = 3;
    Combo1->setCurrentIndex(B(9) - 1);
    if (B(1) < -5000 || B(1) > 5000) B(1) = 500;
    Text4->setText(Number(B(1)));
    if (B(7) < 1 || B(7) > 6) B(7) = 1;
    Combo2->setCurrentIndex(B(7) - 1);

    if (B(2) == 0 && B(3) == 0 && B(4) == 0 && B(5) == 0 && B(6) == 0) {
      for (int k = 2; k <= 6; ++k) B(k) = static_cast<int16_t>(3000 * (k - 1));
    }
    if (B(2) == 0) B(2) = 3000;
    for (int k = 3; k <= 6; ++k)
      if (B(k) < B(k - 1)) B(k) = B(k - 1);
    ShowGirderHeights();
    EnableGirderRows(B(9));
  });
}

void FormKihon::ShowGirderHeights() {
  for (int k = 2; k <= 6; ++k) Text5[k - 2]->setText(Number(P.BuildingSettings(k)));
}

void FormKihon::EnableGirderRows(int floors) {
  for (int i = 0; i < 5; ++i) {
    const bool on = i < floors;
    Label2[i]->setEnabled(on);
    Label2[5 + i]->setEnabled(on);
    Text5[i]->setEnabled(on);
  }
}

void FormKihon::Form_Unload(bool& cancel) {
  if (P.DrawingMode == kModeIdle && P.MDIHForm.Loaded())
    P.MDIHForm().SetDrawingMenusEnabled(!P.ProjectName.isEmpty());
}

void FormKihon::Close() {
  closing_ = true;
  P.FormKihon.Unload();
}

void FormKihon::closeEvent(QCloseEvent* e) {
  // It closes only through its two buttons.
  e->ignore();
}

// ---- "決　　　定" and "中　　　止"

void FormKihon::Command1_Click() {
  const QString text = Text1->text();
  // A name the field was given unchanged is the project's own; anything else is taken only
  // as far as a name can be made of it.
  const QString name = text == P.ProjectName ? text : ProjectNameOfText(text);
  if (name.trimmed().isEmpty()) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("ファイル名を6文字以内で入れて下さい。"), platform::MsgButtons::OK,
                platform::MsgIcon::Exclamation, 1, QStringLiteral("基本設定"));
    return;
  }
  QString folder = Text6->text();
  if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
  // A new name the folder already holds would open that project as if it were new, and its
  // save would write over it: refused, whatever the case of its letters. The project's own
  // name (from the save confirmation) is its own to keep.
  if (common::TrimTrailingBlanks(name) != common::TrimTrailingBlanks(P.ProjectName)) {
    common::Guard g = P.MakeGuard();
    bool taken = false;
    g.run([&] { taken = common::ProjectNameTaken(g, folder, name); });
    if (taken) {
      P.ui.Beep();
      P.ui.MsgBox(QStringLiteral("このﾌｧｲﾙ名は既に使われています。別のﾌｧｲﾙ名を入れて下さい。"),
                  platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, QStringLiteral("基本設定"));
      Text1->setFocus();
      Text1->selectAll();
      return;
    }
  }
  P.Folders(1) = folder;
  P.ProjectName = name;
  if (P.MDIHForm.Loaded()) {
    P.MDIHForm().Label2[1]->setText(Number(P.ModuleMm));
    P.MDIHForm().Label2[0]->setText(P.ProjectName);
  }
  P.CurrentFloor = 1;
  Close();
}

void FormKihon::Command2_Click() { Close(); }

// ---- typed keys

void FormKihon::Text1_KeyPress(int& keyAscii) {
  if (keyAscii == kBackspace) return;
  if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = keyAscii - 'a' + 'A';
  if (keyAscii < 0 || keyAscii > 0xFFFF || !IsProjectNameChar(QChar(keyAscii))) keyAscii = 0;
}

void FormKihon::Text2_KeyPress(int& keyAscii) {
  if (!IsDigit(keyAscii) && keyAscii != kBackspace) keyAscii = 0;
}

void FormKihon::Text3_KeyPress(int& keyAscii) { Text2_KeyPress(keyAscii); }

void FormKihon::Text4_KeyPress(int& keyAscii) {
  if (!IsDigit(keyAscii) && keyAscii != '-' && keyAscii != kBackspace) keyAscii = 0;
}

void FormKihon::Text5_KeyPress(int index, int& keyAscii) { Text2_KeyPress(keyAscii); }

// ---- leaving a field

void FormKihon::Refuse(QLineEdit* field) {
  P.ui.Beep();
  // The focus goes back once the change of focus under way has finished.
  QMetaObject::invokeMethod(
      field, [field] { field->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void FormKihon::CheckNumber(QLineEdit* field, int low, int high, int16_t& value) {
  const int64_t n = FieldNumber(field->text());
  if (!field->text().isEmpty() && n >= low && n <= high) {
    value = static_cast<int16_t>(n);
  } else {
    Refuse(field);
  }
  field->setText(Number(value));
}

void FormKihon::Text1_LostFocus() {
  QString text = Text1->text().left(6);
  if (text == P.ProjectName || text.isEmpty()) {
    Text1->setText(text);
    return;
  }
  Text1->setText(ProjectNameOfText(text));
}

void FormKihon::Text2_LostFocus() { CheckNumber(Text2, 1800, 2010, P.ModuleMm); }

void FormKihon::Text3_LostFocus() { CheckNumber(Text3, 50, 400, P.BuildingSettings(8)); }

void FormKihon::Text4_LostFocus() { CheckNumber(Text4, -5000, 5000, P.BuildingSettings(1)); }

void FormKihon::Text5_LostFocus(int index) {
  if (index < 0 || index > 4) return;
  auto& B = P.BuildingSettings;
  const int64_t n = FieldNumber(Text5[index]->text());
  // A girder height is a 16-bit value: one beyond it is refused like any other.
  if (n >= B(index + 1) && n <= INT16_MAX) {
    B(index + 2) = static_cast<int16_t>(n);
    for (int k = index + 3; k <= 6; ++k)
      if (B(k) < B(k - 1)) B(k) = B(k - 1);
  } else {
    Refuse(Text5[index]);
  }
  ShowGirderHeights();
}

void FormKihon::Combo1_LostFocus() {
  P.BuildingSettings(9) = static_cast<int16_t>(Combo1->currentIndex() + 1);
  EnableGirderRows(P.BuildingSettings(9));
}

void FormKihon::Combo2_Click() {
  P.BuildingSettings(7) = static_cast<int16_t>(Combo2->currentIndex() + 1);
}

// ---- the folder

void FormKihon::Text6_Click() {
  if (Dir1->isHidden()) {
    Dir1->show();
    Dir1->raise();
  } else {
    Dir1->hide();
  }
}

void FormKihon::Text6_Change() { Dir1->hide(); }

void FormKihon::Dir1_MouseUp() { ShowFolder(Text6, FolderText(Dir1->Path())); }

void FormKihon::Dir1_LostFocus() { Dir1->hide(); }

void FormKihon::Drive1_Change() {
  common::Guard g = P.MakeGuard();
  const bool done = g.run([&] {
    g.io([&] { Dir1->SetPath(Drive1->Drive()); });
    ShowFolder(Text6, FolderText(Dir1->Path()));
    Text6_Click();
  });
  if (!done) Drive1->SetDriveOf(Dir1->Path());
}

// ---- prompts

QString FormKihon::PromptOf(const QWidget* control) const {
  if (control == Text1) return QStringLiteral("ﾌｧｲﾙ名を半角で６文字以内で入れて下さい。");
  if (control == Text2) return QStringLiteral("モジュール(1800～2010mm)を入れて下さい。");
  if (control == Combo2) return QStringLiteral("建物の構造を選択して下さい。");
  if (control == Combo1) return QStringLiteral("作成する階数を選択して下さい。");
  if (control == Text3) return QStringLiteral("壁厚(50～400mm)を入れて下さい。");
  if (control == Text4) return QStringLiteral("基礎の高さ(-5000～5000mm:地下は - )を入れて下さい。");
  for (int i = 0; i < 5; ++i)
    if (control == Text5[i])
      return common::Str(static_cast<int64_t>(i + 1)) +
             QStringLiteral("階の桁高（基礎上端から）を入れて下さい。");
  if (control == Command1) return QStringLiteral("");
  return QString();
}

void FormKihon::Control_GotFocus(QWidget* control) {
  const QString prompt = PromptOf(control);
  if (prompt.isNull()) return;
  if (P.MDIHForm.Loaded()) P.MDIHForm().Msg->setText(prompt);
  P.PromptText = QString();
}

bool FormKihon::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watched == Text6) RunEvent(P, [this] { Text6_Click(); });
      break;
    case QEvent::FocusIn:
      if (w) RunEvent(P, [this, w] { Control_GotFocus(w); });
      break;
    case QEvent::FocusOut: {
      // Switching to another window or opening a list's drop-down is not leaving the field;
      // nor is the dialog's own closing.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (closing_ || !isVisible() || reason == Qt::ActiveWindowFocusReason ||
          reason == Qt::PopupFocusReason)
        break;
      RunEvent(P, [this, watched] {
        if (watched == Text1) Text1_LostFocus();
        else if (watched == Text2) Text2_LostFocus();
        else if (watched == Text3) Text3_LostFocus();
        else if (watched == Text4) Text4_LostFocus();
        else if (watched == Combo1) Combo1_LostFocus();
        else if (watched == Dir1) Dir1_LostFocus();
        else
          for (int i = 0; i < 5; ++i)
            if (watched == Text5[i]) Text5_LostFocus(i);
      });
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plan

/*
 * Asks for one value and hands it back through a string of the caller. Form_Load copies that
 * string into the box, typed keys pass Text1_KeyPress and the form's Accepts, and either button
 * writes the answer back and hides the window. The string is held by reference, so it must outlive
 * the dialog. Handlers run through events_, which reports a failure instead of letting it reach
 * Qt.
 */
#include "common/forms/value_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/forms/twips.h"
#include "common/forms/value_field.h"

namespace common {

ValueDialog::ValueDialog(QString& value, ErrorReporter report, platform::Ui& ui, QWidget* parent,
                         int widthTwips, int heightTwips)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Value(value),
      events_{std::move(report)} {
  setFixedSize(Px(widthTwips), Px(heightTwips));
  Text1 = new QLineEdit(this);
  new ValueField(Text1, ui, [this](int& keyAscii) {
    RunEvent(events_, [&] { Text1_KeyPress(keyAscii); });
  });
  Command1 = new QPushButton(this);
  Command2 = new QPushButton(this);
  // Enter presses the OK button once it has the focus, and only then.
  Command1->setAutoDefault(true);
  Command2->setAutoDefault(true);
  ConnectEvent(events_, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(events_, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// A top of 0 counts as given; only a negative one centres. On a 1920 x 1080 screen at 0, 0 the
// text dialog, 183 x 95 pixels, lands at 868, 492. The screen's own origin is added because it
// need not be 0, 0.
void ValueDialog::Place(int topTwips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const int left = (area.width() - width()) / 2;
  const int top = topTwips >= 0 ? Px(topTwips) : (area.height() - height()) / 2;
  move(area.left() + left, area.top() + top);
}

// The first Enter only moves the focus, and its code is zeroed to swallow it; the next one presses
// OK. Accepts is not asked about Enter.
void ValueDialog::Text1_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    Command1->setFocus();
    keyAscii = 0;
    return;
  }
  if (!Accepts(keyAscii)) keyAscii = 0;
}

// The value is stored before Form_Unload, so an override already sees the answer. An empty box
// gives "", the same answer as a cancel.
void ValueDialog::Command1_Click() {
  Value = Text1->text();
  Form_Unload();
  hide();
}

// The earlier value is overwritten, so a caller that wants it back after a cancel must keep a
// copy.
void ValueDialog::Command2_Click() {
  Value = "";
  Form_Unload();
  hide();
}

// The form closes only through its two buttons.
void ValueDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

TextDialogForm::TextDialogForm(QString& value, ErrorReporter report, platform::Ui& ui,
                               QWidget* parent)
    : ValueDialog(value, std::move(report), ui, parent, 2745, 1425) {
  setWindowTitle(QStringLiteral("文字入力"));
  Label1 = new QLabel(QStringLiteral("文字を入力して下さい。"), this);
  Label1->setGeometry(Px(240), Px(120), Px(2415), Px(255));
  Text1->setGeometry(Px(120), Px(480), Px(2535), Px(375));
  Text1->setFont(FormFont(PGothic(), 12));
  Command1->setText(QStringLiteral("Ｏ　　Ｋ"));
  Command1->setGeometry(Px(240), Px(960), Px(1095), Px(375));
  Command2->setText(QStringLiteral("中　　止"));
  Command2->setGeometry(Px(1560), Px(960), Px(975), Px(375));
}

// Run this before each showing: hiding keeps the old text in the box and nothing here refreshes
// it.
void TextDialogForm::Form_Load() {
  Place();
  Text1->setText(Value);
}

DimensionDialogForm::DimensionDialogForm(QString& value, ErrorReporter report,
                                         platform::Ui& ui, QWidget* parent)
    : ValueDialog(value, std::move(report), ui, parent, 2055, 915) {
  setWindowTitle(QStringLiteral("寸法入力"));
  Label1 = new QLabel(QStringLiteral("寸法"), this);
  Label1->setGeometry(Px(120), Px(150), Px(495), Px(230));
  Label1->setFont(FormFont(PGothic(), 11.25));
  Text1->setGeometry(Px(700), Px(80), Px(800), Px(360));
  Text1->setFont(FormFont(PGothic(), 12));
  Text1->setMaxLength(5);
  Label2 = new QLabel(QStringLiteral("mm"), this);
  Label2->setGeometry(Px(1560), Px(180), Px(375), Px(225));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label2->setFont(FormFont(PGothic(), 9.75));
  Command1->setText(QStringLiteral("Ｏ　Ｋ"));
  Command1->setGeometry(Px(120), Px(480), Px(855), Px(375));
  Command2->setText(QStringLiteral("中　止"));
  Command2->setGeometry(Px(1080), Px(480), Px(855), Px(375));
}

// The limit of five characters applies to this text too: a value of "123456" shows as "12345", and
// OK then stores that.
void DimensionDialogForm::Form_Load() {
  Place();
  Text1->setText(Value);
}

}  // namespace common

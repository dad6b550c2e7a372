/*
 * Builds the launcher window, paints its background and title in code, and turns a button click
 * into a number for the program. The constructor lays out the widgets and routes each click
 * through ConnectEvent to a handler, which passes its code to Choose. The result travels in
 * PerspCrossShown, the same field the perspective canvas uses as its cursor flag, so the choice
 * lasts only until that canvas writes it.
 */
#include "plan/shell/form_logo.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// The launcher's background: a pale sky over a strip of lawn, with a faint drawing grid.
class LogoBackground : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(214, 232, 250));
    // The two stops one hundredth apart turn the gradient into a nearly sharp horizon at 72% of
    // the height, where the grid and the house also end.
    sky.setColorAt(0.72, QColor(255, 255, 255));
    sky.setColorAt(0.73, QColor(200, 226, 190));
    sky.setColorAt(1.0, QColor(168, 206, 150));
    p.fillRect(rect(), sky);
    p.setPen(QColor(190, 210, 235));
    // Integer arithmetic: at a height of 400 the verticals stop at 288 and the last horizontal is
    // at 264. Drawn before antialiasing is switched on, so the lines stay crisp.
    for (int x = 0; x < width(); x += 24) p.drawLine(x, 0, x, height() * 72 / 100);
    for (int y = 0; y < height() * 72 / 100; y += 24) p.drawLine(0, y, width(), y);
    // A house elevation in outline on the right, as a draughtsman would sketch it.
    const int gx = width() * 62 / 100, gy = height() * 72 / 100;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 120), 2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(gx, gy - 110, 160, 110);
    QPainterPath roof;
    // The eaves overhang the 160-pixel wall by 16 on each side, and the ridge stands over its
    // middle at gx + 80.
    roof.moveTo(gx - 16, gy - 110);
    roof.lineTo(gx + 80, gy - 170);
    roof.lineTo(gx + 176, gy - 110);
    roof.closeSubpath();
    p.setBrush(QColor(150, 60, 50));
    p.drawPath(roof);
    p.setBrush(QColor(200, 225, 245));
    p.drawRect(gx + 18, gy - 90, 36, 30);
    p.drawRect(gx + 106, gy - 90, 36, 30);
    p.setBrush(QColor(120, 90, 60));
    p.drawRect(gx + 66, gy - 56, 28, 56);
  }
};

// The title picture: the program's name over a ruled band.
QPixmap TitlePicture(int width, int height) {
  QPixmap picture(width, height);
  // A new pixmap holds undefined pixels; clearing it lets the background show through at the
  // band's rounded corners.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 110));
  p.drawRoundedRect(QRectF(0, 0, width, height), 6, 6);
  p.setPen(QColor(255, 255, 255));
  QFont title = FormFont(QStringLiteral("ＭＳ Ｐゴシック"), 30, true);
  p.setFont(title);
  // The height is split 6 to 4: at 90 pixels the name is centred in 4 to 58, the rule lies at 56
  // and the subtitle starts at 60.
  p.drawText(QRect(12, 4, width - 24, height * 6 / 10), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Ralvik"));
  p.setPen(QPen(QColor(240, 190, 80), 2));
  p.drawLine(12, height * 6 / 10 + 2, width - 12, height * 6 / 10 + 2);
  p.setPen(QColor(230, 236, 245));
  p.setFont(FormFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
  p.drawText(QRect(12, height * 6 / 10 + 6, width - 24, height * 4 / 10 - 8),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("住宅設計・作図システム"));
  return picture;
}

QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(Px(left), Px(top), Px(width), Px(height));
  // The program's own pointer over the launcher's buttons.
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

FormLogo::FormLogo(PlanProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(QStringLiteral("Ralvik"));
  setFixedSize(Px(8205), Px(5955));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  Picture1 = new LogoBackground(this);
  // Needs the fixed size set above, since rect() is read once here and no layout follows later.
  Picture1->setGeometry(rect());
  Image1[0] = new QLabel(Picture1);
  Image1[0]->setGeometry(Px(360), Px(240), Px(3150), Px(1350));
  Image1[0]->setPixmap(TitlePicture(Px(3150), Px(1350)));

  Command2 = Button(Picture1, QStringLiteral("平面・プレゼン図作成"), 360, 1640, 3135, 375);
  Command3 = Button(Picture1, QStringLiteral("構造図作成"), 360, 2080, 3135, 375);
  Command1 = Button(Picture1, QStringLiteral("終  了"), 1320, 5280, 1695, 495);
  Command1->setFont(FormFont(PGothic(), 12, true));
  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  ConnectEvent(P, Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// Run before the window is shown: a leftover 2 from an earlier choice would otherwise count as the
// answer when no button is pressed.
void FormLogo::Form_Load() {
  CentreOnScreen(*this);
  P.PerspCrossShown = 0;
}

// Hides rather than closes, so the form and its widgets remain for another showing.
void FormLogo::Choose(int16_t code) {
  hide();
  P.PerspCrossShown = code;
}

void FormLogo::Command1_Click() { Choose(0); }
void FormLogo::Command2_Click() { Choose(1); }
void FormLogo::Command3_Click() { Choose(2); }

}  // namespace plan

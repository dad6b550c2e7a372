#include "common/forms/main_window_bars.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "common/forms/form_fonts.h"
#include "common/forms/twips.h"

namespace common {

namespace {

QLabel* Caption(QWidget* parent, const char* text, int left, int top, int width, int height,
                bool small) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(Px(left), Px(top), Px(width), Px(height));
  // Centred in its room: a caption drawn from its left edge would touch the box it overlaps by
  // a pixel ("ﾓｼﾞｭｰﾙ" after RalvikFrame's drawing title), and a letter like "Y" reaches left
  // of its own start.
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (small) label->setFont(FormFont(PGothic(), 8.25));
  return label;
}

// A status field: single border, the system's window colours.
QLabel* Field(QWidget* parent, int left, int top, int width, int height, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setGeometry(Px(left), Px(top), Px(width), Px(height));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  // The small face of the captions, so that " 1階 145.50㎡" fits its box on this platform.
  label->setFont(FormFont(PGothic(), 8.25));
  label->setAlignment(align | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setForegroundRole(QPalette::Text);
  return label;
}

}  // namespace

QWidget* BuildReadOutBar(std::array<QLabel*, 6>& Label2, std::array<QLabel*, 10>& Label1,
                         QComboBox*& Combo1, int titleWidth) {
  auto* bar = new QWidget;
  bar->setFixedHeight(Px(348));
  bar->setAutoFillBackground(true);
  Label2[0] = Field(bar, 0, 60, 855, 225, Qt::AlignHCenter);
  Label2[5] = Field(bar, 960, 60, titleWidth, 225, Qt::AlignLeft);
  Label1[1] = Caption(bar, "ﾓｼﾞｭｰﾙ", 2160, 90, 735, 195, false);
  Label2[1] = Field(bar, 2880, 60, 495, 225, Qt::AlignRight);
  Label1[2] = Caption(bar, "mm", 3400, 75, 320, 195, true);
  Label1[3] = Caption(bar, "X", 3760, 75, 180, 195, false);
  Label2[2] = Field(bar, 3960, 75, 735, 195, Qt::AlignRight);
  Label1[4] = Caption(bar, "mm", 4700, 75, 320, 195, true);
  Label1[5] = Caption(bar, "Y", 5080, 75, 180, 195, false);
  Label2[3] = Field(bar, 5260, 75, 735, 195, Qt::AlignRight);
  Label1[6] = Caption(bar, "mm", 6000, 75, 320, 195, true);
  Label1[7] = Caption(bar, "T", 6400, 75, 180, 195, false);
  Label2[4] = Field(bar, 6620, 75, 735, 195, Qt::AlignRight);
  Label1[8] = Caption(bar, "mm", 7360, 75, 320, 195, true);
  Label1[9] = Caption(bar, "ﾋﾟｯﾁ", 7680, 75, 495, 195, false);
  Combo1 = new QComboBox(bar);
  Combo1->setGeometry(Px(8160), 0, Px(735) + 6, Px(285) + 2);
  Combo1->setFont(FormFont(PGothic(), 8.25));
  for (const char* pitch : {"1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ"})
    Combo1->addItem(QString::fromUtf8(pitch));
  return bar;
}

QWidget* BuildMessageBar(QLabel*& Label4, QLabel*& Msg) {
  auto* bar = new QWidget;
  bar->setFixedHeight(Px(372));
  bar->setAutoFillBackground(true);
  Label4 = new QLabel(QStringLiteral("操作："), bar);
  Label4->setGeometry(0, Px(60), Px(500), Px(300));
  Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Msg = new QLabel(bar);
  Msg->setGeometry(Px(500), Px(30), Px(6390), Px(250));
  Msg->setAutoFillBackground(true);
  Msg->setBackgroundRole(QPalette::Base);
  Msg->setForegroundRole(QPalette::Text);
  Msg->setTextInteractionFlags(Qt::NoTextInteraction);
  return bar;
}

}  // namespace common

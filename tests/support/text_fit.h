#pragma once
// Whether a control shows its whole text in its font: the room Qt's style gives the text of a
// label, text box, option button, button or list against the text's advance and ink, laid out
// as the control paints it. A picture of the control shows the same; this says it in numbers.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <string>

namespace ralvik_test {

struct TextFit {
  QString text;
  int advance = 0;  // what the text needs across
  QRect room;       // where the control lets it show, in the control's coordinates
  QRect ink;        // the text's glyphs as laid out, same coordinates
  bool Fits() const { return advance <= room.width() && room.contains(ink); }
  std::string Describe() const {
    auto rect = [](const QRect& r) {
      return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("\"%1\" needs %2 across, ink %3, room %4")
        .arg(text).arg(advance).arg(rect(ink), rect(room)).toStdString();
  }
};

namespace fit_detail {

// The part of `r` (control coordinates) that the control's parents leave visible.
inline QRect Visible(const QWidget* w, const QRect& r) {
  const QWidget* top = w->window();
  const QPoint at = w->mapTo(top, QPoint());
  QRect shown = r.translated(at);
  for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
    shown &= QRect(p->mapTo(top, QPoint()), p->size());
  return shown.translated(-at);
}

// The ink of one line of text placed in `box` with `align`, as QPainter::drawText places it.
inline QRect InkIn(const QFontMetrics& fm, const QString& text, const QRect& box, Qt::Alignment align) {
  const int advance = fm.horizontalAdvance(text);
  int x = box.left();
  if (align & Qt::AlignRight) x = box.right() + 1 - advance;
  else if (align & Qt::AlignHCenter) x = box.left() + (box.width() - advance) / 2;
  int top = box.top() + (box.height() - fm.height()) / 2;
  if (align & Qt::AlignTop) top = box.top();
  else if (align & Qt::AlignBottom) top = box.bottom() + 1 - fm.height();
  return fm.tightBoundingRect(text).translated(x, top + fm.ascent());
}

}  // namespace fit_detail

inline TextFit FitOf(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->contentsRect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.state |= QStyle::State_Sunken;
  QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  const QFontMetrics fm = e->fontMetrics();
  TextFit f;
  f.text = e->text();
  // The text box scrolls when the text and the cursor take more than the room between its
  // 2-pixel margins.
  f.advance = fm.horizontalAdvance(f.text) + 1 + std::max(0, -fm.minLeftBearing()) +
              std::max(0, -fm.minRightBearing());
  const int top = r.y() + (r.height() - fm.height() + 1) / 2;
  f.room = fit_detail::Visible(e, r.adjusted(2, 0, -2, 0));
  const int x = e->alignment() & Qt::AlignRight ? f.room.right() + 1 - fm.horizontalAdvance(f.text)
                                                 : f.room.left();
  f.ink = fm.tightBoundingRect(f.text).translated(x, top + fm.ascent());
  return f;
}

inline TextFit FitOf(const QLabel* l) {
  const QFontMetrics fm = l->fontMetrics();
  TextFit f;
  f.text = l->text();
  f.advance = fm.horizontalAdvance(f.text);
  const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  f.room = fit_detail::Visible(l, box);
  // The indent moves the text off the side it is aligned to; the room stays the label's.
  QRect placed = box;
  if (const int indent = std::max(0, l->indent()); indent > 0) {
    if (l->alignment() & Qt::AlignRight) placed.setRight(box.right() - indent);
    if (l->alignment() & Qt::AlignLeft) placed.setLeft(box.left() + indent);
  }
  f.ink = fit_detail::InkIn(fm, f.text, placed, l->alignment());
  return f;
}

// Option buttons and buttons: the text beside the indicator, or in the button's face.
inline TextFit FitOf(const QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
  QRect box = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                                         &opt, b);
  const QFontMetrics fm = b->fontMetrics();
  TextFit f;
  f.text = b->text();
  f.advance = fm.horizontalAdvance(f.text);
  f.room = fit_detail::Visible(b, box);
  f.ink = fit_detail::InkIn(fm, f.text, box, radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  return f;
}

// A drop-down list: its widest entry in the field that shows the chosen one.
inline TextFit FitOf(const QComboBox* c) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  const QRect box = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  const QFontMetrics fm = c->fontMetrics();
  TextFit f;
  for (int i = 0; i < c->count(); ++i)
    if (fm.horizontalAdvance(c->itemText(i)) > f.advance) {
      f.text = c->itemText(i);
      f.advance = fm.horizontalAdvance(f.text);
    }
  f.room = fit_detail::Visible(c, box);
  f.ink = fit_detail::InkIn(fm, f.text, box, Qt::AlignLeft | Qt::AlignVCenter);
  return f;
}

// Whichever of the above the widget is; an empty fit for other widgets.
inline TextFit FitOfWidget(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return FitOf(e);
  if (auto* l = qobject_cast<const QLabel*>(w)) return FitOf(l);
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return FitOf(b);
  if (auto* c = qobject_cast<const QComboBox*>(w)) return FitOf(c);
  return {};
}

// Every visible one-line text of a form that does not show whole, but for the controls named
// (lists of folders and drives, whose texts have no bound).
inline QStringList CutTexts(const QWidget* form, std::initializer_list<const QWidget*> except = {}) {
  QStringList cut;
  for (const QWidget* w : form->findChildren<const QWidget*>()) {
    if (!w->isVisibleTo(form) || std::find(except.begin(), except.end(), w) != except.end()) continue;
    const TextFit f = FitOfWidget(w);
    if (f.text.isEmpty() || f.text.contains('\n') || f.Fits()) continue;
    cut << QString::fromLatin1(w->metaObject()->className()) + " " + QString::fromStdString(f.Describe());
  }
  return cut;
}

// Every visible one-line text of a bar whose glyphs run into another control of the same bar
// (a bordered field beside a caption): the text shows whole in its own room and yet is
// crossed by its neighbour's border or covered by its neighbour.
inline QStringList OverlappedTexts(const QWidget* bar) {
  QStringList hit;
  const QList<const QWidget*> controls = bar->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* w : controls) {
    if (!w->isVisibleTo(bar)) continue;
    const TextFit f = FitOfWidget(w);
    if (f.text.isEmpty() || f.text.contains('\n')) continue;
    const QRect ink = f.ink.translated(w->pos());
    for (const QWidget* other : controls) {
      if (other == w || !other->isVisibleTo(bar) || !other->geometry().intersects(ink)) continue;
      hit << QStringLiteral("\"%1\" (ink %2,%3 %4x%5) runs into the %6 at %7,%8 %9x%10")
                 .arg(f.text).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                 .arg(QString::fromLatin1(other->metaObject()->className()))
                 .arg(other->x()).arg(other->y()).arg(other->width()).arg(other->height());
    }
  }
  return hit;
}

}  // namespace ralvik_test

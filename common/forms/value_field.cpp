#include "common/forms/value_field.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace common {

int KeyAsciiOf(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return kKeyBackspace;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
  const Qt::KeyboardModifiers mods = key.modifiers();
  const bool controlLetter = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
                             key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
  if (controlLetter) return key.key() - Qt::Key_A + 1;
  const QString text = key.text();
  return text.size() == 1 && text[0].isPrint() ? text[0].unicode() : -1;
}

bool IsEditingKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy) ||
         key.matches(QKeySequence::Cut);
}

ValueField::ValueField(QLineEdit* box, platform::Ui& ui, std::function<void(int&)> keyPress,
                       int typedLimit)
    : QObject(box), box_(box), ui_(ui), keyPress_(std::move(keyPress)), typedLimit_(typedLimit),
      shown_(box->text()) {
  box_->installEventFilter(this);
  connect(box_, &QLineEdit::textChanged, this, &ValueField::TextChanged);
}

int ValueField::Limit() const { return typedLimit_ > 0 ? typedLimit_ : box_->maxLength(); }

int ValueField::Room() const {
  return Limit() - static_cast<int>(box_->text().size() - box_->selectedText().size());
}

QString ValueField::Filtered(const QString& text, bool& refused) const {
  QString kept;
  for (QChar c : text) {
    // Line ends and tabs of a copied text are no part of a value.
    if (c.unicode() < 32) continue;
    int k = c.unicode();
    keyPress_(k);
    if (k < 32) {
      refused = refused || !quietRefusals_;
      continue;
    }
    kept += QChar(static_cast<char16_t>(k));
  }
  return kept;
}

void ValueField::Insert(const QString& text) {
  ownEdit_ = true;
  box_->insert(text);
  ownEdit_ = false;
  shown_ = box_->text();
}

void ValueField::InsertFiltered(const QString& text) {
  bool refused = false;
  QString kept = Filtered(text, refused);
  const int room = std::max(Room(), 0);
  if (kept.size() > room) {
    kept.truncate(room);
    refused = true;
  }
  if (!kept.isEmpty()) Insert(kept);
  if (refused) ui_.Beep();
}

bool ValueField::KeyPressed(QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste)) {
    if (!box_->isReadOnly()) InsertFiltered(QGuiApplication::clipboard()->text());
    return true;
  }
  if (IsEditingKey(key)) return false;
  const int code = KeyAsciiOf(key);
  if (code < 0) return false;
  int k = code;
  keyPress_(k);
  if (k == 0) {
    // A refused character beeps; Enter moving the focus and the control keys are silent.
    if (code >= 32 && !quietRefusals_) ui_.Beep();
    return true;
  }
  // Backspace, Enter and the control keys work as the box has them.
  if (k < 32 || box_->isReadOnly()) return false;
  if (Room() < 1) {
    ui_.Beep();
    return true;
  }
  Insert(QString(QChar(static_cast<char16_t>(k))));
  return true;
}

void ValueField::TextChanged(const QString& text) {
  // A text the program sets, and our own edits, stand as they are.
  if (ownEdit_ || !box_->isModified()) {
    shown_ = text;
    return;
  }
  // An edit the box made by itself (a drop, an input method): what it inserted between the
  // unchanged beginning and end goes through KeyPress.
  const qsizetype shortest = std::min(shown_.size(), text.size());
  qsizetype p = 0;
  while (p < shortest && shown_[p] == text[p]) ++p;
  qsizetype s = 0;
  while (s < shortest - p && shown_[shown_.size() - 1 - s] == text[text.size() - 1 - s]) ++s;
  const QString inserted = text.mid(p, text.size() - p - s);
  bool refused = false;
  QString kept = Filtered(inserted, refused);
  const qsizetype room = std::max<qsizetype>(Limit() - (text.size() - inserted.size()), 0);
  if (kept.size() > room) {
    kept.truncate(room);
    refused = true;
  }
  if (kept != inserted) {
    ownEdit_ = true;
    box_->setText(text.left(p) + kept + text.right(s));
    box_->setCursorPosition(static_cast<int>(p + kept.size()));
    ownEdit_ = false;
  }
  shown_ = box_->text();
  if (refused) ui_.Beep();
}

bool ValueField::eventFilter(QObject* watched, QEvent* event) {
  // A disabled box takes no input: the window system drops it after the filters.
  if (watched != box_ || !box_->isEnabled()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Show:
      fresh_ = true;
      break;
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool fresh = std::exchange(fresh_, false);
      if (reason == Qt::MouseFocusReason) {
        // The click places the caret first; the release selects.
        selectOnRelease_ = true;
      } else if (fresh || (reason != Qt::ActiveWindowFocusReason &&
                           reason != Qt::PopupFocusReason)) {
        box_->selectAll();
      }
      break;
    }
    case QEvent::FocusOut:
      selectOnRelease_ = false;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool select = std::exchange(selectOnRelease_, false);
      if (mouse->button() == Qt::MiddleButton && !box_->isReadOnly() &&
          QGuiApplication::clipboard()->supportsSelection()) {
        box_->deselect();
        InsertFiltered(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      }
      if (select && mouse->button() == Qt::LeftButton && !box_->hasSelectedText()) {
        box_->selectAll();
      }
      break;
    }
    case QEvent::ContextMenu: {
      // The box's own menu, its paste going through KeyPress.
      const auto* e = static_cast<QContextMenuEvent*>(event);
      QPointer<QMenu> menu = box_->createStandardContextMenu();
      for (QAction* action : menu->actions()) {
        // The menu connects its entries either way, depending on the Qt release.
        const bool paste = disconnect(action, &QAction::triggered, box_, &QLineEdit::paste) ||
                           disconnect(action, SIGNAL(triggered()), box_, SLOT(paste()));
        if (!paste) continue;
        connect(action, &QAction::triggered, this,
                [this] { InsertFiltered(QGuiApplication::clipboard()->text()); });
      }
      menu->exec(e->globalPos());
      delete menu;
      return true;
    }
    case QEvent::KeyPress:
      return KeyPressed(*static_cast<QKeyEvent*>(event));
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace common

#pragma once
// The value fields of both programs: the text boxes of the value dialogs, the palettes and the
// settings windows, which open with a value (a start value, a size, a setting) that the user
// types over. One routine for all of them:
//
// - Getting the focus selects the whole value, so that typing replaces it: at once when the
//   focus comes by Tab or from the program, or when the box's window shows with the focus in
//   it; when the button is released after a click into the box (a text selected by dragging
//   stays as it is). Coming back from another window leaves the selection as it was.
// - A typed character goes to the box's KeyPress handler, which refuses it by setting its code
//   to 0 (or changes it). A refused character beeps (unless the box refuses quietly), and so
//   does one that the box has no room for (its maximum length, or the limit on what the user
//   types).
// - The editing keys are the box's own and never reach KeyPress: select all, copy and cut
//   (Ctrl+A, Ctrl+C, Ctrl+X), the arrows, Home, End and Delete. Backspace reaches KeyPress as
//   code 8 and Enter as 13, as they always have; the other Ctrl+letters as their control codes.
// - Pasting (by keyboard, the context menu, the middle button, dropping, an input method)
//   inserts only what KeyPress lets through and what fits, with one beep when anything was
//   left out.
//
//   WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });

#include <QObject>
#include <QString>
#include <functional>

#include "common/forms/event_entry.h"
#include "platform/ui.h"

class QKeyEvent;
class QLineEdit;

namespace common {

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

// The character code a key types, as KeyPress receives it: Backspace 8, Enter 13, a printable
// character its code, Ctrl+letter its control character; -1 for keys that type nothing
// (moving and editing keys), which KeyPress never sees.
int KeyAsciiOf(const QKeyEvent& key);

// Whether the key is one of the box's own editing keys (select all, copy, cut).
bool IsEditingKey(const QKeyEvent& key);

class ValueField : public QObject {
  Q_OBJECT
 public:
  // keyPress: the box's KeyPress handler, already an event entry point. typedLimit: the most
  // characters the user may type into the box (a text the program puts there is shown whole);
  // 0 for the box's maximum length.
  ValueField(QLineEdit* box, platform::Ui& ui, std::function<void(int& keyAscii)> keyPress,
             int typedLimit = 0);

  QLineEdit* Box() const { return box_; }
  // The most characters the user may type into the box.
  int Limit() const;
  // How many more characters fit in place of the selection.
  int Room() const;
  // Inserts a text as pasting does: each character through KeyPress, no more than fits, one
  // beep when anything was left out.
  void InsertFiltered(const QString& text);
  // A box whose KeyPress has always dropped its refused keys without a sound: from here on a
  // character KeyPress refuses, typed or pasted, makes none (a full box still beeps).
  void RefuseQuietly() { quietRefusals_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPressed(QKeyEvent& key);
  // Filters what an edit the box made by itself inserted.
  void TextChanged(const QString& text);
  // The characters of `text` that KeyPress lets through (as it changes them); `refused` set
  // when one was left out and the box beeps at a refusal.
  QString Filtered(const QString& text, bool& refused) const;
  void Insert(const QString& text);

  QLineEdit* box_;
  platform::Ui& ui_;
  std::function<void(int&)> keyPress_;
  int typedLimit_;
  bool quietRefusals_ = false;
  QString shown_;               // the text as last approved
  bool ownEdit_ = false;        // an edit of ours is under way
  bool fresh_ = true;           // shown and not yet focused since
  bool selectOnRelease_ = false;
};

// Makes `box` a value field of the program P (PlanProgram, FrameProgram): its KeyPress runs as
// an event entry point of P, refusals beep through P's Ui. The field lives as long as the box.
template <class Program>
ValueField* WatchValueField(Program& P, QLineEdit* box,
                            std::function<void(int& keyAscii)> keyPress, int typedLimit = 0) {
  return new ValueField(
      box, P.ui,
      [&P, keyPress = std::move(keyPress)](int& k) { RunEvent(P, [&] { keyPress(k); }); },
      typedLimit);
}

}  // namespace common

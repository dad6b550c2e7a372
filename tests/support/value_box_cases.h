#pragma once
// The cases every value box of both programs must pass, whatever its form: it opens with a
// value, gets the focus as the user gives it one (a dialog's box with its window, a palette's
// box by a click), and what is typed replaces the value.
//
//   for (const ValueBox& b : boxes) ExpectTypingReplacesTheValue(b, ui);

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QString>

#include "common/forms/value_field.h"
#include "platform/scripted_ui.h"

namespace ralvik_test {

enum class Arrival { WithItsWindow, ByAClick };

struct ValueBox {
  QString name;
  QLineEdit* box;
  bool takesLetters;  // else a letter is refused
  Arrival arrival;
  bool refusesQuietly = false;  // a refused letter makes no sound
};

inline void TypeKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

inline void TypeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A;
    TypeKey(w, key, Qt::NoModifier, QString(c));
  }
}

// The box gets the focus the way the user gives it: a dialog's box as its window shows, a
// palette's box by a click into it (the press gives the focus, the release follows).
inline void GiveFocus(const ValueBox& b) {
  QLineEdit* box = b.box;
  if (b.arrival == Arrival::WithItsWindow) {
    QWidget* window = box->window();
    window->hide();
    window->show();
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(box, &in);
    return;
  }
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(box, &in);
  const QPointF at(4, box->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &release);
}

// Typing over the value: "0" becomes what is typed (15000, or as much of it as the box takes),
// "1820" becomes "1900", Ctrl+A and "7" leave "7"; a letter in a box that takes none and a
// digit more than the box takes are refused with one beep each (the letter silently in a box
// that refuses quietly).
inline void ExpectTypingReplacesTheValue(const ValueBox& b, platform::ScriptedUi& ui) {
  SCOPED_TRACE(b.name.toStdString());
  QLineEdit* box = b.box;
  const auto* field = box->findChild<common::ValueField*>();
  ASSERT_NE(field, nullptr) << "not a value field";
  const int limit = field->Limit();
  const auto fit = [limit](const char* text) { return QString::fromLatin1(text).left(limit); };

  struct Replace {
    const char* start;
    const char* typed;
  };
  for (const Replace& r : {Replace{"0", "15000"}, Replace{"1820", "1900"}}) {
    box->setText(fit(r.start));
    GiveFocus(b);
    const int beeps = ui.beeps();
    TypeText(box, fit(r.typed));
    EXPECT_EQ(box->text(), fit(r.typed)) << "typed over " << r.start;
    EXPECT_EQ(ui.beeps(), beeps);
  }

  box->setText(fit("1820"));
  GiveFocus(b);
  box->end(false);
  TypeKey(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  TypeText(box, QStringLiteral("7"));
  EXPECT_EQ(box->text(), "7") << "Ctrl+A and 7";

  if (!b.takesLetters) {
    box->setText(fit("1820"));
    GiveFocus(b);
    const int beeps = ui.beeps();
    TypeKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(box->text(), fit("1820")) << "a letter";
    EXPECT_EQ(ui.beeps(), beeps + (b.refusesQuietly ? 0 : 1)) << "a letter";
  }

  if (limit < 100) {
    const QString full(limit, QLatin1Char('9'));
    box->setText(full);
    GiveFocus(b);
    box->end(false);
    const int beeps = ui.beeps();
    TypeText(box, QStringLiteral("1"));
    EXPECT_EQ(box->text(), full) << "a digit more than the box takes";
    EXPECT_EQ(ui.beeps(), beeps + 1) << "a digit more than the box takes";
  }
}

}  // namespace ralvik_test

#pragma once
// Asking the user for one text or one number in RalvikFrame. The value goes both ways through
// DialogValue: the caller puts the initial value there, and the answer is found there
// afterwards exactly as the dialog left it ("" after cancel, no blanks removed). The dialogs'
// end sets SillCount to 1, the done flag the roof-framing plan's own wait looks for; the ask
// routines give SillCount its own value back.

#include "common/forms/value_dialog.h"

namespace frame {

struct FrameProgram;

// The text dialog "文字入力".
class ForkMojin : public common::TextDialogForm {
  Q_OBJECT
 public:
  explicit ForkMojin(FrameProgram& P, QWidget* parent = nullptr);

 protected:
  void Form_Unload() override;

 private:
  FrameProgram& P;
};

// The dimension dialog "寸法入力": the fifth digit typed moves the focus to OK.
class ForkSojin : public common::DimensionDialogForm {
  Q_OBJECT
 public:
  explicit ForkSojin(FrameProgram& P, QWidget* parent = nullptr);
  void Text1_Change();

 protected:
  void Form_Unload() override;

 private:
  FrameProgram& P;
};

// Shows the dialog with the main window disabled and returns when it has ended.
void AskText(FrameProgram& P);
void AskDimension(FrameProgram& P);
// The dimension dialog under its own caption and without its cancel button, the canvas disabled
// too: for a value the command cannot go on without.
void AskRequiredDimension(FrameProgram& P, const QString& caption);

}  // namespace frame

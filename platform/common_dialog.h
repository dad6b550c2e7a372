#pragma once
// The main window's common dialog: one object whose settings stay from one use to the next,
// as the forms set them up before they show it. What the user answers comes through the Ui, so
// tests answer from their script and no real dialog opens headless.
//
//   dlg.CancelError = true;  dlg.InitDir = folder;  dlg.FileName = folder + "TG.csv";
//   dlg.ShowSave();          // Cancel: RuntimeError 32755 (CancelError set)
//   write(dlg.FileName);

#include <QString>
#include <cstdint>

namespace platform {

class Ui;

// The error a cancelled dialog raises when CancelError is set.
constexpr int32_t kCancelError = 32755;

class CommonDialog {
 public:
  explicit CommonDialog(Ui& ui) : ui_(ui) {}

  bool PrinterDefault = true;
  int32_t Flags = 0;
  bool CancelError = false;
  QString InitDir;
  QString DialogTitle;
  QString FileName;
  QString Filter;  // "description|pattern"
  // The printer the lists print on: empty for the system's default, "pdf:" & path for a PDF
  // file. ShowPrinter replaces it.
  QString PrinterName;
  // The file the printer dialog proposes for printing to a file: the document's own (the
  // project's list beside the project). The one who prints sets it before ShowPrinter and
  // before asking PrintTarget.
  QString PrintFileName;

  // Where a print goes now: the chosen printer; printing to a file, the file chosen while this
  // same file was proposed, else the file proposed now. A file chosen for one document (another
  // project's list) is never written by a print of another.
  QString PrintTarget() const;

  // The save dialog: FileName becomes the chosen path. Cancel leaves FileName as it was and
  // raises kCancelError when CancelError is set.
  void ShowSave();
  // The printer dialog, opened on PrintTarget: a confirmed choice becomes PrinterName. Cancel as
  // ShowSave.
  void ShowPrinter();

 private:
  Ui& ui_;
  // PrintFileName when the printer was last chosen.
  QString chosenFor_;
};

}  // namespace platform

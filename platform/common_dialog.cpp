/*
 * Both dialogs ask the Ui and touch the stored settings only after an answer; with the Ui bodies
 * given here, saving yields an empty path and the printer choice is refused, which both count as
 * Cancel.
 */
#include "platform/common_dialog.h"

#include "platform/runtime_error.h"
#include "platform/ui.h"

namespace platform {

QString Ui::AskSaveFile(const QString&, const QString&, const QString&, const QString&) {
  return QString();
}

bool Ui::ChoosePrinter(QString&, const QString&) { return false; }

bool Ui::SystemHasPrinter() const { return true; }

void CommonDialog::ShowSave() {
  const QString chosen = ui_.AskSaveFile(DialogTitle, InitDir, FileName, Filter);
  if (chosen.isEmpty()) {
    if (CancelError) throw RuntimeError{kCancelError};
    return;
  }
  FileName = chosen;
}

}  // namespace platform

namespace platform {

namespace {
const QLatin1String kPdfPrinter("pdf:");
}

QString CommonDialog::PrintTarget() const {
  // Chosen as "pdf:/a/x.pdf" while "/a/x.pdf" was proposed, the target becomes "pdf:/b/y.pdf" once
  // PrintFileName is "/b/y.pdf".
  if (!PrinterName.startsWith(kPdfPrinter) || chosenFor_ == PrintFileName) return PrinterName;
  return kPdfPrinter + PrintFileName;
}

void CommonDialog::ShowPrinter() {
  // A local copy, so Cancel leaves PrinterName untouched.
  QString name = PrintTarget();
  if (!ui_.ChoosePrinter(name, PrintFileName)) {
    if (CancelError) throw RuntimeError{kCancelError};
    return;
  }
  PrinterName = name;
  chosenFor_ = PrintFileName;
}

}  // namespace platform

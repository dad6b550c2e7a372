#include "platform/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/runtime_error.h"

namespace platform {

namespace {

// Half-width: ASCII and the half-width katakana block.
bool HalfWidth(QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F); }

int Columns(const QString& text) {
  int n = 0;
  for (QChar c : text) n += HalfWidth(c) ? 1 : 2;
  return n;
}

constexpr int kPrinterError = 482;

}  // namespace

void Printer::Flush() {
  if (!pagePending_) return;
  pagePending_ = false;
  ++page_;
  StartPage();
  x_ = 0;
  y_ = 0;
}

void Printer::Print(const QStringList& texts) {
  Flush();
  for (const QString& t : texts) x_ += DrawText(t, x_, y_);
}

void Printer::Tab(int c) {
  Flush();
  if (x_ > c - 1) EndLine();
  x_ = c - 1;
}

void Printer::EndLine() {
  Flush();
  x_ = 0;
  y_ += 1;
}

// ---- RecordingPrinter ----

double RecordingPrinter::TextWidth(const QString& text) {
  double w = 0;
  for (QChar c : text) w += HalfWidth(c) ? 1 : 2.25;
  return w;
}

double RecordingPrinter::DrawText(const QString& text, double x, double y) {
  texts.push_back({Page(), x + 1, y, size_, text});
  return Columns(text);
}

void RecordingPrinter::DrawLine(double x1, double y1, double x2, double y2) {
  rules.push_back({Page(), x1, y1, x2, y2});
}

// ---- QtPrinter ----

QtPrinter::QtPrinter(const QString& printerName, const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QString pdf = !pdfPath.isEmpty() ? pdfPath
                    : printerName.startsWith(QLatin1String("pdf:")) ? printerName.mid(4)
                                                                   : QString();
  if (!pdf.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdf);
  } else if (!printerName.isEmpty()) {
    printer_->setPrinterName(printerName);
  }
  printer_->setPageOrientation(QPageLayout::Landscape);
  printer_->setPageSize(QPageSize(QPageSize::A4));
}

QtPrinter::~QtPrinter() {
  // A document left unfinished (a failure part-way) is dropped, not printed.
  if (painter_ && painter_->isActive()) {
    printer_->abort();
    painter_->end();
  }
}

QPainter& QtPrinter::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) throw RuntimeError{kPrinterError};
    QFont f(QStringLiteral("IPAGothic"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(size_);
    painter_->setFont(f);
    painter_->setPen(QPen(Qt::black, 0));  // cosmetic: one device pixel
  }
  return *painter_;
}

// The column: 1 / 2.25 of a full-width character, so that the table's ruled lines, placed in
// full widths, fall between the columns the texts are placed in.
double QtPrinter::C() const {
  QFont f = painter_->font();
  f.setPointSizeF(baseSize_);
  return QFontMetricsF(f, printer_.get()).horizontalAdvance(QString::fromUtf8("あ")) / 2.25;
}

double QtPrinter::L() const {
  QFont f = painter_->font();
  f.setPointSizeF(baseSize_);
  return QFontMetricsF(f, printer_.get()).height();
}

double QtPrinter::TextWidth(const QString& text) {
  Painter();
  return QFontMetricsF(painter_->font(), printer_.get()).horizontalAdvance(text) / C();
}

double QtPrinter::TextHeight(const QString& text) {
  Painter();
  return QFontMetricsF(painter_->font(), printer_.get()).boundingRect(text).height() > 0
             ? QFontMetricsF(painter_->font(), printer_.get()).height() / L()
             : 1;
}

double QtPrinter::PrintableHeight() {
  Painter();
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height() / L();
}

double QtPrinter::FontSize() const { return size_; }

void QtPrinter::SetFontSize(double points) {
  size_ = points;
  if (painter_) {
    QFont f = painter_->font();
    f.setPointSizeF(points);
    painter_->setFont(f);
  }
}

double QtPrinter::DrawText(const QString& text, double x, double y) {
  QPainter& p = Painter();
  const QFontMetricsF m(p.font(), printer_.get());
  p.drawText(QPointF(x * C(), y * L() + m.ascent()), text);
  return m.horizontalAdvance(text) / C();
}

void QtPrinter::DrawLine(double x1, double y1, double x2, double y2) {
  Painter().drawLine(QPointF(x1 * C(), y1 * L()), QPointF(x2 * C(), y2 * L()));
}

void QtPrinter::StartPage() {
  Painter();
  if (!printer_->newPage()) throw RuntimeError{kPrinterError};
  ++pages_;
}

void QtPrinter::Finish() {
  Painter();
  if (!painter_->end()) throw RuntimeError{kPrinterError};
}

}  // namespace platform

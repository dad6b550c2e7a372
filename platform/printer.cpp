#include "platform/printer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/record_file_rewrite.h"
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

// The document goes into the copy a disk block at a time, as a record file's records do: each
// block is a write that may be refused (the copy is held in memory and reaches the disk whole
// at the commit, where a full disk is met in practice).
constexpr qsizetype kBlock = 4096;

// `bytes` as the file `path`, as every stored file is written: into a copy beside it, which
// takes its place only when it is whole on the disk. A failure removes the copy and leaves the
// file as it was; the store is then run again from the start.
void StoreWhole(const QString& path, const QByteArray& bytes) {
  RecordFileRewrite out;
  out.OpenEmpty(path);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  for (qsizetype at = 0; at < bytes.size(); at += kBlock)
    out.File().WriteBytes(at, {data + at, static_cast<size_t>(std::min(kBlock, bytes.size() - at))});
  out.Commit();
}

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
    : pdfPath_(!pdfPath.isEmpty() ? pdfPath
               : printerName.startsWith(QLatin1String("pdf:")) ? printerName.mid(4)
                                                              : QString()) {
  if (!pdfPath_.isEmpty()) {
    // The document is made in memory and stored whole at the end: Qt's PDF writer does not
    // report a write that failed, and writing the file as it goes would cut the one there short.
    // A QPrinter's PDF is made by this same writer, at the same 1200 dots an inch, with the
    // same margins and metadata: the pages look the same.
    document_ = std::make_unique<QBuffer>();
    document_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(document_.get());
    device_ = pdf_.get();
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.isEmpty()) printer_->setPrinterName(printerName);
    device_ = printer_.get();
  }
  device_->setPageOrientation(QPageLayout::Landscape);
  device_->setPageSize(QPageSize(QPageSize::A4));
  resolution_ = printer_ ? printer_->resolution() : pdf_->resolution();
}

QtPrinter::~QtPrinter() {
  // A document left unfinished (a failure part-way) is dropped, not printed; one to a file was
  // never anywhere but in memory.
  if (painter_ && painter_->isActive()) {
    if (printer_) printer_->abort();
    painter_->end();
  }
}

QPainter& QtPrinter::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) throw RuntimeError{kPrinterError};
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
  return QFontMetricsF(f, device_).horizontalAdvance(QString::fromUtf8("あ")) / 2.25;
}

double QtPrinter::L() const {
  QFont f = painter_->font();
  f.setPointSizeF(baseSize_);
  return QFontMetricsF(f, device_).height();
}

double QtPrinter::TextWidth(const QString& text) {
  Painter();
  return QFontMetricsF(painter_->font(), device_).horizontalAdvance(text) / C();
}

double QtPrinter::TextHeight(const QString& text) {
  Painter();
  return QFontMetricsF(painter_->font(), device_).boundingRect(text).height() > 0
             ? QFontMetricsF(painter_->font(), device_).height() / L()
             : 1;
}

double QtPrinter::PrintableHeight() {
  Painter();
  return device_->pageLayout().paintRectPixels(resolution_).height() / L();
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
  const QFontMetricsF m(p.font(), device_);
  p.drawText(QPointF(x * C(), y * L() + m.ascent()), text);
  return m.horizontalAdvance(text) / C();
}

void QtPrinter::DrawLine(double x1, double y1, double x2, double y2) {
  Painter().drawLine(QPointF(x1 * C(), y1 * L()), QPointF(x2 * C(), y2 * L()));
}

void QtPrinter::StartPage() {
  Painter();
  if (!device_->newPage()) throw RuntimeError{kPrinterError};
  ++pages_;
}

void QtPrinter::Finish() {
  Painter();
  // Run again after a failed store, the document is already whole.
  if (painter_->isActive() && !painter_->end()) throw RuntimeError{kPrinterError};
  if (pdf_) StoreWhole(pdfPath_, document_->data());
}

}  // namespace platform

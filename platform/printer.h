#pragma once
// The print surface of the lists: texts placed by character columns and text lines, straight
// lines, pages. `QtPrinter` draws on a QPrinter, or makes a PDF file; `RecordingPrinter`
// records what was asked, with a fixed metric, for tests.
//
// Units: x counts columns of the current font's average character width C from 0 at the left
// edge of the printable area (column c begins at x = c - 1); y counts text lines of the font's
// height from 0 at the top. TextWidth / TextHeight / PrintableHeight are in those same units.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // The scale unit the caller set (0 user, 1 twips ... 4 characters); kept and given back.
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int mode) { scaleMode_ = mode; }

  virtual double TextWidth(const QString& text) = 0;
  virtual double TextHeight(const QString& text) = 0;
  virtual double PrintableHeight() = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontSize(double points) = 0;

  // Texts at the current position, one after the other; the position stays after the last.
  void Print(const QStringList& texts);
  // To column c; when the position is already past it, column c of the next line.
  void Tab(int c);
  // To column 1, one line lower.
  void EndLine();
  void Line(double x1, double y1, double x2, double y2) {
    Flush();
    DrawLine(x1, y1, x2, y2);
  }
  // A new page; held back, so that a page started just before EndDoc adds no empty page.
  void NewPage() { pagePending_ = true; }
  // Releases the document (a page break still pending is dropped). 482 when the printer fails.
  // A document printed to a file is stored here, as a file statement: the file's errors (61 disk
  // full, 57, 70, 76 ...) leave the stored file as it was, and EndDoc may be run again.
  void EndDoc() {
    pagePending_ = false;
    Finish();
  }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  int Page() const { return page_; }

 protected:
  // One text at (x, y), in the current font; returns its width in columns.
  virtual double DrawText(const QString& text, double x, double y) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void Finish() = 0;
  // Starts the next page.
  virtual void StartPage() = 0;
  // The pending page break, done before anything is drawn.
  void Flush();

 private:
  int scaleMode_ = 1;
  double x_ = 0, y_ = 0;
  int page_ = 1;
  bool pagePending_ = false;
};

// The test double: a half-width character is 1 column, a full-width one 2; "あ" measures
// W = 2.25 columns and one line; the printable height is settable.
class RecordingPrinter : public Printer {
 public:
  struct Text {
    int page;
    double column;  // 1-based column where it begins
    double line;    // text line, 0 at the top
    double size;    // font size
    QString text;
  };
  struct Rule {
    int page;
    double x1, y1, x2, y2;
  };
  double height = 60;
  std::vector<Text> texts;
  std::vector<Rule> rules;
  int docs = 0;

  double TextWidth(const QString& text) override;
  double TextHeight(const QString&) override { return 1; }
  double PrintableHeight() override { return height; }
  double FontSize() const override { return size_; }
  void SetFontSize(double points) override { size_ = points; }

 protected:
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void Finish() override { ++docs; }
  double DrawText(const QString& text, double x, double y) override;
  void StartPage() override {}

 private:
  double size_ = 10;
};

// The real one: a QPrinter with a Japanese face; black 1-pixel lines. A PDF file is made whole
// in memory and stored at EndDoc by the safe rewrite (platform/record_file_rewrite.h): until then,
// and after a failed store, the file that was there stays byte for byte.
class QtPrinter : public Printer {
 public:
  // `printerName` empty: the system's default printer; "pdf:" & path, or `pdfPath` set: a PDF
  // file instead.
  explicit QtPrinter(const QString& printerName, const QString& pdfPath = QString());
  ~QtPrinter() override;

  double TextWidth(const QString& text) override;
  double TextHeight(const QString& text) override;
  double PrintableHeight() override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  int PageCount() const { return pages_; }

 protected:
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void Finish() override;
  double DrawText(const QString& text, double x, double y) override;
  void StartPage() override;

 private:
  QPainter& Painter();
  double C() const;  // column width in device pixels (of the normal size)
  double L() const;  // line height in device pixels (of the normal size)
  // One of the two: the printer, or the PDF writer with the document it makes.
  std::unique_ptr<QPrinter> printer_;
  QString pdfPath_;
  std::unique_ptr<QBuffer> document_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPagedPaintDevice* device_ = nullptr;  // the one in use
  int resolution_ = 0;                   // its dots an inch
  std::unique_ptr<QPainter> painter_;
  double size_ = 10;
  double baseSize_ = 10;
  int pages_ = 1;
};

}  // namespace platform

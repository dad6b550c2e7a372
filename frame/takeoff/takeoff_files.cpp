#include "frame/takeoff/takeoff_files.h"

#include <QFile>
#include <array>
#include <string_view>

#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/text_file_rewrite.h"

namespace frame {

namespace {

constexpr int kCategories = 10;

QString ProjectFile(const FrameProgram& P, const char* extension) {
  return P.Folders(1) + P.ProjectName + QString::fromLatin1(extension);
}

// The category of a written line: its first field, a plain integer; -1 for anything else.
int CategoryOf(const QString& line) {
  const qsizetype comma = line.indexOf(QLatin1Char(','));
  const QString field = (comma < 0 ? line : line.left(comma)).trimmed();
  bool ok = false;
  const int c = field.toInt(&ok);
  return ok ? c : -1;
}

// Steps over what a field of the writer's form holds at `at`; false when the bytes there are
// not such a field. An integer: an optional minus and digits.
bool SkipInteger(std::string_view s, std::size_t& at) {
  if (at < s.size() && s[at] == '-') ++at;
  const std::size_t digits = at;
  while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
  return at > digits;
}

// A number as Write # puts it: "12", "12.5", ".25", "-.5", "1E+16", "1.5E-05".
bool SkipNumber(std::string_view s, std::size_t& at) {
  if (at < s.size() && s[at] == '-') ++at;
  std::size_t digits = 0;
  while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at, ++digits;
  if (at < s.size() && s[at] == '.') {
    ++at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at, ++digits;
  }
  if (digits == 0) return false;
  if (at < s.size() && s[at] == 'E') {
    ++at;
    if (at >= s.size() || (s[at] != '+' && s[at] != '-')) return false;
    ++at;
    return SkipInteger(s, at);
  }
  return true;
}

// A text in double quotes, on one line.
bool SkipText(std::string_view s, std::size_t& at) {
  if (at >= s.size() || s[at] != '"') return false;
  const std::size_t close = s.find('"', at + 1);
  if (close == std::string_view::npos) return false;
  const std::string_view text = s.substr(at + 1, close - at - 1);
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  at = close + 1;
  return true;
}

bool SkipComma(std::string_view s, std::size_t& at) {
  if (at >= s.size() || s[at] != ',') return false;
  ++at;
  return true;
}

// Every line is one the line writer makes: category, three texts, quantity and unit, ended
// by CR LF.
bool WrittenLines(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size()) {
    const bool line = SkipInteger(s, at) && SkipComma(s, at) && SkipText(s, at) && SkipComma(s, at) &&
                      SkipText(s, at) && SkipComma(s, at) && SkipText(s, at) && SkipComma(s, at) &&
                      SkipNumber(s, at) && SkipComma(s, at) && SkipText(s, at);
    if (!line || s.substr(at, 2) != "\r\n") return false;
    at += 2;
  }
  return true;
}

}  // namespace

bool TakeoffLinesDamaged(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;  // missing: no take-off yet
  const QByteArray bytes = f.readAll();
  return !WrittenLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool CheckTakeoffResult(FrameProgram& P) {
  const QString path = TakeoffResultPath(P);
  if (!TakeoffLinesDamaged(path)) return true;
  common::Guard g = P.MakeGuard();
  g.damaged(path);
  return false;
}

QString SpecSheetPath(const FrameProgram& P) { return ProjectFile(P, ".S1"); }
QString TakeoffWorkPath(const FrameProgram& P) { return ProjectFile(P, ".SS"); }
QString TakeoffResultPath(const FrameProgram& P) { return ProjectFile(P, ".S2"); }

bool ReadTakeoffLines(const QString& path, std::vector<TakeoffLine>& lines) {
  lines.clear();
  if (!platform::FileExists(path) || TakeoffLinesDamaged(path)) return false;
  try {
    platform::TextFile f;
    f.OpenInput(path);
    while (!f.Eof()) {
      TakeoffLine l;
      l.Category = f.ReadInt16();
      l.Name = f.ReadString();
      l.Grade = f.ReadString();
      l.Size = f.ReadString();
      l.Quantity = f.ReadDouble();
      l.Unit = f.ReadString();
      lines.push_back(l);
    }
  } catch (const platform::RuntimeError&) {
    lines.clear();
    return false;
  }
  return true;
}

void DropTakeoffWork(FrameProgram& P) { QFile::remove(TakeoffWorkPath(P)); }

void WriteTakeoffResult(FrameProgram& P, common::Guard& g) {
  const QString work = TakeoffWorkPath(P);
  std::array<std::vector<QString>, kCategories> byCategory;
  if (platform::FileExists(work)) {
    platform::TextFile in;
    g.io([&] { in.OpenInput(work); });
    while (in.IsOpen() && !in.Eof()) {
      const QString line = in.ReadLine();
      const int c = CategoryOf(line);
      if (c >= 0 && c < kCategories) byCategory[static_cast<std::size_t>(c)].push_back(line);
    }
  }
  // A stored result its reader cannot take is kept aside and told before it is replaced.
  const QString result = TakeoffResultPath(P);
  if (TakeoffLinesDamaged(result)) g.damaged(result);
  platform::TextFileRewrite out;
  g.io([&] { out.Open(result); });
  for (const auto& lines : byCategory)
    for (const QString& line : lines) g.io([&] { out.File().WriteLine(line); });
  g.io([&] { out.Commit(); });
  if (platform::FileExists(work)) g.io([&] { platform::DeleteFile(work); });
}

}  // namespace frame

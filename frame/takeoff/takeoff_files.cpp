#include "frame/takeoff/takeoff_files.h"

#include <array>

#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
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

}  // namespace

QString SpecSheetPath(const FrameProgram& P) { return ProjectFile(P, ".S1"); }
QString TakeoffWorkPath(const FrameProgram& P) { return ProjectFile(P, ".SS"); }
QString TakeoffResultPath(const FrameProgram& P) { return ProjectFile(P, ".S2"); }

bool ReadTakeoffLines(const QString& path, std::vector<TakeoffLine>& lines) {
  lines.clear();
  if (!platform::FileExists(path)) return false;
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
    return false;
  }
  return true;
}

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
  platform::TextFileRewrite out;
  g.io([&] { out.Open(TakeoffResultPath(P)); });
  for (const auto& lines : byCategory)
    for (const QString& line : lines) g.io([&] { out.File().WriteLine(line); });
  g.io([&] { out.Commit(); });
  if (platform::FileExists(work)) g.io([&] { platform::DeleteFile(work); });
}

}  // namespace frame

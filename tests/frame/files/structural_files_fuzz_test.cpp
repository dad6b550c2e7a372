// Damaged drawing files and indexes: every load ends, reports what it must, and never writes
// outside a table (the sanitizers watch the run).
#include <QTemporaryDir>
#include <random>

#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using platform::MsgButtons;
using platform::MsgResult;

// Answers every box without a script: Ignore where it is offered, otherwise the way out.
class AnsweringUi : public platform::ScriptedUi {
 public:
  MsgResult MsgBox(const QString&, MsgButtons buttons, platform::MsgIcon, int,
                   const QString&) override {
    ++boxes;
    switch (buttons) {
      case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
      case MsgButtons::RetryCancel:
      case MsgButtons::OKCancel: return MsgResult::Cancel;
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return boxes % 2 ? MsgResult::Yes : MsgResult::No;
      default: return MsgResult::OK;
    }
  }
  int boxes = 0;
};

TEST(StructuralFilesFuzz, DamagedFilesNeverCrashALoadOrASave) {
  std::mt19937 rng(35);
  QTemporaryDir dir;
  AnsweringUi ui;
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + QStringLiteral("/"));
  P.Folders(1) = dir.path() + QStringLiteral("/");
  auto randomBytes = [&](size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
  };
  // A header of small counts over random records: the walks get past the first test.
  auto plausible = [&](size_t records) {
    std::string s = randomBytes(records * 256 + rng() % 256);
    for (int p = 0; p < 8; ++p) {
      const auto v = static_cast<int16_t>(static_cast<int>(rng() % 80) - 8);
      s[static_cast<size_t>(2 * p)] = static_cast<char>(v & 0xff);
      s[static_cast<size_t>(2 * p + 1)] = static_cast<char>((v >> 8) & 0xff);
    }
    return s;
  };
  for (int round = 0; round < 40; ++round) {
    P.ProjectName = QStringLiteral("FZ");
    common::IndexRecordEntries entries;
    entries[0].InUse = '1';
    entries[0].ProjectName = common::ProjectIndexKey(P.ProjectName);
    const platform::Record rec = common::EncodeIndexRecord(entries);
    std::string index(reinterpret_cast<const char*>(rec.data()), rec.size());
    if (round % 5 == 4) index += randomBytes(rng() % 600);  // damaged entries behind it
    ralvik_test::WriteWholeFile(P.Folders(1) + QStringLiteral("MPLNDAT.IDX"), index);
    for (const char* ext : {".M1", ".K1", ".K2", ".K3", ".K4", ".K5", ".K6"}) {
      const size_t records = rng() % 12;
      const std::string bytes = round % 2 ? plausible(records) : randomBytes(records * 256 + rng() % 300);
      ralvik_test::WriteWholeFile(P.Folders(1) + QStringLiteral("FZ") + QString::fromLatin1(ext), bytes);
    }
    for (int16_t request : {0, 2, 3, 4, 5, 7, 8}) {
      P.DrawingCode = request;
      frame::LoadStructuralDrawing(P);
      if (request >= 2 && request <= 5) {
        P.DrawingCode = static_cast<int16_t>(request * 100);
        frame::SaveStructuralDrawing(P);
      }
    }
  }
  SUCCEED() << ui.boxes << " boxes answered";
}

}  // namespace
}  // namespace frame_files_test

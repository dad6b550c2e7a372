/*
 * Checks how a runtime error number becomes a message box and how the answer steers the procedure
 * that failed. The first tests call ReportRuntimeError directly: the press is queued with Answer
 * before the call, since the scripted UI stands in for the user, and the box, beep, pointer and
 * window are looked at afterwards. The later ones put the same report behind a Guard, whose run
 * holds a whole procedure and whose io holds one statement that may be retried or skipped. The
 * scripted UI keeps its boxes in order for the length of a test.
 */
#include "common/vb/runtime_error_report.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "common/vb/guarded.h"
#include "common/vb/vb_array.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "tests/support/scripted_ui_fixture.h"

using namespace common;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::Pointer;

namespace {

class ReportTest : public ralvik_test::ScriptedUiTest {};

// The text ends in one space after the equals sign, so the caller supplies the number together
// with its sign position.
QString Code(const char* digits) { return QString::fromUtf8("\r\nエラーコード = ") + digits; }

TEST_F(ReportTest, EveryRowOfTheMessageTable) {
  struct Row {
    int number;
    const char* message;
    MsgButtons buttons;
    MsgIcon icon;
    int defaultButton;
    // True exactly for the rows with a lone OK button; boxes that offer a choice show no number.
    bool code;
    MsgResult press;
    // What the report returns to a Guard: 0 leaves the procedure, 1 runs the statement again, 2
    // goes on after it. OK, Cancel and Abort all give 0.
    int answer;
  };
  const auto OK = MsgButtons::OK;
  const auto ARI = MsgButtons::AbortRetryIgnore;
  const auto RC = MsgButtons::RetryCancel;
  const auto Stop = MsgIcon::Critical;
  const auto Warn = MsgIcon::Exclamation;
  const char* dataMsg = "データに間違いがあります。データの内容を確認して下さい。";
  const char* memMsg = "メモリまたはテンポラリ領域が不足しています｡";
  const char* diskMsg = "ディスク・デバイスが準備されていません｡";
  const Row rows[] = {
      {6, dataMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {11, dataMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {7, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {14, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {28, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {322, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {735, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {31001, memMsg, OK, Stop, 1, true, MsgResult::OK, 0},
      {52, "ファイル名に誤りがあります。確認して下さい。", OK, Stop, 1, true, MsgResult::OK, 0},
      {53, "ファイルまたはプログラムが見つかりません。", OK, Stop, 1, true, MsgResult::OK, 0},
      {57, "デバイス I/O エラーです。", ARI, Warn, 2, false, MsgResult::Retry, 1},
      {57, "デバイス I/O エラーです。", ARI, Warn, 2, false, MsgResult::Ignore, 2},
      {57, "デバイス I/O エラーです。", ARI, Warn, 2, false, MsgResult::Abort, 0},
      {61, "ディスクの空き容量が不足しています｡", RC, Warn, 1, false, MsgResult::Retry, 1},
      {62, "ファイルにこれ以上データがありません｡", OK, Stop, 1, true, MsgResult::OK, 0},
      {68, diskMsg, RC, Warn, 1, false, MsgResult::Cancel, 0},
      {71, diskMsg, RC, Warn, 1, false, MsgResult::Retry, 1},
      {70, "書き込みできません｡", RC, Warn, 1, false, MsgResult::Cancel, 0},
      {76, "指定されたパスが存在しないか、不正です。", OK, Stop, 1, true, MsgResult::OK, 0},
      {31036, "ファイルへの書き込み中にエラーが発生しました｡", ARI, Warn, 2, false,
       MsgResult::Ignore, 2},
      {31037, "ファイルの読み込み中にエラーが発生しました｡", ARI, Warn, 2, false,
       MsgResult::Retry, 1},
      {9, "", OK, Stop, 1, true, MsgResult::OK, 0},
  };
  // Boxes pile up over the rows, so this index picks the one the current row has just added.
  size_t box = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    ui.Answer(r.press);
    EXPECT_EQ(ReportRuntimeError(ui, r.number, nullptr), r.answer);
    // Stops the test if no box or more than one was added, as the index below would then read the
    // wrong box or run past the end.
    ASSERT_EQ(ui.boxes().size(), box + 1);
    const auto& b = ui.boxes()[box++];
    QString text = QString::fromUtf8(r.message);
    // The numbers here are all positive, so a space fills the sign position: 53 gives two spaces
    // after the equals sign. Without a code line the message still ends in a line break.
    text += r.code ? Code(qPrintable(QString::number(r.number).prepend(' ')))
                   : QStringLiteral("\r\n");
    EXPECT_EQ(b.prompt, text);
    EXPECT_EQ(b.title, QString::fromUtf8("エラー確認"));
    EXPECT_EQ(b.buttons, r.buttons);
    EXPECT_EQ(b.icon, r.icon);
    EXPECT_EQ(b.defaultButton, r.defaultButton);
  }
  // Every box comes after its own beep.
  EXPECT_EQ(ui.beeps(), static_cast<int>(std::size(rows)));
  EXPECT_EQ(ui.events().first(), "beep");
}

TEST_F(ReportTest, TheCodeLineKeepsTheSignPosition) {
  ui.Answer(MsgResult::OK);
  ReportRuntimeError(ui, 53, nullptr);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith(QString::fromUtf8("エラーコード =  53")));
  ui.Answer(MsgResult::OK);
  ReportRuntimeError(ui, -5, nullptr);
  // The minus sign takes the place of the space, so only one space is left before it.
  EXPECT_TRUE(ui.boxes()[1].prompt.endsWith(QString::fromUtf8("エラーコード = -5")));
}

TEST_F(ReportTest, PointerAndMainWindowAfterTheBox) {
  QWidget main;
  struct Row { Pointer before, after; };
  for (Row r : {Row{Pointer::Hourglass, Pointer::ArrowHourglass}, Row{Pointer::Default, Pointer::Default},
                Row{Pointer::Arrow, Pointer::Arrow}}) {
    // Disabled anew each round, because the report of the round before has enabled it.
    main.setEnabled(false);
    ui.SetMousePointer(r.before);
    ui.Answer(MsgResult::Cancel);
    ReportRuntimeError(ui, 61, &main);
    EXPECT_EQ(ui.MousePointer(), r.after);
    EXPECT_TRUE(main.isEnabled());
  }
}

// A procedure that writes records 1 to 3, the second through a statement that fails first.
struct WriteProcedure {
  platform::ScriptedUi& ui;
  int failuresLeft;
  std::vector<int> written;
  bool ranToEnd = false;

  // Gives true when the procedure reached its end, even with a statement ignored, and false when
  // it was left.
  bool Run(int failingNumber) {
    Guard g([this](int32_t n) { return ReportRuntimeError(ui, n, nullptr); });
    return g.run([&] {
      g.io([&] { written.push_back(1); });
      g.io([&] {
        if (failuresLeft > 0) {
          // Counted down before the throw, so that a retry can get through: with 2 failures the
          // third attempt writes the record.
          --failuresLeft;
          throw platform::RuntimeError(failingNumber);
        }
        // Stands after the throw, so a failed attempt leaves no trace and record 2 appears at most
        // once however many retries it takes.
        written.push_back(2);
      });
      g.io([&] { written.push_back(3); });
      ranToEnd = true;
    });
  }
};

TEST_F(ReportTest, GuardRetriesIgnoresOrLeaves) {
  {  // Retry twice, then the statement succeeds.
    WriteProcedure p{ui, 2, {}};
    // One press for each failure, used in the order given.
    ui.Answer(MsgResult::Retry).Answer(MsgResult::Retry);
    EXPECT_TRUE(p.Run(57));
    EXPECT_EQ(p.written, (std::vector<int>{1, 2, 3}));
  }
  {  // Ignore skips only the failing statement.
    WriteProcedure p{ui, 1, {}};
    ui.Answer(MsgResult::Ignore);
    EXPECT_TRUE(p.Run(31036));
    EXPECT_EQ(p.written, (std::vector<int>{1, 3}));
  }
  {  // Leave: the rest does not run, what was done stays done.
    WriteProcedure p{ui, 1, {}};
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(p.Run(70));
    EXPECT_EQ(p.written, (std::vector<int>{1}));
    EXPECT_FALSE(p.ranToEnd);
  }
  {  // An OK-only error can only leave.
    WriteProcedure p{ui, 1, {}};
    ui.Answer(MsgResult::OK);
    EXPECT_FALSE(p.Run(53));
    EXPECT_EQ(p.written, (std::vector<int>{1}));
  }
}

TEST_F(ReportTest, AFailureOutsideAFileStatementLeavesTheProcedure) {
  Guard g([this](int32_t n) { return ReportRuntimeError(ui, n, nullptr); });
  int after = 0;
  ui.Answer(MsgResult::OK);
  EXPECT_FALSE(g.run([&] {
    VbArray<int16_t> a;
    a.ReDim(1, 3);
    // The bounds are 1 to 3, so index 4 raises error 9. No io surrounds it, so there is no single
    // statement to retry or skip and run gives false.
    a(4) = 1;
    after = 1;
  }));
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith(QString::fromUtf8("エラーコード =  9")));
}

TEST_F(ReportTest, LeavingClosesTheFilesTheProcedureHolds) {
  const QString path = QString::fromStdString(testing::TempDir()) + "guard_close.dat";
  // A file left by an earlier run could otherwise be longer and upset the length checked below.
  if (platform::FileExists(path)) platform::DeleteFile(path);
  Guard g([this](int32_t n) { return ReportRuntimeError(ui, n, nullptr); });
  // Watches the file object without owning it, so it expires as soon as the last owner is gone.
  std::weak_ptr<platform::RecordFile> seen;
  ui.Answer(MsgResult::OK);
  g.run([&] {
    // The only owner is this local, which the io lambda borrows by reference; the throw unwinds
    // it.
    auto f = std::make_shared<platform::RecordFile>(path);
    seen = f;
    platform::Record r{};
    r[0] = 7;
    g.io([&] { f->Write(1, r); });
    throw platform::RuntimeError(62);
  });
  EXPECT_TRUE(seen.expired());
  // The record written before the error stays on disk: one record of 256 bytes.
  EXPECT_EQ(platform::FileLength(path), 256);
  platform::DeleteFile(path);
}

}  // namespace

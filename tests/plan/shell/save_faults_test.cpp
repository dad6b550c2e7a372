// A save that meets a write error part-way, through the save menu with the project store's own
// save: for every drawing kind, every record write and every replace of a stored file failing in
// turn. Cancelled, each stored file is byte for byte what it was or what the save finished
// (the files a save writes before the failing one stay saved, those from it on stay as they were)
// and the drawing stays open; retried once the fault is cleared, the files are those of a save
// that met no fault; a write skipped with "無視" still ends in a saved drawing. No copy of a
// file outlives any of it.
#include <QDir>
#include <QFile>
#include <functional>
#include <map>

#include "common/files/plan_tables.h"
#include "common/files/project_index.h"
#include "plan/store/drawing_store.h"
#include "platform/file_faults.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "shell_fixture.h"
#include "tests/fixtures/plan_fixture.h"

using namespace plan;
using platform::FileFaults;
using platform::MsgResult;
namespace err = platform::err;

namespace {

using Files = std::map<QString, QByteArray>;

struct Kind {
  const char* name;
  int16_t mode;
  int16_t drawingCode;               // what the mode holds in DrawingCode while it is open
  int16_t saveCode;
  std::vector<const char*> written;  // the files the save writes, in order ("IDX": the index)
};

const Kind kKinds[] = {
    {"plan", kModePlanInput, 0, 100, {".M1", "IDX", ".M2"}},
    {"elevations", kModeElevation, 3, 300, {".M3", "IDX"}},
    {"development views", kModeDevelopment, 9, 900, {".M4", "IDX"}},
    {"exterior perspective", kModePerspectiveEdit, 4, 408, {".M5", "IDX"}},
    {"bird's-eye view", kModePerspectiveEdit, 5, 508, {".M6", "IDX"}},
    {"interior perspective", kModePerspectiveEdit, 6, 608, {".M7", "IDX"}},
    {"bitmap layout", kModePerspectiveEdit, 8, 1008, {".M0", "IDX"}},
    {"site plan", kModeSitePlan, 0, 700, {".M8", "IDX"}},
    {"layout plan", kModeLayoutPlan, 0, 800, {".M9", "IDX"}},
    {"detailed plan", kModeDetailedPlan, 3, 1100, {".HS", "IDX"}},
    {"section detail", kModeSectionDetail, 3, 1200, {".RS", "IDX"}},
};

struct Fault {
  int32_t number;
  const char* message;
  MsgResult leave;  // the answer that gives up
};
const Fault kFaults[] = {
    {err::DiskFull, "ディスクの空き容量が不足しています｡", MsgResult::Cancel},
    {err::DeviceIo, "デバイス I/O エラーです。", MsgResult::Abort},
    {err::PermissionDenied, "書き込みできません｡", MsgResult::Cancel},
};

class SaveFaults : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("HOUSE"));
    P.Folders(1) = Folder();
  }

  QString Folder() const { return dir.path() + "/DATA/"; }
  QString PathOf(const char* file) const {
    return QString::fromLatin1(file) == "IDX" ? Folder() + "MPLNDAT.IDX" : Folder() + "HOUSE" + file;
  }

  Files Snapshot() const {
    Files files;
    for (const QString& name : QDir(Folder()).entryList(QDir::Files | QDir::Hidden)) {
      QFile f(Folder() + name);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      files[name] = f.readAll();
    }
    return files;
  }
  void Restore(const Files& files) const {
    for (const QString& name : QDir(Folder()).entryList(QDir::Files | QDir::Hidden))
      QFile::remove(Folder() + name);
    for (const auto& [name, bytes] : files) {
      QFile f(Folder() + name);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
  }

  // The drawing of the kind in the tables: `items` items a plane (rows of a picture), whose
  // values depend on `variant`, so that an old and a new drawing differ in every record.
  void Fill(const Kind& k, int items, int variant) {
    const int kind = k.saveCode / 100;
    const auto v = [variant](int i) { return static_cast<int16_t>(i * 10 + variant); };
    if (kind == 1) {
      common::ShapePlanTables(P);
      common::ResetPlanCounts(P);
      for (int f = 1; f <= 2; ++f)
        for (int i = 0; i < items; ++i) ralvik_test::AddWall(P, f, v(i), 0, v(i), 960);
      P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
      P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
      P.RoofCounts(1, 1, 1) = 1;
      P.RoofCounts(1, 1, 2) = 1;
      for (int i = 0; i < items; ++i)
        ralvik_test::AddRoofLine(P, 1, 1, 2, 0, v(i), 0, 5800, v(i), 960, 6200, 450);
      P.PerspectiveZoom = variant == 0 ? 1.0f : 1.5f;
    } else if (kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 10) {
      P.LineList.ReDim(1, kind == 7 ? 6 : 5, 1, 5000);
      for (int i = 1; i <= items; ++i) {
        for (int f = 1; f <= 4; ++f) P.LineList(f, i) = static_cast<int16_t>(v(i) * f);
        P.LineList(5, i) = 1;
      }
      P.LineCount = static_cast<int16_t>(items + 1);
      P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
      if (kind == 7) {
        // The site plan's save prepares its picture from the site's own tables: the same rows
        // as the building's lines.
        plan::ShapeSiteTables(P.Site);
        for (int i = 1; i <= items; ++i) {
          for (int f = 1; f <= 4; ++f) P.Site.BuildingItems(f, i) = P.LineList(f, i);
          P.Site.BuildingItems(5, i) = plan::kBuildingLine;
        }
        P.Site.BuildingItemCount() = static_cast<int16_t>(items);
      }
    } else {
      const int planes = kind == 11 ? 5 : kind == 12 ? 1 : 4;
      P.Entities2D.ReDim(1, planes, 1, 5, 1, kind == 12 ? 15000 : kind == 11 ? 5000 : 1500);
      P.EntityCount2D.ReDim(1, 5);
      for (int p = 1; p <= 5; ++p) P.EntityCount2D(p) = 1;
      for (int p = 1; p <= planes; ++p) {
        for (int i = 1; i <= items; ++i) {
          const int at = P.EntityCount2D(p)++;
          P.Entities2D(p, 1, at) = v(i);
          P.Entities2D(p, 2, at) = static_cast<int16_t>(p);
          P.Entities2D(p, 3, at) = static_cast<int16_t>(v(i) + 5);
          P.Entities2D(p, 4, at) = 40;
          P.Entities2D(p, 5, at) = 1;
        }
      }
      P.ViewSettings(1, 1) = 2;
      P.ViewSettings(1, 2) = 1910;
    }
  }

  // The old drawing stored under an earlier date, so that the index entry changes too.
  Files StoreOld(const Kind& k) {
    Restore({});
    platform::SystemDateOverride earlier{QDate(2024, 3, 1)};
    Fill(k, 40, 0);
    P.DrawingCode = k.saveCode;
    EXPECT_TRUE(DrawingSave(P));
    return Snapshot();
  }

  // The new drawing open in its mode, with the stored files as `stored`.
  void OpenNew(const Kind& k, const Files& stored) {
    Restore(stored);
    Fill(k, 12, 1);
    P.DrawingCode = k.drawingCode;
    P.DrawingMode = k.mode;
    P.FormSakuz().show();
  }

  // "保存して作図終了", confirmed; `answers` for the error reports that follow.
  void SaveThroughTheMenu(std::initializer_list<MsgResult> answers) {
    ui.Answer(MsgResult::Yes);
    for (MsgResult a : answers) ui.Answer(a);
    M().Fmenu12_Click();
  }

  bool StillOpen(const Kind& k) { return P.DrawingMode == k.mode && P.FormSakuz.Loaded(); }

  // Every file is the old or the new one, and the new ones are those written before the
  // failing one: how many of the kind's files are new.
  int CheckOldOrNew(const Kind& k, const Files& old, const Files& fresh) {
    const Files now = Snapshot();
    for (const auto& [name, bytes] : now)
      EXPECT_TRUE(old.count(name) != 0 || fresh.count(name) != 0) << "left behind: " << name.toStdString();
    int newFiles = 0;
    bool oldSeen = false;
    for (const char* file : k.written) {
      const QString name = PathOf(file).mid(Folder().size());
      const auto at = now.find(name);
      const bool isOld = old.count(name) != 0 ? at != now.end() && at->second == old.at(name) : at == now.end();
      const bool isNew = at != now.end() && at->second == fresh.at(name);
      EXPECT_TRUE(isOld || isNew) << file << " is neither the old nor the new one";
      if (isNew && !isOld) {
        EXPECT_FALSE(oldSeen) << file << " saved after a file that was not";
        ++newFiles;
      }
      if (isOld && !isNew) oldSeen = true;
    }
    return newFiles;
  }

  platform::SystemDateOverride date{QDate(2024, 4, 1)};
};

TEST_F(SaveFaults, EveryWriteAndReplaceFailingInTurnForEveryKind) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const Files old = StoreOld(k);

    // The save without a fault: what it writes, and how many statements.
    OpenNew(k, old);
    int writes = 0, replaces = 0;
    {
      FileFaults counting;
      SaveThroughTheMenu({});
      writes = counting.RecordWrites();
      replaces = counting.Replaces();
    }
    ASSERT_EQ(P.DrawingMode, kModeIdle);
    const Files fresh = Snapshot();
    ASSERT_NE(fresh, old);
    ASSERT_EQ(replaces, static_cast<int>(k.written.size()) + (k.saveCode == 100 ? 1 : 0));
    ASSERT_GT(writes, replaces);

    // A fault at write n (then at replace n): given up, retried once it cleared, skipped.
    const auto run = [&](bool replace, int n) {
      SCOPED_TRACE(testing::Message() << (replace ? "replace " : "write ") << n);
      const Fault& fault = kFaults[n % 3];
      const auto inject = [&](FileFaults& faults) {
        if (replace) faults.FailReplace(n, fault.number);
        else faults.FailRecordWrite(n, fault.number);
      };
      int saved = 0;
      {
        OpenNew(k, old);
        FileFaults faults;
        inject(faults);
        SaveThroughTheMenu({fault.leave});
        EXPECT_TRUE(ui.boxes().back().prompt.startsWith(QString::fromUtf8(fault.message)));
        EXPECT_TRUE(StillOpen(k));
        saved = CheckOldOrNew(k, old, fresh);
      }
      {
        OpenNew(k, old);
        FileFaults faults;
        inject(faults);
        SaveThroughTheMenu({MsgResult::Retry});
        EXPECT_EQ(P.DrawingMode, kModeIdle);
        EXPECT_EQ(Snapshot(), fresh);
      }
      if (fault.number == err::DeviceIo) {
        // "無視": the statement is skipped and the save runs to its end. A skipped record
        // keeps the file's old record there; a skipped replace keeps that file as it was.
        OpenNew(k, old);
        FileFaults faults;
        inject(faults);
        SaveThroughTheMenu({MsgResult::Ignore});
        EXPECT_EQ(P.DrawingMode, kModeIdle);
        const Files now = Snapshot();
        EXPECT_EQ(now.size(), fresh.size());
        int changed = 0;
        for (const auto& [name, bytes] : fresh)
          if (now.count(name) == 0 || now.at(name) != bytes) ++changed;
        EXPECT_LE(changed, 1);
      }
      return saved;
    };
    int before = 0;
    for (int n = 1; n <= writes; ++n) {
      const int saved = run(false, n);
      if (n == 1) {
        EXPECT_EQ(saved, 0);
      }
      EXPECT_GE(saved, before) << "write " << n;
      before = saved;
    }
    // The last write is the index's: every file before it is saved (the plan's index already
    // holds the new entry from its first write).
    EXPECT_EQ(before, k.saveCode == 100 ? 3 : 1);
    for (int n = 1; n <= replaces; ++n) run(true, n);
    EXPECT_EQ(ui.Pending(), QStringList{});
  }
}

// "書き込みできません｡" for a protected file, "再試行" once the protection was removed: saved.
// Given up instead, the files from the protected one on stay as they were.
TEST_F(SaveFaults, WriteProtectedFileIsSavedByRetryOnceTheProtectionIsGone) {
  for (const Kind& k : {kKinds[0], kKinds[1], kKinds[7]}) {
    const Files old = StoreOld(k);
    OpenNew(k, old);
    SaveThroughTheMenu({});
    const Files fresh = Snapshot();
    for (const char* file : k.written) {
      SCOPED_TRACE(testing::Message() << k.name << " " << file);
      OpenNew(k, old);
      {
        FileFaults faults;
        faults.Protect(PathOf(file), 1);
        SaveThroughTheMenu({MsgResult::Retry});
      }
      const platform::BoxCall& box = ui.boxes().back();
      EXPECT_EQ(box.prompt, QStringLiteral("書き込みできません｡\r\n"));
      EXPECT_EQ(box.buttons, platform::MsgButtons::RetryCancel);
      EXPECT_EQ(P.DrawingMode, kModeIdle);
      EXPECT_EQ(Snapshot(), fresh);

      OpenNew(k, old);
      {
        FileFaults faults;
        faults.Protect(PathOf(file));
        SaveThroughTheMenu({MsgResult::Retry, MsgResult::Cancel});
      }
      EXPECT_TRUE(StillOpen(k));
      EXPECT_EQ(Snapshot().at(PathOf(file).mid(Folder().size())), old.at(PathOf(file).mid(Folder().size())));
      CheckOldOrNew(k, old, fresh);
    }
  }
}

// A copy a killed process left beside the stored files: the load reads the stored drawing,
// the project list is as before, and the next save removes it.
TEST_F(SaveFaults, CopyLeftByACrashIsIgnoredAndGoesWithTheNextSave) {
  const Kind& k = kKinds[0];
  const Files old = StoreOld(k);
  OpenNew(k, old);
  SaveThroughTheMenu({});
  const Files fresh = Snapshot();
  for (const char* crashed : {"HOUSE.M1~999999999.tmp", "MPLNDAT.IDX~999999999.tmp"}) {
    QFile f(Folder() + crashed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(700, '\x55'));
  }
  P.DrawingCode = 0;
  ASSERT_TRUE(DrawingLoad(P));
  EXPECT_EQ(P.PlanElementCount(1, 1), 13);
  EXPECT_EQ(P.PlanElements(1, 1, 1), 1);
  common::Guard g = P.MakeGuard();
  std::vector<common::ProjectIndexEntry> entries;
  ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, Folder()); }));
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].ProjectName, "HOUSE ");

  P.DrawingMode = k.mode;
  P.FormSakuz().show();
  SaveThroughTheMenu({});
  EXPECT_EQ(Snapshot(), fresh);
}

}  // namespace

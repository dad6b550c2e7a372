// The build's install of the symbol libraries and the sample project into the program folder,
// run exactly as the build runs it but on a folder of the test's own: a folder without them gets
// the built files; what a user edited or added (the sample itself, other projects, their index
// entries, a library) stays byte for byte; only what is missing or empty comes back.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "common/files/project_index.h"

namespace {

using Files = std::map<QString, QByteArray>;

// Every file under a folder, by its path relative to the folder.
Files FilesUnder(const QString& folder) {
  Files files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    files[QDir(folder).relativeFilePath(path)] = f.readAll();
  }
  return files;
}

QByteArray EntryBytes(const common::ProjectIndexEntry& e) {
  const platform::Record r = common::EncodeIndexRecord({e});
  return QByteArray(reinterpret_cast<const char*>(r.data()), common::kIndexEntryLength);
}

QByteArray RecordBytes(const common::IndexRecordEntries& entries) {
  const platform::Record r = common::EncodeIndexRecord(entries);
  return QByteArray(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(r.size()));
}

common::ProjectIndexEntry Project(const char* name) {
  common::ProjectIndexEntry e;
  e.InUse = "1";
  e.ProjectName = common::ProjectIndexKey(QString::fromLatin1(name));
  e.FloorCount = 2;
  e.StructureCode = 1;
  e.ModuleMm = 910;
  e.ScaleCode = 1;
  e.RegisteredDate = "250101";
  e.SetFlag(1, true);
  return e;
}

class ProgramDataInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    program = dir.path() + "/";
    built = FilesUnder(QStringLiteral(RALVIK_BUILT_DATA));
    for (const char* name : {"MUHDAT.X", "MULDAT.X", "MUTGDAT.X", "MUPRDAT.X", "HSKIGO.DAT",
                             "DATA/SAMPLE.M1", "DATA/SAMPLE.M2", "DATA/MPLNDAT.IDX"}) {
      ASSERT_TRUE(built.count(QString::fromLatin1(name))) << name << " was not built";
    }
    // The sample's entry: the one entry in use in the built index.
    const QByteArray& index = built.at("DATA/MPLNDAT.IDX");
    for (int e = 0; e < common::kIndexEntriesPerRecord; ++e) {
      if (index[e * common::kIndexEntryLength] == '1') {
        ASSERT_TRUE(sampleEntry.isEmpty()) << "the built index holds more than the sample";
        sampleEntry = index.mid(e * common::kIndexEntryLength, common::kIndexEntryLength);
      }
    }
    ASSERT_EQ(sampleEntry.mid(1, 6), "SAMPLE");
  }

  // The install step of one build.
  void Build() {
    QProcess install;
    install.start(QStringLiteral(RALVIK_CMAKE_COMMAND),
                  {"-DPROGRAM_FOLDER=" + dir.path(), "-P", QStringLiteral(RALVIK_DATA_INSTALL_SCRIPT)});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  }

  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(program + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  void Patch(const QString& name, qint64 at, const QByteArray& bytes) {
    QFile f(program + name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray Read(const QString& name) { return FilesUnder(program)[name]; }

  QTemporaryDir dir;
  QString program;
  Files built;
  QByteArray sampleEntry;  // the sample's 42 bytes in the built index
};

// The sample writer as the build runs it: it writes the sample and says nothing, so that the
// build's one line for the step ("Writing the sample project") stands alone.
TEST(SampleWriter, WritesTheSampleQuietly) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess writer;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  writer.setProcessEnvironment(env);
  writer.start(QStringLiteral(RALVIK_SAMPLE_TOOL),
               {QStringLiteral(RALVIK_SOURCE_DIR) + "/data/sample/SAMPLE.txt", out.path() + "/"});
  ASSERT_TRUE(writer.waitForFinished(120000));
  EXPECT_EQ(writer.exitCode(), 0);
  EXPECT_EQ(writer.readAllStandardError().toStdString(), "");
  EXPECT_EQ(writer.readAllStandardOutput().toStdString(), "");
  for (const char* name : {"SAMPLE.M1", "SAMPLE.M3", "SAMPLE.M4", "SAMPLE.K4", "MPLNDAT.IDX"})
    EXPECT_TRUE(QFile::exists(out.path() + "/" + name)) << name;
}

TEST_F(ProgramDataInstall, AFolderWithoutThemGetsTheBuiltFiles) {
  Build();
  EXPECT_EQ(FilesUnder(program), built);
}

TEST_F(ProgramDataInstall, ASecondBuildKeepsEditedSampleAndOtherProjects) {
  Build();
  // The user draws in the sample, registers a symbol and starts a project of their own.
  Patch("DATA/SAMPLE.M1", 256, "edited by the user");
  Write("MUHDAT.X", Read("MUHDAT.X") + QByteArray(256, 'S'));
  Write("DATA/OTHER.M1", QByteArray(512, '\x22'));
  const qsizetype free = Read("DATA/MPLNDAT.IDX").indexOf(EntryBytes({}));
  ASSERT_GE(free, 0);
  Patch("DATA/MPLNDAT.IDX", free, EntryBytes(Project("OTHER")));
  const Files before = FilesUnder(program);
  ASSERT_NE(before.at("DATA/SAMPLE.M1"), built.at("DATA/SAMPLE.M1"));

  Build();
  EXPECT_EQ(FilesUnder(program), before);
}

TEST_F(ProgramDataInstall, WhatIsMissingOrEmptyComesBackAlone) {
  Build();
  Patch("DATA/SAMPLE.M1", 256, "edited by the user");
  ASSERT_TRUE(QFile::remove(program + "DATA/SAMPLE.M2"));
  Write("MUPRDAT.X", QByteArray());
  Files expected = FilesUnder(program);
  expected["DATA/SAMPLE.M2"] = built.at("DATA/SAMPLE.M2");
  expected["MUPRDAT.X"] = built.at("MUPRDAT.X");

  Build();
  EXPECT_EQ(FilesUnder(program), expected);
}

// Where the sample's entry goes when the index has none of that name: nothing else of the
// index moves or changes.
TEST_F(ProgramDataInstall, TheSampleIsEnteredOnlyWhereTheIndexHasNoEntryOfIt) {
  const common::ProjectIndexEntry other = Project("OTHER"), house = Project("HOUSE");
  common::ProjectIndexEntry freed = Project("SAMPLE");
  freed.InUse = "0";  // the sample deleted through the project dialog
  common::IndexRecordEntries full;
  for (size_t e = 0; e < full.size(); ++e) full[e] = Project(("P" + std::to_string(e)).c_str());
  // Index bytes with entry `e` (counted from 0) replaced by the sample's.
  auto withSample = [&](QByteArray index, int e) {
    return index.replace(e * common::kIndexEntryLength, common::kIndexEntryLength, sampleEntry);
  };
  struct Case {
    const char* what;
    QByteArray index;     // before the build
    QByteArray expected;  // after it
  };
  const Case cases[] = {
      {"no index", QByteArray(), built.at("DATA/MPLNDAT.IDX")},
      {"an empty index", QByteArray(""), built.at("DATA/MPLNDAT.IDX")},
      {"the sample freed between two projects", RecordBytes({other, freed, house}),
       withSample(RecordBytes({other, freed, house}), 1)},
      {"every entry in use", RecordBytes(full), RecordBytes(full) + withSample(RecordBytes({}), 0)},
      {"the sample already entered, elsewhere", RecordBytes({other, house, Project("SAMPLE")}),
       RecordBytes({other, house, Project("SAMPLE")})},
      {"a record cut short", RecordBytes({other}).left(100), RecordBytes({other}).left(100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(program).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(program + "DATA"));
    if (!c.index.isNull()) Write("DATA/MPLNDAT.IDX", c.index);
    Build();
    EXPECT_EQ(Read("DATA/MPLNDAT.IDX").toHex().toStdString(), c.expected.toHex().toStdString());
  }
}

// The sample's column plan: a folder without it gets the built one; one the user edited stays.
TEST_F(ProgramDataInstall, TheSampleColumnPlanIsWrittenOnlyWhereMissing) {
  ASSERT_TRUE(built.count(QStringLiteral("DATA/SAMPLE.K3"))) << "SAMPLE.K3 was not built";
  Build();
  EXPECT_EQ(Read("DATA/SAMPLE.K3"), built.at("DATA/SAMPLE.K3"));
  Patch("DATA/SAMPLE.K3", 256, QByteArray("\x02\x00\x03\x00\x05\x00", 6));
  const QByteArray edited = Read("DATA/SAMPLE.K3");
  ASSERT_NE(edited, built.at("DATA/SAMPLE.K3"));
  Build();
  EXPECT_EQ(Read("DATA/SAMPLE.K3"), edited);
}

}  // namespace

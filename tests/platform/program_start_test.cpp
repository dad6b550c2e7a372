// What both programs set up around their application object: a private runtime folder where the
// session names none, and Qt's own dialogs in Japanese, the printer dialog proposing the file it
// was given.
#include "platform/program_start.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/qt_ui.h"

namespace {

// Sets an environment variable (nullopt: removes it) for the test's time.
class EnvironmentOverride {
 public:
  // before_ is filled before Set() changes the variable. It tells an unset variable (nullopt) from
  // one set to an empty value, so the destructor can bring back either state.
  EnvironmentOverride(const char* name, std::optional<QByteArray> value)
      : name_(name), before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                             : std::nullopt) {
    Set(value);
  }
  ~EnvironmentOverride() { Set(before_); }

 private:
  void Set(const std::optional<QByteArray>& value) {
    if (value) qputenv(name_, *value);
    else qunsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the object; the callers here pass literals.
  const char* name_;
  std::optional<QByteArray> before_;
};

mode_t ModeOf(const QString& path) {
  struct stat st {};
  // lstat() looks at the entry itself, so a link is not mistaken for the folder it points to.
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  // Drops the file type and keeps the permission bits: 040700 becomes 0700.
  return st.st_mode & 0777;
}

// Member order matters: temp must exist before tmpdir takes its path, and destruction in reverse
// restores both variables before the folder is removed. The runtime override also undoes whatever
// a test or PrepareRuntimeFolder() put into XDG_RUNTIME_DIR meanwhile.
class RuntimeFolder : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  EnvironmentOverride tmpdir{"TMPDIR", temp.path().toLocal8Bit()};
  EnvironmentOverride runtime{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(RuntimeFolder, NamedPrivateWhereTheSessionNamesNone) {
  ASSERT_TRUE(temp.isValid());
  const QString folder = platform::PrepareRuntimeFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), folder.toLocal8Bit());
  // The folder stands directly in the one TMPDIR names.
  EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("runtime-"));
  EXPECT_EQ(ModeOf(folder), 0700u);

  // Named by the session: left as it is.
  EnvironmentOverride named("XDG_RUNTIME_DIR", QByteArray("/run/user/4242"));
  // An empty result means that no folder was prepared.
  EXPECT_EQ(platform::PrepareRuntimeFolder(), QString());
  EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), "/run/user/4242");
}

TEST_F(RuntimeFolder, AnOpenFolderOfTheUsersIsMadePrivateAgain) {
  const QString first = platform::PrepareRuntimeFolder();
  ASSERT_FALSE(first.isEmpty());
  ASSERT_EQ(chmod(QFile::encodeName(first).constData(), 0755), 0);
  // The first call set the variable; left in place, it would count as named by the session and the
  // second call would prepare nothing.
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(platform::PrepareRuntimeFolder(), first);
  EXPECT_EQ(ModeOf(first), 0700u);
}

TEST_F(RuntimeFolder, ALinkInItsPlaceIsNotFollowed) {
  // Someone else's folder could stand there as well; a link is the case a test can make.
  QTemporaryDir elsewhere;
  // The first call only reveals which name is used, so that a link can be put in exactly that
  // place.
  const QString first = platform::PrepareRuntimeFolder();
  ASSERT_TRUE(QDir(first).removeRecursively());
  ASSERT_TRUE(QFile::link(elsewhere.path(), first));
  qunsetenv("XDG_RUNTIME_DIR");
  const QString folder = platform::PrepareRuntimeFolder();
  EXPECT_NE(folder, first);
  // With the usual name taken, a folder with another prefix is made instead of "runtime-".
  EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("ralvik-runtime-"));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(QFileInfo(folder).isSymLink());
  EXPECT_EQ(ModeOf(folder), 0700u);
}

class QtJapanese : public ::testing::Test {
 protected:
  void SetUp() override {
    // After a skip the test body does not run but TearDown() does, with translator still null,
    // hence its check.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
      GTEST_SKIP() << "Qt's translations are not installed (scripts/deps.sh)";
    translator = platform::InstallQtJapanese(*QCoreApplication::instance());
    // From here the fixture owns the translator and deletes it in TearDown().
    ASSERT_NE(translator, nullptr);
  }
  void TearDown() override {
    if (translator) QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QTranslator* translator = nullptr;
};

TEST_F(QtJapanese, QtsOwnDialogsSpeakJapanese) {
  for (const auto& [context, text] : {std::pair{"QPrintDialog", "Print"},
                                      std::pair{"QFileDialog", "Look in:"},
                                      std::pair{"QFileDialog", "File &name:"},
                                      std::pair{"QLineEdit", "&Paste"}}) {
    const QString shown = QCoreApplication::translate(context, text);
    // translate() hands back the source text when it finds no translation, so an equal string
    // means a missing one.
    EXPECT_NE(shown, QString::fromLatin1(text)) << context << " " << text;
    // One character above U+3000, where kana and kanji lie, is enough: a caption may also hold
    // Latin letters, such as a shortcut key.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() > 0x3000; }))
        << shown.toStdString();
  }
}

// The real printer dialog: the proposed file stands in its file box, its captions in Japanese.
TEST_F(QtJapanese, ThePrinterDialogProposesTheGivenFile) {
  platform::QtUi ui;
  const QString file = QDir::tempPath() + "/SAMPLETG.pdf";
  QString shownFile, title;
  // ChoosePrinter() blocks in the dialog's own event loop, so the inspection is queued beforehand
  // and runs inside that loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    // Without a print dialog, shownFile and title stay empty and the comparisons below fail.
    if (!dialog) return;
    // The box is found by the object name that Qt's dialog gives it.
    if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) shownFile = box->text();
    title = dialog->windowTitle();
    // Ends the modal loop; the cancelled dialog is why ChoosePrinter() returns false.
    dialog->reject();
  });
  QString printer;
  EXPECT_FALSE(ui.ChoosePrinter(printer, file));
  EXPECT_EQ(shownFile, file);
  EXPECT_EQ(title, QCoreApplication::translate("QPrintDialog", "Print"));
  // Without a translation both sides of the comparison above would be "Print" and agree; this
  // rules that out.
  EXPECT_NE(title, "Print");
}

}  // namespace

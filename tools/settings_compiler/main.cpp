// settings_compiler <source folder> <output folder>
//
// Reads the authored settings of RalvikFrame (pitch_sizes.txt, timber_names.txt, members.txt),
// checks them against what the files' readers need, and writes "KSIZE.K", "ZAI01.K" and
// "ZAISET.K" into the output folder (the build's built data; the build installs them into the
// program folder only where a file is missing or empty). Any problem is printed with the line
// it concerns and nothing is written (exit 1).

#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "common/settings/frame_settings_source.h"
#include "common/text/source_text.h"
#include "common/files/symbol_library_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: settings_compiler <source folder> <output folder>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]) + u'/';
  const QString target = QString::fromLocal8Bit(argv[2]) + u'/';

  common::PitchSizeSource pitch;
  common::TimberNameSource timber;
  common::MemberSettingSource members;
  QStringList problems;
  QString text;
  if (common::ReadSourceFile(source + "pitch_sizes.txt", text, problems))
    problems << common::ParsePitchSizeSource(text, "pitch_sizes.txt", pitch);
  if (common::ReadSourceFile(source + "timber_names.txt", text, problems))
    problems << common::ParseTimberNameSource(text, "timber_names.txt", timber);
  // The members name timber entries: read them only against sound timber names.
  if (problems.isEmpty() && common::ReadSourceFile(source + "members.txt", text, problems))
    problems << common::ParseMemberSettingSource(text, "members.txt", timber, members);
  if (!problems.isEmpty()) {
    for (const QString& p : problems) common::PrintLine(stderr, p);
    std::fprintf(stderr, "settings_compiler: %d problem(s); no settings file written\n",
                 static_cast<int>(problems.size()));
    return 1;
  }

  try {
    common::WriteLibraryFile(target + common::kPitchSizeFile, common::PitchSizeFileRecords(pitch));
    common::WriteLibraryFile(target + common::kTimberNameFile,
                             common::TimberNameFileRecords(timber));
    common::WriteLibraryFile(target + common::kMemberSettingFile,
                             common::MemberSettingFileRecords(members, timber));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "settings_compiler: writing into %s failed: %s\n", argv[2], e.what());
    return 1;
  }
  common::PrintLine(stdout, QStringLiteral("settings_compiler: %1, %2 and %3 written")
                    .arg(common::kPitchSizeFile, common::kTimberNameFile,
                         common::kMemberSettingFile));
  return 0;
}

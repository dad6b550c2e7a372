/*
 * Gives the structural drawing tests a program P, a temporary folder and an index on disk, so that
 * saves and loads run on real files. A test shapes the empty tables, adds items through the Add
 * helpers, calls Save and compares the file with bytes from RecordBytes. The tables and their
 * counts live in P and are shared by all helpers, so ShapeForDrawing has to run before items are
 * added to a fresh drawing.
 */
#pragma once
// A RalvikFrame program as start-up leaves it, with project TEST01 in a data folder of its own
// (an index entry in use, no files yet), and helpers that lay out records and tables.

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/files/drawing_records.h"
#include "common/files/project_index.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "platform/record_file.h"
#include "tests/support/scripted_ui_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace frame_files_test {

// Records of 16-bit integers from position 0, each padded with zero bytes to 256.
inline std::string RecordBytes(const std::vector<std::vector<int16_t>>& records) {
  std::string out;
  for (const auto& ints : records) {
    std::string r(platform::kRecordLength, '\0');
    for (size_t i = 0; i < ints.size(); ++i) {
      // Unsigned, so the shift brings in no sign bits; the low byte goes first: 1820 (0x071C) is
      // stored as 1C 07. At most 128 integers fit a record.
      const auto u = static_cast<uint16_t>(ints[i]);
      r[2 * i] = static_cast<char>(u & 0xff);
      r[2 * i + 1] = static_cast<char>(u >> 8);
    }
    out += r;
  }
  return out;
}

class StructuralFilesTest : public ralvik_test::ScriptedUiTest {
 protected:
  StructuralFilesTest() {
    frame::SetStartupValues(P, data.path() + QStringLiteral("/"));
    // Set before EnterProject, because IndexPath builds the index's place from this folder.
    P.Folders(1) = data.path() + QStringLiteral("/");
    P.ProjectName = QStringLiteral("TEST01");
    EnterProject("TEST01");
  }
  // An index of one record whose first entry is the project, in use.
  void EnterProject(const char* name) {
    common::IndexRecordEntries entries;
    entries[0].InUse = "1";
    entries[0].ProjectName = common::ProjectIndexKey(QString::fromLatin1(name));
    WriteIndex({entries});
  }
  void WriteIndex(const std::vector<common::IndexRecordEntries>& records) {
    // Writing records does not shorten a file, so an old, longer index would leave its last
    // records behind the new ones.
    QFile::remove(IndexPath());
    platform::RecordFile f(IndexPath());
    // File records are numbered from 1, the vector from 0.
    for (size_t r = 0; r < records.size(); ++r)
      f.Write(static_cast<int32_t>(r + 1), common::EncodeIndexRecord(records[r]));
  }
  QString IndexPath() const { return common::ProjectIndexPath(P.Folders(1)); }
  QString FilePath(int kind) const { return frame::StructuralFilePath(P, kind); }
  std::string Bytes(const QString& path) const { return ralvik_test::ReadWholeFile(path); }

  // The tables in the shapes a load gives them, empty.
  void ShapeForDrawing() {
    P.FoundationElements.ReDim(1, 5, 1, frame::kFoundationCapacity);
    // A count is the number of the next free item, so 1 means empty and n items leave n + 1.
    P.FoundationCount = 1;
    P.SillElements.ReDim(1, 6, 1, frame::kSillCapacity);
    P.SillCount = 1;
    // Indexed by floor, field and item, with room for five floors whatever number the building
    // has.
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, frame::kColumnCapacity);
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, frame::kRoofFramingCapacity);
    P.InstallationElements.ReDim(1, 5, 1, 5, 1, frame::kInstallationCapacity);
    for (int f = 1; f <= 5; ++f) {
      P.ColumnCount(1, 1, f) = 1;
      P.RoofFramingCount(f) = 1;
      P.InstallationCount(f) = 1;
    }
  }
  void AddFoundation(std::vector<int16_t> fields) {
    // FoundationCount is a floating-point value, hence the cast before it serves as an index.
    const int x = static_cast<int>(P.FoundationCount);
    for (int f = 1; f <= 5; ++f) P.FoundationElements(f, x) = fields[static_cast<size_t>(f - 1)];
    P.FoundationCount += 1;
  }
  void AddColumn(int floor, std::vector<int16_t> fields) {
    // Takes the free slot, then moves the count on: the first column goes to item 1 and leaves 2.
    // The caller passes at least five fields.
    const int x = P.ColumnCount(1, 1, floor)++;
    for (int f = 1; f <= 5; ++f) P.ColumnElements(floor, f, x) = fields[static_cast<size_t>(f - 1)];
  }
  void AddMember(int floor, std::vector<int16_t> fields) {
    const int x = P.RoofFramingCount(floor)++;
    for (int f = 1; f <= 7; ++f) P.RoofFramingMembers(floor, f, x) = fields[static_cast<size_t>(f - 1)];
  }
  void AddInstallation(int floor, std::vector<int16_t> fields) {
    const int x = P.InstallationCount(floor)++;
    for (int f = 1; f <= 5; ++f)
      P.InstallationElements(floor, f, x) = fields[static_cast<size_t>(f - 1)];
  }
  void AddSill(std::vector<int16_t> fields) {
    // Sills have six fields and no floor index, unlike columns and roof members.
    const int x = P.SillCount++;
    for (int f = 1; f <= 6; ++f) P.SillElements(f, x) = fields[static_cast<size_t>(f - 1)];
  }
  bool Save(int kind) {
    // A save is requested by the kind times 100, so kind 2 gives 200, whereas a plain 2 asks for a
    // load.
    P.DrawingCode = static_cast<int16_t>(kind * 100);
    return frame::SaveStructuralDrawing(P);
  }

  // Declared before P, so the folder exists when P is set up and is removed only after P is gone.
  QTemporaryDir data;
  frame::FrameProgram P{ui};
};

}  // namespace frame_files_test

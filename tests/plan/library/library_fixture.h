#pragma once
// The pickers as the palettes open them: a program folder holding small authored libraries
// (a few symbols, fittings and patterns with the rest blank), the main window open, and
// recording surfaces to put in place of the preview pictures.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <memory>

#include "common/files/symbol_library.h"
#include "common/files/symbol_library_writer.h"
#include "plan/library/form_mu_ki.h"
#include "plan/library/form_mu_ta.h"
#include "platform/recording_surface.h"
#include "tests/plan/shell/shell_fixture.h"

namespace library_test {

using common::LineSymbolEntry;
using common::PlanSymbolEntry;

// A desk: a 1000 x 500 frame (library units of 2 mm), its top as a box 80 cm high and a
// chair as a circle.
inline common::LineSymbolDefinition Desk() {
  return {5, QStringLiteral("机"),
          {{0, 0, 0, 1000, 500, 0, common::kSymbolBox},
           {0, 0, 80, 1000, 300, 70, common::kSymbolBox},
           {500, 420, 40, 0, 7284, 0, common::kSymbolCircle}}};
}

// A bed drawn from its lower right corner: the box of the bed and the pillow line.
inline common::LineSymbolDefinition Bed() {
  return {3, QStringLiteral("ベッド"),
          {{0, 0, 0, 1000, 2000, 0, common::kSymbolBox},
           {1000, 2000, 45, 0, 0, 20, common::kSymbolBox},
           {0, 300, 50, 1000, 300, 45, common::kSymbolLine}}};
}

class LibraryTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    WriteLineLibrary({Desk(), Bed()});
  }
  QString Path(const QString& file) { return P.ProgramFolder + file; }
  void WriteLineLibrary(const std::vector<common::LineSymbolDefinition>& symbols) {
    common::WriteLibraryFile(Path(common::kLineSymbolLibraryFile),
                             common::LineSymbolLibraryRecords(symbols));
  }
  void WritePlanLibrary(const std::vector<common::PlanSymbolDefinition>& symbols) {
    common::WriteLibraryFile(Path(common::kPlanSymbolLibraryFile),
                             common::PlanSymbolLibraryRecords(symbols));
  }
  // Four recording surfaces in place of the picker's pictures.
  std::array<std::unique_ptr<platform::RecordingSurface>, 4> boxes;
  plan::PreviewBoxes Record() {
    plan::PreviewBoxes b{};
    for (int i = 0; i < 4; ++i) {
      boxes[i] = std::make_unique<platform::RecordingSurface>(65, 57);
      b[i] = boxes[i].get();
    }
    return b;
  }
  std::vector<double> Args(int box, const char* name, size_t i = 0) {
    const auto calls = boxes[box]->Calls(name);
    return i < calls.size() ? calls[i].args : std::vector<double>{};
  }
};

}  // namespace library_test

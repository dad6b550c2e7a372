/*
 * Lets the user pick a fitting or a pattern symbol by name, with a single preview and no rotation.
 * In the fittings mode the current tool splits one shape library into interior fittings and
 * entrance doors; otherwise the pattern library is listed. Loading fills the list, a row click
 * turns the row back into a library number and draws it, and the confirm button writes the name to
 * the caller. Both previews read their entries as a frame followed by lines, and share the scaling
 * that moves the frame's corner to the origin.
 */
#include "plan/library/form_mu_ta.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/form_tategu.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"

namespace plan {

namespace {

constexpr int kInteriorKinds = 80;
// Library numbers 1 to 80 are interior fittings and those from 81 up are entrance doors. Form_Load
// subtracts this base for the list and List1_Click adds it back, so the two must stay in step.
constexpr int kEntranceBase = 80;
constexpr int16_t kFrameColour = 5;

bool ListsFittings(const PlanProgram& P) { return P.DrawingMode == kModeFittings; }

// One entry of the preview: two points and, for patterns, the kind.
struct PreviewLine {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0;
};

// The box scaled to the frame (the first entry) with a margin, every entry moved by the
// frame's first corner as `moves` says, the frame drawn; returns the entries to draw.
void ScaleToFrame(platform::Surface& s, std::vector<PreviewLine>& lines,
                  bool (*movesFirst)(const PreviewLine&), bool (*movesSecond)(const PreviewLine&)) {
  // The corner is copied before the loop because the first entry is itself moved. Reading it from
  // lines[0] inside the loop would leave the later entries shifted by 0.
  const int16_t x0 = lines[0].x1, y0 = lines[0].y1;
  const int16_t w = common::CInt((int32_t{lines[0].x2} - x0) / 10.0);
  const int16_t d = common::CInt((int32_t{lines[0].y2} - y0) / 10.0);
  for (PreviewLine& l : lines) {
    if (movesFirst(l)) {
      l.x1 = common::ToInt16(int32_t{l.x1} - x0);
      l.y1 = common::ToInt16(int32_t{l.y1} - y0);
    }
    if (movesSecond(l)) {
      l.x2 = common::ToInt16(int32_t{l.x2} - x0);
      l.y2 = common::ToInt16(int32_t{l.y2} - y0);
    }
  }
  // The larger side sets the range of both axes, so a long frame fits whole. A frame of 1000 by
  // 500 gives w = 100 and d = 50, and the scale runs from -20 to 120 across and -15 to 115 down.
  const double size = w > d ? w : d;
  s.Scale(-20, -15, size + 20, size + 15);
  s.SetDrawMode(platform::vbCopyPen);
  const PreviewLine& f = lines[0];
  s.Box(f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0, platform::QBColor(kFrameColour));
}

}  // namespace

std::optional<PickerCaller> PatternPickerCaller(PlanProgram& P) {
  if (ListsFittings(P)) {
    FormTategu& f = P.FormTategu();
    // Group 0 uses label 0 with option 1, and group 1 uses label 1 with option 2. The rotation
    // label is null because this picker sets no angle.
    const int group = P.CurrentTool == kInteriorFitting ? 0 : 1;
    return PickerCaller{f.Label5[group], nullptr,
                        [&f, group] { f.Option1[group + 1]->setChecked(true); }};
  }
  auto it = P.PickerCallers.find(P.DrawingMode);
  // Modes without a palette of their own share the one registered for the elevation. The
  // perspective edit mode is kept out of this and gets no caller unless it has registered one.
  if (it == P.PickerCallers.end() && P.DrawingMode != kModePerspectiveEdit)
    it = P.PickerCallers.find(kModeElevation);
  if (it == P.PickerCallers.end()) return std::nullopt;
  return it->second();
}

FormMuTa::FormMuTa(PlanProgram& program, QWidget* parent)
    : PickerDialog(program, parent, QStringLiteral("登録記号"), 4410, 2115) {
  Text1->setGeometry(Px(0), Px(0), Px(1455), Px(270));
  List1 = new QListWidget(this);
  List1->setGeometry(Px(0), Px(360), Px(1455), Px(1680));
  List1->setFont(FormFont(Gothic(), 9));
  Picture1 = new platform::PictureBox(1455, 1695, this);
  Picture1->move(Px(1560), Px(360));
  Picture1->Canvas().SetBackColor(platform::vbWindowBackground);
  Box = &Picture1->Canvas();
  Command1 = new QPushButton(QStringLiteral("決　　定"), this);
  Command1->setGeometry(Px(3120), Px(360), Px(1215), Px(495));
  Command2 = new QPushButton(QStringLiteral("キャンセル"), this);
  Command2->setGeometry(Px(3120), Px(1560), Px(1215), Px(495));
  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  ConnectEvent(P, List1, &QListWidget::itemClicked, this,
               [this] { List1_Click(List1->currentRow()); });
}

void FormMuTa::Form_Load() {
  CentreOnScreen();

  if (ListsFittings(P)) {
    const bool interior = P.CurrentTool == kInteriorFitting;
    setWindowTitle(interior ? QStringLiteral("内部建具選択") : QStringLiteral("玄関戸勝手口選択"));
    const std::vector<QString> names = common::ReadFittingNames(
        common::ProgramFile(P, common::kFittingShapeLibraryFile), common::FittingNameView::Short);
    for (size_t i = 0; i < names.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      // The numbers shown start at 1 in either list: library number 81 appears as entrance door 1.
      // Since the names are taken in library order without gaps, a row's position is enough to
      // find its shape again.
      if (interior && n <= kInteriorKinds) List1->addItem(ListItem(n, names[i]));
      if (!interior && n > kEntranceBase) List1->addItem(ListItem(n - kEntranceBase, names[i]));
    }
    return;
  }
  const std::vector<QString> names =
      common::ReadLibraryNames(common::ProgramFile(P, common::kPatternSymbolLibraryFile), 3);
  for (size_t i = 0; i < names.size(); ++i)
    List1->addItem(ListItem(static_cast<int>(i) + 1, names[i]));
}

void FormMuTa::List1_Click(int index) {
  if (index < 0 || index >= List1->count()) return;
  Text1->setText(List1->item(index)->text());
  common::Guard g = P.MakeGuard();
  g.run([&] {
    if (ListsFittings(P)) {
      // The first entrance door is row 0, which gives 0 + 1 + 80 = 81, the number Form_Load took
      // it from.
      const int k = index + 1 + (P.CurrentTool == kEntranceDoor ? kEntranceBase : 0);
      PreviewFittingShape(P, k, *Box);
    } else {
      PreviewPatternSymbol(P, index + 1, *Box);
    }
  });
}

void FormMuTa::Command1_Click() {
  // Only the name is written; the caller's rotation label may be null here and must not be used
  // without a check.
  if (std::optional<PickerCaller> caller = Caller()) caller->nameLabel->setText(Text1->text());
  Close();
}

std::optional<PickerCaller> FormMuTa::Caller() { return PatternPickerCaller(P); }

void ShowPatternPicker(PlanProgram& P) { ShowPicker<FormMuTa>(P, P.MainWindow); }

void PreviewFittingShape(PlanProgram& P, int k, platform::Surface& s) {
  std::vector<PreviewLine> lines;
  for (const common::FittingShapeSegment& g :
       common::ReadFittingShape(common::ProgramFile(P, common::kFittingShapeLibraryFile), k))
    lines.push_back({g.x1, g.y1, g.x2, g.y2, 0});
  // ScaleToFrame reads lines[0] without a test, so an empty shape gets one all-zero entry. The
  // scale is then -20 to 20 by -15 to 15, and the loop below draws nothing.
  if (lines.empty()) lines.resize(1);
  s.Cls();
  auto always = [](const PreviewLine&) { return true; };
  ScaleToFrame(s, lines, always, always);
  // Entry 0 is the frame, which ScaleToFrame has already drawn in its own colour.
  for (size_t i = 1; i < lines.size(); ++i) {
    const PreviewLine& l = lines[i];
    s.Line(l.x1 / 10.0, l.y1 / 10.0, l.x2 / 10.0, l.y2 / 10.0, platform::QBColor(0));
  }
}

void PreviewPatternSymbol(PlanProgram& P, int n, platform::Surface& s) {
  std::vector<PreviewLine> lines;
  for (const common::PatternLine& l :
       common::ReadPatternSymbol(common::ProgramFile(P, common::kPatternSymbolLibraryFile), n))
    lines.push_back({l.x1, l.y1, l.x2, l.y2, l.kind});
  if (lines.empty()) lines.resize(1);
  s.Cls();
  // Entries of kind 0 or below stay where they are. From kPatternCircleBase up only the first
  // point moves, because x2 and y2 are then values for the arc and not a position; shifting them
  // by the frame's corner would change the circle's shape.
  ScaleToFrame(
      s, lines, [](const PreviewLine& l) { return l.kind >= 1; },
      [](const PreviewLine& l) { return l.kind >= 1 && l.kind < common::kPatternCircleBase; });
  for (size_t i = 1; i < lines.size(); ++i) {
    const PreviewLine& l = lines[i];
    const double x1 = l.x1 / 10.0, y1 = l.y1 / 10.0, x2 = l.x2 / 10.0, y2 = l.y2 / 10.0;
    if (l.kind >= 1 && l.kind <= 4) {
      s.Line(x1, y1, x2, y2, platform::QBColor(0));
    } else if (l.kind == common::kPatternBox) {
      s.Box(x1, y1, x2, y2, platform::QBColor(0));
    } else if (l.kind == 11 || l.kind == 12) {
      s.Line(x1, y1, x2, y2, platform::QBColor(l.kind == 11 ? 11 : 14));
    } else if (l.kind >= common::kPatternCircleBase) {
      // The arc's last argument is packed into the kind: its final digit is dropped, 100 is taken
      // off and the rest is hundredths. A kind of 1500 works out as 150 - 100 = 50, so 0.5, and
      // 1505 gives the same.
      s.Arc(x1, y1, x2, platform::QBColor(0), l.y2 / 1000.0,
            (common::IntDiv(l.kind, 10) - 100) / 100.0);
    }
  }
}

}  // namespace plan

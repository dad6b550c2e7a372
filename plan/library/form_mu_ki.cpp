/*
 * Lets the user pick a registered symbol and a turn for it in one dialog. The drawing mode decides
 * both which library is listed and which palette receives the answer. Loading fills the list, a
 * click on a row copies its text and draws the previews, and a rotation button writes the text and
 * angle to the caller and closes. Row order ties these steps together, since the row's position is
 * the symbol's number in the library.
 */
#include "plan/library/form_mu_ki.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/form_heim.h"
#include "plan/rooms/form_kigo.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"

namespace plan {

namespace {

enum class SymbolLibrary { None, Plan, Line };

// Form_Load and List1_Click both take the library from here, so the names listed and the shapes
// previewed come from the same one. A new mode that opens this picker needs a case here and in
// SymbolPickerCaller.
SymbolLibrary LibraryOf(int16_t mode) {
  switch (mode) {
    case kModePlanInput: return SymbolLibrary::Plan;
    case kModeSymbols:
    case kModeBirdsEye:
    case kModeInteriorPerspective: return SymbolLibrary::Line;
    default: return SymbolLibrary::None;
  }
}

// Place and size in twips of the previews and of the rotation buttons under them.
constexpr int kBoxLeft[4] = {1440, 2400, 1440, 2400};
constexpr int kBoxTop[4] = {360, 360, 1560, 1560};
constexpr int kButtonTop[4] = {1200, 1200, 2400, 2400};
const char* const kRotationCaptions[4] = {"０度", "９０度", "１８０度", "２７０度"};

}  // namespace

std::optional<PickerCaller> SymbolPickerCaller(PlanProgram& P) {
  switch (P.DrawingMode) {
    case kModePlanInput: {
      // The returned action holds the palette by reference, so it may run only while that form
      // exists.
      FormHeim& f = P.FormHeim();
      return PickerCaller{f.Label6, f.Label7, [&f] { f.Option1[5]->setChecked(true); }};
    }
    case kModeSymbols: {
      FormKigo& f = P.FormKigo();
      return PickerCaller{f.Label3, f.Label4, [&f] { f.Option1[8]->setChecked(true); }};
    }
    case kModeBirdsEye:
    case kModeInteriorPerspective: {
      // A mode with no registered palette gives no caller, and Command1_Click then closes without
      // writing anything.
      const auto it = P.PickerCallers.find(P.DrawingMode);
      if (it != P.PickerCallers.end()) return it->second();
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

FormMuKi::FormMuKi(PlanProgram& program, QWidget* parent)
    : PickerDialog(program, parent, QStringLiteral("登録記号呼出"), 4425, 2790) {
  Text1->setGeometry(Px(0), Px(120), Px(1335), Px(270));
  List1 = new QListWidget(this);
  List1->setGeometry(Px(0), Px(480), Px(1335), Px(2220));
  List1->setFont(FormFont(Gothic(), 9));
  for (int b = 0; b < 4; ++b) {
    Picture1[b] = new platform::PictureBox(975, 855, this);
    Picture1[b]->move(Px(kBoxLeft[b]), Px(kBoxTop[b]));
    Picture1[b]->Canvas().SetBackColor(platform::vbWindowBackground);
    Boxes[b] = &Picture1[b]->Canvas();
    Command1[b] = new QPushButton(QString::fromUtf8(kRotationCaptions[b]), this);
    Command1[b]->setGeometry(Px(kBoxLeft[b]), Px(kButtonTop[b]), Px(975), Px(375));
    // The button number is captured by value because the loop variable is gone by the time a click
    // arrives.
    ConnectEvent(P, Command1[b], &QPushButton::clicked, this, [this, b] { Command1_Click(b); });
  }
  Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  Command2->setGeometry(Px(3480), Px(2160), Px(855), Px(495));
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  ConnectEvent(P, List1, &QListWidget::itemClicked, this,
               [this] { List1_Click(List1->currentRow()); });
}

void FormMuKi::Form_Load() {
  CentreOnScreen();

  const SymbolLibrary library = LibraryOf(P.DrawingMode);
  if (library == SymbolLibrary::None) return;
  const QString file = library == SymbolLibrary::Plan ? common::kPlanSymbolLibraryFile
                                                      : common::kLineSymbolLibraryFile;
  const std::vector<QString> names = common::ReadLibraryNames(common::ProgramFile(P, file));
  for (size_t i = 0; i < names.size(); ++i)
    List1->addItem(ListItem(static_cast<int>(i) + 1, names[i]));
}

void FormMuKi::List1_Click(int index) {
  // currentRow gives -1 when no row is current, and item() would then return null.
  if (index < 0 || index >= List1->count()) return;
  Text1->setText(List1->item(index)->text());
  common::Guard g = P.MakeGuard();
  g.run([&] {
    switch (LibraryOf(P.DrawingMode)) {
      // Rows count from 0 and symbols from 1, so the first row asks for symbol 1.
      case SymbolLibrary::Plan: PreviewPlanSymbol(P, index + 1, Boxes); break;
      case SymbolLibrary::Line: PreviewLineSymbol(P, index + 1, Boxes); break;
      case SymbolLibrary::None: break;
    }
  });
}

void FormMuKi::Command1_Click(int index) {
  if (std::optional<PickerCaller> caller = Caller()) {
    // The button's position gives the angle: button 0 writes 0 and button 3 writes 270. Reordering
    // the buttons or their captions would therefore change what is stored.
    caller->rotationLabel->setText(common::Format(index * 90, QStringLiteral("##0")));
    caller->nameLabel->setText(Text1->text());
  }
  Close();
}

std::optional<PickerCaller> FormMuKi::Caller() { return SymbolPickerCaller(P); }

void ShowSymbolPicker(PlanProgram& P) { ShowPicker<FormMuKi>(P, P.MainWindow); }

}  // namespace plan

/*
 * Sets the fitting of an opening that already stands in the plan. A click is turned into stored
 * tenths and matched against the elements of the current floor; the palette values then go through
 * either the exterior or the interior sequence. Both sequences highlight the element, ask, wipe
 * it, store fields 6 to 8 if confirmed, and draw it again. The drawing calls take the element from
 * P.ClickStep, so that has to be set before each of them. The sign of fields 7 and 8 tells the two
 * groups apart afterwards.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/canvas/plan_primitives.h"
#include "common/files/fitting_codes.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/fitting_redraw.h"
#include "plan/display/room_drawers.h"
#include "plan/input/fitting_mode.h"
#include "plan/input/fitting_side.h"
#include "plan/input/form_tategu.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

const QString kFittingTitle = QStringLiteral("建具設定");
constexpr int16_t kHighlightColour = 13;
constexpr int16_t kEraseColour = 15;
constexpr int32_t kSlantTolerance = 10;  // one canvas unit
// Added to the entrance pattern number, so pattern 3 is stored as 83. The sum has to stay below
// 100, or it would carry into the side flag in the hundreds digit.
constexpr int16_t kEntranceDoorBase = 80;

// What the command reads of the palette at each click.
struct PaletteValues {
  double height;     // 建具高, mm
  double head;       // 内法, mm
  QString code;      // the accessory code of the ticked boxes
  int16_t interior;  // the pattern numbers of the two labels (first two characters)
  int16_t entrance;
};

// The code has five digits: boxes 0 to 2 set the first three to 1, and the fourth takes the index
// of the ticked shutter box. With boxes 0, 2 and 4 ticked it is 10140.
PaletteValues ReadPalette(FormTategu& f) {
  // An edit still under way is finished first, so that the boxes hold checked values.
  f.CompleteSizeEdit();
  PaletteValues v;
  v.height = common::Val(f.Text2[0]->text());
  v.head = common::Val(f.Text2[1]->text());
  QString code = QStringLiteral("00000");
  for (int i = 0; i < 3; ++i)
    if (f.Check1[i]->isChecked()) code[i] = QLatin1Char('1');
  // The first ticked shutter kind wins.
  for (int i = 3; i < 7; ++i) {
    if (f.Check1[i]->isChecked()) {
      code[3] = QLatin1Char(static_cast<char>('0' + i));
      break;
    }
  }
  v.code = code;
  // A label that does not begin with a number gives 0. For the entrance door, FittingCommand takes
  // that as no pattern chosen.
  v.interior = common::CInt(common::Val(f.Label5[0]->text().left(2)));
  v.entrance = common::CInt(common::Val(f.Label5[1]->text().left(2)));
  return v;
}

double HalfWall(const PlanProgram& P) {
  return common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
}

// Copy pen replaces the pixels instead of combining with them, which lets a second drawing in
// another colour cover the first.
void DrawPicked(PlanProgram& P, platform::Surface& canvas, int16_t colour) {
  canvas.SetDrawMode(platform::vbCopyPen);
  DrawFittingSymbol(P, canvas, HalfWall(P), colour);
}

// Field 6 keeps its digits from `keep` up (1000: the input's codes; 100: the side flag too).
int16_t WithPattern(int16_t field6, int keep, int addition) {
  // With field 2134, keep 1000 and addition 105 the result is 2105; with keep 100 and addition 7
  // it is 2107. The addition must be smaller than keep, or it changes the digits that are to stay.
  return common::ToInt16(static_cast<int64_t>(common::IntDiv(field6, keep)) * keep + addition);
}

// Two positive heights are reported as an exterior fitting before the pattern number is looked at.
// Otherwise the last two digits of field 6 count from 1 into the list: 0 is unset, and a number
// past the end of the list gives an empty name.
QString CurrentName(const PlanProgram& P, int i, const std::vector<QString>& names) {
  const int floor = P.CurrentFloor;
  if (P.PlanElements(7, floor, i) > 0 && P.PlanElements(8, floor, i) > 0)
    return QStringLiteral("外部建具");
  const int n = common::Mod(P.PlanElements(6, floor, i), 100);
  if (n < 1 || n > 99) return QStringLiteral("未設定");
  return n <= static_cast<int>(names.size()) ? names[n - 1] : QString();
}

// ClickStep is 0 while the question is open, so it is set again before the erase and the redraw.
// The redraw runs after Cancel too, because the symbol has been wiped by then whatever the answer
// was.
void ExteriorSequence(PlanProgram& P, platform::Surface& canvas, int i,
                      const PaletteValues& v) {
  const int floor = P.CurrentFloor;
  P.ui.Beep();
  P.ui.Beep();
  P.ClickStep = static_cast<int16_t>(i);
  FittingElementHighlight(P, canvas);
  P.ClickStep = 0;
  const QString what = P.CurrentTool == kExteriorFitting ? QStringLiteral("◎設定内容")
                                                          : QStringLiteral("◎玄関袖");
  const platform::MsgResult answer =
      P.ui.MsgBox(what + QStringLiteral("に設定します。"), platform::MsgButtons::OKCancel,
                  platform::MsgIcon::None, 1, kFittingTitle);
  P.ClickStep = static_cast<int16_t>(i);
  // Repeats the highlighted drawing in the background colour, so it has to run before fields 6 to
  // 8 change; afterwards the symbol drawn might no longer cover the one on the canvas.
  FittingElementErase(P, canvas);
  if (answer == platform::MsgResult::OK) {
    int16_t& field6 = P.PlanElements(6, floor, i);
    int16_t flag;
    int16_t n;
    if (P.CurrentTool == kExteriorFitting) {
      flag = FindInteriorSide(P, i);
      QString code = v.code;
      // The palette names a side as the user sees it, and the stored digit depends on the interior
      // flag: 3 with flag 0 becomes 1. The pattern is looked up only after this exchange.
      const int16_t digit = ShutterBoxDigit(static_cast<int16_t>(code[3].digitValue()), flag);
      if (digit != 0) code[3] = QLatin1Char(static_cast<char>('0' + digit));
      n = common::PatternFromAccessoryCode(code);
    } else {
      // A side light keeps the side flag the element already has, the hundreds digit: 2134 gives
      // 21, then 1.
      flag = static_cast<int16_t>(common::Mod(common::IntDiv(field6, 100), 10));
      n = common::kSideLightPattern;
    }
    // An accessory code without a pattern stores nothing, and the element is drawn again as it
    // was.
    if (n == 0) {
      P.ui.MsgBox(QStringLiteral("※　附属品の内容を確認して下さい｡"), platform::MsgButtons::OK,
                  platform::MsgIcon::None, 1, kFittingTitle);
    } else {
      field6 = WithPattern(field6, 1000, flag * 100 + n);
      // Both heights are stored as they are, without the minus sign that InteriorSequence gives an
      // interior fitting; CurrentName relies on this.
      P.PlanElements(7, floor, i) = common::CInt(v.height);
      P.PlanElements(8, floor, i) = common::CInt(v.head);
    }
  }
  P.ui.Beep();
  P.ui.Beep();
  P.ClickStep = static_cast<int16_t>(i);
  FittingElementRedraw(P, canvas);
  P.ClickStep = 0;
}

// Serves interior fittings and the entrance door. The current name is read before anything is
// stored, so the question shows the old setting beside the new heights.
void InteriorSequence(PlanProgram& P, platform::Surface& canvas, int i, const PaletteValues& v,
                      const std::vector<QString>& names) {
  const int floor = P.CurrentFloor;
  const QString name = CurrentName(P, i, names);
  P.ClickStep = static_cast<int16_t>(i);
  FittingElementHighlight(P, canvas);
  P.ClickStep = 0;
  P.ui.Beep();
  const QStringList lines = {
      QStringLiteral("選択した建具を設定しますか。"),
      QStringLiteral("現在の設定 ") + name,
      QStringLiteral("    建具高 ") + common::Format(v.height, QStringLiteral("###0")) +
          QStringLiteral("㎜"),
      QStringLiteral("      内法 ") + common::Format(v.head, QStringLiteral("###0")) +
          QStringLiteral("㎜"),
  };
  const platform::MsgResult answer =
      P.ui.MsgBox(lines.join(QStringLiteral("\r\n")), platform::MsgButtons::OKCancel,
                  platform::MsgIcon::None, 1, kFittingTitle);
  P.ClickStep = static_cast<int16_t>(i);
  FittingElementErase(P, canvas);
  if (answer != platform::MsgResult::Cancel) {
    int16_t& field6 = P.PlanElements(6, floor, i);
    if (P.CurrentTool == kEntranceDoor) {
      const platform::MsgResult lower =
          P.ui.MsgBox(QStringLiteral("内法高を下げますか？"), platform::MsgButtons::YesNo,
                      platform::MsgIcon::None, 1, kFittingTitle);
      // Any answer but No lowers the head. If BuildingSettings(1) were 500, a head of 2000 would
      // be lowered by 420 and stored as 1580.
      const double lowering =
          lower == platform::MsgResult::No ? 0 : P.BuildingSettings(1) - 80.0;
      field6 = WithPattern(field6, 100, v.entrance + kEntranceDoorBase);
      P.PlanElements(7, floor, i) = common::CInt(v.height);
      P.PlanElements(8, floor, i) = common::CInt(v.head - lowering);
    } else {
      // Keeping the digits from the hundreds up preserves the side flag. The heights are negated,
      // 2000 to -2000, which marks the fitting as interior for CurrentName.
      field6 = WithPattern(field6, 100, v.interior);
      P.PlanElements(7, floor, i) = common::CInt(-v.height);
      P.PlanElements(8, floor, i) = common::CInt(-v.head);
    }
  }
  P.ClickStep = static_cast<int16_t>(i);
  P.ui.Beep();
  FittingElementRedraw(P, canvas);
  P.ClickStep = 0;
}

}  // namespace

void FittingPrompt(PlanProgram& P) {
  P.MDIHForm().Msg->setText(QStringLiteral("◎") + FittingToolObject(P.CurrentTool) +
                            QStringLiteral("に設定する建具を指示して下さい｡"));
}

// The count is the next free row, so the loop stops below it. Where openings overlap, the lowest
// row wins.
int PickFittingElement(const PlanProgram& P, int32_t X, int32_t Y) {
  const int floor = P.CurrentFloor;
  const int count = P.PlanElementCount(1, floor);
  for (int i = 1; i < count; ++i) {
    const int16_t kind = P.PlanElements(5, floor, i);
    if (kind == 0 || !IsFittingKind(kind)) continue;
    const int32_t x1 = P.PlanElements(1, floor, i), y1 = P.PlanElements(2, floor, i);
    const int32_t x2 = P.PlanElements(3, floor, i), y2 = P.PlanElements(4, floor, i);
    if (X < std::min(x1, x2) || X > std::max(x1, x2)) continue;
    if (x1 == x2 || y1 == y2) {
      if (Y >= std::min(y1, y2) && Y <= std::max(y1, y2)) return i;
      continue;
    }
    // Only slanted elements get here, so x2 - x1 is not 0. The absolute distances make the result
    // the same whichever end is stored first: from (100, 200) to (300, 400), X = 150 gives 250,
    // and Y from 241 to 259 hits.
    const double yl = y1 + std::abs(X - x1) * static_cast<double>(y2 - y1) / std::abs(x2 - x1);
    if (yl - kSlantTolerance < Y && Y < yl + kSlantTolerance) return i;
  }
  return 0;
}

void FittingCommand(PlanProgram& P) { FittingCommand(P, P.FormSakuz().Surface()); }

void FittingCommand(PlanProgram& P, platform::Surface& canvas) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    std::vector<QString> names;
    g.io([&] {
      names = common::ReadFittingNames(common::ProgramFile(P, common::kFittingShapeLibraryFile),
                                       common::FittingNameView::Full);
    });
    // Read before the element is looked for, so even a click that finds no opening completes a
    // size edit under way.
    const PaletteValues v = ReadPalette(P.FormTategu());
    const int32_t X = common::CLng(P.CursorX * 10.0);
    const int32_t Y = common::CLng(P.CursorY * 10.0);
    const int i = PickFittingElement(P, X, Y);
    if (i == 0) return;
    switch (P.CurrentTool) {
      case kExteriorFitting:
      case kSideLight:
        ExteriorSequence(P, canvas, i, v);
        break;
      case kInteriorFitting:
        InteriorSequence(P, canvas, i, v, names);
        break;
      case kEntranceDoor:
        // Without a chosen door pattern there is nothing to set (the number would make an
        // interior pattern of an entrance door): the click is one that found no fitting.
        if (v.entrance != 0) InteriorSequence(P, canvas, i, v, names);
        break;
      default:
        break;
    }
  });
}

void FittingElementRedraw(PlanProgram& P, platform::Surface& canvas) {
  // The colour follows field 7, so a redraw after storing shows the new state.
  DrawPicked(P, canvas, FittingStateColour(P.PlanElements(7, P.CurrentFloor, P.ClickStep)));
}

void FittingElementHighlight(PlanProgram& P, platform::Surface& canvas) {
  DrawPicked(P, canvas, kHighlightColour);
  P.ui.DoEvents();
}

void FittingElementErase(PlanProgram& P, platform::Surface& canvas) {
  DrawPicked(P, canvas, kEraseColour);
  P.ui.DoEvents();
}

}  // namespace plan

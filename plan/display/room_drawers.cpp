/*
 * Draws the rooms of a floor and the labels that go with them: room names, room numbers and
 * fitting numbers. A room row has three shapes, a rectangle, a triangle or a four-corner outline,
 * and fields 5 and 8 tell which. DrawRoom takes its row from ClickStep and tests for the outline
 * first, then the triangle, and treats the rest as rectangles. DrawRoomNames makes one pass over
 * the elements to number the fittings and a second over the rooms to write their names. The roof
 * redraw uses the outline and triangle drawers directly, with its own floor and fill.
 */
#include "plan/display/room_drawers.h"

#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int16_t kOutlineColour = 0;
constexpr int16_t kRoomBorderColour = 8;
constexpr int16_t kRoomBandColour = 7;
constexpr int16_t kFittingNumberColour = 9;
constexpr int16_t kRoomNameColour = 12;
constexpr int kLabelFontSize = 9;
// A room name is centred at this many canvas units a character.
constexpr double kNameCharacterWidth = 18;
// Half of the two characters RoomNumberText returns, reckoned at 9 units each, so that name and
// number together stay centred.
constexpr int kNumberShift = 9;
const QString kLabelFont = QStringLiteral("ＭＳ ゴシック");

// The ends of one room row as the drawers read them: fields 1-4 and 6-7 in whole units.
struct RoomRow {
  // code and f8 stay as stored, because they hold a room code and a room number in some rows and
  // coordinates in tenths in an outline row.
  int16_t x1, y1, x2, y2, code, p6, p7, f8;
};

RoomRow ReadRoom(const PlanProgram& P, int floor, int row) {
  // The values are matched to RoomRow by position, so their order must follow the struct's.
  return {Whole(P.PlanRooms(1, floor, row)), Whole(P.PlanRooms(2, floor, row)),
          Whole(P.PlanRooms(3, floor, row)), Whole(P.PlanRooms(4, floor, row)),
          P.PlanRooms(5, floor, row),        Whole(P.PlanRooms(6, floor, row)),
          Whole(P.PlanRooms(7, floor, row)), P.PlanRooms(8, floor, row)};
}

bool IsOutline(const RoomRow& r) { return IsFourCornerOutline(r.code); }
bool IsTriangle(const RoomRow& r) { return IsThreePointRoom(r.f8); }

// Outline corners carry 1000 units (10000 tenths) on top of the coordinate, sign ignored.
double Offset(int16_t whole) { return std::abs(static_cast<int>(whole)) - 1000; }
// For the two coordinates RoomRow keeps as stored: 12345 and -12345 both give 2345 / 10 = 234.5,
// rounded to the even 234.
double OffsetTenths(int16_t stored) {
  return common::CInt((std::abs(static_cast<int>(stored)) - 10000) / 10.0);
}

// Fields 5 and 6 are the third corner and fields 7 and 8 the fourth. Each PrimLineTo goes on from
// where the line before it ended, so the order of the calls makes the shape.
void DrawOutline(platform::Surface& canvas, const RoomRow& r) {
  const double y1 = Offset(r.y1);
  PrimLine(canvas, r.x1, y1, Offset(r.x2), Offset(r.y2), kOutlineColour);
  // PrimLineTo takes whole units; every corner here is whole already.
  PrimLineTo(canvas, static_cast<int16_t>(OffsetTenths(r.code)),
             static_cast<int16_t>(Offset(r.p6)), kOutlineColour);
  PrimLineTo(canvas, static_cast<int16_t>(Offset(r.p7)),
             static_cast<int16_t>(OffsetTenths(r.f8)), kOutlineColour);
  PrimLineTo(canvas, r.x1, static_cast<int16_t>(y1), kOutlineColour);
}

// The border is drawn and closed first because the flood fill uses its colour as the limit; a gap
// would let the fill run out into the plan.
void DrawTriangle(platform::Surface& canvas, const RoomRow& r, int32_t fill) {
  PrimLine(canvas, r.x1, r.y1, r.x2, r.y2, kRoomBorderColour);
  PrimLineTo(canvas, r.p6, r.p7, kRoomBorderColour);
  PrimLineTo(canvas, r.x1, r.y1, kRoomBorderColour);
  // The fill starts from the centroid, which lies inside the triangle. Corners at x 100, 200 and
  // 100 give 400 / 3, rounded to 133.
  const int16_t cx = common::CInt((r.x1 + r.x2 + r.p6) / 3.0);
  const int16_t cy = common::CInt((r.y1 + r.y2 + r.p7) / 3.0);
  // A centroid on the first corner's row or column of whole units is left unfilled.
  if (std::abs(r.y1 - cy) < 1 || std::abs(r.x1 - cx) < 1) return;
  canvas.SetFillStyle(platform::vbFSSolid);
  canvas.SetFillColor(fill);
  // The fill starts at the device pixel the seed truncates to.
  const double px =
      common::Int((cx - canvas.ScaleLeft()) * canvas.PixelWidth() / canvas.ScaleWidth());
  // With ScaleTop 0, a scale height of 500 and 750 pixels, a cy of 133 is pixel 199.5, taken as
  // 199; UserY then turns the pixel back into canvas units.
  const double py =
      common::Int((cy - canvas.ScaleTop()) * canvas.PixelHeight() / canvas.ScaleHeight());
  canvas.FloodFill(canvas.UserX(px), canvas.UserY(py), platform::QBColor(kRoomBorderColour));
  // The fill settings go back to fixed values, not to those the caller had.
  canvas.SetFillColor(0);
  canvas.SetFillStyle(platform::vbFSTransparent);
}

}  // namespace

void DrawRoomOutline(const PlanProgram& P, platform::Surface& canvas, int floor, int row) {
  DrawOutline(canvas, ReadRoom(P, floor, row));
}

void DrawThreePointRoom(const PlanProgram& P, platform::Surface& canvas, int floor, int row,
                        int32_t fill) {
  DrawTriangle(canvas, ReadRoom(P, floor, row), fill);
}

// Field 5 holds either a room code or an outline coordinate raised by 10000, so a room code must
// stay at 100 or below to be told apart.
bool IsFourCornerOutline(int16_t field5) { return std::abs(static_cast<int>(field5)) > 100; }
// A triangle's room number is stored with 10000 added: 10012 is a triangle with number 12.
bool IsThreePointRoom(int16_t field8) { return field8 >= 10000; }

int32_t RoomFillColour(int16_t code) {
  // Keeps the table lookup within its codes; anything outside them gets colour 0, which is black.
  if (code < 1 || code > common::kRoomCodes) return 0;
  const auto& e = common::RoomCodeFor(code);
  return platform::RGB(e.red, e.green, e.blue);
}

int16_t RoomBandHalfWidth(int16_t moduleMm, int16_t wallMm) {
  // Half the wall, scaled from millimetres to canvas units: a 120 mm wall on a 910 mm module gives
  // 60 * 96 / 910 = 6.33, so 6. moduleMm is a divisor and must not be 0.
  return common::CInt(wallMm / 2.0 * (96.0 / moduleMm));
}

// The tens become a letter and the last digit stays a digit, with a slash for a missing part: 12
// gives A2, 30 gives C/, 5 gives /5, and 0 gives an empty text.
QString RoomNumberText(int16_t number) {
  const int letter = number / 10, digit = number % 10;
  if (letter == 0 && digit == 0) return {};
  auto part = [](int v, char16_t base) {
    if (v == 0) return QChar(u'/');
    const int code = base + v;
    return (code > 0 && code < 256) ? QChar(static_cast<char16_t>(code)) : QChar(u'?');
  };
  return QString(part(letter, u'@')) + part(digit, u'0');
}

// This list also decides the numbering in DrawRoomNames: adding or removing a kind shifts the
// numbers of the fittings after it.
bool IsFittingKind(int16_t kindField) {
  switch (common::Mod(kindField, 100)) {
    case common::kSlidingDoor:
    case common::kSwingDoor:
    case common::kSingleSlidingDoor:
    case common::kFixedWindow:
    case common::kShutter:
    case common::kFoldingDoor:
      return true;
    default:
      return false;
  }
}

void DrawFittingNumber(platform::Surface& s, double mx, double my, int n, int16_t colour) {
  const QString label = QString::number(n);
  const double keptSize = s.FontSize();
  const int32_t keptColour = s.ForeColor();
  s.SetFontSize(kLabelFontSize);
  s.SetForeColor(platform::QBColor(colour));
  s.SetFontName(kLabelFont);
  // Centred at 9 units a digit: the label 12 at mx 200 starts at 191.
  s.SetCurrentX(mx - label.size() / 2.0 * 9);
  s.SetCurrentY(my - 5);
  s.Print(label);
  // Only size and colour are put back; the font name stays as set here.
  s.SetFontSize(keptSize);
  s.SetForeColor(keptColour);
}

void DrawElementFittingNumber(const PlanProgram& P, platform::Surface& s, int row, int n,
                              int16_t colour) {
  const int floor = P.CurrentFloor;
  const int16_t x1 = Whole(P.PlanElements(1, floor, row));
  const int16_t y1 = Whole(P.PlanElements(2, floor, row));
  const int16_t x2 = Whole(P.PlanElements(3, floor, row));
  const int16_t y2 = Whole(P.PlanElements(4, floor, row));
  // The middle may fall on a half unit: ends at 100 and 105 give 102.5.
  const double mx = x1 == x2 ? x1 : (x1 + x2) / 2.0;
  const double my = y1 == y2 ? y1 : (y1 + y2) / 2.0;
  DrawFittingNumber(s, mx, my, n, colour);
}

void DrawRoom(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int row = P.ClickStep;
  if (row == 0 || P.PlanRooms(5, P.CurrentFloor, row) == 0) return;
  const RoomRow r = ReadRoom(P, P.CurrentFloor, row);
  const int32_t fill = RoomFillColour(r.code);

  // The outline test must come first: an outline's field 8 is a coordinate such as 11250, which
  // would also pass as a triangle.
  if (IsOutline(r)) {
    DrawOutline(canvas, r);
    return;
  }
  if (IsTriangle(r)) {
    DrawTriangle(canvas, r, fill);
    return;
  }

  if (P.DrawingMode == kModeRooms) {
    canvas.BoxFilled(r.x1, r.y1, r.x2, r.y2, fill);
    canvas.Box(r.x1, r.y1, r.x2, r.y2, platform::QBColor(kRoomBorderColour));
    return;
  }
  const int h = RoomBandHalfWidth(P.ModuleMm, P.BuildingSettings(8));
  // The grey box reaches h beyond the room and the fill stops h short of it, leaving a band 2h
  // wide centred on the room's edge. With h = 6 a room from 0 to 96 is grey from -6 to 102 and
  // filled from 6 to 90. The fill must come second or the grey would cover it.
  canvas.BoxFilled(r.x1 - h, r.y1 - h, r.x2 + h, r.y2 + h, platform::QBColor(kRoomBandColour));
  canvas.BoxFilled(r.x1 + h, r.y1 + h, r.x2 - h, r.y2 - h, fill);
}

void DrawRoomNames(PlanProgram& P, platform::Surface& canvas) {
  const int floor = P.CurrentFloor;
  int n = 1;
  const int elements = P.PlanElementCount(1, floor);
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep) {
    const int row = P.ClickStep;
    // Rows that are not fittings use up no number, so the numbers run on without gaps.
    if (!IsFittingKind(P.PlanElements(5, floor, row))) continue;
    DrawElementFittingNumber(P, canvas, row, n, kFittingNumberColour);
    ++n;
  }
  P.ClickStep = 0;

  canvas.SetDrawMode(platform::vbCopyPen);
  const int rooms = P.PlanRoomCount(floor);
  // A count below 2 means there are no rooms; the function then ends with ClickStep 0 and without
  // the beep.
  if (rooms < 2) return;
  // ClickStep ends at the room count here; RoomRedrawOverRooms sets it back to 0.
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) {
    const RoomRow r = ReadRoom(P, floor, P.ClickStep);
    if (r.code < 1 || r.code > common::kRoomCodes) continue;
    const QString name = QString::fromUtf8(common::RoomCodeFor(r.code).name);
    // The modulo takes off the 10000 that marks a triangle, leaving the plain room number.
    const QString number = RoomNumberText(static_cast<int16_t>(common::Mod(r.f8, 10000)));
    double lx, ly;
    if (IsTriangle(r)) {
      lx = common::CInt((r.x1 + r.x2 + r.p6) / 3.0);
      ly = common::CInt((r.y1 + r.y2 + r.p7) / 3.0);
    } else {
      lx = common::CInt((r.x1 + r.x2) / 2.0);
      ly = common::CInt((r.y1 + r.y2) / 2.0);
    }
    // A name of three characters at lx 200 starts at 200 - 27 = 173, or at 164 when a room number
    // follows.
    int x = common::CInt(lx - name.size() / 2.0 * kNameCharacterWidth);
    if (!number.isEmpty()) x -= kNumberShift;
    const double keptSize = canvas.FontSize();
    const int32_t keptColour = canvas.ForeColor();
    canvas.SetFontSize(kLabelFontSize);
    canvas.SetForeColor(platform::QBColor(kRoomNameColour));
    canvas.SetFontName(kLabelFont);
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(ly - 4.5);
    canvas.Print(name + number);
    canvas.SetFontSize(keptSize);
    canvas.SetForeColor(keptColour);
  }
  P.ui.Beep();
}

}  // namespace plan

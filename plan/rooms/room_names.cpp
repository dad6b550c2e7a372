// Room names written into the plan as text characters about the room's centre, and room
// numbers given to the rooms under a click.
#include <QComboBox>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/text/jis.h"
#include "common/vb/vb_numeric.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/room_command.h"
#include "plan/shell/program.h"
#include "platform/text_codec.h"

namespace plan {

namespace {

// A name character's y is given at its centre line; the stored y is its lower edge.
constexpr int kCharacterBaseline = 74;
// Rooms below this area value (|width x depth| / 200) are too small for a wide name.
constexpr double kSmallestNamedArea = 23.1;

// Stores one name character at (x, y) with its position in the word.
void WriteNameChar(PlanProgram& P, RoomWork& w, QChar c, int x, int y, int position = 0) {
  SetRoomLine(w, x, y + kCharacterBaseline, position, NameCharacterCode(c), 9);
  StoreRoomLinePlain(P, w);
}

struct NamePlace {
  int cx, cy;  // the room's centre
  int a, b;    // half width and half depth
  double area;
};

// The names of 和室, 洋室 and 台所: both characters at one place, the second one position on.
void WriteWideRoomName(PlanProgram& P, RoomWork& w, const QString& name, const NamePlace& c) {
  if (c.area < kSmallestNamedArea) return;
  WriteNameChar(P, w, name[0], c.cx - 150, c.cy);
  WriteNameChar(P, w, name[1], c.cx - 150, c.cy, 1);
}

// Two characters across a room at least as wide as deep, else down its centre line.
void WriteTwoCharName(PlanProgram& P, RoomWork& w, const QString& name, const NamePlace& c) {
  if (c.a >= c.b) {
    WriteNameChar(P, w, name[0], c.cx - 150, c.cy);
    WriteNameChar(P, w, name[1], c.cx + 2, c.cy);
  } else {
    WriteNameChar(P, w, name[0], c.cx - 75, c.cy - 76);
    WriteNameChar(P, w, name[1], c.cx - 75, c.cy + 76);
  }
}

// The four characters of the veranda, 160 apart, across or down.
void WriteVerandaName(PlanProgram& P, RoomWork& w, const NamePlace& c) {
  const QString name = QStringLiteral("ベランダ");
  for (int i = 0; i < 4; ++i) {
    const int step = 160 * i;
    if (c.a < c.b) {
      WriteNameChar(P, w, name[i], c.cx - 75, c.cy - 250 + step);
    } else {
      WriteNameChar(P, w, name[i], c.cx - 300 + step, c.cy);
    }
  }
}

}  // namespace

int16_t NameCharacterCode(QChar c) { return common::ShiftJisCode(c); }

void WriteRoomName(PlanProgram& P, RoomWork& w) {
  NamePlace c;
  c.cx = common::CInt((w.X1 + w.X2) / 2.0);
  c.cy = common::CInt((w.Y1 + w.Y2) / 2.0);
  c.a = common::ToInt16(c.cx - w.X1);
  c.b = common::ToInt16(c.cy - w.Y1);
  c.area = static_cast<double>(std::abs(w.X2 - w.X1)) * std::abs(w.Y2 - w.Y1) / 200;
  if (w.NameOption == 2) return;
  const QString& name = w.RoomNameTable.at(w.RoomCode);
  switch (w.RoomCode) {
    case 2:
    case 3:
    case 4: WriteWideRoomName(P, w, name, c); break;
    case 1:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 17: WriteTwoCharName(P, w, name, c); break;
    case kVerandaCode: WriteVerandaName(P, w, c); break;
    default: break;  // ポーチ, 廊下, 出窓, 事務所, その他: no characters
  }
}

int16_t RoomNumberOfIndex(int index) {
  if (index <= 0) return 0;
  const int letter = (index - 1) / 9 + 1;
  const int digit = index - 9 * (letter - 1);
  return static_cast<int16_t>(10 * letter + digit);
}

bool InsideTriangleRoom(const PlanProgram& P, int row, int16_t qx, int16_t qy) {
  const int floor = P.CurrentFloor;
  const int64_t f1 = P.PlanRooms(1, floor, row), f2 = P.PlanRooms(2, floor, row);
  const int64_t f3 = P.PlanRooms(3, floor, row), f4 = P.PlanRooms(4, floor, row);
  const int64_t f6 = P.PlanRooms(6, floor, row), f7 = P.PlanRooms(7, floor, row);
  if (qx == f6 && qy == f7) return false;
  // The base P1-P2, and the ray from the apex P3 through the click.
  const int64_t a1 = f4 - f2, b1 = f1 - f3, c1 = f1 * (f4 - f2) - f2 * (f3 - f1);
  const int64_t a2 = f7 - qy, b2 = qx - f6, c2 = qx * (f7 - qy) - qy * (f6 - qx);
  const int64_t det = a1 * b2 - b1 * a2;
  if (det == 0) return false;
  const double rx = static_cast<double>(c1 * b2 - b1 * c2) / static_cast<double>(det);
  const double ry = static_cast<double>(a1 * c2 - c1 * a2) / static_cast<double>(det);
  // Where the ray meets the base must lie on it; tested first, so that a meeting point far
  // off (a ray almost along the base) is never rounded into a coordinate.
  if (rx < std::min(f1, f3) || rx > std::max(f1, f3)) return false;
  if (ry < std::min(f2, f4) || ry > std::max(f2, f4)) return false;
  // The click must lie between the apex and that point.
  const int64_t rxr = common::CInt(rx), ryr = common::CInt(ry);
  if (qx < std::min(rxr, f6) || qx > std::max(rxr, f6)) return false;
  if (qy < std::min(ryr, f7) || qy > std::max(ryr, f7)) return false;
  return true;
}

void SetRoomNumber(PlanProgram& P, RoomWork& w) {
  FormHeya* palette = P.FormHeya.get();
  const int16_t number = palette ? RoomNumberOfIndex(palette->Combo3->currentIndex()) : 0;
  const int floor = P.CurrentFloor;
  const int rooms = P.PlanRoomCount(floor);
  for (int i = 1; i < rooms; ++i) {
    const int16_t code = P.PlanRooms(5, floor, i);
    if (code == 0 || std::abs(code) > 100) continue;
    const int16_t f8 = P.PlanRooms(8, floor, i);
    const bool hit = f8 >= kThreePointMark
                         ? InsideTriangleRoom(P, i, w.X1, w.Y1)
                         : P.PlanRooms(1, floor, i) <= w.X1 && w.X1 <= P.PlanRooms(3, floor, i) &&
                               P.PlanRooms(2, floor, i) <= w.Y1 && w.Y1 <= P.PlanRooms(4, floor, i);
    if (!hit) continue;
    P.ui.Beep();
    P.PlanRooms(8, floor, i) = common::ToInt16(f8 / kThreePointMark * kThreePointMark + number);
  }
}

}  // namespace plan

#pragma once
// The room-kind names by room code that the room-area schedule and the take-off's room
// finishes label their lines with. They are worded apart from the room allocation's own names
// (RoomCodeFor): 洗面所 for 洗面, 床の間 for 床間, 階段室 for 階段, 板の間 for 板間, and
// code 21 is その他 here.
#include <QString>
#include <array>

namespace common {

constexpr int kRoomKindNames = 30;
// Codes 1-21 have a name; 22-30 the empty text.
constexpr std::array<const char*, kRoomKindNames + 1> kRoomKindNameTable = {
    "",       "押入", "和室", "洋室", "台所", "玄関", "ポーチ", "広縁",   "洗面所", "浴室", "ＷＣ",
    "床の間", "階段室", "廊下", "仏間", "吹抜", "板の間", "店舗", "ベランダ", "出窓", "事務所",
    "その他", "",     "",     "",     "",     "",       "",     "",       "",     ""};

// The name of room code `code`; the empty text outside 1-30.
inline QString RoomKindName(int code) {
  if (code < 1 || code > kRoomKindNames) return QString();
  return QString::fromUtf8(kRoomKindNameTable[static_cast<size_t>(code)]);
}

}  // namespace common

/*
 * Turns a line-based text description of a house into program tables and lists held by the reader.
 * ReadDescription reduces each line to words and hands them to Take, which branches on the first
 * word: plan items are written into the program's tables, roof faces are replayed as clicks
 * through plan::RoofCommand, and sheet items, footings, sills and installation clicks are queued
 * in the Reader. Floor, origin, roof settings, sheet and face are set by one line and used by
 * later ones, so line order matters. A non-empty error ends the reading.
 */
#include "tools/sample_project/project_description.h"

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/plan_startup.h"
#include "platform/text_codec.h"

namespace sample_project {

// Tables hold tenths of a canvas unit, so "12.5" becomes 125; an int16_t therefore reaches only
// about 3276 canvas units either way.
int16_t Stored(const QString& canvasUnits) { return common::CInt(common::Val(canvasUnits) * 10); }
int16_t Whole(const QString& text) { return common::CInt(common::Val(text)); }

// The origin is added before scaling, so the sum is converted to an integer once: with originX
// 100, "12.5" gives 1125.
int16_t Reader::StoredX(const QString& canvasUnits) const {
  return common::CInt((common::Val(canvasUnits) + originX) * 10);
}
int16_t Reader::StoredY(const QString& canvasUnits) const {
  return common::CInt((common::Val(canvasUnits) + originY) * 10);
}

int16_t CharacterCode(QChar ch) {
  const std::string b = platform::ToCp932(QString(ch));
  // Bytes go through uint8_t because a plain char may be signed and would spoil the high bits when
  // widened.
  const int code = b.size() == 2 ? (static_cast<uint8_t>(b[0]) << 8) | static_cast<uint8_t>(b[1])
                                 : static_cast<uint8_t>(b[0]);
  // Double-byte codes come out negative: あ is 0x82A0, 33440, and is kept as -32096. Compare such
  // values as 16-bit patterns, not as magnitudes.
  return static_cast<int16_t>(static_cast<uint16_t>(code));
}

void Reader::Item(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  if (sheet < 0) {
    error = QStringLiteral("line %1: a 2D item outside a sheet").arg(line);
    return;
  }
  // Set only when an item arrives, so a sheet that is named but left empty stays unused. The face
  // number counts from 1, hence the shift below.
  sheets[sheet].used = true;
  sheets[sheet].faces[face - 1].push_back({x1, y1, x2, y2, kind});
}

// The 2D items of the sheet being described; false when the word is not one of them.
bool Reader::TakeSheetItem(const QStringList& w) {
  const QString& what = w[0];
  if (what == "item" && Need(w, 6)) {
    Item(Stored(w[2]), Stored(w[3]), Stored(w[4]), Stored(w[5]), Whole(w[1]));
  } else if (what == "circle" && Need(w, 4)) {
    Item(Stored(w[1]), Stored(w[2]), Stored(w[3]), 0, kFullCircleKind);
  } else if (what == "arc" && Need(w, 6)) {
    // The last two values are scaled by 1000 and the second is folded into the kind: 1.5 and 2
    // give 1500 and kind 3005.
    Item(Stored(w[1]), Stored(w[2]), Stored(w[3]), common::CInt(common::Val(w[4]) * 1000),
         common::CInt(1005 + common::Val(w[5]) * 1000));
  } else if (what == "text" && Need(w, 4)) {
    int16_t n = 0;
    // Each character becomes its own item at the same point, told apart by its index: "AB" yields
    // indexes 0 and 1 with codes 65 and 66.
    for (const QChar ch : w[3]) Item(Stored(w[1]), Stored(w[2]), n++, CharacterCode(ch), 11);
  } else if (what == "figure" && Need(w, 5)) {
    const int value = Whole(w[4]);
    // The last digit of the value shares a field with the third word: 2 and 123 are stored as 23
    // and 12.
    Item(Stored(w[1]), Stored(w[2]), static_cast<int16_t>(Whole(w[3]) * 10 + value % 10),
         static_cast<int16_t>(value / 10), 12);
  } else {
    return false;
  }
  return true;
}

void Reader::Element(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t p6,
                     int16_t p7, int16_t p8) {
  // The count doubles as the index of the next free slot, so it is raised only after all nine
  // fields are written.
  const int i = P.PlanElementCount(1, floor);
  const int16_t fields[9] = {x1, y1, x2, y2, kind, p6, p7, p8, 0};
  for (int f = 1; f <= 9; ++f) P.PlanElements(f, floor, i) = fields[f - 1];
  P.PlanElementCount(1, floor) = static_cast<int16_t>(i + 1);
}

void Reader::Line(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int i = P.PlanLineCount(1, floor);
  const int16_t fields[5] = {x1, y1, x2, y2, kind};
  for (int f = 1; f <= 5; ++f) P.PlanLines(f, floor, i) = fields[f - 1];
  P.PlanLineCount(1, floor) = static_cast<int16_t>(i + 1);
}

// A roof face entered as the roof plan takes it: the outline clicked point by point and
// closed on its first point, then, for a sloped face, the click on its eaves line (the last
// pair); a flat roof (陸屋根) is taken from its outline alone.
void Reader::Face(const QStringList& w, bool flat) {
  P.CurrentFloor = static_cast<int16_t>(floor);
  P.CurrentTool = flat ? plan::kFlatRoofTool : plan::kRoofEavesReference;
  P.ToolPhase = common::kPolygon;
  P.ClickStep = 0;
  // The leading word, and for a sloped face the eaves pair, are not corners: 11 words make 4
  // corners when sloped and 5 when flat.
  const int corners = (static_cast<int>(w.size()) - (flat ? 1 : 3)) / 2;
  for (int i = 0; i < corners; ++i) {
    ++P.ClickStep;
    P.ClickX(P.ClickStep) = static_cast<float>(common::Val(w[1 + 2 * i]) + originX);
    P.ClickY(P.ClickStep) = static_cast<float>(common::Val(w[2 + 2 * i]) + originY);
  }
  // The cursor must rest on the last outline point when the command runs, as it would after a real
  // click.
  P.CursorX = P.ClickX(P.ClickStep);
  P.CursorY = P.ClickY(P.ClickStep);
  if (!flat) {
    plan::RoofCommand(P, canvas, roof);
    P.CursorX = static_cast<float>(common::Val(w[w.size() - 2]) + originX);
    P.CursorY = static_cast<float>(common::Val(w[w.size() - 1]) + originY);
  }
  // Counted after the outline command but before the final one, so an unchanged count shows that
  // the final command added no face.
  const int16_t faces = P.RoofCounts(1, 1, 3);
  plan::RoofCommand(P, canvas, roof);
  if (P.RoofCounts(1, 1, 3) == faces) error = QStringLiteral("line %1: the face was not taken").arg(line);
}

// n includes the leading word, so the message reports n - 1. Callers test the word first, because
// a failed check records an error; extra words are accepted.
bool Reader::Need(const QStringList& w, int n) {
  if (w.size() >= n) return true;
  error = QStringLiteral("line %1: %2 needs %3 values").arg(line).arg(w[0]).arg(n - 1);
  return false;
}

bool Reader::Take(const QStringList& w) {
  const QString& what = w[0];
  if (what == "sheet" && Need(w, 2)) {
    // Once a sheet is open, words that TakeSheetItem knows go to it, so a plan "text" line has to
    // come before the first "sheet" line.
    sheet = w[1] == "elevation"     ? kElevationSheet
            : w[1] == "development" ? kDevelopmentSheet
            : w[1] == "detail"      ? kDetailSheet
                                    : -1;
    face = 1;
    if (sheet < 0) error = QStringLiteral("line %1: no sheet %2").arg(line).arg(w[1]);
  } else if (what == "face" && Need(w, 2)) {
    face = Whole(w[1]);
    // Face numbers are checked here because Item uses them as an index without a further test.
    const int faces = sheet == kDetailSheet ? 5 : 4;
    if (face < 1 || face > faces) error = QStringLiteral("line %1: no face %2").arg(line).arg(face);
  } else if (sheet >= 0 && TakeSheetItem(w)) {
  } else if (what == "project" && Need(w, 2)) {
    P.ProjectName = w[1].left(6);
  } else if (what == "module" && Need(w, 2)) {
    P.ModuleMm = Whole(w[1]);
    // The module is kept in two places that must agree. Slot 10 lies outside the slots written by
    // "building" (1 to 8) and "floors" (9), so these lines can come in any order.
    P.BuildingSettings(10) = P.ModuleMm;
  } else if (what == "building" && Need(w, 9)) {
    for (int k = 1; k <= 8; ++k) P.BuildingSettings(k) = Whole(w[k]);
  } else if (what == "floors" && Need(w, 2)) {
    P.BuildingSettings(9) = Whole(w[1]);
  } else if (what == "area" && Need(w, 3)) {
    P.FloorArea(Whole(w[1])) = static_cast<float>(common::Val(w[2]));
  } else if (what == "zoom" && Need(w, 2)) {
    P.PerspectiveZoom = static_cast<float>(common::Val(w[1]));
  } else if (what == "origin" && Need(w, 3)) {
    originX = static_cast<float>(common::Val(w[1]));
    originY = static_cast<float>(common::Val(w[2]));
  } else if (what == "floor" && Need(w, 2)) {
    floor = Whole(w[1]);
    if (floor < 1 || floor > common::kFloors) error = QStringLiteral("line %1: no floor %2").arg(line).arg(floor);
  } else if (what == "wall" && Need(w, 5)) {
    Element(common::kWall, StoredX(w[1]), StoredY(w[2]), StoredX(w[3]), StoredY(w[4]), 0, 0, 0);
  } else if (what == "column" && Need(w, 3)) {
    // A column keeps its point in the first two fields; the other two stay 0 as the
    // plan input leaves them (they turn oriented columns).
    Element(common::kColumn, StoredX(w[1]), StoredY(w[2]), 0, 0,
            w.size() > 3 ? Whole(w[3]) : int16_t{105}, 0, 0);
  } else if ((what == "sliding" || what == "door" || what == "single" || what == "window") && Need(w, 8)) {
    const int16_t kind = what == "sliding" ? common::kSlidingDoor
                         : what == "door"  ? common::kSwingDoor
                         : what == "single" ? common::kSingleSlidingDoor
                                            : common::kFixedWindow;
    Element(kind, StoredX(w[1]), StoredY(w[2]), StoredX(w[3]), StoredY(w[4]), Whole(w[5]),
            Whole(w[6]), Whole(w[7]));
  } else if (what == "room" && Need(w, 6)) {
    const int i = P.PlanRoomCount(floor);
    // The kind is written first on the line but stored fifth, after the two corners.
    const int16_t fields[5] = {StoredX(w[2]), StoredY(w[3]), StoredX(w[4]), StoredY(w[5]), Whole(w[1])};
    for (int f = 1; f <= 5; ++f) P.PlanRooms(f, floor, i) = fields[f - 1];
    // A third corner makes a three-point room, marked as the room tool marks it.
    if (w.size() >= 8) {
      P.PlanRooms(6, floor, i) = StoredX(w[6]);
      P.PlanRooms(7, floor, i) = StoredY(w[7]);
      P.PlanRooms(8, floor, i) = 10000;
    }
    P.PlanRoomCount(floor) = static_cast<int16_t>(i + 1);
  } else if (what == "text" && Need(w, 4)) {
    // Plan text advances instead of numbering its characters: each one starts 240 stored units, or
    // 24 canvas units, after the last.
    int16_t x = StoredX(w[1]);
    for (const QChar ch : w[3]) {
      Line(9, x, StoredY(w[2]), 0, CharacterCode(ch));
      x = static_cast<int16_t>(x + 240);
    }
  } else if (what == "dimension" && Need(w, 6)) {
    const int16_t x1 = StoredX(w[1]), y1 = StoredY(w[2]), x2 = StoredX(w[3]), y2 = StoredY(w[4]);
    const int value = Whole(w[5]);
    Line(4, x1, y1, x2, y2);
    // The figure sits at the midpoint, 200 stored units less in y, with its last digit split off:
    // 3645 is stored as 5 and 364.
    Line(10, static_cast<int16_t>((x1 + x2) / 2), static_cast<int16_t>((y1 + y2) / 2 - 200),
         static_cast<int16_t>(value % 10), static_cast<int16_t>(value / 10));
  } else if (what == "roof" && Need(w, 5)) {
    // One height serves both girder and ridge. The settings are passed along with each face, so
    // this line must precede the faces it applies to.
    roof.GirderText = w[1];
    roof.RidgeText = w[1];
    roof.OverhangText = w[2];
    roof.PitchText = w[3];
    roof.TileDirection = Whole(w[4]);
  } else if ((what == "footing" || what == "sill") && Need(w, 6)) {
    (what == "footing" ? footings : sills)
        .push_back({StoredX(w[2]), StoredY(w[3]), StoredX(w[4]), StoredY(w[5]), Whole(w[1])});
  } else if ((what == "electrical" || what == "plumbing") && Need(w, 4)) {
    InstallationClick c{floor, Whole(w[1]), {}, {}};
    for (qsizetype k = 2; k < w.size(); ++k) {
      bool number = false;
      const float v = w[k].toFloat(&number);
      // The count held so far tells x from y: an even count means the next number is an x. Clicks
      // stay in canvas units, not tenths.
      if (number && c.typed.isEmpty()) c.xy.push_back(v + (c.xy.size() % 2 == 0 ? originX : originY));
      else c.typed = w[k];
    }
    // Six numbers are three clicks; an odd count would leave an x without its y.
    if (c.xy.size() % 2 != 0 || c.xy.size() > 6) {
      error = QStringLiteral("line %1: clicks come in pairs, at most three").arg(line);
    } else {
      (what == "electrical" ? electrical : plumbing).push_back(c);
    }
  } else if (what == "roofface" && Need(w, 9) && w.size() % 2 == 1) {
    Face(w, false);
  } else if (what == "flatface" && Need(w, 9) && w.size() % 2 == 1) {
    Face(w, true);
  } else if ((what == "roofface" || what == "flatface") && error.isEmpty()) {
    // Reached with enough words but an even count, which leaves a coordinate unpaired. The error
    // test keeps the message from Need when there were too few words.
    error = QStringLiteral("line %1: a face needs pairs of coordinates").arg(line);
  } else if (error.isEmpty()) {
    // A known word that failed Need also falls through to here, so the guard stops its message
    // being replaced by "unknown item".
    error = QStringLiteral("line %1: unknown item \"%2\"").arg(line).arg(what);
  }
  // Nothing here clears error, so after one failure every later call on the same Reader returns
  // false too.
  return error.isEmpty();
}

void PrepareProgram(plan::PlanProgram& P, const QString& folder) {
  plan::SetStartupValues(P, folder);
  // Set after the start-up values so that this folder is the one that remains.
  P.Folders(1) = folder;
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
}

bool ReadDescription(Reader& reader, QTextStream& in) {
  while (!in.atEnd()) {
    // Counted before blank and comment lines are skipped, so error messages match the line numbers
    // of the text.
    ++reader.line;
    QString text = in.readLine();
    // A hash cuts the line wherever it stands, and words split at spaces, so a drawn text can
    // contain neither.
    const qsizetype hash = text.indexOf('#');
    if (hash >= 0) text.truncate(hash);
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    // Take reads the first word unconditionally, so an empty list must not reach it.
    if (words.isEmpty()) continue;
    // Lines taken before the failing one stay in the tables; nothing is rolled back.
    if (!reader.Take(words)) return false;
  }
  return true;
}

}  // namespace sample_project

// The column plan's command routine: the default species and size of new columns, worked out
// on every call, then the tool of CurrentTool on the columns of CurrentFloor.
#include <QFileInfo>
#include <cmath>
#include <cstdlib>

#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "common/text/cp932_codes.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/project_sheet.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/text_dialogs.h"
#include "platform/file_system.h"
#include "platform/record_file.h"

namespace frame {

namespace {

constexpr int kSheetSpeciesRecord = 8;     // second list entry: the columns' species entry
constexpr int kSheetSizeRecord = 10;       // first list entry: the columns' size entry
constexpr int kTimberGrades = 14;         // ZAI01.K entries a species takes
constexpr int kColumnTextAdvance = 150;         // tenths between two characters
constexpr int kWideTextAdvance = 300;
constexpr int kDeletePick = 20;           // tenths either side of a column's point
constexpr int kTextCell = 160;            // a character's cell, tenths

// (v - 1) \ 14 + 1, the division truncating toward zero.
int EntryToNumber(int v) { return (v - 1) / kTimberGrades + 1; }

struct Defaults {
  int16_t species = 1;
  int16_t size = 1;
};

Defaults SetUp(FrameProgram& P) {
  int species = static_cast<int>(std::lround(P.Folders(12).trimmed().toDouble()));
  int size = 0;
  bool settled = false;
  const QString sheet = P.Folders(1) + P.ProjectName + QStringLiteral(".S1");
  {
    platform::RecordFile f;
    if (QFileInfo::exists(sheet) && f.OpenExisting(sheet)) {
      if (f.Records() >= kSpecSheetLeastRecords) {
        species = EntryToNumber(
            SheetListValue(f.Read(kSheetSpeciesRecord), 1));
        size = EntryToNumber(SheetListValue(f.Read(kSheetSizeRecord), 0));
        settled = species >= 1 && species <= 10;
        f.Close();
      } else {
        const bool empty = f.Length() == 0;
        f.Close();
        if (empty) {
          platform::DeleteFile(sheet);  // what an open left behind: nothing to lose
        } else {
          // A sheet cut short is kept aside and told; the defaults stand in for its values.
          common::Guard g = P.MakeGuard();
          g.run([&] { g.damaged(sheet); });
        }
      }
    }
  }
  if (!settled) {
    // A missing file, or a missing folder, reads as empty.
    const QString settings = common::ProgramFile(P, common::kMemberSettingFile);
    platform::RecordFile f;
    if (QFileInfo::exists(settings) && f.OpenExisting(settings) && f.Records() >= 1) {
      species = EntryToNumber(common::RecordInt(f.Read(1), common::kMemberEntryBytes / 2));
      if (species < 1 || species > 10) species = 0;
    }
  }
  Defaults d;
  d.species = static_cast<int16_t>(species >= 1 && species <= 10 ? species : 1);
  d.size = static_cast<int16_t>(size >= 1 && size <= 5 ? size : 1);
  P.Folders(12) = QStringLiteral(" ") + QString::number(d.species);
  return d;
}

struct Point {
  int16_t x, y;
};

Point ClickedPoint(const FrameProgram& P) {
  return {common::CInt(P.CursorX * 10.0), common::CInt(P.CursorY * 10.0)};
}

int16_t& Field(FrameProgram& P, int floor, int field, int row) {
  return P.ColumnElements(floor, field, row);
}
int Count(FrameProgram& P, int floor) { return P.ColumnCount(1, 1, floor); }
int PartnerFloor(const FrameProgram& P) { return P.CurrentFloor == 2 ? 1 : 2; }

bool At(FrameProgram& P, int floor, int row, Point p) {
  return Field(P, floor, 1, row) == p.x && Field(P, floor, 2, row) == p.y;
}

// The partner of a through column: the first column of the partner floor at the point. Text
// and deleted rows are never partners, nor a half column without a mark.
int FindPartner(FrameProgram& P, Point p) {
  const int f = PartnerFloor(P);
  for (int q = 1; q < Count(P, f); ++q) {
    const int16_t code = Field(P, f, 3, q);
    if (!At(P, f, q, p) || code == kColumnText || code == kColumnDeleted) continue;
    if (code == kColumnHorizontalHalf || code == kColumnVerticalHalf) continue;
    return q;
  }
  return 0;
}

void Redraw(FrameProgram& P) {
  P.ForkSakuz().DspInit();
  ColumnRedraw(P);
}

void DrawRow(FrameProgram& P, int row, void (*draw)(FrameProgram&)) {
  const int16_t kept = P.ClickStep;
  P.ClickStep = static_cast<int16_t>(row);
  draw(P);
  P.ClickStep = kept;
}

void StoreRow(FrameProgram& P, Point p, int16_t code, int16_t species, int16_t field5) {
  const int f = P.CurrentFloor;
  const int i = Count(P, f);
  Field(P, f, 1, i) = p.x;
  Field(P, f, 2, i) = p.y;
  Field(P, f, 3, i) = code;
  Field(P, f, 5, i) = field5;
  Field(P, f, 4, i) = species;
  ++P.ColumnCount(1, 1, f);
  DrawRow(P, i, DrawColumnElement);
}

// The pending column of the place tools.
struct Pending {
  int16_t code, species, size;
};

// Makes row r (or, when r is 0, a new row whose fields count as 0) a through column linked to
// its partner on the partner floor; false when there is no partner (one beep, nothing stored).
bool LinkThrough(FrameProgram& P, int r, Point p, Pending& c) {
  const int f = P.CurrentFloor;
  int16_t zero[6] = {};
  auto field = [&](int k) -> int16_t& { return r ? Field(P, f, k, r) : zero[k]; };
  if (field(3) == kColumnHorizontalHalf || field(3) == kColumnVerticalHalf) return true;
  const int q = FindPartner(P, p);
  if (q == 0) {
    P.ui.Beep();
    return false;
  }
  const int pf = PartnerFloor(P);
  auto partner = [&](int k) -> int16_t& { return Field(P, pf, k, q); };
  partner(3) = static_cast<int16_t>(partner(3) % 100 + kColumnThroughMark);
  // A deleted row at the point comes back as a new through column, never as a bare mark.
  const int16_t kind = static_cast<int16_t>(field(3) % 100);
  c.code = static_cast<int16_t>(c.code + (kind == 0 && r ? 2 : kind));
  field(3) = c.code;
  if (field(3) > 108) {
    partner(3) = field(3);
  } else if (partner(3) > 108) {
    field(3) = partner(3);
    c.code = partner(3);
  }
  if (field(5) > 1) {
    partner(5) = field(5);
  } else if (partner(5) > 1) {
    field(5) = partner(5);
    c.size = partner(5);
  }
  if (field(4) == 0) field(4) = c.species;
  if (partner(4) != c.species && partner(4) != field(4)) {
    field(4) = partner(4);
    c.species = partner(4);
  } else if (field(4) != c.species && field(4) != partner(4)) {
    partner(4) = field(4);
    c.species = field(4);
  }
  return true;
}

int16_t PendingCode(int tool) {
  static const int16_t codes[] = {1, 2, 3, 4, 5, 6, 10, 7, 8, 100, 9, 200, 11};
  return codes[tool];
}

void Place(FrameProgram& P, Point p, int16_t species) {
  const int f = P.CurrentFloor;
  Pending c{PendingCode(P.CurrentTool), species, 1};
  if (Count(P, f) <= kColumnRowLimit) {
    int r = 0;
    for (int i = 1; i < Count(P, f) && !r; ++i)
      if (At(P, f, i, p) && Field(P, f, 3, i) != kColumnText) r = i;
    if (r) {
      int16_t& code = Field(P, f, 3, r);
      if (c.code < kColumnThroughMark) {
        code = static_cast<int16_t>(code / 100 * 100 + c.code);
      } else if (c.code == kColumnFourMetreMark) {
        // A deleted row comes back as a new 4 m column, never as a mark without a kind.
        const int16_t kind = static_cast<int16_t>(code % 100);
        code = static_cast<int16_t>(kColumnFourMetreMark + (kind == 0 ? 2 : kind));
      } else if (!LinkThrough(P, r, p, c)) {
        return;
      }
    } else {
      if (c.code >= kColumnThroughMark) c.code = static_cast<int16_t>(c.code + 2);
      if (c.code == kColumnThroughMark + 2) {
        // The new row's own fields count as 0 for the link.
        if (!LinkThrough(P, 0, p, c)) return;
      }
      StoreRow(P, p, c.code, c.species, c.size);
    }
  }
  Redraw(P);
  P.ui.Beep();
}

void PlaceText(FrameProgram& P, Point p) {
  P.DialogValue = QString();
  AskText(P);
  const QString text = P.DialogValue;
  if (text.isEmpty()) return;
  int x = p.x;
  for (int code : common::Cp932CharacterCodes(text)) {
    if (code == common::kHalfWidthBlank || code == common::kFullWidthBlank) continue;
    const auto k = static_cast<int16_t>(static_cast<uint16_t>(code));
    if (Count(P, P.CurrentFloor) < kColumnRowLimit + 1)
      StoreRow(P, {common::ToInt16(x), p.y}, kColumnText, 0, k);
    x += k >= 256 ? kWideTextAdvance : kColumnTextAdvance;
  }
}

// Takes the through mark off the partner of a deleted through column at p.
void RemovePartnerMark(FrameProgram& P, Point p) {
  const int q = FindPartner(P, p);
  if (q) {
    int16_t& code = Field(P, PartnerFloor(P), 3, q);
    code = static_cast<int16_t>(code % 100);
  }
}

void DeleteOne(FrameProgram& P, Point p) {
  const int f = P.CurrentFloor;
  for (int i = 1; i < Count(P, f); ++i) {
    int16_t& code = Field(P, f, 3, i);
    const int x = Field(P, f, 1, i), y = Field(P, f, 2, i);
    if (code == kColumnDeleted) continue;
    if (code == kColumnText) {
      if (x <= p.x && p.x <= x + kTextCell && y - kTextCell <= p.y && p.y <= y) {
        code = kColumnDeleted;
        P.ui.Beep();
      }
    } else if (std::abs(x - p.x) <= kDeletePick && std::abs(y - p.y) <= kDeletePick) {
      P.ui.Beep();
      if (code / 100 == 1) RemovePartnerMark(P, {Field(P, f, 1, i), Field(P, f, 2, i)});
      code = kColumnDeleted;
      P.ui.Beep();
    }
  }
  Redraw(P);
}

void DeleteInRectangle(FrameProgram& P) {
  const int f = P.CurrentFloor;
  int x1 = common::CInt(P.ClickX(1) * 10.0), y1 = common::CInt(P.ClickY(1) * 10.0);
  const Point p2 = ClickedPoint(P);
  int x2 = p2.x, y2 = p2.y;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int i = 1; i < Count(P, f); ++i) {
    int16_t& code = Field(P, f, 3, i);
    const int x = Field(P, f, 1, i), y = Field(P, f, 2, i);
    if (code == kColumnDeleted) continue;
    if (code == kColumnText) {
      if (x1 <= x - kTextCell && x <= x2 && y - kTextCell <= y2 && y >= y1) {
        code = kColumnDeleted;
        P.ui.Beep();
      }
    } else if (x1 <= x && x <= x2 && y1 <= y && y <= y2) {
      P.ui.Beep();
      code = kColumnDeleted;
      P.ui.Beep();
    }
  }
  Redraw(P);
}

void SetAttribute(FrameProgram& P, Point p) {
  const int f = P.CurrentFloor;
  P.ui.Beep();
  int r = 0;
  for (int i = 1; i < Count(P, f) && !r; ++i)
    if (At(P, f, i, p) && Field(P, f, 3, i) != kColumnText) r = i;
  if (!r || Field(P, f, 3, r) % 100 >= kColumnFirstSpecial) return;
  const int tool = P.CurrentTool;
  if (tool == 36) {
    Field(P, f, 5, r) = 1;
    Field(P, f, 4, r) = 0;
  } else if (tool >= 31) {
    Field(P, f, 5, r) = static_cast<int16_t>(tool - 30);
  } else {
    Field(P, f, 4, r) = static_cast<int16_t>(tool - 20);
  }
  DrawRow(P, r, DrawColumnSpeciesMark);
}

}  // namespace

void ColumnCommand(FrameProgram& P) {
  const Defaults d = SetUp(P);
  const int tool = P.CurrentTool;
  const Point p = ClickedPoint(P);
  if (tool == kToolFirstLayout) {
    ColumnAutoLayout(P, d.species, d.size);
  } else if (tool >= 0 && tool <= 12) {
    Place(P, p, d.species);
  } else if (tool == 13) {
    PlaceText(P, p);
  } else if (tool == 14) {
    DeleteOne(P, p);
  } else if (tool == 15) {
    DeleteInRectangle(P);
  } else if (tool >= 21 && tool <= 36) {
    SetAttribute(P, p);
  } else if (tool == kToolQuantityList) {
    ColumnQuantityList(P);
  }
}

}  // namespace frame

// The build of a new detailed plan: the bay-window rows read into a table of their own, the
// bay-window pass appended to the line file, the line and symbol files read into Entities2D
// floor by floor, the work files deleted, the sheets closed and the editor opened.
#include "common/vb/guarded.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_work.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"
#include "platform/file_system.h"

namespace plan {

namespace {

using detail::DetailWork;

constexpr int kBayWindowFields = 8;
constexpr int kBayWindowRows = 3010;

void DeleteWorkFile(common::Guard& g, const QString& path) {
  g.io([&] { platform::DeleteFile(path); });
}

// The bay-window elements, floor by floor in file order from row 1.
void ReadBayWindowRows(common::Guard& g, DetailWork& w, common::VbArray<int16_t>& bay,
                       int16_t (&count)[6]) {
  bay.ReDim(1, kBayWindowFields, 1, common::kFloors, 1, kBayWindowRows);
  for (int f = 1; f <= common::kFloors; ++f) count[f] = 1;
  platform::TextFile& file = w.bayWindows;
  const QString path = w.Path(detail::kBayWindowWorkFile);
  g.io([&] { file.OpenInput(path); });
  while (!file.Eof()) {
    const int16_t floor = file.ReadInt16();
    int16_t values[kBayWindowFields];
    for (int16_t& v : values) v = file.ReadInt16();
    const int n = count[floor];
    for (int k = 1; k <= kBayWindowFields; ++k) bay(k, floor, n) = values[k - 1];
    count[floor] = static_cast<int16_t>(n + 1);
  }
  file.Close();
  DeleteWorkFile(g, path);
}

// One line file into the floors of Entities2D, after what they hold. Rows of no floor 1-5 are
// skipped; rows beyond a floor's 5000 items are dropped, as the generation drops them.
void ReadDetailLineFile(PlanProgram& P, common::Guard& g, DetailWork& w, const char* name) {
  platform::TextFile& file = w.lines;
  const QString path = w.Path(name);
  g.io([&] { file.OpenInput(path); });
  while (!file.Eof()) {
    const int16_t floor = file.ReadInt16();
    int16_t fields[5];
    for (int16_t& v : fields) v = file.ReadInt16();
    if (floor < 1 || floor > common::kFloors) continue;
    const int n = P.EntityCount2D(floor);
    if (n > kDetailFloorCapacity) continue;
    for (int k = 1; k <= 5; ++k) P.Entities2D(floor, k, n) = fields[k - 1];
    P.EntityCount2D(floor) = static_cast<int16_t>(n + 1);
  }
  file.Close();
  DeleteWorkFile(g, path);
}

}  // namespace

bool DetailBuild(PlanProgram& P, DetailWork& w) {
  common::Guard g = P.MakeGuard();
  w.guard = &g;
  const bool completed = g.run([&] {
    P.DrawingCode = kStoredDrawingOpened;
    for (int f = 1; f <= common::kFloors; ++f) P.EntityCount2D(f) = 1;
    w.symbols.Close();
    common::VbArray<int16_t> bay;
    int16_t bayCount[6] = {};
    ReadBayWindowRows(g, w, bay, bayCount);
    detail::BuildBayWindowDetails(P, w, bay, bayCount);
    w.lines.Close();
    P.Entities2D.ReDim(1, common::kFloors, 1, 5, 1, kDetailFloorCapacity);
    P.EntityCount2D.ReDim(1, common::kFloors);
    for (int f = 1; f <= common::kFloors; ++f) P.EntityCount2D(f) = 1;
    ReadDetailLineFile(P, g, w, detail::kLineWorkFile);
    ReadDetailLineFile(P, g, w, detail::kSymbolWorkFile);
    // The new drawing's own view settings: the zoom the editor's first command sets, and the
    // project's module, which the dimension figures, the hatching and the save read.
    P.ViewSettings(1, 1) = 0;
    P.ViewSettings(1, 2) = P.ModuleMm;
    CloseDetailSheets(P);
    DetailShow(P);
  });
  w.guard = nullptr;
  return completed;
}

}  // namespace plan

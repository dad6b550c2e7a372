// The bird's-eye and interior hidden-line tools on a row of N copies of the sample's model
// (N = 1, 2, 4, 8, 16), side by side along x; the second argument 0 tests every row against
// every face, 1 goes through the broad phase (the same picture). The model is built and copied
// outside the timing; the tool (projection and pass, drawn on the real canvas) is timed. Rows
// longer than the program's tables hold are run on tables the benchmark raises.
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>

#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
#include "common/files/plan_file.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace {

// Holds one program per benchmark run, with the perspective canvas of the given mode open and
// SAMPLE loaded. `ui` is declared before `P` because `P` is constructed from it and has to be
// destroyed first.
struct Sample {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  // Stays false both when SAMPLE.M1 is absent and when the load fails. The canvas is already open
  // by then, so callers have to test this before they build a model.
  bool loaded = false;
  explicit Sample(int mode) {
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    P.DrawingMode = mode;
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    P.CanvasIsPlan = 0;
    P.CurrentFloor = 1;
    if (!QFile::exists(data + "SAMPLE.M1")) return;
    P.Folders(1) = data;
    P.ProjectName = "SAMPLE";
    P.DrawingCode = 0;
    loaded = plan::DrawingLoad(P);
    // Read after the load, because the module comes from the building settings of the loaded
    // project.
    P.ModuleMm = P.BuildingSettings(10);
  }
  // Runs before the members are destroyed, so the flag is already set when `P` goes, on the early
  // returns of the benchmarks too.
  ~Sample() { P.QuitConfirmed = 1; }
};

// Builds the bird's-eye model once, raises the table limits, appends the copies and runs the first
// view, all before the timed loop. Only the hidden-line tool is repeated, with no restore of the
// model between rounds.
void BM_BirdsEyeHiddenLinesRow(benchmark::State& state) {
  Sample s(plan::kModeBirdsEye);
  plan::PlanProgram& P = s.P;
  if (!s.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  plan::ShowPalette(P, P.FormTnew());
  plan::BirdsEyeModelBuild(P);
  const int n = int(state.range(0));
  plan::BirdsEyeViewWork& V = P.BirdsEye;
  // The limits are only ever raised, so short rows run in the program's own sizes. The cap of
  // 32000 keeps the row count within the 16-bit counter in ViewSettings, which ends at 32767.
  V.PictureRows = std::max(V.PictureRows, std::min(32000, plan::birds_eye::kPictureRows * n));
  V.PictureFaces = std::max(V.PictureFaces, plan::birds_eye::kPictureFaces * n);
  house_row::Grow(P.Entities2D, 0, 0, V.PictureRows);
  house_row::Grow(P.RoofLines, V.PictureFaces, 0, 0);
  house_row::Grow(P.RoofTileLines, 0, 0, V.PictureFaces);
  // Both values are one past the last used entry: an end of 501 means 500 edges. BuildViewModelRow
  // moves them on past the copies, and they have to be written back before the view runs, or it
  // would see a single house.
  int edgeEnd = P.ViewSettings(1, 1), faceEnd = P.ViewSettings(1, 2);
  if (!house_row::BuildViewModelRow(P.Entities2D, edgeEnd, P.RoofLines, P.RoofTileLines, faceEnd,
                                    n, V.PictureRows, V.PictureFaces, 3)) {
    state.SkipWithError("row does not fit 16-bit coordinates");
    return;
  }
  P.ViewSettings(1, 1) = int16_t(edgeEnd);
  P.ViewSettings(1, 2) = int16_t(faceEnd);
  P.CurrentTool = plan::kBirdsEyeFirstView;
  plan::BirdsEyeView(P);
  for (auto _ : state) {
    common::gHiddenLineBroadPhase = state.range(1) != 0;
    P.CurrentTool = plan::kBirdsEyeHiddenLines;
    plan::BirdsEyeView(P);
    // The switch is a global shared with the other benchmarks, so it is put back to true after
    // each round.
    common::gHiddenLineBroadPhase = true;
  }
  if (!s.ui.boxes().empty()) state.SkipWithError("the view ended with a message");
  int drawn = 0;
  // Counts the picture rows whose field 7 is not 0; LineCount is one past the last row.
  for (int i = 1; i < P.LineCount; ++i) drawn += V.PerspSegments(7, i) != 0;
  state.counters["rows"] = P.LineCount - 1;
  state.counters["drawn"] = drawn;
  state.counters["faces"] = V.F - 1;
}
BENCHMARK(BM_BirdsEyeHiddenLinesRow)
    ->ArgsProduct({{1, 2, 4, 8, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Works like the bird's-eye run, but on the interior view's own work tables. The viewpoint is set
// on the single room before the copies are added, so the eye stays the same for every N.
void BM_InteriorHiddenLinesRow(benchmark::State& state) {
  Sample s(plan::kModeInteriorPerspective);
  plan::PlanProgram& P = s.P;
  if (!s.loaded) {
    state.SkipWithError("sample project not built");
    return;
  }
  plan::InteriorViewWork& W = P.InteriorView;
  // The sample's living room seen from its west window side, across the room; rows of it
  // stand 3000 further away (four across, then lines behind), so that every room is in view.
  P.ClickX(1) = 30, P.ClickY(1) = 300;
  // With the click above, this gives the viewpoint tool its two points, (30, 300) and (200, 200).
  P.CursorX = 200, P.CursorY = 200;
  P.CurrentTool = plan::interior::kViewpoint;
  plan::InteriorPerspectiveView(P);
  const int n = int(state.range(0));
  const int rows = std::max(plan::interior::kRoomSegments,
                            std::min(32000, plan::interior::kRoomSegments * n));
  const int faces = plan::interior::kRoomFaces * n;
  // The model tables are grown with their contents kept, since the copies are made from the rows
  // already in them. The tables below are simply dimensioned anew for the larger row.
  house_row::Grow(W.Entities2D, 0, 0, rows);
  house_row::Grow(W.RoofLines, faces, 0, 0);
  house_row::Grow(W.RoofTileLines, 0, 0, faces);
  W.PerspSegments.ReDim(1, 7, 1, rows);
  W.PerspPolygons.ReDim(1, 3, 1, faces, 1, 5);
  W.PolygonBounds.ReDim(1, 4, 1, faces);
  W.PerspPolygonInfo.ReDim(1, 8, 1, faces);
  W.SegmentSource.ReDim(1, rows);
  W.FaceSource.ReDim(1, faces);
  // The model's segment end is kept in ModelSegmentCount here, not in ViewSettings(1, 1), which is
  // read after the loop as the end of the projected segments.
  int edgeEnd = W.ModelSegmentCount, faceEnd = W.ViewSettings(1, 2);
  if (!house_row::BuildViewModelRow(W.Entities2D, edgeEnd, W.RoofLines, W.RoofTileLines, faceEnd,
                                    n, rows, faces, 2, 3000)) {
    state.SkipWithError("row does not fit 16-bit coordinates");
    return;
  }
  W.ModelSegmentCount = int16_t(edgeEnd);
  W.ViewSettings(1, 2) = int16_t(faceEnd);
  for (auto _ : state) {
    common::gHiddenLineBroadPhase = state.range(1) != 0;
    P.CurrentTool = plan::interior::kHiddenLines;
    plan::InteriorPerspectiveView(P);
    common::gHiddenLineBroadPhase = true;
  }
  // A message box does not stop the scripted run, so a view that gave up would otherwise be
  // reported as a very fast one.
  if (!s.ui.boxes().empty()) state.SkipWithError("the view ended with a message");
  int drawn = 0;
  for (int i = 1; i < W.ViewSettings(1, 1); ++i) drawn += W.PerspSegments(7, i) != 0;
  state.counters["segments"] = W.ViewSettings(1, 1) - 1;
  state.counters["drawn"] = drawn;
  state.counters["faces"] = W.ViewSettings(1, 2) - 1;
}
// Each N runs once with the switch at 0 and once at 1, ten runs in all, so the two timings can be
// compared for the same row.
BENCHMARK(BM_InteriorHiddenLinesRow)
    ->ArgsProduct({{1, 2, 4, 8, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

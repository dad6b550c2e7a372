// Writes the sample project of the program folder's DATA/ from its readable description
// (data/sample/SAMPLE.txt) through the program's own save: the plan file, the roof-plan file
// and the project's entry in the index.
//
//   ralvik_sample_project <description.txt> <data folder/>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "common/vb_numeric.h"
#include "common/tool_state.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/recording_surface.h"
#include "platform/text_codec.h"
#include "platform/ui.h"

namespace {

// A build step has nobody to ask: every box is printed and answered with "leave".
class BuildUi : public platform::Ui {
 public:
  platform::MsgResult MsgBox(const QString& prompt, platform::MsgButtons buttons, platform::MsgIcon,
                             int, const QString& title) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
    return buttons == platform::MsgButtons::AbortRetryIgnore ? platform::MsgResult::Abort
           : buttons == platform::MsgButtons::RetryCancel    ? platform::MsgResult::Cancel
                                                             : platform::MsgResult::OK;
  }
  void Beep() override {}
  platform::Pointer MousePointer() const override { return platform::Pointer::Default; }
  void SetMousePointer(platform::Pointer) override {}
  void DoEvents() override {}
  void ShowModal(QWidget&) override {}
};

// The stored value of a coordinate in canvas units.
int16_t Stored(const QString& canvasUnits) { return common::CInt(common::Val(canvasUnits) * 10); }
int16_t Whole(const QString& text) { return common::CInt(common::Val(text)); }

struct Reader {
  explicit Reader(plan::PlanProgram& program) : P(program) {}

  plan::PlanProgram& P;
  int floor = 1;
  int line = 0;
  QString error;
  plan::RoofSettings roof;
  platform::RecordingSurface canvas;

  void Element(int16_t kind, const QStringList& w, int16_t p6, int16_t p7, int16_t p8) {
    const int i = P.PlanElementCount(1, floor);
    const int16_t fields[9] = {Stored(w[1]), Stored(w[2]), Stored(w[3]), Stored(w[4]), kind, p6, p7, p8, 0};
    for (int f = 1; f <= 9; ++f) P.PlanElements(f, floor, i) = fields[f - 1];
    P.PlanElementCount(1, floor) = static_cast<int16_t>(i + 1);
  }
  void Line(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int i = P.PlanLineCount(1, floor);
    const int16_t fields[5] = {x1, y1, x2, y2, kind};
    for (int f = 1; f <= 5; ++f) P.PlanLines(f, floor, i) = fields[f - 1];
    P.PlanLineCount(1, floor) = static_cast<int16_t>(i + 1);
  }

  // A roof face entered as the roof plan takes it: the outline clicked point by point and
  // closed on its first point, then the click on its eaves line (the last pair).
  void Face(const QStringList& w) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    P.CurrentTool = plan::kRoofEavesReference;
    P.ToolPhase = common::kPolygon;
    P.ClickStep = 0;
    const int corners = (static_cast<int>(w.size()) - 3) / 2;
    for (int i = 0; i < corners; ++i) {
      ++P.ClickStep;
      P.ClickX(P.ClickStep) = static_cast<float>(common::Val(w[1 + 2 * i]));
      P.ClickY(P.ClickStep) = static_cast<float>(common::Val(w[2 + 2 * i]));
    }
    P.CursorX = P.ClickX(P.ClickStep);
    P.CursorY = P.ClickY(P.ClickStep);
    plan::RoofCommand(P, canvas, roof);
    P.CursorX = static_cast<float>(common::Val(w[w.size() - 2]));
    P.CursorY = static_cast<float>(common::Val(w[w.size() - 1]));
    const int16_t faces = P.RoofCounts(1, 1, 3);
    plan::RoofCommand(P, canvas, roof);
    if (P.RoofCounts(1, 1, 3) == faces) error = QStringLiteral("line %1: the face was not taken").arg(line);
  }

  bool Need(const QStringList& w, int n) {
    if (w.size() >= n) return true;
    error = QStringLiteral("line %1: %2 needs %3 values").arg(line).arg(w[0]).arg(n - 1);
    return false;
  }

  bool Take(const QStringList& w) {
    const QString& what = w[0];
    if (what == "project" && Need(w, 2)) {
      P.ProjectName = w[1].left(6);
    } else if (what == "module" && Need(w, 2)) {
      P.ModuleMm = Whole(w[1]);
      P.BuildingSettings(10) = P.ModuleMm;
    } else if (what == "building" && Need(w, 9)) {
      for (int k = 1; k <= 8; ++k) P.BuildingSettings(k) = Whole(w[k]);
    } else if (what == "floors" && Need(w, 2)) {
      P.BuildingSettings(9) = Whole(w[1]);
    } else if (what == "area" && Need(w, 3)) {
      P.FloorArea(Whole(w[1])) = static_cast<float>(common::Val(w[2]));
    } else if (what == "zoom" && Need(w, 2)) {
      P.PerspectiveZoom = static_cast<float>(common::Val(w[1]));
    } else if (what == "floor" && Need(w, 2)) {
      floor = Whole(w[1]);
      if (floor < 1 || floor > common::kFloors) error = QStringLiteral("line %1: no floor %2").arg(line).arg(floor);
    } else if (what == "wall" && Need(w, 5)) {
      Element(common::kWall, w, 0, 0, 0);
    } else if (what == "column" && Need(w, 3)) {
      // A column keeps its point in the first two fields; the other two stay 0 as the
      // plan input leaves them (they turn oriented columns).
      const QStringList point{w[0], w[1], w[2], QStringLiteral("0"), QStringLiteral("0")};
      Element(common::kColumn, point, w.size() > 3 ? Whole(w[3]) : int16_t{105}, 0, 0);
    } else if ((what == "sliding" || what == "door" || what == "single" || what == "window") && Need(w, 8)) {
      const int16_t kind = what == "sliding" ? common::kSlidingDoor
                           : what == "door"  ? common::kSwingDoor
                           : what == "single" ? common::kSingleSlidingDoor
                                              : common::kFixedWindow;
      Element(kind, w, Whole(w[5]), Whole(w[6]), Whole(w[7]));
    } else if (what == "room" && Need(w, 6)) {
      const int i = P.PlanRoomCount(floor);
      const int16_t fields[5] = {Stored(w[2]), Stored(w[3]), Stored(w[4]), Stored(w[5]), Whole(w[1])};
      for (int f = 1; f <= 5; ++f) P.PlanRooms(f, floor, i) = fields[f - 1];
      P.PlanRoomCount(floor) = static_cast<int16_t>(i + 1);
    } else if (what == "text" && Need(w, 4)) {
      int16_t x = Stored(w[1]);
      for (const QChar ch : w[3]) {
        // The table holds a character's Shift_JIS code, lead byte high.
        const std::string b = platform::ToCp932(QString(ch));
        const int code = b.size() == 2 ? (static_cast<uint8_t>(b[0]) << 8) | static_cast<uint8_t>(b[1])
                                       : static_cast<uint8_t>(b[0]);
        Line(9, x, Stored(w[2]), 0, static_cast<int16_t>(static_cast<uint16_t>(code)));
        x = static_cast<int16_t>(x + 240);
      }
    } else if (what == "dimension" && Need(w, 6)) {
      const int16_t x1 = Stored(w[1]), y1 = Stored(w[2]), x2 = Stored(w[3]), y2 = Stored(w[4]);
      const int value = Whole(w[5]);
      Line(4, x1, y1, x2, y2);
      Line(10, static_cast<int16_t>((x1 + x2) / 2), static_cast<int16_t>((y1 + y2) / 2 - 200),
           static_cast<int16_t>(value % 10), static_cast<int16_t>(value / 10));
    } else if (what == "roof" && Need(w, 5)) {
      roof.GirderText = w[1];
      roof.RidgeText = w[1];
      roof.OverhangText = w[2];
      roof.PitchText = w[3];
      roof.TileDirection = Whole(w[4]);
    } else if (what == "face" && Need(w, 9) && w.size() % 2 == 1) {
      Face(w);
    } else if (what == "face" && error.isEmpty()) {
      error = QStringLiteral("line %1: a face needs pairs of coordinates").arg(line);
    } else if (error.isEmpty()) {
      error = QStringLiteral("line %1: unknown item \"%2\"").arg(line).arg(what);
    }
    return error.isEmpty();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: ralvik_sample_project <description.txt> <data folder/>\n");
    return 2;
  }
  QString folder = QString::fromLocal8Bit(argv[2]);
  if (!folder.endsWith('/')) folder += '/';
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }

  BuildUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, folder);
  P.Folders(1) = folder;
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
  Reader reader(P);
  QTextStream in(&source);
  while (!in.atEnd()) {
    ++reader.line;
    QString text = in.readLine();
    const qsizetype hash = text.indexOf('#');
    if (hash >= 0) text.truncate(hash);
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) continue;
    if (!reader.Take(words)) {
      std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.error));
      return 1;
    }
  }
  if (P.ProjectName.isEmpty()) {
    std::fprintf(stderr, "%s: no project name\n", argv[1]);
    return 1;
  }

  // A fresh pair of files each build; the index keeps the other projects of the folder.
  for (const char* ext : {".M1", ".M2"}) {
    const QString path = folder + P.ProjectName + ext;
    if (platform::FileExists(path)) platform::DeleteFile(path);
  }
  // The plan input asks for the clean-up whenever it adds walls; the sample is saved as drawn.
  P.ViewSettings(1, 15) = 1;
  // A fixed save date keeps the built files the same from build to build.
  platform::SystemDateOverride date(QDate(2024, 4, 1));
  P.DrawingCode = 100;
  if (!plan::DrawingSave(P)) {
    std::fprintf(stderr, "saving %s failed\n", qPrintable(P.ProjectName));
    return 1;
  }
  return 0;
}

#pragma once
// RalvikPlan's views of one saved house, each started from idle as its menu starts it (the
// exterior through the set-up and model build its menu runs, as its own tests start it) and left
// through "作図を中止する": the exterior perspective with hidden lines from
// fixed slider settings, the four elevations, the bird's-eye of every floor with hidden lines
// from fixed eyes (the floors reached by the floor moves), the interior perspective from fixed
// looks in the rooms, the development faces of the rooms and the detailed plan of every floor.
// Each picture becomes a row: its digest (guard_digest.h), or what the boxes of its run said
// when any box nobody foresaw came up (an error report: "error 9").

#include <QSlider>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/canvas/canvas_geometry.h"
#include "common/files/plan_tables.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_view_work.h"
#include "plan/detail/form_hsnew.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/runtime_error.h"
#include "tests/regression/guard_digest.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {

// Everyone's exterior eyes (angle, height, distance): from the south-south-west, low and near,
// and from the north-east, higher and further.
inline const std::vector<std::array<int, 3>>& CommonExteriorEyes() {
  static const std::vector<std::array<int, 3>> eyes{{30, 25, 60}, {225, 40, 80}};
  return eyes;
}

// A floor as the views find it: the box of its elements (tenths) and its rooms' middles (canvas
// units), in their order.
struct FloorPlan {
  int elements = 0;  // as drawn
  bool any = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<std::pair<double, double>> rooms;
};

// Each floor's element rows as the plan holds them, one text a row ("1 0 0 576 0 1 0 0 0 0").
using PlanRows = std::vector<std::vector<std::string>>;

inline PlanRows PlanRowsOf(plan::PlanProgram& P, int floors) {
  PlanRows out(size_t(floors + 1));
  for (int f = 1; f <= floors; ++f)
    for (int i = 1; i < P.PlanElementCount(1, f); ++i) {
      std::string r = std::to_string(f);
      for (int k = 1; k <= common::kPlanElementFields; ++k) {
        r += ' ';
        r += std::to_string(P.PlanElements(k, f, i));
      }
      out[size_t(f)].push_back(r);
    }
  return out;
}

// The house as listed in its file, for a run of the same house listed in another order
// (guard_listing.h): its floors as surveyed, whose rooms the views look into in the order the
// file lists them, and its plan rows, in whose order the plan rows of the relisted house are held
// (the rows are the same, only listed otherwise: their digest is that of the house as listed).
struct AsListed {
  std::vector<FloorPlan> plan;
  int floors = 1;
  PlanRows rows;
};

class PlanViews {
 public:
  // `asListed` is the house as its file lists it where `house` is listed otherwise, else null.
  PlanViews(GuardUi& ui, const QString& programFolder, const House& house, std::vector<Row>& rows,
            size_t roomsAFloor, const AsListed* asListed = nullptr)
      : ui_(ui), house_(house), rows_(rows), roomsAFloor_(roomsAFloor), asListed_(asListed) {
    main_ = plan::OpenMainWindow(P, programFolder);
    P.PerspCrossShown = 1;
    P.ProjectName = house.project;
    main_->SetDrawingMenusEnabled(true);
    Survey();
  }
  ~PlanViews() {
    P.QuitConfirmed = 1;
    main_.reset();
  }

  void Exterior();
  void Elevations();
  void BirdsEye();
  void Interior();
  void Development();
  void Detail();

 private:
  plan::MDIHForm& M() { return *main_; }
  void Add(const std::string& view, const std::string& setting, const std::string& digest) {
    rows_.push_back({house_.name, view, setting, digest});
    DumpRow(rows_.back().Key());
  }
  // The row's digest: what the boxes said since the view was started, else the picture's.
  std::string Outcome(const std::string& picture) {
    const QString said = ui_.Take();
    return said.isEmpty() ? picture : said.toStdString();
  }
  // Back to idle after a view, whatever state it ended in.
  void Leave() {
    if (P.DrawingMode != plan::kModeIdle) M().Fmenu13_Click();
    ui_.Take();
  }
  void MoveToFloor(int floor) {
    for (int step = 0; P.CurrentFloor < floor && step < common::kFloors; ++step) M().Vmenu2_Click();
    for (int step = 0; P.CurrentFloor > floor && step < common::kFloors; ++step) M().Vmenu3_Click();
  }
  void Survey();
  std::string PlanDigest();

  GuardUi& ui_;
  const House& house_;
  std::vector<Row>& rows_;
  size_t roomsAFloor_;
  const AsListed* asListed_;
  PlanRows loaded_;  // the plan's rows as loaded
  plan::PlanProgram P{ui_};
  std::unique_ptr<plan::MDIHForm> main_;
  int floors_ = 1;
  std::vector<FloorPlan> plan_;
};

// The rooms a house asks each floor's looks and faces for at most ("# guard rooms N").
inline size_t RoomsAFloor(const House& house, size_t roomsAFloor) {
  // A house may ask for fewer rooms a floor: a floor of hundreds of rooms that all pick alike.
  size_t rooms = roomsAFloor;
  for (const QStringList& g : GuardsOf(house, "rooms"))
    rooms = std::min<size_t>(rooms, size_t(g.value(0).toInt()));
  return rooms;
}

// The floors of the loaded plan in `P`: the floors that hold anything, each floor's element box
// and its first `rooms` rooms' middles.
inline std::vector<FloorPlan> SurveyOf(plan::PlanProgram& P, size_t rooms, int& floors) {
  // The plan file keeps at least three floors: the guard looks at those that hold anything.
  floors = 1;
  for (int f = 2; f <= std::clamp<int>(P.BuildingSettings(9), 1, common::kFloors); ++f)
    if (P.PlanElementCount(1, f) > 1 || P.PlanRoomCount(f) > 1) floors = f;
  std::vector<FloorPlan> plan(size_t(floors + 1), FloorPlan{});
  for (int f = 1; f <= floors; ++f) {
    FloorPlan& fp = plan[size_t(f)];
    fp.elements = P.PlanElementCount(1, f) - 1;
    const auto take = [&](int x, int y) {
      if (!fp.any) fp.x1 = fp.x2 = x, fp.y1 = fp.y2 = y;
      fp.x1 = std::min(fp.x1, x), fp.x2 = std::max(fp.x2, x);
      fp.y1 = std::min(fp.y1, y), fp.y2 = std::max(fp.y2, y);
      fp.any = true;
    };
    for (int i = 1; i < P.PlanElementCount(1, f); ++i) {
      if (P.PlanElements(5, f, i) == 0) continue;
      take(P.PlanElements(1, f, i), P.PlanElements(2, f, i));
      if (!common::IsColumnKind(P.PlanElements(5, f, i) % 100))
        take(P.PlanElements(3, f, i), P.PlanElements(4, f, i));
    }
    // A floor of rooms alone (no walls round them) takes its box from the rooms.
    const bool fromElements = fp.any;
    for (int i = 1; i < P.PlanRoomCount(f); ++i) {
      if (P.PlanRooms(5, f, i) == 0) continue;
      const bool three = P.PlanRooms(8, f, i) == 10000;
      double x = P.PlanRooms(1, f, i) + P.PlanRooms(3, f, i),
             y = P.PlanRooms(2, f, i) + P.PlanRooms(4, f, i);
      if (three) {
        x = (x + P.PlanRooms(6, f, i)) / 3, y = (y + P.PlanRooms(7, f, i)) / 3;
      } else {
        x /= 2, y /= 2;
      }
      if (!fromElements)
        take(P.PlanRooms(1, f, i), P.PlanRooms(2, f, i)),
            take(P.PlanRooms(3, f, i), P.PlanRooms(4, f, i));
      // Canvas units, a tenth's precision.
      const std::pair<double, double> middle{std::round(x) / 10, std::round(y) / 10};
      if (std::find(fp.rooms.begin(), fp.rooms.end(), middle) == fp.rooms.end())
        fp.rooms.push_back(middle);
    }
    if (fp.rooms.size() > rooms) fp.rooms.resize(rooms);
  }
  return plan;
}

// The floors of the saved plan, loaded as the views load it. A house listed otherwise than its
// file lists it looks into the rooms the file lists first.
inline void PlanViews::Survey() {
  P.DrawingCode = 0;
  plan::DrawingLoad(P);
  ui_.Take();
  plan_ = SurveyOf(P, RoomsAFloor(house_, roomsAFloor_), floors_);
  loaded_ = PlanRowsOf(P, floors_);
  if (asListed_ != nullptr)
    for (int f = 1; f <= floors_ && size_t(f) < asListed_->plan.size(); ++f)
      plan_[size_t(f)].rooms = asListed_->plan[size_t(f)].rooms;
}

// What `read` makes of the tables a view left; a table it reads past is told as such.
inline std::string Readable(const std::function<std::string()>& read) {
  try {
    return read();
  } catch (const platform::RuntimeError& e) {
    return "tables unreadable (error " + std::to_string(e.number) + ")";
  }
}

inline std::string Number(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

inline void PlanViews::Exterior() {
  std::vector<std::array<int, 3>> eyes = CommonExteriorEyes();
  for (const QStringList& g : GuardsOf(house_, "exterior")) {
    const QStringList v = g.value(0).split(':');
    eyes.push_back({v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt()});
  }
  // The set-up and the model as the menu's new picture makes them; every eye then starts from
  // the same model, as the view's own tests hold it.
  P.DrawingMode = plan::kModeExteriorPerspective;
  plan::ExteriorPerspectiveNew(P);
  if (P.DrawingCode != 0) plan::ExteriorModelBuild(P);
  if (const QString start = ui_.Take(); !start.isEmpty()) {
    Add("exterior", "start", start.toStdString());
    Leave();
    return;
  }
  const auto elements = P.PlanElements;
  const auto elementCount = P.PlanElementCount;
  const auto lines = P.PlanLines;
  const auto rooms = P.PlanRooms;
  const auto roomCount = P.PlanRoomCount;
  const auto settings = P.ViewSettings;
  for (const auto& eye : eyes) {
    P.PlanElements = elements, P.PlanElementCount = elementCount, P.PlanLines = lines;
    P.PlanRooms = rooms, P.PlanRoomCount = roomCount, P.ViewSettings = settings;
    P.ExteriorView.WallFacesAdded = 0;
    plan::FormGnew& palette = P.FormGnew();
    palette.Slider1[0]->setValue(eye[0]);
    palette.Slider1[2]->setValue(eye[1]);
    palette.Slider1[3]->setValue(eye[2]);
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
    const std::string digest = Readable([&] {
      const plan::ExteriorViewWork& W = P.ExteriorView;
      Picture picture;
      for (int k = 1; k < P.LineCount; ++k)
        if (W.RoofLines(7, k) != 0)
          picture.push_back({double(W.RoofLines(1, k)), double(W.RoofLines(3, k)),
                             double(W.RoofLines(4, k)), double(W.RoofLines(6, k))});
      return DigestOf(picture);
    });
    Add("exterior",
        std::to_string(eye[0]) + ":" + std::to_string(eye[1]) + ":" + std::to_string(eye[2]),
        Outcome(digest));
  }
  Leave();
}

// The items of a generated sheet's face (x1, y1, x2, y2, kind), the lines of each kind joined:
// the stretches of all kinds and a hash of each kind's digest.
inline std::string SheetDigest(plan::PlanProgram& P, int face) {
  return Readable([&] {
    std::vector<std::pair<int, Picture>> kinds;
    for (int j = 1; j < P.EntityCount2D(face); ++j) {
      const int kind = P.Entities2D(face, 5, j);
      auto at =
          std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
      if (at == kinds.end()) at = kinds.insert(kinds.end(), {kind, {}});
      at->second.push_back({double(P.Entities2D(face, 1, j)), double(P.Entities2D(face, 2, j)),
                            double(P.Entities2D(face, 3, j)), double(P.Entities2D(face, 4, j))});
    }
    std::sort(kinds.begin(), kinds.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t stretches = 0;
    std::vector<std::string> rows;
    for (const auto& [kind, picture] : kinds) {
      if (Dumping()) PictureDump() += "kind " + std::to_string(kind) + "\n";
      const std::string d = DigestOf(picture);
      stretches += std::stoul(d.substr(0, d.find(':')));
      rows.push_back(std::to_string(kind) + " " + d);
    }
    const std::string all = DigestOfText(rows);
    return std::to_string(stretches) + all.substr(all.find(':'));
  });
}

inline void PlanViews::Elevations() {
  M().Fmenu3_Click();
  if (const QString said = ui_.Take(); !said.isEmpty()) {
    Add("elevation", "faces", said.toStdString());
  } else {
    for (int f = 1; f <= 4; ++f) Add("elevation", "face" + std::to_string(f), SheetDigest(P, f));
  }
  Leave();
}

// The elements the loaded plan holds now, for a view that must leave the plan as drawn: each
// floor's count ("f1=16", "f1=16>21" where it is not the count drawn) and a hash of the rows.
inline std::string PlanTablesDigest(const PlanRows& rows, const std::vector<FloorPlan>& drawn,
                                    int floors) {
  std::vector<std::string> all;
  std::string counts;
  for (int f = 1; f <= floors; ++f) {
    const int now = int(rows[size_t(f)].size()), was = drawn[size_t(f)].elements;
    counts += "f" + std::to_string(f) + "=" + std::to_string(was) +
              (now != was ? ">" + std::to_string(now) : "") + " ";
    all.insert(all.end(), rows[size_t(f)].begin(), rows[size_t(f)].end());
  }
  return counts + DigestOfText(all);
}

// The plan's rows now. A house listed otherwise that the view left as loaded, holding the rows of
// the house as listed, gives the rows in that house's order.
inline std::string PlanViews::PlanDigest() {
  return Readable([&] {
    const PlanRows now = PlanRowsOf(P, floors_);
    if (asListed_ != nullptr && now == loaded_ && asListed_->floors == floors_) {
      bool same = true;
      for (int f = 1; f <= floors_ && same; ++f) {
        auto a = now[size_t(f)], b = asListed_->rows[size_t(f)];
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        same = a == b;
      }
      if (same) return PlanTablesDigest(asListed_->rows, plan_, floors_);
    }
    return PlanTablesDigest(now, plan_, floors_);
  });
}

inline void PlanViews::BirdsEye() {
  struct Eye {
    int floor, x, y, height, zoom;
  };
  std::vector<Eye> eyes;
  for (int f = 1; f <= floors_; ++f) {
    const FloorPlan& fp = plan_[size_t(f)];
    // The first view's own eye, then from beyond the floor's south-west corner. The eye is
    // clicked on the plan canvas: it stays a module inside its extent.
    eyes.push_back({f, 3200, 3200, 75, 50});
    const common::CanvasRect& c = common::kPlanExtent;
    if (fp.any)
      eyes.push_back(
          {f,
           std::clamp(fp.x1 - (fp.x2 - fp.x1) / 2, int(c.left + 96) * 10, int(c.right - 96) * 10),
           std::clamp(fp.y2 + (fp.y2 - fp.y1) / 2, int(c.top + 96) * 10, int(c.bottom - 96) * 10),
           75, 50});
  }
  for (const QStringList& g : GuardsOf(house_, "birdseye"))
    eyes.push_back({g.value(0).toInt(), g.value(1).toInt(), g.value(2).toInt(), g.value(3).toInt(),
                    g.value(4).toInt()});
  std::stable_sort(eyes.begin(), eyes.end(),
                   [](const Eye& a, const Eye& b) { return a.floor < b.floor; });
  M().Fmenu6_Click();
  if (const QString start = ui_.Take(); !start.isEmpty() || P.DrawingMode != plan::kModeBirdsEye) {
    Add("birdseye", "start", start.isEmpty() ? "no view" : start.toStdString());
    Leave();
    return;
  }
  Add("birdseye", "plan_at_start", PlanDigest());
  for (const Eye& e : eyes) {
    MoveToFloor(e.floor);
    const QString moved = ui_.Take();
    plan::FormTnew& palette = P.FormTnew();
    palette.Slider1[0]->setValue(e.zoom);
    palette.Slider1[1]->setValue(e.height);
    P.ViewSettings(1, 3) = static_cast<int16_t>(e.x);
    P.ViewSettings(1, 4) = static_cast<int16_t>(e.y);
    P.CurrentTool = plan::kBirdsEyeHiddenLines;
    plan::BirdsEyeView(P);
    // The picture where the canvas shows it.
    const std::string digest = Outcome(Readable([&] {
      Picture picture;
      const auto& S = P.BirdsEye.PerspSegments;
      const double dx = P.BirdsEye.PictureShiftX, dy = P.BirdsEye.PictureShiftY;
      for (int i = 1; i < P.LineCount; ++i)
        if (S(7, i) != 0)
          picture.push_back({S(1, i) + dx, S(3, i) + dy, S(4, i) + dx, S(6, i) + dy});
      return DigestOf(picture);
    }));
    Add("birdseye",
        "f" + std::to_string(e.floor) + "@" + std::to_string(e.x) + "," + std::to_string(e.y) +
            "," + std::to_string(e.height) + "," + std::to_string(e.zoom),
        moved.isEmpty() ? digest : moved.toStdString() + " / " + digest);
  }
  // Up a floor (the floor above the top one is empty but there) and back down, as a user looks
  // at each floor: what the moves said, after the plan's rows.
  MoveToFloor(std::max(floors_, 2));
  MoveToFloor(1);
  const QString said = ui_.Take();
  Add("birdseye", "plan_after_moves",
      PlanDigest() + (said.isEmpty() ? "" : " after " + said.toStdString()));
  Leave();
}

inline void PlanViews::Interior() {
  struct Look {
    int floor;
    double x, y, tx, ty;
    int height, zoom;
  };
  std::vector<Look> looks;
  // From the middle of each room, east and north, half a module away.
  for (int f = 1; f <= floors_; ++f)
    for (const auto& [x, y] : plan_[size_t(f)].rooms)
      for (const auto& [tx, ty] : {std::pair{x + 48, y}, std::pair{x, y - 48}})
        looks.push_back({f, x, y, tx, ty, plan::interior::kEyeSliderStart,
                         plan::interior::kMagnificationSliderStart});
  for (const QStringList& g : GuardsOf(house_, "interior"))
    looks.push_back({g.value(0).toInt(), g.value(1).toDouble(), g.value(2).toDouble(),
                     g.value(3).toDouble(), g.value(4).toDouble(), g.value(5).toInt(),
                     g.value(6).toInt()});
  std::stable_sort(looks.begin(), looks.end(),
                   [](const Look& a, const Look& b) { return a.floor < b.floor; });
  if (looks.empty()) return;
  M().Fmenu7_Click();
  if (const QString start = ui_.Take();
      !start.isEmpty() || P.DrawingMode != plan::kModeInteriorPerspective) {
    Add("interior", "start", start.isEmpty() ? "no view" : start.toStdString());
    Leave();
    return;
  }
  for (const Look& l : looks) {
    MoveToFloor(l.floor);
    plan::FormTnew& palette = P.FormTnew();
    palette.Slider1[0]->setValue(l.zoom);
    palette.Slider1[1]->setValue(l.height);
    P.ClickX(1) = float(l.x), P.ClickY(1) = float(l.y);
    P.CursorX = float(l.tx), P.CursorY = float(l.ty);
    P.CurrentTool = plan::interior::kViewpoint;
    plan::InteriorPerspectiveView(P);
    P.CurrentTool = plan::interior::kHiddenLines;
    plan::InteriorPerspectiveView(P);
    const std::string digest = Readable([&] {
      const plan::InteriorViewWork& W = P.InteriorView;
      Picture picture;
      for (int i = 1; i < W.ViewSettings(1, 1); ++i)
        if (W.PerspSegments(7, i) != 0)
          picture.push_back({double(W.PerspSegments(1, i)), double(W.PerspSegments(3, i)),
                             double(W.PerspSegments(4, i)), double(W.PerspSegments(6, i))});
      return DigestOf(picture);
    });
    Add("interior",
        "f" + std::to_string(l.floor) + "@" + Number(l.x) + "," + Number(l.y) + ">" + Number(l.tx) +
            "," + Number(l.ty) + "," + std::to_string(l.height) + "," + std::to_string(l.zoom),
        Outcome(digest));
  }
  Leave();
}

inline void PlanViews::Development() {
  struct Pick {
    int floor;
    double x, y;
  };
  std::vector<Pick> picks;
  for (int f = 1; f <= floors_; ++f)
    for (const auto& [x, y] : plan_[size_t(f)].rooms) picks.push_back({f, x, y});
  for (const QStringList& g : GuardsOf(house_, "development"))
    picks.push_back({g.value(0).toInt(), g.value(1).toDouble(), g.value(2).toDouble()});
  std::stable_sort(picks.begin(), picks.end(),
                   [](const Pick& a, const Pick& b) { return a.floor < b.floor; });
  for (const Pick& k : picks) {
    const std::string setting =
        "f" + std::to_string(k.floor) + "@" + Number(k.x) + "," + Number(k.y);
    // A new development view for each room, its room picked on the plan canvas; No to the editor
    // leaves the faces built.
    M().Fmenu4_Click();
    QString said = ui_.Take();
    bool built = false;
    if (said.isEmpty() && P.DrawingMode == plan::kModeDevelopment) {
      MoveToFloor(k.floor);
      P.FormSakuz().Picture3_MouseMove(0, 0, float(k.x), float(k.y));
      P.FormSakuz().Picture3_MouseDown(1, 0, float(k.x), float(k.y));
      said = ui_.Take();
      built = said.isEmpty() && P.DrawingMode == plan::kModeIdle;
    }
    if (built) {
      for (int f = 1; f <= 4; ++f)
        Add("development", setting + ":face" + std::to_string(f), SheetDigest(P, f));
    } else {
      Add("development", setting + ":faces",
          said.isEmpty() ? "no room picked" : said.toStdString());
    }
    Leave();
  }
}

inline void PlanViews::Detail() {
  M().Fmenu111_Click();
  if (const QString said = ui_.Take();
      !said.isEmpty() || P.DrawingMode != plan::kModeDetailedPlan) {
    Add("detail", "plan", said.isEmpty() ? "no plan" : said.toStdString());
  } else {
    for (int f = 1; f <= floors_; ++f) Add("detail", "f" + std::to_string(f), SheetDigest(P, f));
  }
  Leave();
  plan::CloseDetailSheets(P);
}

}  // namespace view_guard

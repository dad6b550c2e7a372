#pragma once
// The elevation window "立面図新規作成": the four faces of a drawing being generated, side by
// side in a two-by-two grid of pictures (face 1 top left, 2 top right, 3 bottom left, 4 bottom
// right). It lives for one generation: the caller loads it and lays it out, the generator
// draws into it, and the caller closes it after its closing question, confirmed, so that it
// asks nothing then.

#include <QWidget>
#include <array>
#include <cstdint>

namespace platform {
class PictureBox;
}

namespace plan {

struct PlanProgram;

class FormRnew : public QWidget {
  Q_OBJECT
 public:
  FormRnew(PlanProgram& P, QWidget* parent = nullptr);

  // Face f in Picture1[f - 1], white, with the user scale (-568, -369)-(1640, 1070).
  std::array<platform::PictureBox*, 4> Picture1{};
  platform::PictureBox* Picture2 = nullptr;  // hidden, for the generators' own use

  void Form_Load();
  // Asks "終了してよろしいですか？" unless QuitConfirmed is 1; No keeps the window. The menus
  // stay as they are.
  void Form_Unload(bool& cancel);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  PlanProgram& P;
};

// Where the four pictures go for a main window of the given place and size in twips:
// each (W, H) = ((width - 1200) / 2, (height - 1200) / 2) in single precision, the first at
// (top + 60, left + 510), the others one W to the right and/or one H down.
struct ElevationPictureTwips {
  float top, left, width, height;
};
std::array<ElevationPictureTwips, 4> ElevationPictureLayout(float mainTop, float mainLeft,
                                                            float mainWidth, float mainHeight);

// The main window's place and size in twips, as the generation windows lay out their pictures.
ElevationPictureTwips MainWindowPlaceTwips(PlanProgram& P);
// A picture of a generation window placed at its twips (left, top, then the size) with the
// sheets' user scale (-568, -369)-(1640, 1070).
void PlaceSheetPicture(platform::PictureBox& box, const ElevationPictureTwips& t);
// Shows a generation window maximised in the main window's MDI area, without the control box
// and its close button; headless (no main window) it is only shown.
void ShowGenerationWindow(PlanProgram& P, QWidget& form);

// Before a maximised generation window closes: its frame restored and hidden. The frame goes
// only once the event loop runs, and while it stands maximised the MDI area would open the
// editor's windows maximised over each other.
void RestoreAndHideGenerationWindow(QWidget& form);

// The elevation window as both generators open it: loaded, its pictures laid out from the main
// window as it is now (in the order top, left, width, height, scale, box by box), shown
// maximised. A later change of the main window moves nothing.
FormRnew& OpenElevationWindow(PlanProgram& P);

// One stored item of face f as the generators show it: a line from the stored tenths / 10 in
// colour 0 in Picture1[f - 1].
void DrawElevationWindowLine(PlanProgram& P, int face, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2);

// Closes the window without its question (QuitConfirmed := 1, hide, unload).
void CloseElevationWindow(PlanProgram& P);

}  // namespace plan

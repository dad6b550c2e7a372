/*
 * Lays out, shows, draws into and closes the window that previews the four faces while a drawing
 * is generated. OpenElevationWindow measures the main window, turns that into four picture places
 * and puts the form in an MDI frame; DrawElevationWindowLine then adds one line at a time to the
 * picture of its face. CloseElevationWindow undoes this, frame first and form last. The closing
 * question hangs on P.QuitConfirmed, which loading clears and closing sets.
 */
#include "plan/elevation/form_rnew.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"

namespace plan {

namespace {

constexpr double kScaleLeft = -568, kScaleTop = -369, kScaleRight = 1640, kScaleBottom = 1070;
// A QBasic colour index, turned into a colour by QBColor when a line is drawn.
constexpr int16_t kLineColour = 0;
constexpr float kMargin = 1200, kTopOffset = 60, kLeftOffset = 510;

}  // namespace

// The form keeps a reference to the program, so the program must outlive it.
FormRnew::FormRnew(PlanProgram& program, QWidget* parent) : QWidget(parent), P(program) {
  setWindowTitle(QStringLiteral("立面図新規作成"));
  setAutoFillBackground(true);
  for (auto& box : Picture1) {
    box = new platform::PictureBox(this);
    box->Canvas().SetBackColor(platform::QBColor(15));
  }
  Picture2 = new platform::PictureBox(this);
  Picture2->hide();
}

// Clears a 1 left by an earlier CloseElevationWindow, which would otherwise silence the question
// in Form_Unload.
void FormRnew::Form_Load() { P.QuitConfirmed = 0; }

void FormRnew::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed != 1 && !AskQuitDrawing(P)) cancel = true;
}

void FormRnew::closeEvent(QCloseEvent* e) {
  // No control box: the window goes only when its caller closes it.
  e->ignore();
}

std::array<ElevationPictureTwips, 4> ElevationPictureLayout(float mainTop, float mainLeft,
                                                            float mainWidth, float mainHeight) {
  // A main window at 0, 0 of 28800 x 16200 twips gives w = 13800 and h = 7500, so face 4 starts at
  // top 7560, left 14310.
  const float w = (mainWidth - kMargin) / 2;
  const float h = (mainHeight - kMargin) / 2;
  const float t = mainTop + kTopOffset;
  const float l = mainLeft + kLeftOffset;
  return {{{t, l, w, h}, {t, l + w, w, h}, {t + h, l, w, h}, {t + h, l + w, w, h}}};
}

ElevationPictureTwips MainWindowPlaceTwips(PlanProgram& P) {
  // The frame is measured in pixels and taken at 15 twips each: 1920 pixels become 28800.
  const QRect r = P.MDIHForm().frameGeometry();
  return {static_cast<float>(r.y() * 15), static_cast<float>(r.x() * 15),
          static_cast<float>(r.width() * 15), static_cast<float>(r.height() * 15)};
}

void PlaceSheetPicture(platform::PictureBox& box, const ElevationPictureTwips& t) {
  box.move(platform::TwipsToPixels(static_cast<int>(t.left)),
           platform::TwipsToPixels(static_cast<int>(t.top)));
  box.SetTwipsSize(static_cast<int>(t.width), static_cast<int>(t.height));
  box.Canvas().Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
}

void ShowGenerationWindow(PlanProgram& P, QWidget& form) {
  if (QMdiArea* area = P.MDIHForm.get() ? P.MDIHForm.get()->mdiArea() : nullptr) {
    // A form already in a frame keeps it, so showing it again does not wrap it twice.
    if (!qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
      // Maximised, without the control box and its close button.
      QMdiSubWindow* frame = area->addSubWindow(
          &form, Qt::SubWindow | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
      // The frame would otherwise stay in the area, empty, after its form is gone.
      QObject::connect(&form, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    form.parentWidget()->showMaximized();
  }
  form.show();
}

void RestoreAndHideGenerationWindow(QWidget& form) {
  // A form shown without an MDI area has no such frame, and the cast then gives null.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
    frame->showNormal();
    frame->hide();
  }
}

FormRnew& OpenElevationWindow(PlanProgram& P) {
  const ElevationPictureTwips m = MainWindowPlaceTwips(P);
  FormRnew& form = P.FormRnew();
  const auto layout = ElevationPictureLayout(m.top, m.left, m.width, m.height);
  for (int i = 0; i < 4; ++i) PlaceSheetPicture(*form.Picture1[i], layout[i]);
  ShowGenerationWindow(P, form);
  return form;
}

void DrawElevationWindowLine(PlanProgram& P, int face, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2) {
  // The face must be 1 to 4, as it indexes the array directly.
  platform::PictureBox* box = P.FormRnew().Picture1[face - 1];
  // Dividing as a double keeps the tenths: 5605 is drawn at 560.5.
  box->Canvas().Line(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, platform::QBColor(kLineColour));
}

void CloseElevationWindow(PlanProgram& P) {
  if (P.FormRnew.Loaded()) RestoreAndHideGenerationWindow(P.FormRnew());
  // This has to follow loading, which resets the flag to 0, and come before CloseForm.
  P.QuitConfirmed = 1;
  CloseForm(P.FormRnew);
}

}  // namespace plan

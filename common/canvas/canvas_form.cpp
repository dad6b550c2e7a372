/*
 * Runs a drawing canvas: sizes it in twips, moves the picture under its scroll bars, and turns
 * mouse moves and clicks into snapped points and finished commands. A mouse move stores the
 * snapped cursor in the shared tool state and redraws the cross-hair and rubber bands there; a
 * mouse down takes its point from that stored cursor, then erases the overlay and dispatches once
 * the tool's pattern is complete. The overlay lists and the cursor flag must agree with the
 * surface, because a not-xor figure drawn once too often appears instead of vanishing. So code
 * that clears, resizes or rescales the surface also forgets the lists.
 */
#include "common/canvas/canvas_form.h"

#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/forms/event_entry.h"
#include "common/forms/quit_question.h"
#include "common/vb/vb_numeric.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"
#include "platform/ui.h"

namespace common {

using platform::QBColor;

namespace {

// The cross-hair is light red (standard colour 12), rubber bands, sides and the symbol box red
// (standard colour 4).
constexpr int kCrossHairColour = 12;
constexpr int kRubberBandColour = 4;
// The grid is light grey.
constexpr int32_t kGridColour = 0xCCCCCC;

OverlayFigure LineFigure(double x1, double y1, double x2, double y2, int32_t colour) {
  return {OverlayFigure::Kind::Line, x1, y1, x2, y2, colour};
}

}  // namespace

// Adding a half and taking the floor sends exact halves upward for negative values too: 250 twips
// give 17 pixels, 7.5 give 1 and -22.5 give -1.
int TwipsToPixel(double twips) {
  return static_cast<int>(std::floor(twips / 15.0 + 0.5));
}

// An MDI area is not passed on as the parent, because addSubWindow below gives the form its
// parent. T binds to the host's tool state through host_, so host_ must stay declared before T in
// the class.
CanvasForm::CanvasForm(std::unique_ptr<CanvasHost> host, QWidget* parent,
                       const QString& caption, int designWidth, int designHeight,
                       int rightBarDesign, int bottomBarDesign)
    : QWidget(qobject_cast<QMdiArea*>(parent) ? nullptr : parent),
      host_(std::move(host)),
      T(host_->Tools()),
      rightBar_(rightBarDesign),
      bottomBar_(bottomBarDesign) {
  setWindowTitle(caption);
  // A child of the main window without border or title bar.
  if (auto* area = qobject_cast<QMdiArea*>(parent)) {
    // From here parentWidget() is this frame. The destructor, setVisible and PlaceForm look for it
    // there, and do without it when the form has an ordinary parent.
    QMdiSubWindow* sub = area->addSubWindow(this, Qt::FramelessWindowHint);
    sub->setContentsMargins(0, 0, 0, 0);
    sub->hide();
  }

  picture_ = new platform::PictureBox(this);
  Picture2 = new QWidget(this);
  Picture4 = new QWidget(this);
  Command1 = new QPushButton(QStringLiteral("全  体"), Picture2);
  Command2 = new QPushButton(QStringLiteral("拡  大"), Picture2);
  Command3 = new QPushButton(QStringLiteral("再表示"), Picture2);
  HScroll1 = new QScrollBar(Qt::Horizontal, Picture2);
  VScroll1 = new QScrollBar(Qt::Vertical, Picture4);
  // The bars get their middle value before their signals are connected further down. A change
  // signal during construction would reach Zoom(), which is still pure virtual at this point.
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    bar->setRange(0, 100);
    bar->setPageStep(100);
    bar->setValue(50);
  }
  Picture2->setAutoFillBackground(true);
  Picture4->setAutoFillBackground(true);
  // The buttons and scroll bars show the ordinary arrow.
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, HScroll1,
                                                    VScroll1})
    w->setCursor(Qt::ArrowCursor);
  Command1->setGeometry(0, 0, TwipsToPixel(960), TwipsToPixel(250));
  Command2->setGeometry(TwipsToPixel(960), 0, TwipsToPixel(960), TwipsToPixel(250));
  Command3->setGeometry(TwipsToPixel(1920), 0, TwipsToPixel(960), TwipsToPixel(250));
  HScroll1->setGeometry(TwipsToPixel(2880), 0, TwipsToPixel(2775), TwipsToPixel(285));
  VScroll1->setGeometry(0, 0, TwipsToPixel(285), TwipsToPixel(designHeight - bottomBarDesign));

  // The lambda looks up host_ when it is called, and a canvas may replace it later without
  // touching the click code.
  OnDispatch = [this] { host_->DispatchClick(); };
  connect(Command1, &QPushButton::clicked, this, [this] { RunEvent(*host_, [this] { Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { RunEvent(*host_, [this] { Command2_Click(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { RunEvent(*host_, [this] { Command3_Click(); }); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { RunEvent(*host_, [this] { HScroll1_Change(); }); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { RunEvent(*host_, [this] { VScroll1_Change(); }); });
  picture_->MouseDown = [this](int b, int s, float x, float y) {
    RunEvent(*host_, [&] { SurfaceMouseDown(b, s, x, y); });
  };
  picture_->MouseMove = [this](int b, int s, float x, float y) {
    RunEvent(*host_, [&] { SurfaceMouseMove(b, s, x, y); });
  };

  // Must come after the two bars are created, since PlaceForm ends in LayOut, which positions
  // them.
  PlaceForm(0, 0, designWidth, designHeight);
}

// deleteLater leaves the frame until the event loop runs. Deleting it at once would make it delete
// this form, its child, a second time.
CanvasForm::~CanvasForm() {
  // The frame the MDI area gave the form goes with it.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->deleteLater();
}

// Qt's show() and hide() arrive here, so the frame appears and disappears with the form instead of
// staying behind empty.
void CanvasForm::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setVisible(visible);
}

platform::PixelSurface& CanvasForm::Surface() { return picture_->Canvas(); }

// ---- geometry ----

void CanvasForm::PlaceForm(double left, double top, double width, double height) {
  // The exact twips are kept beside the rounded pixels, so BottomBarWidth and RightBarHeight carry
  // no rounding from the screen.
  form_ = {left, top, width, height};
  const QRect r(TwipsToPixel(left), TwipsToPixel(top), TwipsToPixel(width), TwipsToPixel(height));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->setGeometry(r);
    resize(r.size());
  } else {
    setGeometry(r);
  }
  LayOut();
}

void CanvasForm::SetBarDepths(double rightBar, double bottomBar) {
  rightBar_ = rightBar;
  bottomBar_ = bottomBar;
  LayOut();
}

// Negative sizes are cut to 0. PlaceBesidePalettes can ask for them: a main window 4500 twips wide
// gives a form of 2730, and 2730 - 2920 = -190 for the horizontal bar.
void CanvasForm::SizeScrollBars(double vWidth, double vHeight, double hWidth, double hHeight) {
  VScroll1->resize(std::max(0, TwipsToPixel(vWidth)), std::max(0, TwipsToPixel(vHeight)));
  HScroll1->resize(std::max(0, TwipsToPixel(hWidth)), std::max(0, TwipsToPixel(hHeight)));
}

void CanvasForm::LayOut() {
  const int w = TwipsToPixel(form_.Width), h = TwipsToPixel(form_.Height);
  const int bottom = TwipsToPixel(bottomBar_), right = TwipsToPixel(rightBar_);
  // The bottom bar spans the whole width; the right bar stands above it.
  Picture2->setGeometry(0, h - bottom, w, bottom);
  Picture4->setGeometry(w - right, 0, right, std::max(0, h - bottom));
  // The picture is a sibling of the bars and may be larger than the form or shifted under them, so
  // the bars are raised to stay on top.
  Picture2->raise();
  Picture4->raise();
}

void CanvasForm::SetPictureLeft(double v) {
  pictureTwips_.Left = v;
  ApplyPicturePlace();
}

void CanvasForm::SetPictureTop(double v) {
  pictureTwips_.Top = v;
  ApplyPicturePlace();
}

void CanvasForm::SetPictureWidth(double v) {
  pictureTwips_.Width = v;
  ApplyPictureSize();
}

void CanvasForm::SetPictureHeight(double v) {
  pictureTwips_.Height = v;
  ApplyPictureSize();
}

// Moving the picture leaves its pixels alone, so the overlay lists stay valid and scrolling needs
// no redraw.
void CanvasForm::ApplyPicturePlace() {
  picture_->move(TwipsToPixel(pictureTwips_.Left), TwipsToPixel(pictureTwips_.Top));
}

void CanvasForm::ApplyPictureSize() {
  const int w = std::max(0, TwipsToPixel(pictureTwips_.Width));
  const int h = std::max(0, TwipsToPixel(pictureTwips_.Height));
  // A change in twips that rounds to the same pixels leaves the surface uncleared. The figures are
  // then still on it, and forgetting them would leave them there for good.
  if (w == Surface().PixelWidth() && h == Surface().PixelHeight()) return;
  picture_->SetPixelSize(w, h);
  // A new size is a cleared picture: nothing drawn before is on it, and erasing afterwards
  // takes away only what is drawn from now on.
  ForgetOverlay();
}

// The figures are stored in user units, so under a new scale the same figure would fall on other
// pixels and its second drawing would not cancel the first.
void CanvasForm::SetUserScale(double x1, double y1, double x2, double y2) {
  if (CursorShown() == 1 && !(moving_.empty() && kept_.empty())) {
    platform::PixelSurface& s = Surface();
    // The caller's pen mode is put back after the erase, so a scale change in the middle of a
    // redraw does not alter how the rest is drawn.
    const int mode = s.DrawMode();
    s.SetDrawMode(platform::vbNotXorPen);
    EraseAll();
    s.SetDrawMode(mode);
    CursorShown() = 0;
  }
  ForgetOverlay();
  // The scale's edges are single-precision values.
  Surface().Scale(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                  static_cast<float>(y2));
}

// ---- scroll bars ----

void CanvasForm::HScroll1_Change() {
  // The picture moves left by up to half its width: at 11550 twips, value 50 gives -2887.5 and
  // value 100 gives -5775. In the whole view, where Zoom() is 0, the bars do nothing.
  if (Zoom() > 0) SetPictureLeft(-(pictureTwips_.Width / 200) * HScroll1->value());
}

void CanvasForm::VScroll1_Change() {
  if (Zoom() > 0) SetPictureTop(-(pictureTwips_.Height / 200) * VScroll1->value());
}

// ---- what follows the pointer ----

void CanvasForm::Draw(const OverlayFigure& f) {
  // Always one solid, one pixel wide, unfilled figure, whatever pen a redraw left behind, so
  // that the same call takes it away again.
  platform::PixelSurface& s = Surface();
  // Style, width and fill are saved here and put back at the end. The pen mode is left to the
  // caller, who must have set not-xor for the figure to be erasable.
  const int style = s.DrawStyle(), width = s.DrawWidth(), fill = s.FillStyle();
  if (style != platform::vbSolid) s.SetDrawStyle(platform::vbSolid);
  if (width != 1) s.SetDrawWidth(1);
  if (fill != platform::vbFSTransparent) s.SetFillStyle(platform::vbFSTransparent);
  switch (f.kind) {
    case OverlayFigure::Kind::Line: s.Line(f.x1, f.y1, f.x2, f.y2, f.colour); break;
    case OverlayFigure::Kind::Box: s.Box(f.x1, f.y1, f.x2, f.y2, f.colour); break;
    case OverlayFigure::Kind::Circle: s.Circle(f.x1, f.y1, f.x2, f.colour); break;
  }
  if (style != platform::vbSolid) s.SetDrawStyle(style);
  if (width != 1) s.SetDrawWidth(width);
  if (fill != platform::vbFSTransparent) s.SetFillStyle(fill);
}

// Drawing and remembering go together, so that each figure on the surface has one entry to cancel
// it. With not-xor, a white channel 0xFF under a pen value 0x80 becomes 0x80, and the second
// drawing gives 0xFF again.
void CanvasForm::AddMoving(const OverlayFigure& f) {
  Draw(f);
  moving_.push_back(f);
}

// The caller must have set the not-xor pen and still have the scale the figures were drawn in, and
// resets the cursor flag itself.
void CanvasForm::EraseAll() {
  // Only while the flag says they are there; a cleared surface took them away already.
  if (CursorShown() == 1) {
    for (const OverlayFigure& f : moving_) Draw(f);
    for (const OverlayFigure& f : kept_) Draw(f);
  }
  ForgetOverlay();
}

void CanvasForm::ForgetOverlay() {
  moving_.clear();
  kept_.clear();
}

bool CanvasForm::CursorOnPoint(int k) const {
  const ToolState& P = T;
  return P.CursorX == P.ClickX(k) && P.CursorY == P.ClickY(k);
}

void CanvasForm::KeepSide(int a, int b) {
  if (CursorShown() != 1) return;
  const ToolState& P = T;
  const OverlayFigure side = LineFigure(P.ClickX(a), P.ClickY(a), P.ClickX(b), P.ClickY(b),
                                        QBColor(kRubberBandColour));
  // A rubber line found here is already on the surface, so it only changes lists; drawing it again
  // would erase it. The match needs the same ends in the same order and the same colour.
  auto it = std::find(moving_.begin(), moving_.end(), side);
  if (it != moving_.end()) {
    moving_.erase(it);
  } else {
    platform::PixelSurface& s = Surface();
    const int mode = s.DrawMode();
    s.SetDrawMode(platform::vbNotXorPen);
    Draw(side);
    s.SetDrawMode(mode);
  }
  kept_.push_back(side);
}

void CanvasForm::EraseCursorAndBands() {
  platform::PixelSurface& s = Surface();
  s.SetDrawMode(platform::vbNotXorPen);
  EraseAll();
  CursorShown() = 0;
  const ToolState& P = T;
  // Under pattern 7 the chain on the surface is the command routine's; drawing its sides
  // again takes it away.
  if (P.ToolPhase == kKeptChain && P.ClickStep > 2) {
    // Draws the open chain only: with ClickStep 4 these are the sides 1-2, 2-3 and 3-4. ClickStep
    // must still hold the chain's length, so callers reset it afterwards.
    for (int k = 1; k <= P.ClickStep - 1; ++k)
      Draw(LineFigure(P.ClickX(k), P.ClickY(k), P.ClickX(k + 1), P.ClickY(k + 1),
                      QBColor(kRubberBandColour)));
  }
}

void CanvasForm::ClearWithGrid() {
  platform::PixelSurface& s = Surface();
  s.Cls();
  // The lists are dropped, not erased: drawing the old figures again on the emptied surface would
  // make them appear.
  ForgetOverlay();
  s.SetDrawStyle(platform::vbDot);
  const double L = s.ScaleLeft(), T = s.ScaleTop();
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  for (int16_t y : GridLines(T, T + H)) s.Line(L, y, L + W, y, kGridColour);
  for (int16_t x : GridLines(L, L + W)) s.Line(x, T, x, T + H, kGridColour);
  s.SetDrawStyle(platform::vbSolid);
  // The local T above is the scale's top edge and hides the tool state, hence this->T.
  this->T.ClickStep = 0;
  CursorShown() = 0;
}

// At 15 twips a pixel the surface becomes 385 x 289 pixels.
void CanvasForm::SetUpPlanSurface() {
  SetPictureLeft(0);
  SetPictureTop(0);
  SetPictureWidth(5775);
  SetPictureHeight(4335);
  Surface().SetBackColor(platform::vbWindowBackground);
  Surface().SetForeColor(platform::vbWindowText);
}

// A QuitConfirmed left over from an earlier quit would let Form_Unload close the canvas without
// asking.
void CanvasForm::LoadCanvas() {
  host_->QuitConfirmed() = 0;
  UseTransparentPointer();
}

void CanvasForm::EraseEndingSequence() {
  // The erase comes first because it reads ClickStep to redraw a kept chain, and the copy pen
  // comes last because the erase leaves the pen at not-xor.
  EraseCursorAndBands();
  if (T.ToolPhase < kPolygon || T.ToolPhase > kKeptChain) T.ClickStep = 0;
  Surface().SetDrawMode(platform::vbCopyPen);
}

void CanvasForm::WriteMsg(const QString& text) { host_->WriteMsg(text); }

void CanvasForm::PictureMouseMove(float X, float Y) {
  // Nothing follows the pointer while a long operation runs.
  platform::Ui& ui = host_->HostUi();
  // Returning before anything is touched leaves the old cross-hair, its list and the flag in
  // agreement for the next move.
  if (ui.MousePointer() == platform::Pointer::Hourglass) return;
  if (ui.MousePointer() != platform::Pointer::Default)
    ui.SetMousePointer(platform::Pointer::Default);

  ToolState& P = T;
  QString& promptText = host_->PromptText();
  // The zoom window tool rewrites its message on every move, as the wording depends on ClickStep.
  // It empties the stored prompt so that the next tool fetches its own.
  if (P.CurrentTool == kZoomWindowTool) {
    WriteMsg(QStringLiteral("◎拡大表示領域の") +
             (P.ClickStep == 0 ? QStringLiteral("始") : QStringLiteral("終")) +
             QStringLiteral("点を指示して下さい。"));
    promptText = QString();
  } else if (promptText.isEmpty()) {
    // OnPrompt runs only while the stored prompt is empty, and its text is read back from the
    // message line. If no line can be read, the next move tries again. OnPrompt must be set by
    // then, since calling an empty std::function throws.
    OnPrompt();
    QString msg;
    if (host_->ReadMsg(msg)) promptText = msg;
  }

  platform::PixelSurface& s = Surface();
  const double L = s.ScaleLeft(), R = s.ScaleLeft() + s.ScaleWidth();
  const double T = s.ScaleTop(), B = s.ScaleTop() + s.ScaleHeight();
  s.SetDrawMode(platform::vbNotXorPen);
  // Take away the cursor and band at the old place.
  if (CursorShown() == 1) {
    // Only the moving figures are taken away; the sides in kept_ stay on the surface until
    // EraseAll.
    for (const OverlayFigure& f : moving_) Draw(f);
    moving_.clear();
  } else {
    ForgetOverlay();
  }

  // The raw position goes to PointerX and PointerY, the snapped one to CursorX and CursorY.
  // Snapping is given the scale's left and top edges along with the step.
  const int step = SnapStep(P.CurrentTool, host_->PitchIndex());
  P.PointerX = X;
  P.PointerY = Y;
  P.CursorX = SnapCoordinate(X, L, step);
  P.CursorY = SnapCoordinate(Y, T, step);
  const double cx = P.CursorX, cy = P.CursorY;

  const int32_t cross = QBColor(kCrossHairColour), band = QBColor(kRubberBandColour);
  AddMoving(LineFigure(L, cy, R, cy, cross));
  AddMoving(LineFigure(cx, T, cx, B, cross));
  // For a symbol the click table holds distances from the cursor, not points: with 48, 24 and 96,
  // 24 a cursor at (480, 480) gives a box from (432, 456) to (576, 504).
  if (P.ToolPhase == kSymbolPlacement)
    AddMoving({OverlayFigure::Kind::Box, cx - P.ClickX(1), cy - P.ClickY(1), cx + P.ClickX(2),
               cy + P.ClickY(2), band});
  if (P.ClickStep > 0) {
    switch (P.ToolPhase) {
      case kTwoPointLine:
        AddMoving(LineFigure(P.ClickX(1), P.ClickY(1), cx, cy, band));
        break;
      case kTwoPointRectangle:
        AddMoving({OverlayFigure::Kind::Box, P.ClickX(1), P.ClickY(1), cx, cy, band});
        break;
      case kThreePoints:
        AddMoving(LineFigure(P.ClickX(1), P.ClickY(1), cx, cy, band));
        if (P.ClickStep == 2) AddMoving(LineFigure(P.ClickX(2), P.ClickY(2), cx, cy, band));
        break;
      case kCircle:
        // The radius the command routine finds: the larger of the two distances.
        P.ClickX(2) = std::fabs(P.CursorX - P.ClickX(1));
        P.ClickY(2) = std::fabs(P.CursorY - P.ClickY(1));
        // ClickX(2) ends up as the radius and not a coordinate: centre (100, 100) and cursor (130,
        // 60) give distances 30 and 40, so 40.
        if (P.ClickX(2) < P.ClickY(2)) P.ClickX(2) = P.ClickY(2);
        AddMoving({OverlayFigure::Kind::Circle, P.ClickX(1), P.ClickY(1), P.ClickX(2), 0, band});
        break;
      case kPolygon:
        AddMoving(LineFigure(P.ClickX(P.ClickStep), P.ClickY(P.ClickStep), cx, cy, band));
        break;
      default:
        break;
    }
  }

  // Built after the cursor and, for a circle, the radius have been updated, so the read-out is
  // made from the same state as the figures just drawn.
  host_->ShowReadOut(MakeReadOut(P, host_->ModuleMm()));
  CursorShown() = 1;
}

// No position is passed in: the point taken is the snapped cursor of the last mouse move. Croff
// comes before each dispatch, so the overlay is off the surface before the command routine runs.
void CanvasForm::PictureMouseDown(int Button, const ClickRules& rules) {
  ToolState& P = T;
  platform::Ui& ui = host_->HostUi();
  if (Button == 1) {
    switch (P.ToolPhase) {
      case kSingleClick:
      case kSymbolPlacement:
        Croff();
        OnDispatch();
        break;
      case kKeptChain: {
        // Croff may reset ClickStep by the canvas's own rule, so the chain's length is saved first
        // for a canvas that keeps it.
        const int16_t step = P.ClickStep;
        Croff();
        if (rules.keepChainAcrossErase) P.ClickStep = step;
        OnDispatch();
        break;
      }
      case kTwoPointLine:
      case kTwoPointRectangle:
      case kCircle:
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (CursorOnPoint(1)) {
          ui.Beep();
        } else {
          // The second point is not entered in the table here; it stays in CursorX and CursorY.
          Croff();
          if (P.CurrentTool == kZoomWindowTool) {
            rules.zoomWindow();
          } else {
            OnDispatch();
            if (rules.clearStepAfterCommand) P.ClickStep = 0;
          }
        }
        break;
      case kThreePoints:
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (P.ClickStep == 1) {
          if (CursorOnPoint(1)) {
            ui.Beep();
          } else {
            P.ClickX(2) = P.CursorX;
            P.ClickY(2) = P.CursorY;
            P.ClickStep = 2;
            // Comes after point 2 is stored, because KeepSide builds the side from the table and
            // compares it with the rubber line that ended at the cursor.
            KeepSide(1, 2);
          }
        } else if (CursorOnPoint(1) || CursorOnPoint(2)) {
          ui.Beep();
        } else {
          Croff();
          OnDispatch();
        }
        break;
      case kPolygon:
        // The rubber line follows the pointer from the last point, and each point keeps the
        // side that led to it until the next erase.
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          // Only the last point counts as a repeat, so a click on the first point can close the
          // polygon.
          P.ClickStep = 1;
        } else if (CursorOnPoint(P.ClickStep)) {
          ui.Beep();
        } else if (P.ClickStep >= kMaxClickPoints) {
          // The point table ends at element 20: a further point is refused, the polygon
          // stays as it is.
          ui.Beep();
        } else {
          // The step is raised first, so the new point goes into its own element and the side runs
          // from the one before it.
          P.ClickStep = static_cast<int16_t>(P.ClickStep + 1);
          P.ClickX(P.ClickStep) = P.CursorX;
          P.ClickY(P.ClickStep) = P.CursorY;
          KeepSide(P.ClickStep - 1, P.ClickStep);
        }
        // The closing click is stored as a point of its own: a triangle ends with ClickStep 4 and
        // element 4 equal to element 1. Without the test for more than 2, the first click would
        // close the polygon, being equal to itself.
        if (P.ClickX(P.ClickStep) == P.ClickX(1) && P.ClickY(P.ClickStep) == P.ClickY(1) &&
            P.ClickStep > 2) {
          Croff();  // keeps ClickStep and the points
          OnDispatch();
        }
        break;
      default:
        break;
    }
  } else if (Button == 2 || Button == 4) {
    if (P.ClickStep > 0) {
      ui.Beep();
      Croff();
    }
  }
  // Emptied after any button, so the next move asks OnPrompt for the text that suits the new step.
  host_->PromptText() = QString();
}

void CanvasForm::ShowWholeView(const std::function<void()>& wholeView,
                               const std::function<void()>& redraw) {
  // Comes before the zoom test, so the zoom tool is ended even when the whole view is already
  // showing.
  if (T.CurrentTool == kZoomWindowTool) RestoreToolState(T);
  if (Zoom() > 0) {
    // Set to 0 before the callbacks, so scroll bar changes they cause do not move the picture.
    Zoom() = 0;
    wholeView();
    redraw();
  }
}

void CanvasForm::PlaceBesidePalettes() {
  const MainWindowTwips main = host_->MainWindowSize();
  PlaceForm(1650, 60, main.width - 1770, main.height - 1470);
  SetBarDepths(kCanvasBarTwips, kCanvasBarTwips);
  // Needs the two calls above first, as it reads the new form size and bar depth. The horizontal
  // bar starts at 2880, so subtracting 2920 leaves 40 twips free at the right: a main window 15000
  // wide gives a form of 13230 and a bar of 10310, ending at 13190.
  SizeScrollBars(250, RightBarHeight() - 40, BottomBarWidth() - 2920, 250);
}

// The cross-hair drawn on the surface takes the pointer's place, so the real one is made invisible
// over the picture.
void CanvasForm::UseTransparentPointer() {
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  picture_->SetMouseIcon(QCursor(image, 0, 0));
  picture_->SetMousePointer(platform::Pointer::Own);
}

void CanvasForm::Form_Unload(bool& cancel) {
  int16_t& quitConfirmed = host_->QuitConfirmed();
  // An answer already given closes the canvas without a second question. cancel is only ever set
  // to true here, so a refusal made by the caller stands.
  if (quitConfirmed != 0) return;
  if (!AskQuit(host_->HostUi(), quitConfirmed, host_->QuitTitle())) cancel = true;
}

}  // namespace common

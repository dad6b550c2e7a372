#pragma once
// What every canvas of both programs shares (RalvikPlan's plan and perspective canvases,
// RalvikFrame's structural canvas): a borderless MDI child holding the
// drawing surface, a bottom bar with "全  体", "拡  大", "再表示" and the horizontal scroll bar,
// and a right bar with the vertical scroll bar; the geometry in twips; the cross-hair and
// rubber bands that follow the pointer; snapping, read-out and prompt hand-off on every move.
//
// Everything that follows the pointer is drawn with the not-xor pen so that drawing it again
// takes it away. The canvas remembers the figures it has put on the surface and takes away
// exactly those, so that the picture underneath comes back bit for bit whatever happened to the
// tool state in between. Its cursor flag (CrossCursorShown or PerspCrossShown) is the truth
// about them: 0 means none of them is on the surface; whoever clears the surface and sets the
// flag to 0 has thereby taken them away.

#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/canvas/canvas_geometry.h"
#include "common/forms/form_ref.h"
#include "common/vb/guarded.h"
#include "common/vb/tool_state.h"

class QPushButton;
class QScrollBar;

namespace platform {
class PictureBox;
class PixelSurface;
class Ui;
}  // namespace platform

namespace common {

// One figure that follows the pointer, in canvas units.
struct OverlayFigure {
  enum class Kind { Line, Box, Circle };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle: centre (x1, y1), radius x2
  int32_t colour = 0;
  bool operator==(const OverlayFigure&) const = default;
};

// A place and size in twips (15 twips a pixel).
struct TwipsRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// The main window's size in twips, and the canvas's place beside the palettes.
struct MainWindowTwips {
  double width = 0;
  double height = 0;
};

// What a program gives its canvases: the tool state they collect points into, the pitch and
// module they snap and measure by, the main window's prompt line and read-out, the quit word
// and question, the click dispatch, and its error report.
class CanvasHost {
 public:
  virtual ~CanvasHost() = default;
  virtual platform::Ui& HostUi() = 0;
  virtual ToolState& Tools() = 0;
  virtual int16_t PitchIndex() = 0;
  virtual int16_t ModuleMm() = 0;
  virtual QString& PromptText() = 0;
  virtual int16_t& QuitConfirmed() = 0;
  // The operation-message line of the main window; false (nothing read) while there is none.
  virtual bool ReadMsg(QString& text) = 0;
  virtual void WriteMsg(const QString& text) = 0;
  // The X, Y and length fields of the main window's tool bar.
  virtual void ShowReadOut(const ReadOut& r) = 0;
  virtual MainWindowTwips MainWindowSize() = 0;
  // The command routine of the current drawing mode for a completed click.
  virtual void DispatchClick() = 0;
  // Title of the question the canvas asks when it is closed unconfirmed.
  virtual QString QuitTitle() = 0;
  virtual int16_t Report(int32_t number) = 0;
  Guard MakeGuard() {
    return Guard([this](int32_t n) { return Report(n); });
  }
};

// A program as the host of its canvases: Program has the tool state as a base and the words
// ui, PitchIndex, ModuleMm, PromptText, QuitConfirmed and Report(); its main window, the form
// mainForm names, has the message line Msg and the read-out fields Label2(2)-(4).
template <class Program, class MainForm>
class ProgramCanvasHost : public CanvasHost {
 public:
  ProgramCanvasHost(Program& P, FormRef<MainForm> Program::*mainForm,
                    void (*dispatch)(Program&), QString quitTitle)
      : P(P), main_(mainForm), dispatch_(dispatch), quitTitle_(std::move(quitTitle)) {}
  platform::Ui& HostUi() override { return P.ui; }
  ToolState& Tools() override { return P; }
  int16_t PitchIndex() override { return P.PitchIndex; }
  int16_t ModuleMm() override { return P.ModuleMm; }
  QString& PromptText() override { return P.PromptText; }
  int16_t& QuitConfirmed() override { return P.QuitConfirmed; }
  bool ReadMsg(QString& text) override {
    MainForm* main = (P.*main_).get();
    if (!main) return false;
    text = main->Msg->text();
    return true;
  }
  void WriteMsg(const QString& text) override {
    if (MainForm* main = (P.*main_).get()) main->Msg->setText(text);
  }
  void ShowReadOut(const ReadOut& r) override {
    if (MainForm* main = (P.*main_).get()) {
      main->Label2[2]->setText(r.x);
      main->Label2[3]->setText(r.y);
      main->Label2[4]->setText(r.t);
    }
  }
  MainWindowTwips MainWindowSize() override {
    if (MainForm* main = (P.*main_).get()) return {main->width() * 15.0, main->height() * 15.0};
    return {};
  }
  void DispatchClick() override { dispatch_(P); }
  QString QuitTitle() override { return quitTitle_; }
  int16_t Report(int32_t number) override { return P.Report(number); }

 private:
  Program& P;
  FormRef<MainForm> Program::*main_;
  void (*dispatch_)(Program&);
  QString quitTitle_;
};

class CanvasForm : public QWidget {
  Q_OBJECT
 public:
  // Twips of the form as designed, and the depths of its two bars before it is placed. The
  // form keeps the host.
  CanvasForm(std::unique_ptr<CanvasHost> host, QWidget* parent, const QString& caption,
             int designWidth, int designHeight, int rightBarDesign, int bottomBarDesign);
  ~CanvasForm() override;

  // ---- controls ----
  QWidget* Picture2 = nullptr;  // bottom bar
  QWidget* Picture4 = nullptr;  // right bar
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  platform::PixelSurface& Surface();
  platform::PictureBox& PictureBoxWidget() { return *picture_; }

  // ---- geometry, twips ----
  // The form in the main window's MDI area.
  const TwipsRect& FormTwips() const { return form_; }
  void PlaceForm(double left, double top, double width, double height);
  // Places the canvas in the main window right of the palettes, which sit at the main
  // window's Left + 60 and Top + 60; the main window's own corner is the origin of its MDI
  // area.
  void PlaceBesidePalettes();
  // Depth of the right bar (Picture4.Width) and of the bottom bar (Picture2.Height).
  void SetBarDepths(double rightBar, double bottomBar);
  double RightBarDepth() const { return rightBar_; }
  double BottomBarDepth() const { return bottomBar_; }
  // The scroll bars' sizes (VScroll1 width and height, HScroll1 width and height).
  void SizeScrollBars(double vWidth, double vHeight, double hWidth, double hHeight);
  // Picture2.Width and Picture4.Height as the bars are docked now.
  double BottomBarWidth() const { return form_.Width; }
  double RightBarHeight() const { return form_.Height - bottomBar_; }

  // The drawing surface inside the form. Changing its pixel size clears it.
  const TwipsRect& PictureTwips() const { return pictureTwips_; }
  void SetPictureLeft(double v);
  void SetPictureTop(double v);
  void SetPictureWidth(double v);
  void SetPictureHeight(double v);
  // Sets the user scale; what follows the pointer is taken away first, being drawn in the
  // scale it was drawn in.
  void SetUserScale(double x1, double y1, double x2, double y2);

  // ---- what the canvas hands on ----
  CanvasHost& Host() { return *host_; }

  // The completed click (the host's dispatch unless replaced).
  std::function<void()> OnDispatch;
  // The prompt routine of DrawingMode for this canvas's prompt line; each canvas sets its own.
  std::function<void()> OnPrompt;

  // Erases the cross-hair and rubber band, copy pen; which click points survive is the
  // canvas's own rule.
  virtual void Croff() = 0;

  // The figures on the surface now, the ones that follow the pointer and the sides kept
  // until the next erase.
  const std::vector<OverlayFigure>& MovingFigures() const { return moving_; }
  const std::vector<OverlayFigure>& KeptFigures() const { return kept_; }

  void Form_Unload(bool& cancel);

  // Handlers both canvases have; each canvas gives them its own rules.
  virtual void Command1_Click() = 0;
  virtual void Command2_Click() = 0;
  virtual void Command3_Click() = 0;
  void HScroll1_Change();
  void VScroll1_Change();

  void setVisible(bool visible) override;

 protected:
  // The surface's mouse events, in user units (Button 1 left, 2 right, 4 middle).
  virtual void SurfaceMouseDown(int button, int shift, float x, float y) = 0;
  virtual void SurfaceMouseMove(int button, int shift, float x, float y) = 0;

  // The cursor flag and the zoom word of this canvas.
  virtual int16_t& CursorShown() = 0;
  virtual float& Zoom() = 0;

  // Where the two canvases collect clicks differently.
  struct ClickRules {
    // Pattern 7: the kept chain's points survive the erase for the command routine (plan);
    // otherwise pattern 7 is taken like a single click.
    bool keepChainAcrossErase;
    // Two-point patterns: ClickStep goes back to 0 after the command routine (plan).
    bool clearStepAfterCommand;
    // The end of the zoom window on its second corner.
    std::function<void()> zoomWindow;
  };
  // A mouse down on the surface: collects the point by the tool's click pattern (ToolPhase),
  // beeps on a repeated point, and hands a completed click on; buttons 2 and 4 abandon the
  // points collected so far. Clears the stored prompt.
  void PictureMouseDown(int Button, const ClickRules& rules);
  // A mouse move on the surface (both canvases move the same way).
  void PictureMouseMove(float X, float Y);
  // "全  体": ends a zoom tool, and from a zoomed view goes back to the whole view and draws
  // it again.
  void ShowWholeView(const std::function<void()>& wholeView, const std::function<void()>& redraw);
  // Takes away everything the canvas drew and draws the kept chain of pattern 7 again (the
  // command routine's figure); the pen is left as not-xor. The caller decides on ClickStep.
  void EraseCursorAndBands();
  // The surface has been cleared: nothing of ours is on it.
  void ForgetOverlay();
  // Clears the surface and draws the dotted light grey grid every 48 units edge to edge; the
  // line style is solid afterwards, the pen mode as it was; ClickStep and the cursor flag 0.
  void ClearWithGrid();
  // The plan surface as designed: at the form's corner, 5775 x 4335 twips, window colours.
  void SetUpPlanSurface();
  // The load of a canvas: QuitConfirmed 0 and the transparent pointer over the surface.
  void LoadCanvas();
  // Erases the cross-hair and rubber bands and ends the click sequence, except that the points
  // of a polygon (pattern 6) and of a kept chain (7) stay for their command routine; copy pen.
  void EraseEndingSequence();
  // Marks the side point a - point b as drawn until the next erase: the rubber line that
  // already shows it becomes the side, or it is drawn now. Nothing while no cursor shows.
  void KeepSide(int a, int b);
  // Whether the cursor lies on point k.
  bool CursorOnPoint(int k) const;
  // The cursor pointer of the surface: a fully transparent 32 x 32 image, hot spot top-left.
  void UseTransparentPointer();
  void WriteMsg(const QString& text);

 private:
  std::unique_ptr<CanvasHost> host_;

 protected:
  ToolState& T;

 private:
  void LayOut();
  void ApplyPicturePlace();
  void ApplyPictureSize();
  void Draw(const OverlayFigure& f);
  void EraseAll();
  void AddMoving(const OverlayFigure& f);

  platform::PictureBox* picture_ = nullptr;
  TwipsRect form_;
  TwipsRect pictureTwips_;
  double rightBar_;
  double bottomBar_;
  std::vector<OverlayFigure> moving_;
  std::vector<OverlayFigure> kept_;
};

// Twips to a pixel position or size (15 twips a pixel, nearest pixel).
int TwipsToPixel(double twips);

}  // namespace common

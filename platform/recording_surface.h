#pragma once
// A Surface that draws nothing and writes down every drawing call, for tests that check what
// was drawn rather than pixels. It keeps the whole state of a Surface (scale, pen, current
// point, font), so code that reads it back behaves as on a real picture; TextWidth and
// TextHeight measure with the same font as the real picture.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace platform {

// One call: its name ("Cls", "Resize", "Scale", "Line", "Box", "BoxFilled", "Circle", "Arc",
// "PSet", "Print", "FloodFill"), its numbers as the caller gave them (colours resolved from
// the defaults), and the pen in force when it was made.
//   Line/Box/BoxFilled: x1 y1 x2 y2 colour      Circle: x y radius colour
//   Arc: x y radius colour start end           PSet: x y colour
//   Print: x y (the current point), text       FloodFill: x y border
//   Scale: x1 y1 x2 y2                          Resize: width height
struct SurfaceCall {
  std::string name;
  std::vector<double> args;
  QString text;
  int32_t foreColor = 0;
  int32_t fillColor = 0;
  int fillStyle = 0;
  int drawMode = 0;
  int drawStyle = 0;
  int drawWidth = 0;
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(int pixelWidth = 640, int pixelHeight = 480);

  const std::vector<SurfaceCall>& Calls() const { return calls_; }
  // Only the calls of that name, in order.
  std::vector<SurfaceCall> Calls(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }

  // What Point answers; by default BackColor inside the picture and -1 outside.
  std::function<int32_t(double x, double y)> PointAnswer;

 protected:
  void DoClear() override;
  void DoResize(int pixelWidth, int pixelHeight) override;
  void DoScale(double x1, double y1, double x2, double y2) override;
  void DoLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  void DoBox(double x1, double y1, double x2, double y2, int32_t colour, bool filled) override;
  void DoCircle(double x, double y, double radius, int32_t colour, bool arc, double start,
                double end) override;
  void DoPSet(double x, double y, int32_t colour) override;
  int32_t DoPoint(double x, double y) const override;
  void DoPrint(const QString& text, double x, double y) override;
  void DoFloodFill(double x, double y, int32_t borderColour) override;

 private:
  void Record(const char* name, std::vector<double> args, const QString& text = {});

  std::vector<SurfaceCall> calls_;
};

}  // namespace platform

#pragma once
// Every program-wide table and state word of RalvikFrame: the plan tables it reads from the
// plan file, the tool state and its own mode words.

#include <QString>
#include <cstdint>

#include "common/guarded.h"
#include "common/plan_tables.h"
#include "common/tool_state.h"
#include "platform/ui.h"

class QWidget;

namespace frame {

struct FrameProgram : common::PlanTables, common::ToolState {
  explicit FrameProgram(platform::Ui& ui) : ui(ui) {}
  FrameProgram(const FrameProgram&) = delete;
  FrameProgram& operator=(const FrameProgram&) = delete;

  platform::Ui& ui;
  QWidget* MainWindow = nullptr;
  int16_t DrawingMode = 99;
  int16_t CurrentFloor = 1;
  QString ProgramFolder;

  int16_t Report(int32_t number);
  common::Guard MakeGuard();
};

}  // namespace frame

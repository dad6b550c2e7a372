// The perspective editor's operation prompt.
#include <QLabel>

#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

// The sentence is built from a mark, an object phrase picked by CurrentTool and a closing request.
// The text depends on ClickStep, so it has to be set again after a first point is taken.
void PerspectiveEditPrompt(PlanProgram& P) {
  QString object;
  bool twoPoints = true;
  switch (P.CurrentTool) {
    case kPerspDeleteLine: object = QStringLiteral("削除する線"), twoPoints = false; break;
    case kPerspDeleteRegion: object = QStringLiteral("削除する領域の対角の"); break;
    case kPerspCutOut: object = QStringLiteral("切り取る領域の対角の"); break;
    case kPerspPlacePattern:
      object = QStringLiteral("選択した記号を入れる位置"), twoPoints = false;
      break;
    case kPerspMove: object = QStringLiteral("移動させる"); break;
    // The solid line lands here, and so does kPerspLoadPattern, which has no case of its own.
    default: object = QStringLiteral("線の"); break;
  }
  if (twoPoints) object += P.ClickStep == 0 ? QStringLiteral("始点") : QStringLiteral("終点");
  P.MDIHForm().Msg->setText(QStringLiteral("◎") + object + QStringLiteral("を指示して下さい｡"));
}

}  // namespace plan

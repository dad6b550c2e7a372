#include <QApplication>

#include "plan/shell/plan_startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return plan::PlanStartup(app);
}

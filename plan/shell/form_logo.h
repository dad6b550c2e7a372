#pragma once
// The launcher: the first window of RalvikPlan. Its three buttons choose the plan program,
// the structural program or quitting; the choice is left in PerspCrossShown (0 quit, 1 plan
// program, 2 structural program), and closing the window any other way means quit.

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace plan {

struct PlanProgram;

class FormLogo : public QWidget {
  Q_OBJECT
 public:
  explicit FormLogo(PlanProgram& P, QWidget* parent = nullptr);

  void Form_Load();
  void Command1_Click();  // "終  了"
  void Command2_Click();  // the plan program
  void Command3_Click();  // the structural program

  QWidget* Picture1 = nullptr;  // the background picture, filling the window
  std::array<QLabel*, 1> Image1{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;

 private:
  void Choose(int16_t code);
  PlanProgram& P;
};

}  // namespace plan

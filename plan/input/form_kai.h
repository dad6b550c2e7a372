#pragma once
// The floor choice of the floor copy: one button a floor, the current floor and the floors the
// house does not have disabled, and "中止". The answer goes to DialogValue: the floor as one
// digit, or "" when the dialog was left without a floor.

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace plan {

struct PlanProgram;

class FormKai : public QWidget {
  Q_OBJECT
 public:
  explicit FormKai(PlanProgram& P, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 5> Command1{};  // "１階" ... "５階"
  QPushButton* Command2 = nullptr;          // "中止"

  void Form_Load();
  void Command1_Click(int index);
  void Command2_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  PlanProgram& P;
};

}  // namespace plan

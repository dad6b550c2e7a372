#pragma once
// The general settings dialog "基本設定": the project's data folder and file name, and the facts
// of the building every drawing is built on (module, structure, floors, wall thickness,
// foundation height, girder height of each floor). Numeric fields are taken one by one as they
// are left; the folder and the name wait for "決　　　定".
//
// Every field lets through only what it can hold: a refused key is swallowed, a pasted text
// keeps only the characters a key would have let through, and a value out of range on leaving
// the field beeps, shows the value in effect again and takes the focus back.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common {
class DirList;
class DriveList;
}  // namespace common

namespace plan {

struct PlanProgram;
using common::DirList;
using common::DriveList;

// A project name as the name field takes it: lower-case letters as capitals; capitals, digits
// and half-width katakana with their signs; nothing else; at most 6 characters.
QString ProjectNameOfText(const QString& text);
// Whether one typed character may stand in a project name (after the capital conversion).
bool IsProjectNameChar(QChar c);

class FormKihon : public QWidget {
  Q_OBJECT
 public:
  FormKihon(PlanProgram& P, QWidget* parent);

  // ---- events ----
  void Form_Load();
  void Form_Unload(bool& cancel);
  void Command1_Click();  // "決　　　定"
  void Command2_Click();  // "中　　　止"
  // Typed keys, as character codes; the filter turns a key into another or swallows it (0).
  void Text1_KeyPress(int& keyAscii);
  void Text2_KeyPress(int& keyAscii);
  void Text3_KeyPress(int& keyAscii);
  void Text4_KeyPress(int& keyAscii);
  void Text5_KeyPress(int index, int& keyAscii);
  void Text1_LostFocus();
  void Text2_LostFocus();
  void Text3_LostFocus();
  void Text4_LostFocus();
  void Text5_LostFocus(int index);
  void Combo1_LostFocus();
  void Combo2_Click();
  void Text6_Click();
  void Text6_Change();
  void Dir1_MouseUp();
  void Dir1_LostFocus();
  void Drive1_Change();
  // The prompt of a control, written to the main window's prompt line when it gets the focus.
  void Control_GotFocus(QWidget* control);

  // ---- controls ----
  DriveList* Drive1 = nullptr;
  QLineEdit* Text6 = nullptr;  // the folder
  DirList* Dir1 = nullptr;
  std::array<QLabel*, 9> Label1{};
  QLineEdit* Text1 = nullptr;  // file name
  QLineEdit* Text2 = nullptr;  // module
  QLabel* Label3 = nullptr;    // "建物構造"
  QComboBox* Combo2 = nullptr;  // structure
  QComboBox* Combo1 = nullptr;  // number of floors
  QLineEdit* Text3 = nullptr;  // wall thickness
  QLineEdit* Text4 = nullptr;  // foundation height
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 10> Label2{};     // "１階" ... "５階", then five "mm"
  std::array<QLineEdit*, 5> Text5{};    // girder heights of floors 1-5
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

  // The prompt a control writes when it gets the focus ("" for the OK button, which clears).
  QString PromptOf(const QWidget* control) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A numeric field's check on leaving: within [low, high] and not empty, then stored.
  void CheckNumber(QLineEdit* field, int low, int high, int16_t& value);
  void Refuse(QLineEdit* field);
  void ShowGirderHeights();
  void EnableGirderRows(int floors);
  void SetUp();
  void Close();
  void Place();

  PlanProgram& P;
  bool closing_ = false;
};

}  // namespace plan

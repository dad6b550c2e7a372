#pragma once
// RalvikFrame's settings dialogs: the pitches and foundation sizes of "KSIZE.K" (ForkKpit),
// the timber names of "ZAI01.K" (ForkZaishu), and the species, grade and sizes of the members
// of "ZAISET.K" (ForkZaiset) with its picker (ForkZaisen). Each edits its file in place:
// registering writes what the dialog shows and keeps every other byte; cancelling writes
// nothing. Leaving a field means the focus going to another control of the same dialog.

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "frame/takeoff/takeoff_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

struct FrameProgram;

class ForkKpit : public TakeoffDialog {
 public:
  explicit ForkKpit(FrameProgram& P);
  void Form_Load();
  // Returns the key to let through, 0 to drop it.
  int Text1_KeyPress(int index, int key);
  void Text1_LostFocus(int index);
  void Command1_Click();  // "設定登録"
  void Command2_Click();  // "中　　止"

  std::array<QLabel*, 12> Label1{};
  std::array<QLineEdit*, 12> Text1{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  std::array<int16_t, common::kPitchSizeFieldCount> PitchSizeValues{};

 protected:
  void FieldLeft(QLineEdit* field) override;
  int FieldKey(QLineEdit* field, int code) override;
};

class ForkZaishu : public TakeoffDialog {
 public:
  explicit ForkZaishu(FrameProgram& P);
  void Form_Load();
  void Command1_Click();  // "登    録"
  void Command2_Click();  // "中　　止"

  std::array<QLineEdit*, 44> Text1{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
};

class ForkZaiset : public TakeoffDialog {
 public:
  static constexpr int kRows = common::kDialogMembers;
  explicit ForkZaiset(FrameProgram& P);
  void Form_Load();
  void Label3_Click(int index);
  void Text1_GotFocus(int index);
  void Text2_GotFocus(int index);
  void Text1_LostFocus(int index);
  void Text2_LostFocus(int index);
  void Command1_Click();  // "設定登録"
  void Command2_Click();  // "中　　止"

  std::array<QLabel*, kRows> Label2{};  // member names
  std::array<QLabel*, kRows> Label3{};  // species and grade
  std::array<QLabel*, kRows> Label5{};  // "     mm ×      mm"
  std::array<QLineEdit*, kRows> Text1{};
  std::array<QLineEdit*, kRows> Text2{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  std::vector<common::MemberDialogRow> Rows;  // index = row

 protected:
  void FieldLeft(QLineEdit* field) override;
  void FieldEntered(QLineEdit* field) override;
  void LabelClicked(QLabel* label) override;
};

class ForkZaisen : public TakeoffDialog {
 public:
  explicit ForkZaisen(FrameProgram& P, ForkZaiset& owner);
  void Form_Load();
  void Command1_Click();  // "変更"
  void Command2_Click();  // "取消"

  QLabel* Label1 = nullptr;  // the member
  std::array<QLabel*, 2> Label2{};
  QLabel* Label3 = nullptr;  // before
  QLabel* Label4 = nullptr;  // the row, hidden
  QComboBox* Combo1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 private:
  ForkZaiset& owner_;
};

// A size as the member dialog takes it: the leading number to the nearest whole one; a text
// that is no number, or a number that does not fit 16 bits, is 0.
int16_t MemberSizeOf(const QString& text);

}  // namespace frame

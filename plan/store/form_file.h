#pragma once
// The project dialog "ファイル選択": the projects of a data folder twelve to a page, read from
// the folder's project index; the user changes the folder, pages, chooses a project, starts a
// new one through the general settings, or deletes all files of a project.
//
// While it is open it borrows two tool-state words: ClickStep is the chosen row (0-11) and
// ClickY(2) the number of list entries before the page shown (0, 12, 24 ...).

#include <QString>
#include <QWidget>
#include <array>

#include "common/forms/project_dialog_controls.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plan {

struct PlanProgram;

using common::DirList;
using common::DriveList;
using common::FolderText;
using common::ShowFolder;

class FormFile : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRows = 12;
  using Column = std::array<QLabel*, kRows>;

  FormFile(PlanProgram& P, QWidget* parent);

  // ---- events ----
  void Form_Load();
  void Form_Unload(bool& cancel);
  // Refreshes the count box and the page for the folder in Text1.
  void IdxRead();
  void Label2_Click(int index);
  void Command1_Click();  // "選　択"
  void Command2_Click();  // "次ページ"
  void Command3_Click();  // "前ページ"
  void Command4_Click();  // "新規作成"
  void Command5_Click();  // "中　止"
  void Command6_Click();  // "一括削除"
  void Text1_Change();
  void Text1_Click();
  void Dir1_LostFocus();
  void Dir1_MouseUp();
  void Drive1_Change();

  // ---- controls ----
  DriveList* Drive1 = nullptr;
  QLineEdit* Text1 = nullptr;  // the folder
  DirList* Dir1 = nullptr;
  QLabel* Label18 = nullptr;  // the number of projects
  QLabel* Label19 = nullptr;  // "件"
  std::array<QLabel*, 19> Label1{};  // column headings
  Column Label20{};  // "No."
  Column Label2{};   // "ﾌｧｲﾙ名"
  Column Label3{};   // "階数"
  Column Label4{};   // "構造"
  Column Label5{};   // "ﾓｼﾞｭｰﾙ"
  Column Label6{};   // "登録日付"
  Column Label7{}, Label8{}, Label9{}, Label10{}, Label11{}, Label12{}, Label13{}, Label14{},
      Label15{};     // "★" of flag positions 1-9
  Column Label16{};  // "★" BM drawing (position 20)
  Column Label21{};  // "★" plan detail (10)
  Column Label22{};  // "★" section detail (11)
  Column Label17{};  // "★" any drawing of the structural program (12-19)
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;

  // The cells of a row that the page paints and fills, "No." excepted, in the order of the
  // columns: Label2 ... Label16, Label21, Label22, Label17.
  std::array<QLabel*, 18> RowCells(int r) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintRow(int r, bool chosen);
  void ToggleDir1();
  // Runs IndexPage for the folder in Text1, Folders(1) kept.
  void PageOfText1();
  // The name of the chosen row, or "" when the row is empty or its name could not be a file
  // name in the folder.
  QString ChosenName() const;
  void AskToChooseRow();
  void Place();

  PlanProgram& P;
};

}  // namespace plan

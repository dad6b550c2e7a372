#pragma once
// The project dialog "ファイル選択" of RalvikFrame: the projects of a data folder twelve to a
// page with a mark under every drawing they hold; the user chooses the folder, pages, takes a
// project or deletes all its structural drawings. It creates no project and reads no drawing.
//
// While it is open it borrows two tool-state words: ClickStep is the picked row (0-11) and
// ClickY(2) the page start (0, 12, 24 ...).

#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "common/forms/project_dialog_controls.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

struct FrameProgram;
class ForkFile;

// Fills the page of `form` from the index of Folders(1) from entry ClickY(2) + 1 on, and the
// count. A folder without an index leaves the page as it is (an index without a whole record
// is deleted).
void FillProjectList(FrameProgram& P, ForkFile& form);
// Sets flag positions 12-19 of ProjectName's entry in the index of Folders(1) to "0".
void ClearStructuralFlags(FrameProgram& P);
// The date cell: "yymmdd" with its century, "19" for years above 50, else "20".
QString ProjectDateText(const std::string& yymmdd);

class ForkFile : public QWidget {
 public:
  static constexpr int kRows = 12;
  using Column = std::array<QLabel*, kRows>;

  explicit ForkFile(FrameProgram& P);

  // ---- events ----
  void Form_Load();
  void IdxRead();
  void Label2_Click(int index);
  void Command1_Click();  // "選　択"
  void Command2_Click();  // "次ページ"
  void Command3_Click();  // "前ページ"
  void Command5_Click();  // "中　止"
  void Command6_Click();  // "一括削除"
  void Text1_Change();
  void Text1_Click();
  void Dir1_LostFocus();
  void Dir1_MouseUp();
  void Drive1_Change();

  // ---- controls ----
  common::DriveList* Drive1 = nullptr;
  QLineEdit* Text1 = nullptr;
  common::DirList* Dir1 = nullptr;
  QLabel* Label18 = nullptr;  // the number of projects
  QLabel* Label19 = nullptr;  // "件"
  std::array<QLabel*, 17> Label1{};  // column headings
  Column Label20{};  // "No."
  Column Label2{};   // "ﾌｧｲﾙ名"
  Column Label3{}, Label4{}, Label5{}, Label6{};  // floors, structure, module, date
  // Marks: plan, roof plan, foundation, sill, column, roof framing, electrical, plumbing,
  // quantities, other drawings.
  Column Label7{}, Label8{}, Label9{}, Label10{}, Label11{}, Label12{}, Label13{}, Label14{},
      Label15{}, Label16{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;

  // Label2 ... Label16 of a row.
  std::array<QLabel*, 15> RowCells(int r) const;
  // Whether the dialog was closed through one of its buttons.
  bool Closed() const { return closed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintRow(int r, bool picked);
  void PageOfText1();
  QString PickedName() const;
  void AskToPickRow();
  void Close();

  FrameProgram& P;
  bool closed_ = false;
};

}  // namespace frame

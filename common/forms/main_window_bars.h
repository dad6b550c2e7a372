#pragma once
// The two bars both main windows carry: the tool bar along the top edge with the project,
// drawing-title, module and X/Y/T read-out fields and the pitch box, and the message bar along
// the bottom edge with "操作：" and the operation-message line. Positions are the forms' twips.

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QWidget;

namespace common {

// The tool bar: fields Label2(0) project, (5) drawing title (titleWidth twips wide), (1) module,
// (2)-(4) X, Y and T in mm; captions Label1(1) "ﾓｼﾞｭｰﾙ", (2) (4) (6) (8) "mm", (3) "X", (5) "Y",
// (7) "T", (9) "ﾋﾟｯﾁ"; the pitch box Combo1 with "1/1" ... "ﾌﾘｰ" and nothing chosen.
QWidget* BuildReadOutBar(std::array<QLabel*, 6>& Label2, std::array<QLabel*, 10>& Label1,
                         QComboBox*& Combo1, int titleWidth);

// The message bar: Label4 "操作：" and Msg, a line the user cannot type into.
QWidget* BuildMessageBar(QLabel*& Label4, QLabel*& Msg);

}  // namespace common

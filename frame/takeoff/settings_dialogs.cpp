/*
 * Builds the modal dialogs that edit pitches and foundation sizes, timber names, and the species,
 * grade and sizes of members. Each loads its file in Form_Load and writes back through
 * RegisterSettings in Command1_Click, closing only if that returns true. ForkKpit and ForkZaiset
 * keep the values in their own arrays, which the fields update when the focus leaves them;
 * ForkZaishu has no such copy and reads its fields at registration. ForkZaisen writes no file: it
 * changes a label and a code in the ForkZaiset that opened it, and that owner then derives the
 * row's species and grade from the label.
 */
#include "frame/takeoff/settings_dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "common/files/program_folder_files.h"
#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/settings/settings_file_access.h"
#include "common/settings/timber_name_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_dialog.h"

namespace frame {

namespace {


// Gives exactly `chars` characters: "abc" at 5 becomes "abc" and two blanks, "abcdef" becomes
// "abcde". The fixed width matters because species and grade share one label text and are
// separated again by position.
QString Filled(const QString& text, int chars) { return text.left(chars).leftJustified(chars, QLatin1Char(' ')); }

}  // namespace

// ---- ForkKpit ----

namespace {

// The order is the field index used throughout ForkKpit: caption i, Text1[i] and
// PitchSizeValues[i] belong together, so an entry cannot be moved here alone.
const char* const kPitchCaptions[] = {"１階洋根太ピッチ", "１階和根太ピッチ", "上階洋根太ピッチ", "上階和根太ピッチ",
                                      "垂木ピッチ",       "化粧垂木ピッチ",   "基礎ベース高",     "基礎ベース幅",
                                      "基礎ベース＋間厚", "割　　栗　　厚",   "布基礎鉄筋量",     "基礎ベース鉄筋量"};
const char* const kPitchWarnings[] = {
    "ピッチの値は 30～999mm の範囲で入れて下さい。",       "基礎ベース高は 30～999mm の範囲で入れて下さい。",
    "基礎ベース巾は 30～999mm の範囲で入れて下さい。",     "基礎ベース＋間厚は 30～999mm の範囲で入れて下さい。",
    "割栗厚は 30～999mm の範囲で入れて下さい。",           "布基礎鉄筋量は 0.01～300.00㎏/㎡ の範囲で入れて下さい。",
    "基礎ベース鉄筋量は 0.01～300.00㎏/㎡ の範囲で入れて下さい。"};
// From this index on, the fields are reinforcement amounts, held as hundredths in 16-bit integers;
// the fields below it are whole millimetres.
constexpr int kFirstAmount = 10;

// The six pitches share message 0; from field 6 each has its own, so field 6 takes message 1 and
// field 11 takes message 6, the last.
const char* PitchWarning(int i) {
  if (i <= 5) return kPitchWarnings[0];
  return kPitchWarnings[i - 5];
}

// Turns a stored value into field text: a stored 1250 reads "1250" in a millimetre field but
// "12.50" in an amount field.
QString PitchText(int i, int16_t v) {
  return i >= kFirstAmount ? common::Format(v / 100.0, QStringLiteral("##0.00")) : QString::number(v);
}

}  // namespace

ForkKpit::ForkKpit(FrameProgram& program)
    : TakeoffDialog(program, QStringLiteral("基本ピッチ・基礎サイズ設定"), 8040, 3540) {
  Paint(this, kDialogBack);
  // Two columns of six, filled downwards: field 7 goes to column 1, row 1.
  for (int i = 0; i < 12; ++i) {
    const int column = i / 6, row = i % 6;
    const int left = 120 + 3960 * column, top = 180 + 420 * row;
    Label1[i] = DialogLabel(this, QString::fromUtf8(kPitchCaptions[i]), left, top + 30, 1920);
    Text1[i] = new QLineEdit(this);
    Text1[i]->setGeometry(Px(left + 1980), Px(top), Px(960), Px(330));
    Text1[i]->setAlignment(Qt::AlignRight);
    Watch(Text1[i], i >= kFirstAmount ? 5 : 4);
    DialogLabel(this, i >= kFirstAmount ? QStringLiteral("㎏/㎡") : QStringLiteral("mm"), left + 3000, top + 30, 720);
  }
  Command1 = DialogButton(this, "設定登録", 1800, 2820, 1680);
  Command2 = DialogButton(this, "中　　止", 4560, 2820, 1680);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Fills PitchSizeValues before the texts, since a rejected entry is later replaced from that
// array.
void ForkKpit::Form_Load() {
  PitchSizeValues = common::ReadPitchSizeFields(common::ProgramFile(P, common::kPitchSizeFile));
  for (int i = 0; i < 12; ++i) Text1[i]->setText(PitchText(i, PitchSizeValues[i]));
}

// Enter (13) is used up here to move the focus and so never reaches the field. Moving the focus
// also leaves the field, which brings on the check in Text1_LostFocus.
int ForkKpit::Text1_KeyPress(int index, int key) {
  if (key == 13) {
    if (index <= 2) Text1[index + 1]->setFocus();
    else Command1->setFocus();
    return 0;
  }
  // Backspace (8) has to pass along with the digits and the point, or typing could not be
  // corrected. A minus sign is dropped.
  if ((key >= '0' && key <= '9') || key == '.' || key == 8) return key;
  return 0;
}

// Checks an entry as it is left. An accepted value goes into PitchSizeValues and is shown again in
// its normal form; a rejected one brings a warning, the previous value back into the field and the
// focus back to it. PitchSizeValues therefore never takes an entry outside the range.
void ForkKpit::Text1_LostFocus(int i) {
  const QString text = Text1[i]->text();
  // An empty field counts as 0, which is below both lower limits and so is rejected.
  const float read = text.isEmpty() ? 0.0f : static_cast<float>(common::Val(text));
  bool ok = false;
  int16_t stored = PitchSizeValues[i];
  if (i < kFirstAmount) {
    // Keeps the conversion to 16 bits from overflowing; a larger number leaves `ok` false and ends
    // in the warning. The range is tested after rounding, so 29.6 becomes 30 and is accepted.
    if (std::fabs(read) < 32767.0f) {
      const int16_t v = common::CInt(read);
      ok = v >= 30 && v <= 999;
      if (ok) {
        stored = v;
        Text1[i]->setText(common::Format(v, QStringLiteral("##0")));
      }
    }
  } else {
    // The upper bound keeps the product within 32 bits for CLng. Anything larger skips the
    // rounding and fails the range test below.
    float v = read;
    // The entry is held in single precision and multiplied in double: 0.015 is just below it.
    if (v > 0 && v < 1e6f) v = static_cast<float>(common::CLng(static_cast<double>(v) * 100.0) / 100.0);
    // The value is now a whole number of hundredths cast back to float, so an entry of 0.01 equals
    // 0.01f exactly and passes. Likewise 300.004 has already become 300.00.
    ok = v >= 0.01f && v <= 300.0f;
    if (ok) {
      // The limit of 300.00 gives 30000, which still fits 16 bits; a higher limit would need a
      // wider field.
      stored = common::CInt(static_cast<double>(v) * 100.0);
      Text1[i]->setText(common::Format(v, QStringLiteral("##0.00")));
    }
  }
  if (ok) {
    PitchSizeValues[i] = stored;
    return;
  }
  P.ui.Beep();
  P.ui.MsgBox(QString::fromUtf8(PitchWarning(i)), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
              QStringLiteral("入力確認"));
  Text1[i]->setText(PitchText(i, PitchSizeValues[i]));
  Text1[i]->setFocus();
}

// Writes PitchSizeValues, not the texts on screen, so an entry counts only once Text1_LostFocus
// has accepted it. If registering fails, the dialog stays open with its values.
void ForkKpit::Command1_Click() {
  if (!RegisterSettings(P, [&] { common::WritePitchSizeFields(P.ProgramFolder + common::kPitchSizeFile, PitchSizeValues); }))
    return;
  Close();
}

void ForkKpit::Command2_Click() { Close(); }

// The base class reports the field by pointer; the loop finds its index, as the handlers work by
// index.
void ForkKpit::FieldLeft(QLineEdit* field) {
  for (int i = 0; i < 12; ++i)
    if (field == Text1[i]) Text1_LostFocus(i);
}

int ForkKpit::FieldKey(QLineEdit* field, int code) {
  for (int i = 0; i < 12; ++i)
    if (field == Text1[i]) return Text1_KeyPress(i, code);
  return code;
}

void ShowPitchSettings(FrameProgram& P) { ShowModalForm<ForkKpit>(P); }

// ---- ForkZaishu ----

ForkZaishu::ForkZaishu(FrameProgram& program) : TakeoffDialog(program, QStringLiteral("材種名登録"), 8160, 5400) {
  Paint(this, kDialogBack);
  auto* species = new QGroupBox(QStringLiteral("木材材種"), this);
  species->setGeometry(Px(120), Px(120), Px(1800), Px(4440));
  Paint(species, kGreenFrame);
  auto* grades = new QGroupBox(QStringLiteral("木材等級"), this);
  grades->setGeometry(Px(2040), Px(120), Px(1800), Px(4440));
  Paint(grades, kGreenFrame);
  auto* others = new QGroupBox(QStringLiteral("その他の材種"), this);
  others->setGeometry(Px(3960), Px(120), Px(4080), Px(4440));
  Paint(others, kBlueFrame);
  // One run of 44 fields spread over three boxes: 0-9 species, 10-23 grades, 24-43 the rest. The
  // index is also the position in the name list that is read and written, so the split here must
  // not disturb the order.
  for (int i = 0; i < 44; ++i) {
    QWidget* parent = i < 10 ? species : i < 24 ? grades : others;
    int row = 0, column = 0;
    QString tag;
    if (i < 10) {
      row = i;
      tag = QString::number(i + 1);
    } else if (i < 24) {
      row = i - 10;
      // Grades are tagged by letter, A for field 10 up to N for field 23.
      tag = QString(QChar('A' + (i - 10)));
    } else {
      // The last twenty stand in two columns of ten and count from 1 again: field 34 is row 0 of
      // column 1, tagged 11.
      row = (i - 24) % 10;
      column = (i - 24) / 10;
      tag = QString::number(i - 23);
    }
    const int top = 300 + 285 * row, left = 120 + 1980 * column;
    DialogLabel(parent, tag, left, top + 20, 300)->setAlignment(Qt::AlignRight);
    Text1[i] = new QLineEdit(parent);
    Text1[i]->setGeometry(Px(left + 360), Px(top), Px(1260), Px(285));
    Watch(Text1[i], i >= 10 && i < 24 ? 5 : 6);
  }
  Command1 = DialogButton(this, "登    録", 2160, 4740, 1680);
  Command2 = DialogButton(this, "中　　止", 4320, 4740, 1680);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void ForkZaishu::Form_Load() {
  const std::vector<QString> names = common::ReadTimberDialogNames(common::ProgramFile(P, common::kTimberNameFile));
  // A short list leaves the remaining fields empty, and names beyond the 44th are ignored.
  for (int i = 0; i < 44 && i < static_cast<int>(names.size()); ++i) Text1[i]->setText(names[static_cast<size_t>(i)]);
}

// Passes on all 44 texts in index order, empty ones included, because a name is known by its
// position. Nothing is checked here.
void ForkZaishu::Command1_Click() {
  std::vector<QString> names;
  for (QLineEdit* t : Text1) names.push_back(t->text());
  if (!RegisterSettings(P, [&] { common::WriteTimberDialogNames(P.ProgramFolder + common::kTimberNameFile, names); })) return;
  Close();
}

void ForkZaishu::Command2_Click() { Close(); }

void ShowSpeciesNames(FrameProgram& P) { ShowModalForm<ForkZaishu>(P); }

// ---- ForkZaiset / ForkZaisen ----

namespace {

// Entry i is member number i + 1, the number Form_Load uses to find the member's records, so the
// order is tied to the file.
const char* const kMemberNames[common::kDialogMembers] = {
    "土　台",   "土台火打", "大　引",   "桁",       "小屋火打", "柱",       "通し柱",   "母　屋",   "隅　木",
    "棟　木",   "屋根垂木", "化粧垂木", "破　風",   "鼻隠し",   "広小舞",   "昇り淀",   "１Ｆ洋根太", "上階洋根太",
    "１Ｆ和根太", "上階和根太", "押入根太", "大壁間柱", "真壁間柱", "片真間柱", "鴨  居",   "敷  居",   "洋間窓台",
    "廻り縁",   "畳寄せ",   "巾  木",   "洋間廻縁", "額縁材",   "雑布摺",   "押入中框", "貫  材"};
// Rows 0-17 fill the left half and row 18 starts the right one, at the top again.
constexpr int kRowsPerHalf = 18;

// The pattern has no forced digit, so a size of 0 shows as an empty field, and an empty field
// reads back as 0.
QString SizeText(int16_t v) { return common::Format(v, QStringLiteral("####")); }

}  // namespace

int16_t MemberSizeOf(const QString& text) {
  const double v = common::Val(text);
  // The bounds allow for the rounding that follows: 32767.4 still gives 32767, while 32767.5 would
  // round past 16 bits and gives 0. Infinity and NaN are caught first.
  if (!std::isfinite(v) || v <= -32768.5 || v >= 32767.5) return 0;
  return common::CInt(v);
}

ForkZaiset::ForkZaiset(FrameProgram& program)
    : TakeoffDialog(program, QStringLiteral("材種・等級・寸法設定"), 10320, 6900), Rows(kRows) {
  Paint(this, kDialogBack);
  for (int half = 0; half < 2; ++half) {
    const int left = 120 + 5100 * half;
    DialogLabel(this, QStringLiteral("名   称"), left, 120, 1200)->setAlignment(Qt::AlignCenter);
    DialogLabel(this, QStringLiteral("材　　種　・　等　　級"), left + 1260, 120, 1860)->setAlignment(Qt::AlignCenter);
    DialogLabel(this, QStringLiteral("寸　　　法"), left + 3180, 120, 1740)->setAlignment(Qt::AlignCenter);
  }
  for (int i = 0; i < kRows; ++i) {
    const int half = i / kRowsPerHalf, row = i % kRowsPerHalf;
    const int left = 120 + 5100 * half, top = 420 + 315 * row;
    Label2[i] = DialogLabel(this, QString::fromUtf8(kMemberNames[i]), left, top, 1200, 285);
    Paint(Label2[i], kLightYellow);
    Label3[i] = DialogLabel(this, QString(), left + 1260, top, 1860, 285);
    Label3[i]->setFrameShape(QFrame::Box);
    Label3[i]->setFont(common::FormFont(common::Gothic(), 9));
    Paint(Label3[i], kWhite);
    WatchClicks(Label3[i]);
    // The blanks in this text leave room for the two size fields, which are placed over it. They
    // are created later and so lie on top; moving either means adjusting the other.
    Label5[i] = DialogLabel(this, QStringLiteral("     mm ×      mm"), left + 3180, top, 1740, 285);
    Label5[i]->setFont(common::FormFont(common::Gothic(), 9));
    Text1[i] = new QLineEdit(this);
    Text1[i]->setGeometry(Px(left + 3180), Px(top), Px(480), Px(285));
    Text2[i] = new QLineEdit(this);
    Text2[i]->setGeometry(Px(left + 4140), Px(top), Px(480), Px(285));
    for (QLineEdit* t : {Text1[i], Text2[i]}) {
      t->setFrame(false);
      t->setAlignment(Qt::AlignRight);
      Watch(t, 4);
    }
  }
  Command1 = DialogButton(this, "設定登録", 2880, 6180, 1680);
  Command2 = DialogButton(this, "中　　止", 5760, 6180, 1680);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Rebuilds each row from two places in the file: one record holds the member's species and grade,
// another its sizes. Where a record is absent, the row keeps a blank entry or zero sizes.
void ForkZaiset::Form_Load() {
  const QString path = common::ProgramFile(P, common::kMemberSettingFile);
  const std::vector<platform::Record> held = common::ReadSettingsRecords(path, 1);
  // Record numbers count from 1. The pointer refers into `held`, so it is good only while that
  // vector lives unchanged.
  const auto record = [&](int r) -> const platform::Record* {
    return r <= static_cast<int>(held.size()) ? &held[static_cast<size_t>(r - 1)] : nullptr;
  };
  for (int m = 1; m <= kRows; ++m) {
    common::MemberDialogRow& row = Rows[static_cast<size_t>(m - 1)];
    row = {};
    common::MemberSettingEntry e = common::MemberSettingEntry::Blank();
    if (const platform::Record* r = record(common::MemberRecordOf(m)))
      e = common::DecodeMemberSettingRecord(*r).Entries[static_cast<size_t>(common::MemberEntryOf(m))];
    row.Species = e.ShortSpecies();
    row.Grade = e.ShortGrade();
    if (const platform::Record* r = record(common::MemberSizeRecordOf(m))) {
      const common::MemberSizeBlock b = common::DecodeMemberSizeBlock(*r);
      // The two sizes of a member stand next to each other in the block.
      row.FirstSize = b.Values[static_cast<size_t>(common::MemberSizePositionOf(m))];
      row.SecondSize = b.Values[static_cast<size_t>(common::MemberSizePositionOf(m) + 1)];
    }
    Label3[m - 1]->setText(row.Species + row.Grade);
    Text1[m - 1]->setText(SizeText(row.FirstSize));
    Text2[m - 1]->setText(SizeText(row.SecondSize));
  }
}

// Lets the user pick another species and grade for row i. The picker hands its choice back through
// the text of Label3[i], so the row is worked out from that text once the picker has closed; after
// a cancel the text is simply the old one.
void ForkZaiset::Label3_Click(int i) {
  Paint(Label3[i], kYellow);
  ForkZaisen picker(P, *this);
  picker.Label1->setText(Label2[i]->text());
  picker.Label3->setText(Label3[i]->text());
  // The picker finds the row to change through this hidden label, so it must be set before the
  // picker is shown.
  picker.Label4->setText(QString::number(i));
  picker.Form_Load();
  P.ui.ShowModal(picker);
  const QString text = Label3[i]->text();
  // The first kMemberSpeciesChars characters are the species and the rest the grade. The split
  // holds only if the species fills its whole width in the text.
  Rows[static_cast<size_t>(i)].Species = Filled(text, common::kMemberSpeciesChars);
  Rows[static_cast<size_t>(i)].Grade = Filled(text.mid(common::kMemberSpeciesChars), common::kMemberGradeChars);
  Paint(Label3[i], kWhite);
}

void ForkZaiset::Text1_GotFocus(int i) { Paint(Text1[i], kYellow, QPalette::Base); }
void ForkZaiset::Text2_GotFocus(int i) { Paint(Text2[i], kYellow, QPalette::Base); }

// Stores the size and shows it again as stored, so a text that is no number turns into an empty
// field. Unlike ForkKpit there is no warning and no range check.
void ForkZaiset::Text1_LostFocus(int i) {
  Paint(Text1[i], kWhite, QPalette::Base);
  Rows[static_cast<size_t>(i)].FirstSize = MemberSizeOf(Text1[i]->text());
  Text1[i]->setText(SizeText(Rows[static_cast<size_t>(i)].FirstSize));
}

void ForkZaiset::Text2_LostFocus(int i) {
  Paint(Text2[i], kWhite, QPalette::Base);
  Rows[static_cast<size_t>(i)].SecondSize = MemberSizeOf(Text2[i]->text());
  Text2[i]->setText(SizeText(Rows[static_cast<size_t>(i)].SecondSize));
}

// Writes Rows, so sizes count as of the last time their field was left, and species and grade as
// of the last pick.
void ForkZaiset::Command1_Click() {
  if (!RegisterSettings(P, [&] { common::WriteMemberDialogRows(P.ProgramFolder + common::kMemberSettingFile, Rows); })) return;
  Close();
}

void ForkZaiset::Command2_Click() { Close(); }

void ForkZaiset::LabelClicked(QLabel* label) {
  for (int i = 0; i < kRows; ++i)
    if (label == Label3[i]) Label3_Click(i);
}

void ForkZaiset::FieldEntered(QLineEdit* field) {
  for (int i = 0; i < kRows; ++i) {
    if (field == Text1[i]) Text1_GotFocus(i);
    if (field == Text2[i]) Text2_GotFocus(i);
  }
}

void ForkZaiset::FieldLeft(QLineEdit* field) {
  for (int i = 0; i < kRows; ++i) {
    if (field == Text1[i]) Text1_LostFocus(i);
    if (field == Text2[i]) Text2_LostFocus(i);
  }
}

// Holds a reference to the owner and writes into its public members, so the owner must outlive the
// picker; Label3_Click ensures this by keeping the picker as a local while it is shown.
ForkZaisen::ForkZaisen(FrameProgram& program, ForkZaiset& owner)
    : TakeoffDialog(program, QStringLiteral("材種・等級変更選択"), 4680, 2640), owner_(owner) {
  Paint(this, kDialogBack);
  Label1 = DialogLabel(this, QString(), 240, 240, 2400, 300);
  Paint(Label1, kLightYellow);
  Label2[0] = DialogLabel(this, QStringLiteral("変更前"), 240, 720, 840);
  Label3 = DialogLabel(this, QString(), 1200, 720, 2400);
  Label3->setFont(common::FormFont(common::Gothic(), 9));
  Label2[1] = DialogLabel(this, QStringLiteral("変更後"), 240, 1200, 840);
  Combo1 = new QComboBox(this);
  Combo1->setGeometry(Px(1200), Px(1170), Px(3240), Px(330));
  Combo1->setFont(common::FormFont(common::Gothic(), 9));
  Label4 = DialogLabel(this, QString(), 0, 0, 120, 120);
  Label4->hide();
  Command1 = DialogButton(this, "変更", 600, 1860, 1455);
  Command2 = DialogButton(this, "取消", 2520, 1860, 1455);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Adds to the list without clearing it, so it is to be called once for each picker.
void ForkZaisen::Form_Load() {
  for (const QString& text : common::ReadTimberPickList(common::ProgramFile(P, common::kTimberNameFile))) Combo1->addItem(text);
  // The first entry is preselected, not the member's present one, so confirming at once assigns
  // the first. With an empty list the index stays -1.
  Combo1->setCurrentIndex(0);
}

void ForkZaisen::Command1_Click() {
  const int row = Label4->text().toInt();
  // An empty list has index -1 and changes nothing; the picker still closes.
  if (row >= 0 && row < ForkZaiset::kRows && Combo1->currentIndex() >= 0) {
    owner_.Label3[row]->setText(Combo1->currentText());
    // The code is the place in the pick list counted from 1, so it depends on the list keeping its
    // order.
    owner_.Rows[static_cast<size_t>(row)].Code = static_cast<int16_t>(Combo1->currentIndex() + 1);
  }
  Close();
}

void ForkZaisen::Command2_Click() { Close(); }

void ShowMemberSettings(FrameProgram& P) { ShowModalForm<ForkZaiset>(P); }

}  // namespace frame

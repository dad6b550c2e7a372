/*
 * Runs the dialog that begins a take-off: it shows the stored roof and wall areas for correction,
 * takes three choices and a ceiling height, and marks which drawings exist. ShowTakeoffStart
 * builds it, calls Form_Load, and shows it only if loading did not close it. FieldLeft hands an
 * edited field to its check; areas pass through TakeArea, which keeps part 1 and the total in step
 * in memory. Only Command1_Click writes the areas back to the file. The answer is left in
 * P.DrawingMode and the settings in P.SavedClickY(1-4).
 */
#include "frame/takeoff/fork_ygsu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <optional>

#include "common/files/drawing_records.h"
#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/record_file_rewrite.h"

namespace frame {

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
constexpr int16_t kDefaultCeiling = 2400;

struct DrawingRow {
  const char* name;
  const char* extension;
};
// Row i supplies the name in Label2[i] and the file behind Label4[i], so the label arrays and the
// loops of 8 depend on the length of this table.
constexpr DrawingRow kDrawings[] = {{"平  面  図", ".M1"}, {"屋根伏図", ".M2"},   {"基  礎  図", ".K1"},
                                    {"土台伏図", ".K2"},   {"柱  伏  図", ".K3"}, {"小屋伏図", ".K4"},
                                    {"電気設備図", ".K5"}, {"給排水設備図", ".K6"}};

void Mark(QLabel* mark, bool saved) {
  mark->setText(saved ? QStringLiteral("○") : QStringLiteral("×"));
  // Starting from the label's own palette changes the text colour and nothing else.
  QPalette p = mark->palette();
  p.setColor(QPalette::WindowText, saved ? kGreen : kRed);
  mark->setPalette(p);
}

// A file of one byte or more is there; an empty one is deleted; a missing one stays missing.
bool Saved(const QString& path) {
  if (!platform::FileExists(path)) return false;
  if (platform::FileLength(path) >= 1) return true;
  // Loading the dialog can therefore delete files: Form_Load calls this for eight drawings and for
  // the take-off result.
  platform::DeleteFile(path);
  return false;
}

// Takes tenths of a square metre: 1234 gives "123.4".
QString AreaText(int32_t tenths) { return common::Format(tenths / 10.0, QStringLiteral("####0.0")); }

}  // namespace

ForkYGsu::ForkYGsu(FrameProgram& program)
    : TakeoffDialog(program, QStringLiteral("屋根・外壁面積確認"), 6240, 5160) {
  Paint(this, kDialogBack);

  auto* areas = new QGroupBox(QStringLiteral("面積（㎡）"), this);
  areas->setGeometry(Px(120), Px(120), Px(2880), Px(1200));
  Paint(areas, kGreenFrame);
  auto* choices = new QGroupBox(QStringLiteral("仕様設定"), this);
  choices->setGeometry(Px(3120), Px(120), Px(3000), Px(2160));
  Paint(choices, kGreenFrame);
  auto* saved = new QGroupBox(QStringLiteral("保存図面"), this);
  saved->setGeometry(Px(120), Px(2400), Px(6000), Px(1680));
  Paint(saved, kBlueFrame);

  // The order matters: two area fields, three combo boxes, then the ceiling height, picked out by
  // index below.
  const char* const labels[] = {"屋根面積", "外壁面積", "犬 走 り", "白蟻工事", "断熱材", "基準天井高"};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromUtf8(labels[i]), areas);
    Label1[i]->setGeometry(Px(120), Px(300 + 420 * i), Px(960), Px(300));
    Text1[i] = new QLineEdit(areas);
    Text1[i]->setGeometry(Px(1080), Px(280 + 420 * i), Px(1200), Px(330));
    Text1[i]->setAlignment(Qt::AlignRight);
    Watch(Text1[i], 7);
    Label3[i] = new QLabel(QStringLiteral("㎡"), areas);
    Label3[i]->setGeometry(Px(2340), Px(300 + 420 * i), Px(360), Px(300));
  }
  // Command1_Click stores the selected index, not the text, so reordering entries changes what is
  // handed on. Index 0 means 有り in the first two lists but 無し in the third.
  const QStringList lists[] = {{QStringLiteral("有り"), QStringLiteral("無し")},
                               {QStringLiteral("有り"), QStringLiteral("無し")},
                               {QStringLiteral("無し"), QStringLiteral("外壁のみ"), QStringLiteral("天井･外壁"),
                                QStringLiteral("天井･外壁･床下")}};
  for (int i = 0; i < 3; ++i) {
    Label1[i + 2] = new QLabel(QString::fromUtf8(labels[i + 2]), choices);
    Label1[i + 2]->setGeometry(Px(120), Px(320 + 420 * i), Px(960), Px(300));
    Combo1[i] = new QComboBox(choices);
    Combo1[i]->addItems(lists[i]);
    Combo1[i]->setGeometry(Px(1200), Px(300 + 420 * i), Px(1680), Px(330));
  }
  Label1[5] = new QLabel(QString::fromUtf8(labels[5]), choices);
  Label1[5]->setGeometry(Px(120), Px(1580), Px(960), Px(300));
  Text2 = new QLineEdit(choices);
  Text2->setGeometry(Px(1200), Px(1560), Px(1080), Px(330));
  Text2->setAlignment(Qt::AlignRight);
  Watch(Text2, 4);
  Label3[2] = new QLabel(QStringLiteral("mm"), choices);
  Label3[2]->setGeometry(Px(2340), Px(1580), Px(480), Px(300));

  for (int i = 0; i < 8; ++i) {
    // Two columns of four: i = 5 lands in column 1, row 1.
    const int column = i / 4, row = i % 4;
    Label4[i] = new QLabel(saved);
    Label4[i]->setGeometry(Px(240 + 3000 * column), Px(300 + 330 * row), Px(360), Px(300));
    Label4[i]->setFont(common::FormFont(common::PGothic(), 12, true));
    Label4[i]->setAlignment(Qt::AlignCenter);
    // Shows × until Form_Load has looked for the files.
    Mark(Label4[i], false);
    Label2[i] = new QLabel(QString::fromUtf8(kDrawings[i].name), saved);
    Label2[i]->setGeometry(Px(720 + 3000 * column), Px(300 + 330 * row), Px(1800), Px(300));
  }

  const auto button = [this](const char* caption, int left) { return DialogButton(this, caption, left, 4320, 1800, 600); };
  Command1 = button("集計開始", 240);
  Command3 = button("既存内容", 2220);
  Command2 = button("中　　止", 4200);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  common::ConnectEvent(P, Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// Loading and writing back both take the path from here, so they work on the same file.
QString ForkYGsu::RoofLinesPath() const { return P.Folders(1) + P.ProjectName + QStringLiteral(".K7"); }

void ForkYGsu::Form_Load() {
  // Command1_Click relies on this value and does not set the mode itself; every other way out
  // overwrites it.
  P.DrawingMode = kModeFoundation;  // the answer "start" until the user cancels
  const QString path = RoofLinesPath();
  // The length is asked only for a file that exists; an empty file counts as no roof lines.
  if (!platform::FileExists(path) || platform::FileLength(path) < 1) {
    P.ui.MsgBox(QStringLiteral("小屋伏図が作成されていません。"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("データ確認"));
    P.DrawingMode = kModeIdle;
    // Closing here is what tells ShowTakeoffStart not to show the dialog, and leaves kModeIdle as
    // the answer.
    Close();
    return;
  }
  // The roof lines' own reader: a file it cannot read whole is told and kept aside, its areas
  // are not shown, and "集計開始" leaves it as it is; the take-off then goes on without the roof
  // lines.
  std::optional<RoofLinesFileContents> file;
  common::Guard g = P.MakeGuard();
  if (!g.run([&] { file = ReadRoofLinesFile(g, path); })) {
    // The damaged file could not be kept aside: nothing is read, nothing runs.
    P.DrawingMode = kModeIdle;
    Close();
    return;
  }
  // A damaged file does not end the dialog. The area fields are disabled and the choices can still
  // be made.
  RoofLinesRead = file && !file->damaged;
  for (QLineEdit* field : Text1) field->setEnabled(RoofLinesRead);
  if (!RoofLinesRead) file.reset();
  // An empty record stands in when nothing was read, so the steps below run the same way in both
  // cases.
  const platform::Record h = file ? file->header : platform::Record{};
  RoofAreaTotal = common::RecordInt(h, kHeaderRoofArea);
  WallAreaTotal = common::RecordInt(h, kHeaderWallArea);
  // Negative parts count as 0, so they cannot lower the sum that settle compares with the total.
  for (int k = 0; k < 4; ++k) RoofAreaParts[k] = std::max<int16_t>(0, common::RecordInt(h, kHeaderRoofAreaParts + k));
  for (int k = 0; k < 3; ++k) WallAreaParts[k] = std::max<int16_t>(0, common::RecordInt(h, kHeaderWallAreaParts + k));
  // A total below the sum of its parts wins: it all goes into part 1. The sums of parts that
  // were read from 16-bit stores are checked on the way back.
  const auto settle = [](int16_t& total, auto& parts) {
    // 32 bits, since four parts of up to 32767 can add up to 131068.
    int32_t sum = 0;
    for (int16_t p : parts) sum += p;
    // With a total of 500 and parts of 300 and 300 the sum is 600, so part 1 becomes 500 and the
    // others 0. A negative total leaves every part at 0.
    if (total < sum) {
      parts.fill(0);
      parts[0] = total < 0 ? int16_t{0} : total;
      sum = parts[0];
    }
    // A total above the sum comes down to it: 700 with parts 300 and 300 becomes 600. The sum
    // never exceeds the total read, or 0 if that was negative, so it fits 16 bits.
    total = common::ToInt16(sum);
  };
  settle(RoofAreaTotal, RoofAreaParts);
  settle(WallAreaTotal, WallAreaParts);
  // Only part 1 is shown and edited; the other parts stay as read and are included in the total.
  Text1[0]->setText(RoofLinesRead ? AreaText(RoofAreaParts[0]) : QString());
  Text1[1]->setText(RoofLinesRead ? AreaText(WallAreaParts[0]) : QString());
  Combo1[0]->setCurrentIndex(0);
  Combo1[1]->setCurrentIndex(0);
  Combo1[2]->setCurrentIndex(0);
  Text2->setText(QString::number(kDefaultCeiling));
  // This is the height Text2_LostFocus puts back after refusing an entry.
  P.SavedClickY(4) = kDefaultCeiling;
  for (int i = 0; i < 8; ++i) Mark(Label4[i], Saved(P.Folders(1) + P.ProjectName + QString::fromLatin1(kDrawings[i].extension)));
  // 既存内容 can be pressed only when an earlier result exists and is not empty.
  Command3->setEnabled(Saved(TakeoffResultPath(P)));
}

// Replaces part 1 and works out the total again from the remaining parts: roof parts 1000, 200, 0,
// 0 with a new 1500 give a total of 1700.
bool ForkYGsu::TakeArea(int index, int32_t tenths) {
  int32_t total = tenths;
  if (index == 0) {
    for (int k = 1; k < 4; ++k) total += RoofAreaParts[k];
  } else {
    for (int k = 1; k < 3; ++k) total += WallAreaParts[k];
  }
  const auto fits = [](int32_t v) {
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
  };
  // Both values are checked before either is stored, so a refusal changes nothing. An entry can
  // fit and still be refused: 32700 with other parts of 200 makes 32900, above 32767.
  if (!fits(tenths) || !fits(total)) return false;
  if (index == 0) {
    RoofAreaParts[0] = static_cast<int16_t>(tenths);
    RoofAreaTotal = static_cast<int16_t>(total);
  } else {
    WallAreaParts[0] = static_cast<int16_t>(tenths);
    WallAreaTotal = static_cast<int16_t>(total);
  }
  return true;
}

void ForkYGsu::Text1_LostFocus(int index) {
  // Cuts to whole tenths: 123.46 becomes 1234.
  const double v = common::Int(common::Val(Text1[index]->text()) * 10);
  // The range is tested while the value is still a double, because converting one outside int32_t
  // is undefined; TakeArea is reached only after that test.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max() ||
      !TakeArea(index, static_cast<int32_t>(v))) {
    // The file keeps areas in 16-bit tenths: larger ones cannot be stored.
    P.ui.MsgBox(QStringLiteral("面積は3276.7㎡以内で入れて下さい｡"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("面積確認"));
    // TakeArea left the stored part alone, so this brings back the last accepted area.
    Text1[index]->setText(AreaText(index == 0 ? RoofAreaParts[0] : WallAreaParts[0]));
    Text1[index]->setFocus();
    return;
  }
  // Shows the area as stored, so 123.46 typed in now reads 123.4.
  Text1[index]->setText(AreaText(static_cast<int32_t>(v)));
}

void ForkYGsu::Text2_LostFocus() {
  const double h = common::Val(Text2->text());
  // Both limits are allowed. An empty field is refused as well, since Val reads it as 0.
  if (h < 1000 || h > 6000) {
    P.ui.MsgBox(QStringLiteral("基準天井高は1000～6000mmの範囲です。"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("基準天井高確認"));
    Text2->setText(common::Format(P.SavedClickY(4), QStringLiteral("###0")));
    Text2->setFocus();
    return;
  }
  // An accepted height lives only in the field's text until Command1_Click reads it.
  Text2->setText(common::Format(h, QStringLiteral("###0")));
}

void ForkYGsu::Command1_Click() {
  common::Guard g = P.MakeGuard();
  // Without areas to save, the write is skipped and counts as done, so the take-off can still
  // start.
  bool committed = !RoofLinesRead;  // areas that were never read are not written back
  if (RoofLinesRead) g.run([&] {
    platform::RecordFileRewrite out;
    g.io([&] { out.Open(RoofLinesPath()); });
    // The header is read back first so that its other values survive; only the two totals and the
    // seven parts are replaced.
    platform::Record h = out.File().Read(1);
    common::SetRecordInt(h, kHeaderRoofArea, RoofAreaTotal);
    common::SetRecordInt(h, kHeaderWallArea, WallAreaTotal);
    for (int k = 0; k < 4; ++k) common::SetRecordInt(h, kHeaderRoofAreaParts + k, RoofAreaParts[k]);
    for (int k = 0; k < 3; ++k) common::SetRecordInt(h, kHeaderWallAreaParts + k, WallAreaParts[k]);
    g.io([&] { out.File().Write(1, h); });
    g.io([&] { out.Commit(); });
    // If any step above fails, this is not reached and committed stays false.
    committed = out.Committed();
  });
  if (!committed) return;  // the dialog stays open, the file as it was; "集計開始" again registers
  // The settings are handed over only after the file is committed, so a failed write leaves
  // SavedClickY as it was.
  for (int i = 0; i < 3; ++i) P.SavedClickY(i + 1) = static_cast<float>(Combo1[i]->currentIndex());
  P.SavedClickY(4) = static_cast<float>(common::Val(Text2->text()));
  Close();
}

void ForkYGsu::Command2_Click() {
  // kModeTakeoff is the answer for a cancelled start; the height Form_Load had put in
  // SavedClickY(4) is withdrawn with it.
  P.DrawingMode = kModeTakeoff;
  P.SavedClickY(4) = 0;
  Close();
}

void ForkYGsu::Command3_Click() { ShowTakeoffResult(P); }

void ForkYGsu::FieldLeft(QLineEdit* field) {
  // The field is recognised by its pointer; one that is neither the height nor an area is ignored.
  if (field == Text2) Text2_LostFocus();
  for (int i = 0; i < 2; ++i)
    if (field == Text1[i]) Text1_LostFocus(i);
}

void ShowTakeoffStart(FrameProgram& P) {
  ForkYGsu dialog(P);
  dialog.Form_Load();
  // Returns before the mode is touched, so the kModeIdle set by Form_Load reaches the caller.
  if (dialog.Closed()) return;
  P.ui.ShowModal(dialog);
  // Only its buttons close the dialog; gone any other way (its "集計開始" having failed and
  // been reported), it answers as cancelled: no take-off runs after an unfinished start.
  if (!dialog.Closed()) P.DrawingMode = kModeTakeoff;
}

}  // namespace frame

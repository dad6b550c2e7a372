/*
 * Shows one page of a data folder's projects on the form and blanks a project's entry in the
 * index. IndexPage has the index repaired, reads the entries in use, clears each row and lets
 * FillRow write those the list reaches. IndexRelease changes the index without redrawing the form.
 * Both do their work inside a Guard's run.
 */
#include "plan/store/index_pages.h"

#include <QLabel>
#include <vector>

#include "common/files/project_index.h"
#include "common/files/project_index_repair.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/store/form_file.h"
#include "platform/text_codec.h"

namespace plan {

namespace {

using common::ProjectIndexEntry;

void FillRow(FormFile& f, int r, int number, const ProjectIndexEntry& e) {
  f.Label20[r]->setText(QString::number(number));
  f.Label2[r]->setText(platform::FromCp932(e.ProjectName));
  // A count above 5 shows as 0: 5 gives "5", 6 gives "0".
  f.Label3[r]->setText(QString::number(e.FloorCount > 5 ? 0 : e.FloorCount));
  f.Label4[r]->setText(IndexStructureText(e.StructureCode));
  f.Label5[r]->setText(QString::number(e.ModuleMm) + QStringLiteral("mm"));
  f.Label6[r]->setText(IndexDateText(e.RegisteredDate));
  const std::pair<int, FormFile::Column FormFile::*> marks[] = {
      {1, &FormFile::Label7},   {2, &FormFile::Label8},   {3, &FormFile::Label9},
      {4, &FormFile::Label10},  {5, &FormFile::Label11},  {6, &FormFile::Label12},
      {7, &FormFile::Label13},  {8, &FormFile::Label14},  {9, &FormFile::Label15},
      {20, &FormFile::Label16}, {10, &FormFile::Label21}, {11, &FormFile::Label22}};
  const QString star = QStringLiteral("★");
  // Stars are only ever set here, never removed, so the caller must have blanked the row first.
  for (const auto& [position, column] : marks)
    if (e.Flag(position)) (f.*column)[r]->setText(star);
  // One mark stands for every drawing of the structural program.
  for (int position = 12; position <= 19; ++position) {
    if (e.Flag(position)) {
      f.Label17[r]->setText(star);
      break;
    }
  }
}

}  // namespace

QString IndexDateText(const std::string& yymmdd) {
  const QString d = QString::fromLatin1(yymmdd.data(), static_cast<qsizetype>(yymmdd.size()));
  // "491231" becomes "2049/12/31" and "500101" becomes "1950/01/01".
  const QString century = common::Val(d.left(2)) < 50 ? QStringLiteral("20") : QStringLiteral("19");
  return century + d.mid(0, 2) + "/" + d.mid(2, 2) + "/" + d.mid(4, 2);
}

void IndexPage(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    const QString folder = P.Folders(1);
    // The repair comes before the existence test because it can remove the index.
    common::RepairProjectIndex(g, P.ui, folder);
    if (!common::HasProjectIndex(g, folder)) return;
    const std::vector<ProjectIndexEntry> list = common::ProjectsInUse(g, folder);
    FormFile& f = P.FormFile();
    f.Label18->setText(QString::number(list.size()));
    const int s = common::CInt(P.ClickY(2));
    for (int r = 0; r < FormFile::kRows; ++r) {
      f.Label20[r]->setText(QString());
      for (QLabel* cell : f.RowCells(r)) cell->setText(QString());
      // k counts from 1, and 64 bits keep a large s from overflowing. With 30 projects and s = 24,
      // rows 0 to 5 show 25 to 30; row 6 gets k = 31 and stays blank.
      const int64_t k = static_cast<int64_t>(s) + r + 1;
      if (k < 1 || k > static_cast<int64_t>(list.size())) continue;
      FillRow(f, r, static_cast<int>(k), list[static_cast<size_t>(k - 1)]);
    }
  });
}

void IndexRelease(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    common::ChangeProjectEntry(g, P.Folders(1), P.ProjectName, [](ProjectIndexEntry& e) {
      e = ProjectIndexEntry{};
      // Set after the reset, which would otherwise wipe it; the six blanks keep the width of a
      // yymmdd date.
      e.RegisteredDate = std::string(6, ' ');
    });
  });
}

}  // namespace plan

// The column plan's quantity list: the columns of every floor counted by species, length
// class, size or sort and grade, one line a group of like columns in the quantity list file.
#include <algorithm>
#include <array>

#include "common/vb/guarded.h"
#include "common/text/wide_text.h"
#include "frame/files/quantity_list_file.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace frame {

namespace {

constexpr int kNoSpecies = 11;
constexpr int kSpeciesChars = 5;  // of the species text, made full-width
constexpr int kHalfColumnSort = 6;
constexpr int kThroughClass = 3;

const char* const kGradeTexts[] = {"一等並柱", "一 等 柱", "一方無地", "二方無地", "三方無地", "四方無地"};
const char* const kSortTexts[] = {" 3.5寸", " 4.0寸", " 4.5寸", " 5.0寸", " 5.5寸",
                                  "半　柱",  "床　柱",  "玄関柱",  "鉄骨柱"};
const char* const kClassTexts[] = {" ３ｍ柱 ", " ４ｍ柱 ", " 通し柱 "};

// Floor 0-5, species 0-11, class 0-3, size or sort 0-9, grade 0-6; the 0 entries are counted
// into where a stored 0 leads but never listed.
using Counts = std::array<std::array<std::array<std::array<std::array<int16_t, 7>, 10>, 4>, 12>, 6>;

struct Keys {
  int species, lengthClass, sort, grade;
};

// The keys of a column of kind k with species and size fields; a value outside the table (a
// damaged drawing) is a subscript error.
Keys KeysOf(int k, int species, int size) {
  Keys keys{species == 0 ? kNoSpecies : species, k > 100 ? 4 - k / 100 : 1, size, 1};
  const int g = k % 100;
  if (g >= 1 && g <= 6) {
    keys.grade = g;
  } else if (g == kColumnHorizontalHalf || g == kColumnVerticalHalf) {
    keys.sort = kHalfColumnSort;
  } else if (g >= kColumnFirstSpecial && g <= 11) {
    keys.sort = g - 2;
    keys.species = kNoSpecies;
  } else {
    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  }
  if (keys.species < 0 || keys.species > kNoSpecies || keys.lengthClass < 0 ||
      keys.lengthClass > kThroughClass || keys.sort < 0 || keys.sort > 9)
    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  return keys;
}

QString LineName(const FrameProgram& P, int f, int species, int lengthClass, int sort, int grade) {
  QString name = QString::number(f) + QStringLiteral("階 ");
  if (species <= 10) name += common::WideText(P.Folders(species + 1).left(kSpeciesChars));
  name += QString::fromUtf8(kClassTexts[lengthClass - 1]);
  name += QString::fromUtf8(kSortTexts[sort - 1]);
  if (sort <= kHalfColumnSort) name += QStringLiteral(" ") + QString::fromUtf8(kGradeTexts[grade - 1]);
  return name;
}

}  // namespace

void ColumnQuantityList(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  // Closed on every way out, also when a reported error leaves the list.
  platform::TextFile out;
  g.run([&] {
    // Emptied before anything is counted, so that a list left after an error never shows an
    // earlier drawing's lines as this one's.
    g.io([&] { out.OpenOutput(QuantityListFile(P)); });
    Counts counts{};
    const int floors = std::min<int>(P.BuildingSettings(9), common::kFloors);
    for (int f = 1; f <= floors; ++f) {
      for (int n = 1; n < P.ColumnCount(1, 1, f); ++n) {
        const int k = P.ColumnElements(f, 3, n);
        if (k == kColumnDeleted || k == kColumnText) continue;
        // A through column is counted once, on the odd floor of its pair.
        if (k > 100 && 4 - k / 100 == kThroughClass && f % 2 == 0) continue;
        g.io([&] {
          const Keys c = KeysOf(k, P.ColumnElements(f, 4, n), P.ColumnElements(f, 5, n));
          ++counts[f][c.species][c.lengthClass][c.sort][c.grade];
        });
      }
    }
    for (int f = 1; f <= common::kFloors; ++f)
      for (int s = 1; s <= kNoSpecies; ++s)
        for (int c = 1; c <= kThroughClass; ++c)
          for (int z = 1; z <= 9; ++z)
            for (int r = 1; r <= 6; ++r) {
              const int16_t count = counts[f][s][c][z][r];
              if (count <= 0) continue;
              const QString name = LineName(P, f, s, c, z, r);
              g.io([&] { out.WriteRecord({name, int32_t{count}, QStringLiteral("本")}); });
            }
    g.io([&] { out.Close(); });
  });
}

}  // namespace frame

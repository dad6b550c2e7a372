#pragma once
// The plan's element and room rows and their counts as they stand: every value and every
// table's shape. A test takes them once the plan is loaded and holds the tables against them
// after a view that must leave the plan as drawn.

#include <cstdint>
#include <vector>

#include "common/files/plan_tables.h"

namespace plan_rows {

struct PlanRows {
  std::vector<int16_t> values;
  std::vector<int> shapes;

  explicit PlanRows(const common::PlanTables& T) {
    for (const common::VbArray<int16_t>* a :
         {&T.PlanElements, &T.PlanElementCount, &T.PlanRooms, &T.PlanRoomCount}) {
      for (int d = 1; d <= a->Rank(); ++d) shapes.insert(shapes.end(), {a->LBound(d), a->UBound(d)});
      if (a->Rank() == 3) {
        for (int k = a->LBound(3); k <= a->UBound(3); ++k)
          for (int j = a->LBound(2); j <= a->UBound(2); ++j)
            for (int i = a->LBound(1); i <= a->UBound(1); ++i) values.push_back((*a)(i, j, k));
      } else if (a->Rank() == 2) {
        for (int j = a->LBound(2); j <= a->UBound(2); ++j)
          for (int i = a->LBound(1); i <= a->UBound(1); ++i) values.push_back((*a)(i, j));
      } else {
        for (int i = a->LBound(1); i <= a->UBound(1); ++i) values.push_back((*a)(i));
      }
    }
  }
  bool operator==(const PlanRows&) const = default;
};

}  // namespace plan_rows

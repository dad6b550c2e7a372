#pragma once
// The fonts the forms name, as both programs map them (common/forms/form_fonts.h).

#include "common/forms/form_fonts.h"

namespace plan {

using common::FormFont;
using common::PGothic;
using common::Gothic;

}  // namespace plan

#pragma once

#include "content_check/check_context.h"

namespace velmora::content_check {

// Once every other check has recorded what it saw named: the pictures, templates, sounds,
// animation clips and table rows that nothing names.
void ReportUnused(CheckContext& ctx);

}  // namespace velmora::content_check

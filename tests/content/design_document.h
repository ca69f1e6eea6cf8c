#pragma once

#include <string>

namespace velmora::content_test {

// docs/content/DESIGN.md as bytes, read once; empty when it cannot be read.
const std::string& DesignText();

// The design's text from the heading "## <first>." up to the heading "## <last + 1>." (or the
// end); empty when the first heading is missing.
std::string DesignSections(int first, int last);

}  // namespace velmora::content_test

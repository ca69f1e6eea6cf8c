#pragma once

#include <ostream>

namespace velmora::testing {

// The first member of a parameterised test's case: its name. gtest prints the case by it (in
// test lists and failures), where it would otherwise print the case's raw bytes.
struct NamedCase {
  const char* name;

  friend std::ostream& operator<<(std::ostream& out, const NamedCase& c) { return out << c.name; }
};

}  // namespace velmora::testing

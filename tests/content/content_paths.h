#pragma once

#include <filesystem>
#include <string>

namespace velmora::content_test {

// Set by tests/content/CMakeLists.txt so the test reads the repository's own files.
inline std::filesystem::path ContentRoot() { return VELMORA_CONTENT_ROOT; }
inline std::filesystem::path DocsRoot() { return VELMORA_DOCS_ROOT; }
inline std::filesystem::path FixtureRoot() { return VELMORA_CONTENT_FIXTURES; }

inline std::filesystem::path TableFile(const std::string& stem) {
  return ContentRoot() / "Text" / (stem + ".txt");
}

}  // namespace velmora::content_test

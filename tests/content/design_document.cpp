/*
 * Reads the design document once and cuts runs of numbered sections out of it by searching for
 * their headings.
 */
#include "design_document.h"

#include "content_paths.h"
#include "text_file.h"

namespace velmora::content_test {

const std::string& DesignText() {
  static const std::string text = ReadTextFile(DocsRoot() / "content" / "DESIGN.md").value_or("");
  return text;
}

std::string DesignSections(int first, int last) {
  const std::string& text = DesignText();
  // The newline ties the match to a line start, and the full stop keeps section 1 from matching
  // "## 10.".
  const auto start = text.find("\n## " + std::to_string(first) + ".");
  if (start == std::string::npos) return {};
  const auto end = text.find("\n## " + std::to_string(last + 1) + ".", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace velmora::content_test

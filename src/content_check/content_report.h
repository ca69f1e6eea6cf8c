#pragma once

#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace velmora::content_check {

// What a content check found, one line each in the form of the engine's template problems:
// FILE: node "PATH": what.
struct ContentReport {
  // References that do not resolve and content that does not build: the content is broken.
  std::set<std::string> problems;
  // Screens that have no template yet ("not built yet") or none of whose pictures exist yet
  // ("not drawn yet"): work still to do, one line a screen.
  std::set<std::string> pending;
  // Pictures, templates, sounds, clips and table rows that nothing names.
  std::set<std::string> unused;

  void Problem(std::string_view file, std::string_view node, std::string_view what);
  void Pending(std::string_view file, std::string_view node, std::string_view what);
  void Unused(std::string_view file, std::string_view node, std::string_view what);
};

// "FILE: node "PATH": what".
std::string FindingLine(std::string_view file, std::string_view node, std::string_view what);

// Writes the problems, then the pending and the unused lines, each of those after "warning: ".
void PrintReport(const ContentReport& report, std::ostream& out);

// One line of counts: "3 problems, 12 screens not built or drawn yet, 40 things nothing uses".
std::string ReportSummary(const ContentReport& report);

}  // namespace velmora::content_check

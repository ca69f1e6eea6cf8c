/*
 * Builds the finding lines and collects them in three sorted sets, so a finding reported twice is
 * printed once and the output order does not depend on the order of the checks. Printing and
 * counting read the same sets, so the totals match the lines written.
 */
#include "content_check/content_report.h"

namespace velmora::content_check {

std::string FindingLine(std::string_view file, std::string_view node, std::string_view what) {
  return std::string(file) + ": node \"" + std::string(node) + "\": " + std::string(what);
}

void ContentReport::Problem(std::string_view file, std::string_view node, std::string_view what) {
  problems.insert(FindingLine(file, node, what));
}

void ContentReport::Pending(std::string_view file, std::string_view node, std::string_view what) {
  pending.insert(FindingLine(file, node, what));
}

void ContentReport::Unused(std::string_view file, std::string_view node, std::string_view what) {
  unused.insert(FindingLine(file, node, what));
}

void PrintReport(const ContentReport& report, std::ostream& out) {
  for (const std::string& line : report.problems) out << line << '\n';
  for (const auto* warnings : {&report.pending, &report.unused}) {
    for (const std::string& line : *warnings) out << "warning: " << line << '\n';
  }
}

std::string ReportSummary(const ContentReport& report) {
  const auto count = [](std::size_t n, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so an empty report reads "0 problems, 0 screens not built
    // or drawn yet, 0 things nothing uses".
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return count(report.problems.size(), "problem", "problems") + ", " +
         count(report.pending.size(), "screen not built or drawn yet", "screens not built or drawn yet") + ", " +
         count(report.unused.size(), "thing nothing uses", "things nothing uses");
}

}  // namespace velmora::content_check

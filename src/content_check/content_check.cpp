#include "content_check/content_check.h"

#include <sstream>
#include <string>

#include "content_check/check_context.h"
#include "content_check/code_checks.h"
#include "content_check/log_capture.h"
#include "content_check/reference_checks.h"
#include "content_check/rule_checks.h"
#include "content_check/screens.h"
#include "content_check/unused_checks.h"
#include "game/game.h"
#include "platform/backend/headless/content_check.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"

namespace velmora::content_check {
namespace {

// The engine's problems, one a line; a nested template's problems come again with every
// template that nests it, so each is kept once.
std::set<std::string> EngineProblems(platform::Engine& engine) {
  std::ostringstream out;
  platform::CheckContent(engine, out);
  std::set<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

}  // namespace

ContentReport CheckGameContent(const std::filesystem::path& root, const CodeNames& code) {
  LogCapture quiet;
  platform::Engine engine(root);
  // The test services are the quiet ones: no sound device, preferences in memory. Nothing runs.
  platform::InstallRuntime(engine, platform::RuntimeServices::ForTests());
  platform::InstallRenderModule(engine);
  RegisterGameComponents(engine.registry());

  ContentReport report;
  // The pictures load first, so that their loader's complaints are heard before any template
  // loads them.
  PictureLibrary pictures(engine.resources(), report);
  const ContentModel content{engine.resources(), ReadTables(engine.resources(), report), ReadContentFiles(root),
                             std::move(pictures)};
  Uses uses;
  CheckContext ctx{content, code, report, uses};

  const std::set<std::string> undrawn = CheckPictures(ctx);
  for (const std::string& line : EngineProblems(engine)) {
    if (undrawn.count(line) == 0) report.problems.insert(line);
  }
  CheckTouchRules(ctx);
  CheckContentReferences(ctx);
  CheckTableReferences(ctx);
  CheckCodeReferences(ctx);
  ReportUnused(ctx);
  return report;
}

}  // namespace velmora::content_check

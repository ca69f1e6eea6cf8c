/*
 * Validates the templates, then the scenes, found under the content root, printing each error on
 * its own line and adding to one count; 0 means no problem was reported.
 */
#include "platform/backend/headless/content_check.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/resources/json_resources.h"
#include "platform/resources/template_library.h"

namespace velmora::platform {

namespace fs = std::filesystem;

int CheckContent(Engine& engine, std::ostream& out) {
  TemplateLibrary& library = engine.resources().templates();
  const fs::path& root = engine.resources().root();
  int problems = 0;
  const auto report = [&](const std::vector<std::string>& errors) {
    for (const std::string& error : errors) out << error << '\n';
    problems += static_cast<int>(errors.size());
  };
  for (const std::string& name : JsonResourcesUnder(root, "Templates", true)) report(library.Validate(name));
  for (const std::string& name : JsonResourcesUnder(root, "Scenes", false)) {
    // ValidateScene is given the bare name, so "Scenes/Title" becomes "Title" here.
    report(library.ValidateScene(name.substr(std::string("Scenes/").size())));
  }
  return problems;
}

}  // namespace velmora::platform

#include "platform/backend/headless/content_check.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// The resource names ("Templates/Rooms/bg_game01_01") of the .json files under `folder`, sorted.
std::vector<std::string> JsonNamesUnder(const fs::path& root, const std::string& folder, bool recursive) {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path base = root / folder;
  if (!fs::is_directory(base, ec)) return names;
  const auto add = [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") return;
    fs::path relative = entry.path().lexically_relative(root);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(base, ec)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(base, ec)) add(entry);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int CheckContent(Engine& engine, std::ostream& out) {
  TemplateLibrary& library = engine.resources().templates();
  const fs::path& root = engine.resources().root();
  int problems = 0;
  const auto report = [&](const std::vector<std::string>& errors) {
    for (const std::string& error : errors) out << error << '\n';
    problems += static_cast<int>(errors.size());
  };
  for (const std::string& name : JsonNamesUnder(root, "Templates", true)) report(library.Validate(name));
  for (const std::string& name : JsonNamesUnder(root, "Scenes", false)) {
    report(library.ValidateScene(name.substr(std::string("Scenes/").size())));
  }
  return problems;
}

}  // namespace velmora::platform

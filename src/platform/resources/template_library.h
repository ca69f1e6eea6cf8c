#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora::platform {

class Engine;
class Node;
class ResourceStore;

// Node templates and scenes read from JSON (format in docs/engine/templates.md). Each file is
// parsed and checked against the component registry once; every build makes new nodes from that.
// Problems are collected with the file and node they concern; a build with any problem makes
// nothing, but for assets that cannot be loaded (a missing picture, atlas or clip), which only
// leave their fields unset.
class TemplateLibrary {
 public:
  TemplateLibrary(Engine& engine, ResourceStore& store);
  ~TemplateLibrary();
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  // Builds "Templates/NAME" (the prefix may be left out) under `parent`, or at the top level of
  // the active scene, keeping the template's own local placement. nullptr and log lines when
  // the template is missing or invalid; a missing asset is logged and the rest is built.
  Node* Instantiate(std::string_view name, Node* parent);
  // Builds a detached tree without lifecycle calls; problems, missing assets included, go to
  // `problems`, and nullptr comes back for any other.
  std::unique_ptr<Node> BuildDetached(std::string_view name, std::vector<std::string>& problems);
  // Builds the top-level nodes of "Scenes/NAME.json"; log lines for its problems, and false for
  // any but missing assets.
  bool BuildScene(std::string_view name, std::vector<std::unique_ptr<Node>>& roots);
  // Every problem of the template or scene, missing assets included, empty when it builds
  // cleanly; nothing is logged.
  std::vector<std::string> Validate(std::string_view name);
  std::vector<std::string> ValidateScene(std::string_view name);

  // "Templates/NAME" for "NAME" or "Templates/NAME".
  static std::string TemplatePath(std::string_view name);

 private:
  struct Document;
  class Builder;

  // False, with `roots` left empty, for any problem but missing assets.
  bool BuildSceneDetached(std::string_view name, std::vector<std::unique_ptr<Node>>& roots,
                          std::vector<std::string>& problems);
  // The parsed and checked file, or nullptr with a problem recorded.
  const Document* Fetch(const std::string& resourceName, bool scene, std::vector<std::string>& errors);

  Engine& engine_;
  ResourceStore& store_;
  std::unordered_map<std::string, std::unique_ptr<Document>> documents_;
};

}  // namespace velmora::platform

/*
 * Turns template and scene JSON into plain trees of nodes, so that checks can walk what was
 * written without building it. ReadContentFiles lists the resources, ReadFile parses each one and
 * ReadNode recurses through the children, passing each parent's path down. Values of an unexpected
 * type are passed over silently, and the lookups answer a miss with null or an empty string.
 */
#include "content_check/content_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/resources/json_resources.h"

namespace velmora::content_check {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplatePrefix = "Templates/";

std::string TemplateResource(const std::string& name) {
  // Accepts a name with or without its folder: "HintEntry" and "Templates/HintEntry" both become
  // "Templates/HintEntry", so the results compare equal.
  return name.starts_with(kTemplatePrefix) ? name : std::string(kTemplatePrefix) + name;
}

FileNode ReadNode(const nlohmann::json& j, const std::string& parentPath) {
  FileNode node;
  node.name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Node";
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  if (j.contains("template") && j["template"].is_string()) {
    node.nestedTemplate = TemplateResource(j["template"].get<std::string>());
  }
  if (j.contains("components") && j["components"].is_array()) {
    for (const nlohmann::json& component : j["components"]) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      node.components.push_back({component["type"].get<std::string>(), component});
      for (const auto& [field, value] : component.items()) {
        // The suffix is case-sensitive: "buttonTemplate" counts, a field called plain "template"
        // does not. An empty value names no template.
        if (field.ends_with("Template") && value.is_string() && !value.get<std::string>().empty()) {
          node.componentTemplates.push_back(TemplateResource(value.get<std::string>()));
        }
      }
    }
  }
  if (j.contains("children") && j["children"].is_array()) {
    for (const nlohmann::json& child : j["children"]) {
      if (child.is_object()) node.children.push_back(ReadNode(child, node.path));
    }
  }
  return node;
}

ContentFile ReadFile(const fs::path& root, const std::string& resource, bool scene) {
  ContentFile file{resource, resource + ".json", scene, {}};
  std::ifstream in(root / file.file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions off, text that does not parse gives a discarded value, which is not an object;
  // a file that is malformed, empty or unreadable therefore comes back without roots.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return file;
  if (!scene) {
    file.roots.push_back(ReadNode(json, ""));
  } else if (json.contains("nodes") && json["nodes"].is_array()) {
    for (const nlohmann::json& node : json["nodes"]) {
      if (node.is_object()) file.roots.push_back(ReadNode(node, ""));
    }
  }
  return file;
}

}  // namespace

std::string FileComponent::String(std::string_view field) const {
  const auto it = fields.find(std::string(field));
  return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const FileNode* FileNode::Child(std::string_view childName) const {
  const auto it =
      std::find_if(children.begin(), children.end(), [&](const FileNode& c) { return c.name == childName; });
  return it == children.end() ? nullptr : &*it;
}

const FileNode* FileNode::Find(std::string_view relativePath) const {
  const FileNode* node = this;
  while (node && !relativePath.empty()) {
    const size_t slash = relativePath.find('/');
    // For "EventArea/Door" the first pass takes "EventArea" and leaves "Door"; the second finds no
    // slash, takes the rest and empties the path. An empty path gives the node itself, and among
    // siblings of one name the first is followed.
    node = node->Child(relativePath.substr(0, slash));
    relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
  }
  return node;
}

const FileComponent* FileNode::Component(std::string_view type) const {
  const auto it =
      std::find_if(components.begin(), components.end(), [&](const FileComponent& c) { return c.type == type; });
  return it == components.end() ? nullptr : &*it;
}

std::vector<ContentFile> ReadContentFiles(const fs::path& root) {
  std::vector<ContentFile> files;
  for (const std::string& resource : platform::JsonResourcesUnder(root, "Templates", true))
    files.push_back(ReadFile(root, resource, false));
  for (const std::string& resource : platform::JsonResourcesUnder(root, "Scenes", false))
    files.push_back(ReadFile(root, resource, true));
  return files;
}

}  // namespace velmora::content_check

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::content_check {

// A component as a template writes it: its type and its fields.
struct FileComponent {
  std::string type;
  nlohmann::json fields;

  // The string value of a field; empty when it is absent or not a string.
  std::string String(std::string_view field) const;
};

// A node as a template writes it, with the path the engine's lines name it by.
struct FileNode {
  std::string name;
  std::string path;            // names as written from the file's root, "bg_game01_01/EventArea/Door"
  std::string nestedTemplate;  // "Templates/ui/Curtain" for a node that builds another template
  // Templates its components build while the game runs, named by a field "...Template"
  // ("buttonTemplate": "HintEntry" gives "Templates/HintEntry").
  std::vector<std::string> componentTemplates;
  std::vector<FileComponent> components;
  std::vector<FileNode> children;

  const FileNode* Child(std::string_view childName) const;
  // A node below by a relative path of names ("EventArea/Door/Object").
  const FileNode* Find(std::string_view relativePath) const;
  const FileComponent* Component(std::string_view type) const;
};

// A template or scene file of the content root, read as written. Files that are not JSON have no
// roots: the engine's check names them.
struct ContentFile {
  std::string resource;  // "Templates/bg_game01_01", "Scenes/Game"
  std::string file;      // "Templates/bg_game01_01.json", as lines name it
  bool scene = false;
  std::vector<FileNode> roots;  // the template's root, or a scene's top-level nodes
};

// Every Templates/**.json and Scenes/*.json under `root`, in name order.
std::vector<ContentFile> ReadContentFiles(const std::filesystem::path& root);

// Calls `visit(node)` for the node and every node below it.
template <class Visit>
void ForEachNode(const FileNode& node, const Visit& visit) {
  visit(node);
  for (const FileNode& child : node.children) ForEachNode(child, visit);
}

template <class Visit>
void ForEachNode(const ContentFile& file, const Visit& visit) {
  for (const FileNode& root : file.roots) ForEachNode(root, visit);
}

}  // namespace velmora::content_check

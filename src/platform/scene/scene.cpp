/*
 * Represents a scene as one hidden holder node and forwards creation, adoption and lookup to it,
 * so top-level nodes follow the same rules as other children.
 */
#include "platform/scene/scene.h"

namespace velmora::platform {

Scene::Scene(Engine& engine, std::string name)
    : name_(std::move(name)), root_(Node::CreateDetached(engine, "(scene)")) {
  // With this flag set, parent() returns nullptr for top-level nodes; the scene pointer below is
  // what AdoptChild passes on to them.
  root_->isSceneRoot_ = true;
  root_->scene_ = this;
}

Scene::~Scene() = default;

Node* Scene::CreateNode(std::string name) { return root_->CreateChild(std::move(name)); }

Node* Scene::AdoptRoot(std::unique_ptr<Node> node) { return root_->AdoptChild(std::move(node)); }

Node* Scene::Find(std::string_view path) const { return root_->Find(path); }

Node* Scene::FindDeep(std::string_view name) const { return root_->FindDeep(name); }

}  // namespace velmora::platform

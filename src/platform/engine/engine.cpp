#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/resources/template_library.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

// Every engine still alive, oldest first. Engines may die in any order, so a single "previous"
// pointer per engine would go stale.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}

}  // namespace

Engine::Engine(std::filesystem::path contentRoot)
    : resources_(std::move(contentRoot)), scenes_(std::make_unique<SceneManager>(*this)) {
  resources_.BindEngine(*this);
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  // Components may reach services, systems and the scenes from OnDisable/OnDestroy, so the
  // nodes go first, while everything else is still there.
  scenes_->Shutdown();
  scenes_.reset();
  std::erase(LiveEngines(), this);
}

Engine* Engine::Current() {
  const std::vector<Engine*>& live = LiveEngines();
  return live.empty() ? nullptr : live.back();
}

Node* Engine::CreateNode(std::string name, Node* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  return scenes_->activeScene().CreateNode(std::move(name));
}

Node* Engine::Instantiate(std::string_view templateName, Node* parent) {
  return resources_.templates().Instantiate(templateName, parent);
}

void Engine::AddSystem(FramePhase phase, FrameSystem& system) {
  auto& list = systems_[static_cast<std::size_t>(phase)];
  if (std::find(list.begin(), list.end(), &system) == list.end()) list.push_back(&system);
}

void Engine::RemoveSystem(FrameSystem& system) {
  // Only cleared here; the slot goes after the phase is done, so a running phase keeps its indices.
  for (auto& list : systems_) std::replace(list.begin(), list.end(), &system, static_cast<FrameSystem*>(nullptr));
}

void Engine::RunPhase(FramePhase phase) {
  auto& list = systems_[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]) list[i]->Tick(*this);
  }
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void Engine::Tick(float unscaledSeconds) {
  inFrame_ = true;
  clock_.Advance(unscaledSeconds);
  RunPhase(FramePhase::Input);
  scenes_->RunStarts();
  scenes_->RunUpdates();
  RunPhase(FramePhase::Sequences);
  RunPhase(FramePhase::Tweens);
  scenes_->RunLateUpdates();
  RunPhase(FramePhase::Late);
  scenes_->CarryOutDestruction();
  inFrame_ = false;
  scenes_->ApplyPendingSceneLoad();
}

}  // namespace velmora::platform

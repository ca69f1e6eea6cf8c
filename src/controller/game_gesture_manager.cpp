/*
 * Passes gestures from the gesture service to the current GameManager, from Awake until OnDestroy.
 * A second instance destroys itself in Awake before it is kept or registered, so it adds no second
 * handler.
 */
#include "controller/game_gesture_manager.h"

#include "controller/dont_destroy_object_manager.h"
#include "controller/game_manager.h"
#include "platform/engine/engine.h"

namespace velmora {

void GameGestureManager::Awake() {
  if (!IsTheInstance()) {
    platform::Destroy(*this);
    return;
  }
  DontDestroyObjectManager::DontDestroyOnLoad(node());
  EnableGesture();
}

void GameGestureManager::OnDestroy() { DisableGesture(); }

void GameGestureManager::EnableGesture() {
  if (registered_) return;
  engine().Service<platform::GestureService>().AddHandler(*this);
  registered_ = true;
}

void GameGestureManager::DisableGesture() {
  // Still false for an instance turned away in Awake, which therefore removes nothing.
  if (!registered_) return;
  engine().Service<platform::GestureService>().RemoveHandler(*this);
  registered_ = false;
}

void GameGestureManager::OnGestureDown(const platform::GestureInfo& info) {
  // The controller is looked up for each gesture because this object outlives scenes; without one,
  // the gesture is dropped.
  if (GameManager* controller = GameManager::Instance()) controller->OnGestureDown(info);
}

void GameGestureManager::OnGestureUp(const platform::GestureInfo& info) {
  if (GameManager* controller = GameManager::Instance()) controller->OnGestureUp(info);
}

}  // namespace velmora

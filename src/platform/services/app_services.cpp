/*
 * Names the system language and passes app events to registered listeners, tracking focus on the
 * way.
 */
#include "platform/services/app_services.h"

#include <utility>

namespace velmora::platform {

std::string_view SystemLanguageName(SystemLanguage language) {
  return language == SystemLanguage::Japanese ? "Japanese" : "English";
}

// Ids count up from 1 and are not reused, so removing an old id cannot hit a newer listener.
int AppServices::AddListener(Listener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void AppServices::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AppServices::Notify(AppEvent event) {
  if (event == AppEvent::FocusGained) hasFocus_ = true;
  if (event == AppEvent::FocusLost) hasFocus_ = false;
  // A listener may add or remove listeners; run over a copy.
  const auto listeners = listeners_;
  // hasFocus_ is already up to date for the listeners. One removed during this pass still receives
  // the event; one added does not.
  for (const auto& [id, listener] : listeners) {
    if (listener) listener(event);
  }
}

}  // namespace velmora::platform

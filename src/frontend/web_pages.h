#pragma once

#include <string>

namespace velmora::platform {
class Engine;
}

namespace velmora {

// Opens a page of the game's (store page, the maker's other apps, a promotion) in the browser.
// When nothing can open it, the player is told the address, which is also put on the
// clipboard; false then.
bool OpenWebPage(platform::Engine& engine, const std::string& address);

}  // namespace velmora

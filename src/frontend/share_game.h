#pragma once

#include <string>

#include "platform/services/app_services.h"
#include "platform/time/sequence.h"

namespace velmora::platform {
class Engine;
}

namespace velmora {

// The caption of the share sheet and the message shared: the text before the store address, the
// address, the text after it, in the player's language.
std::string ShareCaption(platform::SystemLanguage language);
std::string ShareMessage(platform::SystemLanguage language, const std::string& storeAddress);

// Shares the game's message (the share buttons of the title and the menu). Where the system has
// no share sheet, the share service leaves the message, and a picture of the screen, in a folder;
// one frame later (so the picture shows the screen, not the notice) the player is told where,
// with the store address and a button that opens it. Start it on the screen's controller.
platform::Sequence ShareGame(platform::Engine& engine);

// Shares `text`, `url` and a picture of the game's content (a resource name with its extension,
// "Sprite/title/bg_title.png"), copied first to "shareimage.png" in a temporary folder. A
// picture that is not there is logged and nothing is shared.
void SharePicture(platform::Engine& engine, const std::string& text, const std::string& url,
                  const std::string& streamAssetsImagePath);

}  // namespace velmora

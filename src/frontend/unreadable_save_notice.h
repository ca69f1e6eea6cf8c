#pragma once

namespace velmora {
namespace platform {
class Engine;
}
class SaveFileStore;

// Makes `store` tell the player, on the notice of the active scene, when a load meets a save it
// cannot read: the message "msg_save_unreadable" of "Text/messages" in the device's language.
// Whichever screen loads first (the title or the game) sets the file aside, so both watch.
void TellPlayerOfUnreadableSave(SaveFileStore& store, platform::Engine& engine);

}  // namespace velmora

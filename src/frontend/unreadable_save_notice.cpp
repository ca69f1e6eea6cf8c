/*
 * Installs a callback on a save store that shows the player a notice when a save cannot be read.
 * Installing it reads nothing; the message table is loaded and searched inside the callback.
 */
#include "frontend/unreadable_save_notice.h"

#include "data/save/save_file_store.h"
#include "data/tables/game_messages.h"
#include "frontend/notice_dialog.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/resource_store.h"
#include "platform/services/app_services.h"

namespace velmora {

void TellPlayerOfUnreadableSave(SaveFileStore& store, platform::Engine& engine) {
  // The engine is captured by reference, so it must outlive the store's use of this callback. Call
  // this before the store loads, and note that it replaces a callback set earlier.
  store.onUnreadable = [&engine](const std::filesystem::path&) {
    constexpr const char* kMessageId = "msg_save_unreadable";
    // Read when needed: the title loads no other table.
    platform::ResourceStore& resources = engine.resources();
    GameMessages::InitProcess([&resources](std::string_view name) { return resources.LoadText(name); });
    const std::optional<GameMessage> message = GameMessages::GetGameMessageFromId(kMessageId);
    // Without the message row there is no text to show, so the failure goes to the log instead of
    // opening an empty notice.
    if (!message) {
      platform::LogError(std::string(GameMessagesLayout::RESOURCE_NAME) + ".txt has no row " + kMessageId +
                         "; the player is not told that the save could not be read");
      return;
    }
    const bool japanese = engine.Service<platform::AppServices>().language() == platform::SystemLanguage::Japanese;
    NoticeDialog::Show(engine, japanese ? message->messageJP : message->messageEN);
  };
}

}  // namespace velmora

/*
 * Opens an address in the browser and, if that fails, falls back to the clipboard and a notice.
 */
#include "frontend/web_pages.h"

#include "frontend/notice_dialog.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/app_services.h"

namespace velmora {

bool OpenWebPage(platform::Engine& engine, const std::string& address) {
  auto& app = engine.Service<platform::AppServices>();
  if (app.OpenAddress(address)) return true;
  platform::LogWarning("No browser could open \"" + address + "\"; the player is shown the address");
  // Copied before the notice opens, because its text tells the player that the address is already
  // on the clipboard.
  app.SetClipboardText(address);
  const bool japanese = app.language() == platform::SystemLanguage::Japanese;
  NoticeDialog::Show(engine, (japanese ? "ページを開けませんでした。\nアドレス（クリップボードにコピーしました）：\n"
                                       : "The page could not be opened.\nIts address (on the clipboard):\n") +
                                 address);
  return false;
}

}  // namespace velmora

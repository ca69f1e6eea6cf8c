/*
 * Builds the share texts in the player's language and hands them to the share service. ShareGame
 * shares the store address and, if the service answers with saved files, shows a notice that says
 * where they are; SharePicture shares a picture from the content through a copy in the temporary
 * folder. Both leave early when there is nothing further to do.
 */
#include "frontend/share_game.h"

#include <filesystem>

#include "data/ids/define.h"
#include "frontend/notice_dialog.h"
#include "frontend/web_pages.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/share_service.h"
#include "platform/storage/atomic_file.h"

namespace velmora {
namespace {

using platform::SystemLanguage;

// Puts the notice together piece by piece, since the picture changes both the subject and the
// English verb: with one it reads "The text to share and a picture of the screen are saved in:",
// without one "The text to share is saved in:". The folder, the clipboard line and the store
// address follow.
std::string WhereTheShareIs(SystemLanguage language, const platform::SharedFiles& files, const std::string& address) {
  const bool japanese = language == SystemLanguage::Japanese;
  std::string text = japanese ? "シェア用の文章" : "The text to share";
  if (!files.picture.empty()) text += japanese ? "と画面の画像" : " and a picture of the screen";
  text += japanese ? "を保存しました：\n" : (files.picture.empty() ? " is saved in:\n" : " are saved in:\n");
  text += files.folder.string();
  text += japanese ? "\n文章はクリップボードにもコピーしました。\nストアページ：\n" : "\nThe text is on the clipboard too.\nStore page:\n";
  return text + address;
}

}  // namespace

std::string ShareCaption(SystemLanguage language) {
  return language == SystemLanguage::Japanese ? "アプリをシェアする" : "App Share";
}

std::string ShareMessage(SystemLanguage language, const std::string& storeAddress) {
  const bool japanese = language == SystemLanguage::Japanese;
  // The address is joined on without any separator, so spaces or line breaks around it have to be
  // part of the two Define texts.
  return std::string(japanese ? Define::APP_SHARE_STRING_JP : Define::APP_SHARE_STRING_EN) + storeAddress +
         std::string(japanese ? Define::APP_SHARE_TAG_JP : Define::APP_SHARE_TAG_EN);
}

// Runs as a coroutine that keeps `engine` by reference across the wait, so the engine must outlive
// the sequence.
platform::Sequence ShareGame(platform::Engine& engine) {
  const SystemLanguage language = engine.Service<platform::AppServices>().language();
  const std::string address = Define::Settings().GOOGLE_PLAY_URL;
  const std::optional<platform::SharedFiles> files =
      engine.Service<platform::ShareService>().ShareText(ShareCaption(language), ShareMessage(language, address));
  // No saved files means there is no folder to tell about, so no notice is shown.
  if (!files) co_return;
  co_await platform::WaitFrames(1);
  // The button's action holds its own copy of the address, because it can be pressed after this
  // coroutine and its locals are gone.
  NoticeDialog::Show(engine, WhereTheShareIs(language, *files, address),
                     NoticeDialog::Action{language == SystemLanguage::Japanese ? "ストアページを開く" : "Open the store page",
                                          [&engine, address] { OpenWebPage(engine, address); }});
}

void SharePicture(platform::Engine& engine, const std::string& text, const std::string& url,
                  const std::string& streamAssetsImagePath) {
  const std::optional<std::filesystem::path> source = engine.resources().Resolve(streamAssetsImagePath, {""});
  const std::optional<std::string> bytes = source ? platform::ReadWholeFile(*source) : std::nullopt;
  if (!bytes) {
    platform::LogError("Share: no picture \"" + streamAssetsImagePath + "\" in the content; nothing shared");
    return;
  }
  // The error_code overloads do not throw, and a folder that already exists is no error, so each
  // share reuses it and replaces the previous picture.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec) / "velmora";
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path picture = folder / "shareimage.png";
  std::string error;
  if (!platform::WriteFileAtomically(picture, *bytes, &error)) {
    platform::LogError("Share: cannot write " + picture.string() + ": " + error);
    return;
  }
  engine.Service<platform::ShareService>().ShareWithImage(text, url, picture);
}

}  // namespace velmora

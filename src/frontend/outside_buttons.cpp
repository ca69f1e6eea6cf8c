// The game screen's buttons that leave the game for a moment: share, the store page to review
// the game, the maker's other apps and promotion page, and the defect report mail. Operations of
// the game controller.
#include "controller/game_manager.h"
#include "data/ids/define.h"
#include "frontend/mailer.h"
#include "frontend/share_game.h"
#include "frontend/web_pages.h"
#include "platform/engine/engine.h"
#include "platform/time/sequence_runner.h"

namespace velmora {

void GameManager::ButtonClickForShare() {
  PlaySoundEffect("se_button1");
  platform::StartSequence(*this, ShareGame(engine()));
  pushForButtonAction = false;
}

void GameManager::ButtonClickForReview() {
  PlaySoundEffect("se_button1");
  OpenWebPage(engine(), Define::Settings().GOOGLE_PLAY_URL);
}

void GameManager::ButtonClickForPR() {
  PlaySoundEffect("se_button1");
  OpenWebPage(engine(), Define::Settings().PR_URL);
}

void GameManager::ButtonClickForMoreApps() {
  PlaySoundEffect("se_button1");
  OpenWebPage(engine(), Define::Settings().MORE_APPS_URL);
}

void GameManager::ButtonClickForReport() {
  PlaySoundEffect("se_button1");
  Mailer::OpenMailer();
}

void GameManager::Share(const std::string& text, const std::string& url, const std::string& streamAssetsImagePath) {
  SharePicture(engine(), text, url, streamAssetsImagePath);
}

}  // namespace velmora

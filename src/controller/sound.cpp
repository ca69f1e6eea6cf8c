// Sound of the game screen: every effect goes through here, so that the player's sound switch
// (the preference "SOUND", true when sound is off) is honoured everywhere.
#include "controller/game_manager.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "frontend/bgm_manager.h"
#include "frontend/se_manager.h"
#include "platform/engine/engine.h"
#include "platform/storage/preference_store.h"

namespace velmora {

bool GameManager::SoundOff() const { return GetPreferenceBool(preferences(), PreferenceKeys::SOUND); }

void GameManager::PlaySoundEffect(std::string_view key) {
  if (SoundOff()) return;
  if (SeManager* effects = SeManager::Instance()) effects->PlayImmediately(std::string(key));
}

void GameManager::PlaySoundEffectLoop(std::string_view key) {
  if (SoundOff()) return;
  if (SeManager* effects = SeManager::Instance()) effects->PlayImmediatelyLoop(std::string(key));
}

void GameManager::StopSoundEffect(std::string_view key) {
  if (SeManager* effects = SeManager::Instance()) effects->Stop(std::string(key));
}

void GameManager::SetMusicVolume(float volume) {
  BgmManager* bgm = BgmManager::Instance();
  if (platform::SoundSource* source = bgm ? bgm->CurrentAudioSource.get() : nullptr) source->SetVolume(volume);
}

}  // namespace velmora

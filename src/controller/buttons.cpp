// The buttons of the header, the start menu, the menu and the small confirmation dialogs.
#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/services/app_services.h"

namespace velmora {
namespace {

// Leaves the dialog as it is when no node is found at the path or the node found carries no
// TextLabel.
void SetLabel(platform::Node* dialog, std::string_view path, const std::string& text) {
  platform::Node* node = ChildAt(dialog, path);
  if (auto* label = node ? node->GetComponent<platform::TextLabel>() : nullptr) label->text = text;
}

}  // namespace

// Starts the curtain of a button action unless one is already running; the engine's time runs
// at its normal pace for it.
void GameManager::ButtonAction(int index) {
  // Zero means that no button action is running. After Start has set 1, a press of Home arrives
  // here with 2, returns at once and the 1 stays in place.
  if (selectButtonIndexForPopup != 0) return;
  pushForButtonAction = false;
  selectButtonIndexForPopup = index;
  engine().clock().SetTimeScale(1.0f);
  CloseAllAdView();
}

void GameManager::OpenDialog(platform::Node* dialog) {
  PlaySoundEffect("se_bt_menu");
  if (AutoSave) SaveProcess(false);
  // For a dialog that is already active only the sound and the save above take place; it is not
  // shown again and the ads are not refreshed.
  if (dialog && !dialog->activeSelf()) {
    Show(dialog, true);
    RefreshAdView();
  }
}

void GameManager::CloseDialog(platform::Node* dialog) {
  // The sound and the ad refresh belong to a real close, while the save below also runs when the
  // dialog was not shown.
  if (IsShown(dialog)) {
    PlaySoundEffect("se_button1");
    Show(dialog, false);
    RefreshAdView();
  }
  if (AutoSave) SaveProcess(false);
}

void GameManager::ButtonClickForHint() { OpenDialog(Live(HintDialog)); }
void GameManager::ButtonClickForHintClose() { CloseDialog(Live(HintDialog)); }
void GameManager::ButtonClickForMenu() { OpenDialog(Live(MenuDialog)); }
void GameManager::ButtonClickForMenuClose() { CloseDialog(Live(MenuDialog)); }

void GameManager::ButtonClickForHome() {
  PlaySoundEffect("se_button1");
  ButtonAction(INDEX_FOR_VIEW_SELECT_BUTTON2);
}

void GameManager::ButtonClickForStart() {
  // With a saved game the press only asks: no curtain starts and nothing is deleted until
  // ButtonClickForInitOk runs. Without one, the game starts straight away, just as
  // ButtonClickForContinue does it.
  if (saveData.saved) {
    SetLabel(Live(initDialog), "Container/ConstInitLabel",
             IsJapanese() ? "セーブデータを削除して\n最初からやり直しますか？"
                          : "Would you like to delete the save data and start over from the beginning?");
    Show(initDialog, true);
    return;
  }
  PlaySoundEffect("se_button1");
  ButtonAction(INDEX_FOR_VIEW_SELECT_BUTTON1);
  StartProcess();
}

void GameManager::ButtonClickForContinue() {
  PlaySoundEffect("se_button1");
  ButtonAction(INDEX_FOR_VIEW_SELECT_BUTTON1);
  StartProcess();
}

// Carries on from the question asked by ButtonClickForStart. The reset steps come before
// LoadProcess, so that loading and starting work on the state after the reset; the other two ways
// into the game call StartProcess without a LoadProcess.
void GameManager::ButtonClickForInitOk() {
  Show(initDialog, false);
  AllInitProcess();
  ResetItemListDisplay();
  PlaySoundEffect("se_button1");
  ButtonAction(INDEX_FOR_VIEW_SELECT_BUTTON1);
  LoadProcess();
  StartProcess();
}

void GameManager::ButtonClickForInitCancel() { Show(initDialog, false); }

void GameManager::ButtonClickForFinish() {
  SetLabel(Live(finishDialog), "Container/ConstFinishLabel", IsJapanese() ? "アプリを終了しますか？" : "Do you want to finish?");
  Show(finishDialog, true);
}

void GameManager::ButtonClickForFinishOk() { engine().Service<platform::AppServices>().RequestQuit(); }

void GameManager::ButtonClickForFinishCancel() { Show(finishDialog, false); }

// The SOUND preference is stored inverted: true stands for silence. A press while the sound is off
// sets the volume to 1, shows bt_sound_on and stores false; a press while it is on sets 0, shows
// bt_sound_off and stores true. Only switching on is confirmed with a click sound.
void GameManager::ButtonClickForSound() {
  if (SoundOff()) {
    SetMusicVolume(1.0f);
    SetSoundButtonSprites("bt_sound_on");
    SetPreferenceBool(preferences(), PreferenceKeys::SOUND, false);
    PlaySoundEffect("se_button1");
  } else {
    SetMusicVolume(0.0f);
    SetSoundButtonSprites("bt_sound_off");
    SetPreferenceBool(preferences(), PreferenceKeys::SOUND, true);
  }
}

void GameManager::SetSoundButtonSprites(std::string_view spriteName) {
  auto sprite = spriteAtlasParts ? spriteAtlasParts->GetSprite(spriteName) : nullptr;
  // Both sound buttons take the same sprite so that they agree on the state. One whose node or
  // image is missing is skipped and the other is still updated.
  for (const auto& button : {soundButton, soundButtonForMenu}) {
    platform::Node* node = Live(button);
    if (auto* image = node ? node->GetComponent<platform::UiImage>() : nullptr) image->SetSprite(sprite);
  }
}

}  // namespace velmora

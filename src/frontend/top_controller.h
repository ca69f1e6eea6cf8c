#pragma once

#include <string>
#include <string_view>

#include "data/records/save_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class Animator;
class Node;
class PreferenceStore;
}  // namespace velmora::platform

namespace velmora {

// The title screen: the start music, Start (asking first when a game has been saved, since it
// starts over), Continue, the sound switch, share, review, the defect report mail and quitting.
// Start and Continue close the curtain and, one second later, open the game scene. It reads the
// save only to know whether a game exists, and writes it only when the player starts over.
class TopController : public platform::Component {
 public:
  static constexpr const char* kGameScene = "Game";

  TopController();

  // Scene nodes.
  platform::Ref<platform::Node> soundButton;
  platform::Ref<platform::Animator> curtain;
  platform::Ref<platform::Node> finishDialog;
  platform::Ref<platform::Node> initDialog;
  // Offered only when a game has been saved.
  platform::Ref<platform::Node> continueButton;
  // The sound button's pictures.
  std::string soundOnSprite = "Sprite/bt_sound_on";
  std::string soundOffSprite = "Sprite/bt_sound_off";

  // Countdown to the game scene: idle above 0.1; set to 0.1 it runs out one second later.
  float time = 1.0f;
  SaveData saveData;
  bool saveExist = false;

  void ButtonClickForStart();
  void ButtonClickForContinue();
  void ButtonClickForInitOk();
  void ButtonClickForInitCancel();
  void ButtonClickForFinish();
  void ButtonClickForFinishOk();
  void ButtonClickForFinishCancel();
  void ButtonClickForSound();
  void ButtonClickForShare();
  void ButtonClickForReview();
  void ButtonClickForReport();

  void LoadProcess();
  void AllInitProcess();
  void SaveProcess();
  void PlaySoundEffect(std::string_view key);
  void Share(const std::string& text, const std::string& url, const std::string& streamAssetsImagePath);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::PreferenceStore& preferences() const;
  bool SoundOff() const;
  bool IsJapanese() const;
  void SetMusicVolume(float volume);
  void SetSoundPicture(bool soundOn);
  void HandleBackKey();
  // Closes the curtain; the game scene opens one second later.
  void LeaveForGame();
};

}  // namespace velmora

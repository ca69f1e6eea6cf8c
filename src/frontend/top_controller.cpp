/*
 * Runs the title screen. Awake starts the music and sets up the sound switch, Start reads the save
 * and decides whether Continue is offered, and the button handlers registered in the constructor
 * do the rest. Each way into the game goes through LeaveForGame, which arms the `time` countdown;
 * Update runs it down and then changes the scene. The sound preference is read afresh on each use,
 * so the effects, the music volume and the button's picture all depend on that one stored value.
 */
#include "frontend/top_controller.h"

#include "controller/dont_destroy_object_manager.h"
#include "data/ids/define.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "frontend/bgm_manager.h"
#include "frontend/mailer.h"
#include "frontend/notice_dialog.h"
#include "frontend/se_manager.h"
#include "frontend/share_game.h"
#include "frontend/title_handoff.h"
#include "frontend/unreadable_save_notice.h"
#include "frontend/web_pages.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/animator.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/resources/resource_store.h"
#include "platform/scene/node.h"
#include "platform/services/app_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/user_dirs.h"
#include "platform/time/sequence_runner.h"

namespace velmora {
namespace {

constexpr float kTitleMusicVolume = 0.3f;
// Serves both as the level at which the countdown runs and as the amount it loses per second, so a
// full run takes one second whatever the value. It must stay below 1.0, the idle value of `time`.
constexpr float kCountdownArmed = 0.1f;

// Does nothing when the dialog, the node at `path` or its text label is absent, so the dialog can
// still open with the text it has.
void SetLabel(const platform::Ref<platform::Node>& dialog, std::string_view path, const std::string& text) {
  platform::Node* node = dialog ? dialog->Find(path) : nullptr;
  if (auto* label = node ? node->GetComponent<platform::TextLabel>() : nullptr) label->text = text;
}

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

bool IsShown(const platform::Ref<platform::Node>& node) { return node && node->activeSelf(); }

// Every button of the title screen names one of these handlers, reached through this node.
void RegisterButtonHandlers(TopController& controller) {
  using Handler = void (TopController::*)();
  static constexpr std::pair<const char*, Handler> kHandlers[] = {
      {"ButtonClickForStart", &TopController::ButtonClickForStart},
      {"ButtonClickForContinue", &TopController::ButtonClickForContinue},
      {"ButtonClickForInitOk", &TopController::ButtonClickForInitOk},
      {"ButtonClickForInitCancel", &TopController::ButtonClickForInitCancel},
      {"ButtonClickForFinish", &TopController::ButtonClickForFinish},
      {"ButtonClickForFinishOk", &TopController::ButtonClickForFinishOk},
      {"ButtonClickForFinishCancel", &TopController::ButtonClickForFinishCancel},
      {"ButtonClickForSound", &TopController::ButtonClickForSound},
      {"ButtonClickForShare", &TopController::ButtonClickForShare},
      {"ButtonClickForReview", &TopController::ButtonClickForReview},
      {"ButtonClickForReport", &TopController::ButtonClickForReport},
  };
  for (const auto& [name, handler] : kHandlers) {
    // The handler is captured by value because the loop's names end with each pass; the controller
    // is captured by reference and must be alive when a handler is called.
    controller.RegisterHandler(name, [&controller, handler](const platform::Value&) { (controller.*handler)(); });
  }
}

}  // namespace

TopController::TopController() { RegisterButtonHandlers(*this); }

platform::PreferenceStore& TopController::preferences() const { return engine().Service<platform::PreferenceStore>(); }

// A stored true means that the sound is off, the opposite of what the key's name suggests.
bool TopController::SoundOff() const { return GetPreferenceBool(preferences(), PreferenceKeys::SOUND); }

bool TopController::IsJapanese() const {
  return engine().Service<platform::AppServices>().language() == platform::SystemLanguage::Japanese;
}

void TopController::Awake() {
  if (platform::Node* curtainNode = engine().FindDeep("Curtain")) curtain = curtainNode->GetComponent<platform::Animator>();
  PlaySoundEffect("se_curtain");
  if (BgmManager* bgm = BgmManager::Instance()) bgm->PlayImmediately("bgm_main");
  // Comes after PlayImmediately because the volume is set on the music manager's current source.
  // Muted music still plays, at volume 0, so switching the sound on only has to raise the volume.
  SetMusicVolume(SoundOff() ? 0.0f : kTitleMusicVolume);
  SetSoundPicture(!SoundOff());
  if (!GetPreferenceBool(preferences(), PreferenceKeys::FIRST_RUN)) {
    SetPreferenceBool(preferences(), PreferenceKeys::FIRST_RUN, true);
  }
}

void TopController::Start() { LoadProcess(); }

void TopController::LoadProcess() {
  SaveFileStore store(platform::PersistentDataDir());
  // The callback has to be in place before Load, which is what meets an unreadable file.
  TellPlayerOfUnreadableSave(store, engine());
  saveData = store.Load(Define::SAVE_FILE_NAME);
  // A game counts as saved when at least one flag entry is stored; a save without any hides
  // Continue and lets Start go ahead without asking.
  saveExist = !saveData.serizlizedGameBoolDatas.empty();
  // With the maps read back, a save from here keeps the flags instead of writing empty ones.
  RestoreMapsFromTextForms(saveData);
  Show(continueButton, saveExist);
}

void TopController::Update() {
  // The back key takes the whole frame, so a running countdown does not advance in it.
  if (engine().Service<platform::AppServices>().backKeyDown()) {
    HandleBackKey();
    return;
  }
  // Idle at 1.0, running from 0.1 down. At 60 frames per second each frame takes off about 0.1 /
  // 60 = 0.00167, so zero is reached after about 60 frames.
  if (time > kCountdownArmed) return;
  time -= kCountdownArmed * engine().clock().deltaTime();
  if (time > 0.0f) return;
  // Back to idle before the scene change, so that another Update does not start the change again.
  time = 1.0f;
  // Asked for before the scene is loaded, because the game screen takes the request when it
  // starts.
  TitleHandoff::RequestGameView();
  DontDestroyObjectManager::DestroyAll();
  engine().scenes().LoadScene(kGameScene);
  engine().resources().ReleaseUnused();
}

// The back key (Escape) closes what is open, and otherwise asks whether to quit. A notice
// closes itself.
void TopController::HandleBackKey() {
  // The notice is checked first, so that one key press does not also act on a dialog beneath it.
  if (NoticeDialog::Shown(engine())) return;
  if (IsShown(initDialog)) {
    ButtonClickForInitCancel();
  } else if (IsShown(finishDialog)) {
    ButtonClickForFinishCancel();
  } else {
    ButtonClickForFinish();
  }
}

void TopController::LeaveForGame() {
  if (auto* animator = curtain.get()) animator->Play("CurtainClosure");
  // Pressing again while the curtain closes sets the countdown back to its full second.
  time = kCountdownArmed;
  PlaySoundEffect("se_button1");
  PlaySoundEffect("se_curtain");
}

void TopController::ButtonClickForStart() {
  // With a game saved, this only opens the question; ButtonClickForInitOk goes on from there, and
  // the save stays untouched until then.
  if (saveExist) {
    SetLabel(initDialog, "Container/ConstInitLabel",
             IsJapanese() ? "セーブデータを削除して\n最初からやり直しますか？"
                          : "Would you like to delete the save data and start over from the beginning?");
    Show(initDialog, true);
    return;
  }
  LeaveForGame();
}

void TopController::ButtonClickForContinue() { LeaveForGame(); }

void TopController::ButtonClickForInitOk() {
  Show(initDialog, false);
  // The emptied save is written before the countdown is armed, so it is in place before the game
  // scene opens.
  AllInitProcess();
  LeaveForGame();
}

void TopController::ButtonClickForInitCancel() { Show(initDialog, false); }

void TopController::ButtonClickForFinish() {
  SetLabel(finishDialog, "Container/ConstFinishLabel", IsJapanese() ? "アプリを終了しますか？" : "Do you want to finish?");
  Show(finishDialog, true);
}

void TopController::ButtonClickForFinishOk() { engine().Service<platform::AppServices>().RequestQuit(); }

void TopController::ButtonClickForFinishCancel() { Show(finishDialog, false); }

void TopController::ButtonClickForSound() {
  const bool turnOn = SoundOff();
  SetMusicVolume(turnOn ? kTitleMusicVolume : 0.0f);
  SetSoundPicture(turnOn);
  // Stored before the click sound, since PlaySoundEffect checks the preference and would otherwise
  // still find the sound off. Switching the sound off makes no click.
  SetPreferenceBool(preferences(), PreferenceKeys::SOUND, !turnOn);
  if (turnOn) PlaySoundEffect("se_button1");
}

void TopController::ButtonClickForShare() {
  PlaySoundEffect("se_button1");
  // Started as a sequence on this controller because ShareGame waits a frame before it shows its
  // notice.
  platform::StartSequence(*this, ShareGame(engine()));
}

void TopController::ButtonClickForReview() {
  PlaySoundEffect("se_button1");
  OpenWebPage(engine(), Define::Settings().GOOGLE_PLAY_URL);
}

void TopController::ButtonClickForReport() {
  PlaySoundEffect("se_button1");
  Mailer::OpenMailer();
}

void TopController::Share(const std::string& text, const std::string& url, const std::string& streamAssetsImagePath) {
  SharePicture(engine(), text, url, streamAssetsImagePath);
}

// Starting over from the title is a new game like one from the game screen's own start menu:
// nothing held, nowhere yet, no flags, no hints unlocked, and no game saved.
void TopController::AllInitProcess() {
  saveData = SaveData{};
  SaveProcess();
}

void TopController::SaveProcess() {
  // The counterpart of RestoreMapsFromTextForms in LoadProcess: the maps must be put into their
  // text forms before the save is written, or the file would carry outdated ones.
  StoreMapTextForms(saveData);
  SaveFileStore(platform::PersistentDataDir()).Save(saveData, Define::SAVE_FILE_NAME);
}

void TopController::PlaySoundEffect(std::string_view key) {
  if (SoundOff()) return;
  if (SeManager* effects = SeManager::Instance()) effects->PlayImmediately(std::string(key));
}

void TopController::SetMusicVolume(float volume) {
  BgmManager* bgm = BgmManager::Instance();
  if (platform::SoundSource* source = bgm ? bgm->CurrentAudioSource.get() : nullptr) source->SetVolume(volume);
}

// `soundOn` has the opposite sense of SoundOff(), so callers pass the negated preference or the
// new state.
void TopController::SetSoundPicture(bool soundOn) {
  platform::Node* button = soundButton.get();
  auto* image = button ? button->GetComponent<platform::UiImage>() : nullptr;
  if (image == nullptr) return;
  const std::string& name = soundOn ? soundOnSprite : soundOffSprite;
  auto sprite = engine().resources().Load<platform::Sprite>(name);
  if (!sprite) platform::LogWarning("TopController: no picture \"" + name + "\" for the sound button");
  image->SetSprite(std::move(sprite));
}

}  // namespace velmora

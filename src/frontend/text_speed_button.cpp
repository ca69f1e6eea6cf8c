/*
 * Shows the text speed on a label and steps it on each click. The component keeps no copy of the
 * speed: the click and the label both read the preference store, so the label follows what is
 * stored.
 */
#include "frontend/text_speed_button.h"

#include <string>

#include "controller/game_manager.h"
#include "frontend/text_speed.h"
#include "platform/engine/engine.h"
#include "platform/render/text_label.h"
#include "platform/services/app_services.h"
#include "platform/storage/preference_store.h"

namespace velmora {

TextSpeedButton::TextSpeedButton() {
  RegisterHandler("ButtonClickForTextSpeed", [this](const platform::Value&) { ButtonClickForTextSpeed(); });
}

void TextSpeedButton::Start() { ShowSpeed(); }

void TextSpeedButton::ButtonClickForTextSpeed() {
  auto& preferences = engine().Service<platform::PreferenceStore>();
  // Reads, steps and saves in one go, for example from "normal" to "fast". ShowSpeed must come
  // after it, since it reads the store again.
  SetTextSpeed(preferences, NextTextSpeed(GetTextSpeed(preferences)));
  if (GameManager* game = GameManager::Instance()) game->PlaySoundEffect("se_button1");
  ShowSpeed();
}

void TextSpeedButton::ShowSpeed() {
  platform::TextLabel* text = label.get();
  // Without a label only the display is skipped; a click still changes the stored speed.
  if (!text) return;
  const TextSpeedCase& speed = CaseOf(GetTextSpeed(engine().Service<platform::PreferenceStore>()));
  const bool japanese = engine().Service<platform::AppServices>().language() == platform::SystemLanguage::Japanese;
  text->text = japanese ? "文字の速さ：" + std::string(speed.japanese) : "Text speed: " + std::string(speed.english);
}

}  // namespace velmora

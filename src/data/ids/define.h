#pragma once

#include <filesystem>
#include <string_view>

#include "data/ids/product_settings.h"

namespace velmora {

// The game's fixed texts and names, and the product settings of the running build.
class Define {
 public:
  // When set, rewarded video service A runs in its test mode.
  static inline bool adTestMode = false;

  static constexpr std::string_view SAVE_FILE_NAME = "SAVE_V1.0.0";

  static constexpr std::string_view APP_NAME_JP = "脱出ゲーム ヴェルモラ";
  static constexpr std::string_view APP_NAME_EN = "Escape Game - Velmora";
  // The full Japanese title, with its subtitle, as the share message quotes it.
  static constexpr std::string_view APP_FULL_TITLE_JP = "脱出ゲーム ヴェルモラ～閉ざされた病棟～";

  // The share message is APP_SHARE_STRING + the store address + APP_SHARE_TAG.
  static constexpr std::string_view APP_SHARE_STRING_JP =
      "ヴェルモラから逃げ出そう！『脱出ゲーム ヴェルモラ～閉ざされた病棟～』\n";
  static constexpr std::string_view APP_SHARE_STRING_EN =
      "Let's escape from the Velmora!『Escape Game - Velmora』\n";
  static constexpr std::string_view APP_SHARE_TAG_JP = "\n#脱出ゲーム #ヴェルモラ #脱出 #拡散希望";
  static constexpr std::string_view APP_SHARE_TAG_EN = "\n#EscapeGame #Escape";

  // The settings in use; all empty until one of the calls below supplies them.
  static const ProductSettings& Settings();
  static void UseSettings(ProductSettings settings);
  // Reads the settings file (see LoadProductSettingsFile) and uses what it gives.
  static void LoadSettingsFile(const std::filesystem::path& path);
};

}  // namespace velmora

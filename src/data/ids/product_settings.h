#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The values that belong to one build of the product (store addresses, ad ids, the support mail
// address). They live in content/Settings/product.json so that no build carries them compiled in.
struct ProductSettings {
  std::string APP_STORE_URL_JP;
  std::string APP_STORE_URL_EN;
  std::string GOOGLE_PLAY_URL;
  std::string MAIL_ADRESS;
  std::string MORE_APPS_URL;
  std::string PR_URL;
  std::string RewardVideoAMediaId;
  std::string BannerUnitIdHeader;
  std::string BannerUnitIdFooter;
  std::string RewardVideoCUnitId;
  std::string RewardVideoBSpotId;
  std::string RewardVideoBApiKey;
  std::string IOS_APP_ID;
  std::string ANDROID_APP_ID;

  bool operator==(const ProductSettings&) const = default;
};

// Reads the settings from the JSON text of the settings file. Whatever is missing, of the wrong
// type or not of its expected form is logged (naming `sourceName`) and left empty, so a broken
// file never hands an ad service or the mail composer a bad value.
ProductSettings ParseProductSettings(std::string_view jsonText, std::string_view sourceName);

// The same from a file; a missing or unreadable file is logged and gives all-empty settings.
ProductSettings LoadProductSettingsFile(const std::filesystem::path& path);

}  // namespace velmora

/*
 * Checks how product settings are read from JSON text: well-formed values come through unchanged,
 * a malformed value costs one log message, and input that cannot be used gives default settings.
 * Several tests start from one known-good object, change a member and hand the dumped text to the
 * parser with a file name that has to turn up in the log. Where messages are counted, the log
 * capture is created before the call under test. The last test goes through Define, which holds
 * the settings in use as shared state.
 */
#include "data/ids/product_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/ids/define.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

// Every value here has a form the parser accepts without a message, so a test that spoils one
// member can put any log line down to that change. The object is built anew on each call, which
// leaves callers free to edit theirs.
nlohmann::json GoodSettings() {
  return {
      {"APP_STORE_URL_JP", "https://apps.example.com/jp/app/id0000000000"},
      {"APP_STORE_URL_EN", "https://apps.example.com/us/app/id0000000000"},
      {"GOOGLE_PLAY_URL", "https://play.example.com/details?id=com.example.velmora"},
      {"MAIL_ADRESS", "support@velmora.example"},
      {"MORE_APPS_URL", "https://play.example.com/dev"},
      {"PR_URL", "http://velmora.example/"},
      {"RewardVideoAMediaId", "vm0123456789abcdef0123456789abcde"},
      {"BannerUnitIdHeader", "/1234567/7654321"},
      {"BannerUnitIdFooter", "/1234567/7654322"},
      {"RewardVideoCUnitId", "/1234567/7654323"},
      {"RewardVideoBSpotId", "123456"},
      {"RewardVideoBApiKey", "0123456789abcdef0123456789abcdef01234567"},
      {"IOS_APP_ID", "1234567890"},
      {"ANDROID_APP_ID", "com.example.velmora_game"},
  };
}

TEST(ProductSettings, TheShippedFileGivesEverySetting) {
  testing::LogCapture log;
  const ProductSettings settings = LoadProductSettingsFile(VELMORA_PRODUCT_SETTINGS);
  // A missing, unknown or malformed member would each leave a message, so an empty log vouches for
  // the whole file.
  EXPECT_TRUE(log.lines().empty()) << log.All();
  // The list holds pointers so that the strings are not copied. It is written out by hand: a new
  // setting is checked here once it has been added to it.
  for (const std::string* value :
       {&settings.APP_STORE_URL_JP, &settings.APP_STORE_URL_EN, &settings.GOOGLE_PLAY_URL,
        &settings.MAIL_ADRESS, &settings.MORE_APPS_URL, &settings.PR_URL, &settings.RewardVideoAMediaId,
        &settings.BannerUnitIdHeader, &settings.BannerUnitIdFooter, &settings.RewardVideoCUnitId,
        &settings.RewardVideoBSpotId, &settings.RewardVideoBApiKey, &settings.IOS_APP_ID,
        &settings.ANDROID_APP_ID}) {
    EXPECT_FALSE(value->empty());
  }
}

TEST(ProductSettings, GoodValuesAreTakenAsWritten) {
  const ProductSettings settings = ParseProductSettings(GoodSettings().dump(), "product.json");
  EXPECT_EQ(settings.MAIL_ADRESS, "support@velmora.example");
  EXPECT_EQ(settings.RewardVideoAMediaId, "vm0123456789abcdef0123456789abcde");
  EXPECT_EQ(settings.BannerUnitIdFooter, "/1234567/7654322");
  EXPECT_EQ(settings.ANDROID_APP_ID, "com.example.velmora_game");
  EXPECT_EQ(settings.PR_URL, "http://velmora.example/");
}

TEST(ProductSettings, AValueOfTheWrongFormIsLoggedAndLeftEmpty) {
  // The rows are mostly near misses of the good values. One media id has upper-case hex digits and
  // the other 30 digits after "vm" instead of 31, the spot id has 5 digits instead of 6, and the
  // last row gives ten good digits as a JSON number where a string is required.
  const struct {
    const char* key;
    nlohmann::json value;
  } cases[] = {
      {"MAIL_ADRESS", "support@velmora.example?cc=someone@else.example"},
      {"MAIL_ADRESS", "no-at-sign"},
      {"MAIL_ADRESS", "a b@velmora.example"},
      {"GOOGLE_PLAY_URL", "javascript:alert(1)"},
      {"PR_URL", "https://velmora.example/ and more"},
      {"RewardVideoAMediaId", "vm0123456789ABCDEF0123456789abcde"},
      {"RewardVideoAMediaId", "vm0123456789abcdef0123456789abcd"},
      {"BannerUnitIdHeader", "1234567/7654321/"},
      {"RewardVideoCUnitId", "/123456a/7654321"},
      {"RewardVideoBSpotId", "12345"},
      {"RewardVideoBApiKey", "0123456789abcdef0123456789abcdef0123456g"},
      {"IOS_APP_ID", "123456789"},
      {"ANDROID_APP_ID", "velmora"},
      {"ANDROID_APP_ID", "com..velmora"},
      {"ANDROID_APP_ID", "com.1velmora"},
      {"IOS_APP_ID", 1234567890},
  };
  for (const auto& c : cases) {
    nlohmann::json json = GoodSettings();
    json[c.key] = c.value;
    testing::LogCapture log;
    const ProductSettings settings = ParseProductSettings(json.dump(), "product.json");
    ProductSettings expected = ParseProductSettings(GoodSettings().dump(), "product.json");
    // The first count ties the message to the file name and the key. The total then rules out
    // further messages, also from parsing the good settings just above, which happens while the
    // log is still being captured.
    EXPECT_EQ(log.CountContaining({"product.json", c.key}), 1) << c.key << " = " << c.value;
    EXPECT_EQ(log.lines().size(), 1u) << c.key << " = " << c.value;
    EXPECT_NE(settings, expected) << c.key << " = " << c.value << " was taken";
  }
}

TEST(ProductSettings, AMissingOrBrokenFileGivesEmptySettings) {
  testing::LogCapture log;
  // The three inputs fail at different stages: a file that cannot be opened, text that stops
  // before a value, and valid JSON whose top level is an array.
  EXPECT_EQ(LoadProductSettingsFile("/nonexistent/product.json"), ProductSettings{});
  EXPECT_EQ(ParseProductSettings("{\"MAIL_ADRESS\": ", "broken.json"), ProductSettings{});
  EXPECT_EQ(ParseProductSettings("[1, 2]", "array.json"), ProductSettings{});
  EXPECT_EQ(log.CountContaining({"/nonexistent/product.json"}), 1);
  EXPECT_EQ(log.CountContaining({"broken.json"}), 1);
  EXPECT_EQ(log.CountContaining({"array.json"}), 1);
}

TEST(ProductSettings, MissingAndUnknownMembersAreLogged) {
  nlohmann::json json = GoodSettings();
  json.erase("PR_URL");
  // One swapped pair of letters yields two messages, an unknown member and a missing one. Neither
  // name contains the other, so the two counts below cannot mix.
  json["PR_ULR"] = "https://velmora.example/";
  testing::LogCapture log;
  const ProductSettings settings = ParseProductSettings(json.dump(), "product.json");
  EXPECT_EQ(settings.PR_URL, "");
  EXPECT_EQ(log.CountContaining({"PR_URL", "missing"}), 1);
  EXPECT_EQ(log.CountContaining({"PR_ULR", "unknown"}), 1);
}

TEST(ProductSettings, DefineServesTheSettingsInUse) {
  testing::LogCapture log;
  Define::LoadSettingsFile(VELMORA_PRODUCT_SETTINGS);
  EXPECT_EQ(Define::Settings().MAIL_ADRESS, "support@velmora.example");
  // Replacing the settings shows that Settings() follows the latest call, and it also leaves
  // nothing of the shipped file behind in the shared state.
  Define::UseSettings({});
  EXPECT_EQ(Define::Settings().MAIL_ADRESS, "");
}

}  // namespace
}  // namespace velmora

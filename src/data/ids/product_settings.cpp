/*
 * Turns the JSON text of the product settings into a ProductSettings, taking a value only when it
 * passes the format check of its field. One table ties each JSON key to the struct member it
 * fills, the check it must pass and the wording of its warning. The parser walks that table, so a
 * bad setting is refused alone and the others still load. A second pass over the JSON itself
 * reports keys the table does not know. The file loader reads the text and hands it to the parser,
 * with the path as the name shown in warnings.
 */
#include "data/ids/product_settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace velmora {
namespace {

using Check = bool (*)(std::string_view);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool AllOf(std::string_view text, bool (*pred)(char)) { return std::all_of(text.begin(), text.end(), pred); }

// No blanks or control characters: the value is handed on whole to the platform.
bool IsPlainText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7f; });
}

bool IsWebAddress(std::string_view text) {
  const bool https = text.starts_with("https://") && text.size() > 8;
  const bool http = text.starts_with("http://") && text.size() > 7;
  return (https || http) && IsPlainText(text);
}

// The address goes after "mailto:" with a query of our own, so it may not carry one itself.
bool IsMailAddress(std::string_view text) {
  // Exactly one '@' with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
  const auto at = text.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < text.size() &&
         text.find('@', at + 1) == std::string_view::npos && IsPlainText(text) &&
         text.find_first_of("?&#%:/") == std::string_view::npos;
}

bool IsMediaId(std::string_view text) {
  return text.size() == 33 && IsLetter(text[0]) && IsLetter(text[1]) && AllOf(text.substr(2), IsLowerHex);
}

// A slash, seven digits, a slash, seven digits.
bool IsAdUnitId(std::string_view text) {
  // 1 + 7 + 1 + 7 = 16 characters, which puts the slashes at 0 and 8. The size is tested first,
  // and this keeps the fixed indexes and substr calls in range.
  return text.size() == 16 && text[0] == '/' && text[8] == '/' && AllOf(text.substr(1, 7), IsDigit) &&
         AllOf(text.substr(9), IsDigit);
}

bool IsSpotId(std::string_view text) { return text.size() == 6 && AllOf(text, IsDigit); }
bool IsApiKey(std::string_view text) { return text.size() == 40 && AllOf(text, IsLowerHex); }
bool IsStoreAppId(std::string_view text) { return text.size() == 10 && AllOf(text, IsDigit); }

// Dot-separated segments, each a letter followed by letters, digits or underscores.
bool IsPackageId(std::string_view text) {
  // A single segment is refused here, because the loop below would accept it.
  if (text.find('.') == std::string_view::npos) return false;
  size_t start = 0;
  // The <= gives a trailing dot one more round: "a." has size 2, start becomes 2, and the empty
  // segment there fails. For "a.b" start ends at 4, past the size of 3, and the loop stops.
  while (start <= text.size()) {
    const size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view segment = text.substr(start, dot - start);
    if (segment.empty() || !IsLetter(segment[0])) return false;
    if (!std::all_of(segment.begin(), segment.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; })) {
      return false;
    }
    start = dot + 1;
  }
  return true;
}

struct SettingField {
  std::string_view name;
  std::string ProductSettings::*member;
  Check check;
  // Completes the warning "NAME is not ...", so it must read as a noun phrase.
  std::string_view form;
};

constexpr std::string_view kWebAddress = "an http or https address";

// A ProductSettings member without a row here stays empty, and its key is reported as unknown.
// Keep the array size equal to the number of rows: too large a size leaves blank entries whose
// check is null.
const std::array<SettingField, 14> kFields = {{
    {"APP_STORE_URL_JP", &ProductSettings::APP_STORE_URL_JP, IsWebAddress, kWebAddress},
    {"APP_STORE_URL_EN", &ProductSettings::APP_STORE_URL_EN, IsWebAddress, kWebAddress},
    {"GOOGLE_PLAY_URL", &ProductSettings::GOOGLE_PLAY_URL, IsWebAddress, kWebAddress},
    {"MAIL_ADRESS", &ProductSettings::MAIL_ADRESS, IsMailAddress, "a plain mail address"},
    {"MORE_APPS_URL", &ProductSettings::MORE_APPS_URL, IsWebAddress, kWebAddress},
    {"PR_URL", &ProductSettings::PR_URL, IsWebAddress, kWebAddress},
    {"RewardVideoAMediaId", &ProductSettings::RewardVideoAMediaId, IsMediaId,
     "two letters and 31 lowercase hexadecimal digits"},
    {"BannerUnitIdHeader", &ProductSettings::BannerUnitIdHeader, IsAdUnitId, "/NNNNNNN/NNNNNNN"},
    {"BannerUnitIdFooter", &ProductSettings::BannerUnitIdFooter, IsAdUnitId, "/NNNNNNN/NNNNNNN"},
    {"RewardVideoCUnitId", &ProductSettings::RewardVideoCUnitId, IsAdUnitId, "/NNNNNNN/NNNNNNN"},
    {"RewardVideoBSpotId", &ProductSettings::RewardVideoBSpotId, IsSpotId, "six digits"},
    {"RewardVideoBApiKey", &ProductSettings::RewardVideoBApiKey, IsApiKey, "40 lowercase hexadecimal digits"},
    {"IOS_APP_ID", &ProductSettings::IOS_APP_ID, IsStoreAppId, "ten digits"},
    {"ANDROID_APP_ID", &ProductSettings::ANDROID_APP_ID, IsPackageId, "a dotted package id"},
}};

void Warn(std::string_view sourceName, const std::string& what) {
  platform::LogWarning(std::string(sourceName) + ": " + what);
}

}  // namespace

ProductSettings ParseProductSettings(std::string_view jsonText, std::string_view sourceName) {
  ProductSettings settings;
  // The last argument turns exceptions off, so malformed text gives a discarded value, tested
  // next.
  const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Warn(sourceName, "not a JSON object; every product setting is left empty");
    return settings;
  }
  for (const SettingField& field : kFields) {
    const auto found = root.find(field.name);
    if (found == root.end()) {
      Warn(sourceName, std::string(field.name) + " is missing; left empty");
    } else if (!found->is_string()) {
      Warn(sourceName, std::string(field.name) + " is not a string; left empty");
    } else if (const auto& value = found->get_ref<const std::string&>(); !field.check(value)) {
      // An empty string ends up here too, since no check accepts one. The warning gives the
      // expected form and keeps the refused value out of the log.
      Warn(sourceName, std::string(field.name) + " is not " + std::string(field.form) + "; left empty");
    } else {
      settings.*field.member = value;
    }
  }
  // A misspelt key shows up twice: above as a missing setting and here as an unknown one.
  for (const auto& member : root.items()) {
    const std::string& key = member.key();
    const bool known =
        std::any_of(kFields.begin(), kFields.end(), [&key](const SettingField& f) { return f.name == key; });
    if (!known) Warn(sourceName, "unknown setting " + key + " ignored");
  }
  return settings;
}

ProductSettings LoadProductSettingsFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = platform::ReadWholeFile(path);
  if (!text) {
    Warn(path.string(), "cannot be read; every product setting is left empty");
    return {};
  }
  return ParseProductSettings(*text, path.string());
}

}  // namespace velmora

// Every character a player reads has a glyph in the font the game draws its labels with: the
// text tables and the messages and labels of the templates the build made. A character the
// font lacks is drawn as nothing (or a box), so a clue written with it cannot be read.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content_paths.h"
#include "platform/backend/sdl/font_locator.h"
#include "raw_table.h"
#include "text_checks.h"

namespace velmora::content_test {
namespace {

namespace fs = std::filesystem;

// One piece of text a player reads, and where it comes from.
struct ShownText {
  std::string where;
  std::string text;
};

std::vector<ShownText> TableTexts() {
  std::vector<ShownText> texts;
  for (const char* stem : {"items", "objects", "spares", "gimmicks", "hints", "rooms", "stories"}) {
    const RawTable table = ReadRawTable(TableFile(stem));
    for (const auto& row : table.rows) {
      if (row.empty()) continue;
      for (const auto& cell : row) texts.push_back({std::string("Text/") + stem + ".txt row " + row[0], cell});
    }
  }
  return texts;
}

// The message lines of touch rules and the two texts of labels, wherever they sit in a template.
void CollectShown(const nlohmann::json& node, const std::string& path, std::vector<ShownText>& texts) {
  static const std::set<std::string> shownKeys = {"eventMessageList", "eventMessageListEN", "japanese", "english"};
  if (node.is_object()) {
    const std::string here = node.contains("name") && node["name"].is_string()
                                 ? path + "/" + node["name"].get<std::string>()
                                 : path;
    for (const auto& [key, value] : node.items()) {
      if (shownKeys.count(key) > 0) {
        for (const auto& line : value.is_array() ? value : nlohmann::json::array({value})) {
          if (line.is_string()) texts.push_back({here, line.get<std::string>()});
        }
      } else {
        CollectShown(value, here, texts);
      }
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectShown(value, path, texts);
  }
}

std::vector<ShownText> TemplateTexts() {
  std::vector<ShownText> texts;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_BUILT_CONTENT) / "Templates", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    CollectShown(json, "Templates/" + entry.path().filename().string() + " node ", texts);
  }
  return texts;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

class GlyphCoverage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  GlyphCoverage() {
    const auto file = platform::FindFont(platform::PreferredFontFamilies());
    if (file) {
      family_ = file->family;
      font_.reset(TTF_OpenFontIndex(file->path.c_str(), 32, file->faceIndex));
    }
  }

  bool Draws(char32_t c) const { return c < 0x20 || TTF_GlyphIsProvided32(font_.get(), c) != 0; }

  // One line per character the font lacks: where it is written and which it is.
  std::vector<std::string> Missing(const std::vector<ShownText>& texts) const {
    std::vector<std::string> missing;
    for (const auto& [where, text] : texts) {
      std::set<char32_t> reported;
      for (char32_t c : CodePoints(text)) {
        if (Draws(c) || !reported.insert(c).second) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        missing.push_back(where + ": \"" + Utf8(c) + "\" (" + code + ") has no glyph in " + family_);
      }
    }
    return missing;
  }

  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  std::string family_;
  std::unique_ptr<TTF_Font, FontCloser> font_;
};

TEST_F(GlyphCoverage, TheCheckTellsAMissingSymbolFromItsDrawnTwin) {
  ASSERT_TRUE(font_) << "fontconfig found no font for the labels";
  // The heavy cross of a clue once written with U+2715, which the game's font does not draw;
  // the multiplication sign that replaced it is drawn.
  EXPECT_EQ(Missing({{"sample", "× ○ △"}}), std::vector<std::string>{});
  EXPECT_EQ(Missing({{"sample", "✕ ○ △"}}).size(), 1u);
}

TEST_F(GlyphCoverage, EveryCharacterOfTheTablesHasAGlyph) {
  ASSERT_TRUE(font_) << "fontconfig found no font for the labels";
  for (const auto& line : Missing(TableTexts())) ADD_FAILURE() << line;
}

TEST_F(GlyphCoverage, EveryMessageAndLabelOfTheBuiltTemplatesHasAGlyph) {
  ASSERT_TRUE(font_) << "fontconfig found no font for the labels";
  const auto texts = TemplateTexts();
  ASSERT_FALSE(texts.empty()) << "no messages in " << VELMORA_BUILT_CONTENT << "/Templates";
  for (const auto& line : Missing(texts)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace velmora::content_test

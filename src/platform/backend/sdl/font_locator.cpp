/*
 * Picks a font file by asking fontconfig. FindFont starts the library, sends one query for each
 * wanted family in order, then one for Japanese in general. Match completes a query, takes the
 * best answer and lets a predicate refuse it; FileOf then copies path, face index and family out
 * of the accepted pattern. The copies matter because fontconfig's strings belong to a pattern that
 * is destroyed before the result is used.
 */
#include "platform/backend/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace velmora::platform {
namespace {

// Lets unique_ptr destroy a pattern on each way out of Match, a refusal included.
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string FamilyOf(FcPattern* pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || family == nullptr) return {};
  return reinterpret_cast<const char*>(family);
}

std::optional<FontFile> FileOf(FcPattern* pattern) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  int index = 0;
  // A pattern without an index means the first face of the file.
  if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFile{reinterpret_cast<const char*>(file), index, FamilyOf(pattern)};
}

// fontconfig always answers with its best guess; a guess is only taken when `accept` agrees.
template <typename Accept>
std::optional<FontFile> Match(Pattern query, Accept accept) {
  if (!query) return std::nullopt;
  // FcFontMatch expects the user's rules and the defaults to be in the query already, so both
  // steps come before it.
  FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, query.get(), &result));
  if (!match || result != FcResultMatch || !accept(match.get())) return std::nullopt;
  return FileOf(match.get());
}

bool CoversJapanese(FcPattern* pattern) {
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) != FcResultMatch || langs == nullptr) return false;
  // Asks for exactly "ja"; a lesser degree of match is refused.
  return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

}  // namespace

const std::vector<std::string>& PreferredFontFamilies() {
  static const std::vector<std::string> families = {"IPAPGothic", "Noto Sans CJK JP", "IPAGothic"};
  return families;
}

std::optional<FontFile> FindFont(const std::vector<std::string>& families) {
  if (!FcInit()) return std::nullopt;
  // The font is looked up once at start-up; fontconfig's caches are not needed after that.
  struct Finish {
    // Declared before the queries, so it is destroyed after them: fontconfig shuts down on each
    // return once no pattern is left.
    ~Finish() { FcFini(); }
  } finish;
  for (const std::string& family : families) {
    Pattern query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    auto found = Match(std::move(query), [&](FcPattern* match) {
      FcChar8* name = nullptr;
      // A face can carry several family names, so each index is tried until fontconfig has no
      // more. If "IPAGothic" is not installed, the answer is some other face, no name is equal,
      // and the next family gets its turn.
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
      }
      return false;
    });
    if (found) return found;
  }
  Pattern query(FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja")));
  return Match(std::move(query), CoversJapanese);
}

}  // namespace velmora::platform

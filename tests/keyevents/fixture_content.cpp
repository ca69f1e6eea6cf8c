/*
 * Assembles a content root on disk in layers: the fixture's tree first, then the game's text
 * tables and two dialog templates over it, then the extra table rows and the sound files. The rows
 * must be appended after the tables are copied, as the copy replaces whole files. For the same
 * reason a second build into one root does not double the rows.
 */
#include "keyevents/fixture_content.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Every sound the controller, the key events and the story may ask for.
constexpr const char* kSounds[] = {
    "se_barcode", "se_breakglass", "se_breakwall", "se_brush", "se_bt_menu", "se_bucket", "se_button1", "se_coins",
    "se_curtain", "se_doorlocked", "se_dooropen", "se_getitem", "se_horror", "se_key1", "se_key2", "se_liquid",
    "se_manhole", "se_move_main", "se_move_sub", "se_openitem", "se_polish", "se_putstep", "se_screw",
    "se_selectitem", "se_steam", "se_switch1", "se_switch2", "se_synthitem"};
constexpr const char* kMusic[] = {"bgm_main", "bgm_game01", "bgm_game02"};

// Objects and the close-up popup the fixture views use besides the game's own.
constexpr std::string_view kFixtureObjects =
    "object900\t布の掛かった台。\tA table under a cloth.\t\n"
    "object901\t装置の台。\tThe stand of a machine.\t\n";
constexpr std::string_view kFixtureSpares = "spare900\t調べる場所。\tA place to look at.\n";

// Creates the parent folders first, because opening an output stream does not. Binary mode keeps
// the line ends as given.
void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Ends an unfinished last row before adding, or the first new row would run into it. A file that
// is absent reads as empty and is created with just the new rows.
void Append(const fs::path& file, std::string_view rows) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!text.empty() && text.back() != '\n') text += '\n';
  Write(file, text + std::string(rows));
}

void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

void BuildFixtureContent(const fs::path& root) {
  const fs::path content = VELMORA_CONTENT_SOURCE;
  CopyTree(VELMORA_KEYEVENT_FIXTURES, root);
  CopyTree(content / "Text", root / "Text");
  for (const char* dialog : {"StoryDialog.json", "EndingDialog.json"}) {
    // copy_file creates no folders, so root/Templates must already have come with the fixture
    // tree.
    fs::copy_file(content / "Templates" / dialog, root / "Templates" / dialog, fs::copy_options::overwrite_existing);
  }
  Append(root / "Text/objects.txt", kFixtureObjects);
  Append(root / "Text/spares.txt", kFixtureSpares);
  // The content is not audio; these files only make each clip name exist under its path.
  for (const char* sound : kSounds) Write(root / "Audio/SE" / (std::string(sound) + ".ogg"), "stand-in");
  for (const char* music : kMusic) Write(root / "Audio/BGM" / (std::string(music) + ".ogg"), "stand-in");
}

}  // namespace velmora::testing

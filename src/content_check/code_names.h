#pragma once

#include <set>
#include <string>
#include <vector>

namespace velmora::content_check {

// A picture the code shows by name, and what shows it (for the checker's lines).
struct CodePicture {
  std::string atlas;  // "Sprite/parts"
  std::string name;   // "bt_sound_on"
  std::string shownBy;
};

// A story the code tells and the pictures it shows while it does.
struct CodeStory {
  std::string storyId;
  std::vector<std::string> backgrounds;  // names in Sprite/backgrounds
};

// Everything the code names that the content must have: the checker takes it as input, so that a
// small fixture can be checked against a small list. `GameCodeNames()` is the game's own.
struct CodeNames {
  // Ids that need a row of their table.
  std::set<std::string> items;
  std::set<std::string> objects;
  std::set<std::string> spares;
  std::set<std::string> gimmicks;
  std::set<std::string> views;
  // Flags the code sets or reads ("ke001", "keM02", "ke035Z1"), the key events it dispatches and
  // the object actions it plays.
  std::set<std::string> keyEventFlags;
  std::set<std::string> dispatchedKeyEvents;
  std::set<std::string> actions;
  // Names under Audio/SE and Audio/BGM.
  std::set<std::string> soundEffects;
  std::set<std::string> music;
  // Templates the code builds by name ("NoticeDialog").
  std::set<std::string> templates;
  // Animation clips the code plays by name ("CurtainClosure").
  std::set<std::string> animations;
  // The atlases the controller takes view objects, inventory icons and story pictures from.
  std::string objectAtlas;
  std::string itemAtlas;
  std::string backgroundAtlas;
  // Pictures the code shows by name besides those (the interface's).
  std::vector<CodePicture> pictures;
  std::vector<CodeStory> stories;
};

// What the game's code names.
const CodeNames& GameCodeNames();

}  // namespace velmora::content_check

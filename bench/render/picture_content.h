#pragma once

#include <filesystem>
#include <string>

namespace velmora::platform::bench {

// The shape of the synthetic game content the picture benchmarks load.
inline constexpr int kRooms = 6;
inline constexpr int kObjectsPerView = 12;
inline constexpr int kObjectsPerCloseUp = 4;
inline constexpr int kObjectPictures = 300;
inline constexpr int kSparePopups = 20;
inline constexpr int kItemPopups = 20;

// Writes, once per process, a content root shaped like the game's under the temporary folder
// and gives its path; it is removed when the process ends. Pictures are PNGs of the game's
// sizes with grain, so they compress and decode like the drawn ones (a view background is
// 750 x 1000 and about 0.9 MB):
//   Sprite/backgrounds: "bg_roomNN" and its close-up "bg_roomNNa" for each room;
//   Sprite/objects:     300 object pictures, 80 to 500 px a side;
//   Sprite/popups:      close-up popups "spareNN" (680 x 680) and item popups "itemNN" (480 x 480);
//   Sprite/parts:       "white" (the fade and the dimmer) and "frame" (the popup frame, 600 x 600).
// Templates: "roomNN" (a room as the controller builds it: a main view with its background and
// 12 objects, and a close-up view with its background and 4 objects, inactive), "spareNN" (a
// close-up popup with 3 objects) and "itemNN". Scenes/Bench: a camera, the base room node and a
// canvas with the popup dialog (inactive) under the fade image.
const std::filesystem::path& PictureContentRoot();

// "room01", "object001" ...: the prefix and the number with at least `digits` digits.
std::string Numbered(const char* prefix, int number, int digits = 2);

}  // namespace velmora::platform::bench

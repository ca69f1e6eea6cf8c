/*
 * Draws a set of PNG pictures and writes the JSON atlas, template and scene files that use them,
 * all under one temporary folder. PictureContentRoot starts the work: its static ContentFolder
 * makes the folder, and WriteContent fills it from the small JSON builders and the picture
 * writers. Pictures and templates meet only through names such as "Sprite/objects#object017", so a
 * name or number range changed on one side must change on the other. Seeds are fixed, which keeps
 * the pictures the same from one run to the next.
 */
#include "picture_content.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/backend/sdl/sdl_handles.h"

namespace velmora::platform::bench {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ObjectName(int number) { return Numbered("object", number, 3); }

// Grain of +-kGrain levels over smooth shading: the drawn pictures' finish, which makes a view
// background about 0.9 MB of PNG.
constexpr int kGrain = 4;

// The lowest value WritePicture's formula allows is 40 - 40 - 4 = -4, which as a bare byte would
// wrap round to 252 and show as a bright speck.
Uint8 Clamp(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }

// An RGB picture of soft colour blobs with grain, like the art build's.
void SavePng(const fs::path& file, SDL_Surface* surface) {
  fs::create_directories(file.parent_path());
  // IMG_SavePNG gives 0 on success. A failure ends the process, since a benchmark run on
  // incomplete content would measure something else.
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), IMG_GetError());
    std::exit(1);
  }
}

// The seed alone decides colour, shading and grain, so equal seeds and sizes give equal pictures
// and each picture needs a seed of its own to look different.
void WritePicture(const fs::path& file, int width, int height, std::uint32_t seed) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> grain(-kGrain, kGrain);
  // Seed 1 gives the base colour 60 + 37, 50 + 53, 40 + 71 = (97, 103, 111). The remainder keeps
  // each channel within 120 levels of its start.
  const int base[3] = {60 + static_cast<int>(seed * 37 % 120), 50 + static_cast<int>(seed * 53 % 120),
                       40 + static_cast<int>(seed * 71 % 120)};
  const float fx = 0.004f + static_cast<float>(seed % 7) * 0.001f;
  const float fy = 0.003f + static_cast<float>(seed % 5) * 0.001f;
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the surface's pitch, which can be larger than width * 3 because SDL may
    // pad them.
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const float shade = 40.0f * std::sin(static_cast<float>(x) * fx) * std::cos(static_cast<float>(y) * fy);
      // Shade is shared by the three channels, while grain is drawn anew for each, so the noise is
      // coloured and leaves PNG little to compress.
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = Clamp(base[c] + static_cast<int>(shade) + grain(random));
    }
  }
  SavePng(file, surface.get());
}

// A white square: tinted, it is the fade image and the dimmer.
void WriteWhite(const fs::path& file) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
  SavePng(file, surface.get());
}

void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete when the function returns.
  std::ofstream(file) << value.dump(1);
}

// Anchors on the parent's opposite corners with no extra size make the node cover its parent,
// whatever size that has.
json Stretched() {
  return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

json Box(float x, float y, float w, float h) {
  return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

json WorldPicture(const std::string& sprite, int sortingOrder) {
  return {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", sortingOrder}};
}

json UiPicture(const std::string& sprite) { return {{"type", "UiImage"}, {"sprite", sprite}}; }

// An event node of a view: its picture on an "Object" child, as the controller expects.
json EventNode(int index, int object, float x, float y) {
  // In these nested braces a list of string-and-value pairs becomes a JSON object; the additional
  // pair of braces round a single child is what makes "children" an array.
  return {{"name", Numbered("Event", index)},
          {"position", {x, y}},
          {"children", {{{"name", "Object"}, {"components", {WorldPicture("Sprite/objects#" + ObjectName(object), 0)}}}}}};
}

// Serves both the main view and the close-up. The name also picks the background, so "room02a"
// needs a picture called "bg_room02a".
json View(const std::string& name, bool active, int firstObject, int objects) {
  json events = json::array();
  for (int i = 0; i < objects; ++i) {
    // Four objects to a row: x runs -2.4, -0.8, 0.8, 2.4 and each row is 2 lower. Object i = 5
    // stands at (-0.8, 1.0). The integer division i / 4 gives the row.
    events.push_back(EventNode(i + 1, firstObject + i, -2.4f + 1.6f * static_cast<float>(i % 4), 3.0f - 2.0f * static_cast<float>(i / 4)));
  }
  return {{"name", name},
          {"active", active},
          {"children",
           {{{"name", "Background"}, {"components", {WorldPicture("Sprite/backgrounds#bg_" + name, -100)}}},
            {{"name", "EventArea"}, {"children", events}}}}};
}

// Rooms use the first pictures of the objects atlas, 16 each; the close-up popups the last ones.
int FirstObjectOfRoom(int room) { return (room - 1) * (kObjectsPerView + kObjectsPerCloseUp) + 1; }
// Counts down from the end: popup 1 takes 298 to 300 and popup 20 takes 241 to 243. Rooms end at
// 96, so a popup never finds its object pictures already decoded for a room. Raising the counts in
// the header must keep the two ranges apart.
int FirstObjectOfSpare(int spare) { return kObjectPictures - 3 * spare + 1; }

json RoomTemplate(int room) {
  const std::string name = Numbered("room", room);
  // Room 2 starts at 17: its main view uses 17 to 28 and its close-up 29 to 32.
  const int first = FirstObjectOfRoom(room);
  return {{"name", name},
          {"children", {View(name, true, first, kObjectsPerView), View(name + "a", false, first + kObjectsPerView, kObjectsPerCloseUp)}}};
}

json SpareTemplate(int spare) {
  json objects = json::array();
  for (int i = 0; i < 3; ++i) {
    // Centres 200 apart and boxes 180 wide leave gaps of 20, and the row spans 580 of the popup's
    // 680.
    objects.push_back({{"name", Numbered("Event", i + 1)},
                       {"components", {Box(-200.0f + 200.0f * static_cast<float>(i), -150.0f, 180.0f, 180.0f),
                                       UiPicture("Sprite/objects#" + ObjectName(FirstObjectOfSpare(spare) + i))}}});
  }
  return {{"name", Numbered("spare", spare)},
          {"components", {Box(0, 0, 680, 680), UiPicture("Sprite/popups#" + Numbered("spare", spare))}},
          {"children", {{{"name", "EventArea"}, {"components", {Stretched()}}, {"children", objects}}}}};
}

json ItemTemplate(int item) {
  return {{"name", Numbered("item", item)},
          {"components", {Box(0, 0, 480, 480), UiPicture("Sprite/popups#" + Numbered("item", item))}}};
}

// The loading benchmark finds nodes here by path ("BaseRoom", "Canvas/PopupDialog",
// "Container/Spares", "Canvas/Fade"), so renaming or moving one breaks it.
json BenchScene() {
  json dialog = {{"name", "PopupDialog"},
                 {"active", false},
                 {"components", {Stretched()}},
                 {"children",
                  {{{"name", "Dimmer"}, {"components", {Stretched(), {{"type", "UiImage"}, {"sprite", "Sprite/parts#white"}, {"color", {0, 0, 0, 0.6}}}}}},
                   {{"name", "Frame"}, {"components", {Box(0, 0, 720, 720), UiPicture("Sprite/parts#frame")}}},
                   {{"name", "Container"},
                    {"components", {Stretched()}},
                    {"children", {{{"name", "Spares"}, {"components", {Stretched()}}}}}}}}};
  json fade = {{"name", "Fade"},
               {"components", {Stretched(), {{"type", "UiImage"}, {"sprite", "Sprite/parts#white"}, {"color", {0, 0, 0, 0}}}}}};
  return {{"nodes",
           {{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 6.67}}}}},
            {{"name", "BaseRoom"}},
            {{"name", "Canvas"}, {"layer", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", {dialog, fade}}}}}};
}

void WriteContent(const fs::path& root) {
  for (const char* atlas : {"backgrounds", "objects", "popups", "parts"}) {
    WriteJson(root / "Sprite" / (std::string(atlas) + ".json"), {{"folder", atlas}});
  }
  // One counter runs through all the pictures, so no two share a seed: the room backgrounds take 1
  // to 12 and the objects start at 13.
  std::uint32_t seed = 1;
  for (int room = 1; room <= kRooms; ++room) {
    for (const char* view : {"", "a"}) {
      WritePicture(root / "Sprite/backgrounds" / ("bg_" + Numbered("room", room) + view + ".png"), 750, 1000, seed++);
    }
    WriteJson(root / "Templates" / (Numbered("room", room) + ".json"), RoomTemplate(room));
  }
  // Object sizes come from a generator of their own with a fixed seed, so the amount of pixels to
  // decode does not vary between runs.
  std::mt19937 sizes(7);
  std::uniform_int_distribution<int> side(80, 500);
  for (int object = 1; object <= kObjectPictures; ++object) {
    WritePicture(root / "Sprite/objects" / (ObjectName(object) + ".png"), side(sizes), side(sizes), seed++);
  }
  for (int spare = 1; spare <= kSparePopups; ++spare) {
    WritePicture(root / "Sprite/popups" / (Numbered("spare", spare) + ".png"), 680, 680, seed++);
    WriteJson(root / "Templates" / (Numbered("spare", spare) + ".json"), SpareTemplate(spare));
  }
  for (int item = 1; item <= kItemPopups; ++item) {
    WritePicture(root / "Sprite/popups" / (Numbered("item", item) + ".png"), 480, 480, seed++);
    WriteJson(root / "Templates" / (Numbered("item", item) + ".json"), ItemTemplate(item));
  }
  WriteWhite(root / "Sprite/parts/white.png");
  WritePicture(root / "Sprite/parts/frame.png", 600, 600, seed++);
  WriteJson(root / "Scenes/Bench.json", BenchScene());
}

struct ContentFolder {
  ContentFolder() {
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/velmora-picture-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path = pattern;
    WriteContent(path);
  }
  ~ContentFolder() {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

}  // namespace

std::string Numbered(const char* prefix, int number, int digits) {
  // Room for 15 characters and the terminator, enough for any 32-bit int; a `digits` above 15
  // would be cut short.
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, number);
  return prefix + std::string(text);
}

const fs::path& PictureContentRoot() {
  // Built on the first call and destroyed at normal exit. Benchmarks call this before their loop
  // so that writing the content is not part of an iteration.
  static const ContentFolder folder;
  return folder.path;
}

}  // namespace velmora::platform::bench

// One software-rendered frame of a screen with 60 sprites and 10 labels, drawn by the engine
// (scene walk, draw list, label cache) and by a bare SDL loop that copies the same textures to
// the same places; and the PNG capture of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/image_file.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

constexpr int kSprites = 60;
constexpr int kLabels = 10;
// Each name must be a picture of the "Sprite/gallery" atlas. The list's length is also the 6 in
// SpritePlacements, which gives each column one picture.
const char* const kPictures[] = {"door", "key", "lamp", "tile", "gem", "spark"};

struct Placement {
  std::string sprite;
  Vec2 screen;  // centre, design pixels
  float scale;
  Color color;
};

// A grid of 6 columns and 10 rows: sprite 0 is centred at (70, 80) and sprite 59 at (680, 1205).
// The engine scene and the bare SDL loop both take their places from here, which keeps them
// comparable.
std::vector<Placement> SpritePlacements() {
  std::vector<Placement> out;
  for (int i = 0; i < kSprites; ++i) {
    const float x = 70.0f + static_cast<float>(i % 6) * 122.0f;
    const float y = 80.0f + static_cast<float>(i / 6) * 125.0f;
    // Every fifth sprite is half transparent, 12 of the 60, so blending is part of the measured
    // cost.
    out.push_back({kPictures[i % 6], {x, y}, 0.6f, {1.0f, 1.0f, 1.0f, i % 5 == 0 ? 0.5f : 1.0f}});
  }
  return out;
}

struct Fixture {
  Fixture() : target(), graphics(target.renderer()), engine(VELMORA_GALLERY_DIR) {
    SetLogSink([](LogLevel, std::string_view) {});
    graphics.Install(engine);
    engine.CreateNode("Camera")->AddComponent<Camera>();
    for (const Placement& p : SpritePlacements()) {
      Node* node = engine.CreateNode(p.sprite);
      node->localPosition = Vec3(ScreenToWorld(p.screen, {0, 0}));
      node->localScale = {p.scale, p.scale, 1};
      auto* renderer = node->AddComponent<SpriteRenderer>();
      renderer->SetSprite(FindSprite(engine.resources(), "Sprite/gallery#" + p.sprite));
      renderer->color = p.color;
    }
    for (int i = 0; i < kLabels; ++i) {
      Node* node = engine.CreateNode("Label");
      node->localPosition = Vec3(ScreenToWorld({375.0f, 60.0f + 125.0f * static_cast<float>(i)}, {0, 0}));
      auto* label = node->AddComponent<TextLabel>();
      // Japanese and Latin labels alternate, and the number makes each text different, so one
      // cached picture cannot serve two labels. BM_RawSdlFrame repeats these texts and must change
      // with them.
      label->text = i % 2 == 0 ? "鍵のかかった扉 " + std::to_string(i) : "A locked door " + std::to_string(i);
      label->fontSize = 28;
      label->worldWidth = 600;
      label->alignment = TextAlignment::Center;
    }
    engine.Tick(1.0f / 60.0f);
    graphics.DrawFrame(engine, OffscreenTarget::Viewport());  // fills the label cache
  }

  // The order of these members matters: graphics is built from target's renderer, and destruction
  // runs backwards, so the engine goes first and the renderer's owner last.
  OffscreenTarget target;
  SdlGraphics graphics;
  Engine engine;
};

// Nothing ticks or changes between iterations, so each one draws the same picture with the labels
// already cached.
void BM_EngineFrame(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.graphics.DrawFrame(f.engine, OffscreenTarget::Viewport());
    benchmark::DoNotOptimize(f.target.surface()->pixels);
  }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The engine's own share of a frame: walking the scene into a draw list.
void BM_BuildDrawList(benchmark::State& state) {
  // Fixture, renderer and list are made once before the loop, which keeps their construction out
  // of the timing.
  Fixture f;
  Renderer renderer;
  DrawList list;
  for (auto _ : state) {
    renderer.Build(f.engine, list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The same pictures at the same places with plain SDL calls: what drawing costs by itself.
void BM_RawSdlFrame(benchmark::State& state) {
  Fixture f;
  struct Copy {
    // Borrowed, not owned: the textures belong to objects kept by the fixture, so the copies must
    // not outlive it.
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    Color color;
  };
  std::vector<Copy> copies;
  for (const Placement& p : SpritePlacements()) {
    auto sprite = FindSprite(f.engine.resources(), "Sprite/gallery#" + p.sprite);
    const auto* texture = dynamic_cast<const SdlTexture*>(sprite->texture->Drawable());
    const float w = sprite->rect.w * p.scale;
    const float h = sprite->rect.h * p.scale;
    // Only the size of the sprite's rect is used and the source starts at (0, 0), which holds as
    // long as each gallery sprite begins at its texture's corner. The destination turns a centre
    // into a top-left corner: a 100 x 100 sprite at scale 0.6 centred at (70, 80) goes to (40,
    // 50), 60 a side.
    copies.push_back({texture->get(), {0, 0, static_cast<int>(sprite->rect.w), static_cast<int>(sprite->rect.h)},
                      {p.screen.x - w / 2, p.screen.y - h / 2, w, h}, p.color});
  }
  for (int i = 0; i < kLabels; ++i) {
    const std::string text = i % 2 == 0 ? "鍵のかかった扉 " + std::to_string(i) : "A locked door " + std::to_string(i);
    // Size, width and alignment repeat the fixture's labels; other values would ask for a
    // differently laid out text and spoil the comparison.
    const auto* entry = f.graphics.textCache()->Get(text, {28, 600.0f, TextAlignment::Center, 1.0f});
    const float w = static_cast<float>(entry->width);
    const float h = static_cast<float>(entry->height);
    copies.push_back({entry->texture.get(), {0, 0, entry->width, entry->height},
                      {375.0f - w / 2, 60.0f + 125.0f * static_cast<float>(i) - h / 2, w, h}, Color::White()});
  }
  SDL_Renderer* r = f.target.renderer();
  for (auto _ : state) {
    // Without the clear, the half-transparent sprites would blend over the previous iteration's
    // and grow more solid from frame to frame.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) {
      // Colour and alpha stay set on a texture, and the 60 sprites share six of them. Copy 0 draws
      // the door at half opacity; if copy 6 did not set its own, its door would be half
      // transparent too.
      SDL_SetTextureColorMod(c.texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
      SDL_SetTextureAlphaMod(c.texture, ToByte(c.color.a));
      SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
    }
    benchmark::DoNotOptimize(f.target.surface()->pixels);
  }
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMicrosecond);

// The fixture has already drawn a frame, so the loop times only capturing it. Each iteration
// writes to the same path, and the file is removed after the timing.
void BM_PngCapture(benchmark::State& state) {
  Fixture f;
  const auto file = std::filesystem::temp_directory_path() / "velmora-bench-capture.png";
  for (auto _ : state) {
    std::string error;
    if (!SaveRendererPng(f.target.renderer(), file, &error)) state.SkipWithError(error.c_str());
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_PngCapture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::platform

BENCHMARK_MAIN();

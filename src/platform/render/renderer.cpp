#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_placement.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_registry.h"

namespace velmora::platform {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class F>
void ForEachRoot(Engine& engine, F f) {
  for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().keptScene()}) {
    for (int i = 0; i < scene->rootCount(); ++i) f(*scene->root(i));
  }
}

// The pixels to draw for a sprite now: null without a texture, and while a picture decoded on
// demand has none yet (it is then left out of the frame).
const Texture* PixelsOf(const Sprite& sprite) { return sprite.texture ? sprite.texture->Drawable() : nullptr; }

// A sprite placed by a world matrix (world units), seen through a camera. Called only for what
// shows (alpha above 0), so a hidden picture is never decoded for it.
bool WorldSprite(const Sprite& sprite, const Affine2& m, bool flipX, bool flipY, float scale,
                 const Camera& camera, DrawItem& item) {
  const Texture* pixels = PixelsOf(sprite);
  if (pixels == nullptr) return false;
  const Vec2 units = sprite.sizeInUnits();
  Vec2 offset{(0.5f - sprite.pivot.x) * units.x, (0.5f - sprite.pivot.y) * units.y};
  if (flipX) offset.x = -offset.x;
  if (flipY) offset.y = -offset.y;
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  if (sx == 0.0f || sy == 0.0f) return false;
  const float ppu = camera.pixelsPerUnit();
  item.kind = DrawItem::Kind::Sprite;
  item.texture = pixels;
  item.source = sprite.rect;
  item.center = camera.WorldToScreen(m.Apply(offset));
  item.size = {units.x * sx * ppu * scale, units.y * sy * ppu * scale};
  // A mirrored matrix is a rotation of the picture flipped about its vertical axis.
  const bool mirrored = m.a * m.d - m.b * m.c < 0.0f;
  item.angle = -(mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a)) * kRadiansToDegrees;
  item.flipX = flipX != mirrored;
  item.flipY = flipY;
  return true;
}

}  // namespace

void Renderer::Build(Engine& engine, DrawList& out) {
  out.clear();
  cameras_ = Camera::ActiveCameras(engine);
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : cameras_) {
    if (!camera->drawOverUi) DrawWorld(engine, *camera, out);
  }
  uiCamera_ = Camera::Main(cameras_);
  DrawCanvases(engine, out);
  for (Camera* camera : cameras_) {
    if (camera->drawOverUi) DrawWorld(engine, *camera, out);
  }
}

void Renderer::DrawWorld(Engine& engine, const Camera& camera, DrawList& out) {
  if (camera.clearScreen) {
    DrawItem fill;
    fill.kind = DrawItem::Kind::Fill;
    fill.color = camera.backgroundColor;
    fill.box = {0, 0, kDesignScreenWidth, kDesignScreenHeight};
    out.push_back(fill);
  }
  sorted_.clear();
  const float now = static_cast<float>(engine.clock().time());
  ForEachRoot(engine, [&](Node& root) { CollectWorld(root, camera, now); });
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.order < b.order; });
  for (Sorted& s : sorted_) out.push_back(s.item);
}

template <class Push>
void Renderer::WorldItems(Component& component, const Camera& camera, float now, Push push) {
  Node& node = component.node();
  DrawItem item;
  if (auto* emitter = dynamic_cast<ParticleEmitter*>(&component)) {
    if (!emitter->sprite()) return;
    const Color tint = emitter->material.EffectAt(now).tint;
    for (const auto& p : emitter->particles()) {
      const Color color = Multiply(emitter->ColorAt(p), tint);
      if (!(color.a > 0.0f)) continue;
      const Affine2 m = Affine2::FromTransform(p.position, p.rotation, {1.0f, 1.0f});
      if (!WorldSprite(*emitter->sprite(), m, false, false, emitter->SizeAt(p), camera, item)) continue;
      item.color = color;
      push(emitter->sortingOrder, item);
    }
  } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) {
    if (!sprite->sprite()) return;
    const Material::Effect effect = sprite->material.EffectAt(now);
    const Color color = Multiply(sprite->color, effect.tint);
    if (!(color.a > 0.0f)) return;
    if (!WorldSprite(*sprite->sprite(), node.worldMatrix(), sprite->flipX, sprite->flipY, effect.scale, camera, item)) return;
    item.color = color;
    push(sprite->sortingOrder, item);
  } else if (auto* label = dynamic_cast<TextLabel*>(&component)) {
    if (label->text.empty()) return;
    const Vec2 centre = camera.WorldToScreen(node.worldPosition().xy());
    const Affine2 world = node.worldMatrix();
    const float scale = std::hypot(world.a, world.b) * camera.pixelsPerUnit() / kPixelsPerUnit;
    item.kind = DrawItem::Kind::Text;
    item.text = &label->text;
    item.style = {std::max(1, static_cast<int>(std::lround(label->fontSize * scale))),
                  label->wrap ? label->worldWidth * scale : 0.0f, label->alignment, label->lineSpacing};
    item.box = {centre.x - label->worldWidth * scale * 0.5f, centre.y, label->worldWidth * scale, 0.0f};
    item.verticalAnchor = 0.5f;
    item.color = Multiply(label->color, label->material.EffectAt(now).tint);
    if (item.color.a > 0.0f) push(label->sortingOrder, item);
  }
}

void Renderer::CollectWorld(Node& node, const Camera& camera, float now) {
  if (!node.activeInHierarchy() || node.isDestroying() || IsCanvasRoot(node)) return;
  if (camera.DrawsLayer(node.layer())) {
    for (const auto& component : node.components()) {
      if (!component->isActiveAndEnabled()) continue;
      WorldItems(*component, camera, now, [this](int order, const DrawItem& item) {
        sorted_.push_back({order, item});
      });
    }
  }
  for (int i = 0; i < node.childCount(); ++i) CollectWorld(*node.child(i), camera, now);
}

void Renderer::DrawCanvases(Engine& engine, DrawList& out) {
  const auto* registry = engine.FindService<CanvasRegistry>();
  if (registry == nullptr) return;
  const float now = static_cast<float>(engine.clock().time());
  for (const Canvas* canvas : registry->canvases()) {
    if (canvas->isActiveAndEnabled()) CollectUi(canvas->node(), now, false, {}, out);
  }
}

void Renderer::CollectUi(Node& node, float now, bool clipped, Rect clip, DrawList& out) {
  if (!node.activeInHierarchy() || node.isDestroying()) return;
  // Sprites and particles placed under a canvas (an effect over an inventory cell) draw in tree
  // order with the interface, where the main camera sees them.
  if (uiCamera_ != nullptr) {
    for (const auto& component : node.components()) {
      if (!component->isActiveAndEnabled() || dynamic_cast<TextLabel*>(component.get()) != nullptr) continue;
      WorldItems(*component, *uiCamera_, now, [&](int, DrawItem item) {
        item.clipped = clipped;
        item.clip = clip;
        out.push_back(item);
      });
    }
  }
  const std::optional<UiQuad> quad = UiScreenQuad(node);
  if (quad) {
    for (const auto& component : node.components()) {
      if (!component->isActiveAndEnabled()) continue;
      DrawItem item;
      if (auto* image = dynamic_cast<UiImage*>(component.get())) {
        const Sprite* sprite = image->sprite().get();
        if (sprite == nullptr) continue;
        const Material::Effect effect = image->material.EffectAt(now);
        item.color = Multiply(image->color, effect.tint);
        if (!(item.color.a > 0.0f)) continue;
        const Texture* pixels = PixelsOf(*sprite);
        if (pixels == nullptr) continue;
        item.kind = DrawItem::Kind::Sprite;
        item.texture = pixels;
        item.source = sprite->rect;
        item.center = quad->center;
        item.size = {quad->size.x * effect.scale, quad->size.y * effect.scale};
        if (image->preserveAspect && sprite->rect.w > 0.0f && sprite->rect.h > 0.0f) {
          const float fit = std::min(item.size.x / sprite->rect.w, item.size.y / sprite->rect.h);
          item.size = {sprite->rect.w * fit, sprite->rect.h * fit};
        }
        item.angle = quad->angle;
        item.flipX = quad->mirrored;
      } else if (auto* label = dynamic_cast<TextLabel*>(component.get())) {
        if (label->text.empty() || quad->size.x <= 0.0f) continue;
        // Scaled UI nodes scale their text too.
        const Canvas* canvas = node.GetComponentInParent<Canvas>();
        const float canvasScale = canvas != nullptr ? std::abs(canvas->node().worldScale().y) : 1.0f;
        const float scale = canvasScale > 0.0f ? std::abs(node.worldScale().y) / canvasScale : 1.0f;
        const Rect box = *UiScreenRect(node);
        item.kind = DrawItem::Kind::Text;
        item.text = &label->text;
        item.style = {std::max(1, static_cast<int>(std::lround(label->fontSize * scale))),
                      label->wrap ? box.w : 0.0f, label->alignment, label->lineSpacing};
        item.box = box;
        item.verticalAnchor = label->verticalAlignment == VerticalAlignment::Top      ? 0.0f
                              : label->verticalAlignment == VerticalAlignment::Middle ? 0.5f
                                                                                       : 1.0f;
        item.color = Multiply(label->color, label->material.EffectAt(now).tint);
      } else {
        continue;
      }
      item.clipped = clipped;
      item.clip = clip;
      if (item.color.a > 0.0f) out.push_back(item);
    }
    if (ClipsChildren(node)) {
      const Rect own = *UiScreenRect(node);
      clip = clipped ? Intersect(clip, own) : own;
      clipped = true;
    }
  }
  for (int i = 0; i < node.childCount(); ++i) CollectUi(*node.child(i), now, clipped, clip, out);
}

}  // namespace velmora::platform

/*
 * Turns the scene into a flat draw list, back to front. Build refreshes the plan, a flattened node
 * tree in which each entry knows where its subtree ends, then adds the world cameras by depth, the
 * canvases, and the cameras that draw over the interface. World items are collected per camera and
 * sorted by sorting order, while interface items keep tree order and carry the clip of their
 * ancestors. AskForShownPictures walks the same plan to request pictures ahead of drawing. The
 * plan, camera list, sort buffer and clip stack are members shared between these steps, so the
 * order of calls matters.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/picture.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_placement.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rectangles that do not overlap give zero width or height, not a negative one. For x from 0 to
// 100 and from 60 to 160 the result starts at 60 and is 40 wide.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
  // The way from the node's origin to the picture's centre, as items are placed by centre. With
  // pivot.x 0 and a width of 2 units the centre lies 1 unit to the right. Negating it for a flip
  // mirrors the picture about its pivot, not about its own centre.
  Vec2 offset{(0.5f - sprite.pivot.x) * units.x, (0.5f - sprite.pivot.y) * units.y};
  if (flipX) offset.x = -offset.x;
  if (flipY) offset.y = -offset.y;
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  // A matrix that flattens an axis leaves nothing to draw and no usable direction for the angle.
  if (sx == 0.0f || sy == 0.0f) return false;
  const float ppu = camera.pixelsPerUnit();
  item.kind = DrawItem::Kind::Sprite;
  item.texture = pixels;
  item.source = sprite.rect;
  item.center = camera.WorldToScreen(m.Apply(offset));
  // The effect's scale changes the size but not the centre, so the picture grows and shrinks about
  // its middle.
  item.size = {units.x * sx * ppu * scale, units.y * sy * ppu * scale};
  // A mirrored matrix is a rotation of the picture flipped about its vertical axis.
  const bool mirrored = m.a * m.d - m.b * m.c < 0.0f;
  // Scaling x by -1 gives a = -1 and d = 1, so the determinant is negative: negating both
  // arguments yields angle 0 and the mirroring goes into flipX. Without that the same matrix would
  // read as half a turn.
  item.angle = -(mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a)) * kRadiansToDegrees;
  // A flipped sprite under a mirrored matrix is flipped twice, so the two cancel out.
  item.flipX = flipX != mirrored;
  item.flipY = flipY;
  return true;
}

}  // namespace

void Renderer::Build(Engine& engine, DrawList& out) {
  out.clear();
  plan_.Refresh(engine);
  cameras_.clear();
  for (Camera* camera : plan_.cameras()) {
    // Cameras are filtered on each Build, since the plan also lists those that are switched off or
    // being destroyed.
    if (camera->isActiveAndEnabled() && !camera->node().isDestroying()) cameras_.push_back(camera);
  }
  // Few cameras: an insertion sort keeps equal depths in tree order without a buffer.
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
  }
  for (Camera* camera : cameras_) {
    if (!camera->drawOverUi) DrawWorld(engine, *camera, out);
  }
  // Must be set before DrawCanvases, as CollectUi draws sprites and particles under a canvas
  // through it. When it is null those are left out.
  uiCamera_ = Camera::Main(cameras_);
  DrawCanvases(engine, out);
  for (Camera* camera : cameras_) {
    if (camera->drawOverUi) DrawWorld(engine, *camera, out);
  }
}

// Asks for more than Build would draw: canvases are walked too, and neither camera layers nor
// transparency is looked at, so a picture about to fade in is already on its way.
void Renderer::AskForShownPictures(Engine& engine) {
  plan_.Refresh(engine);
  const auto& entries = plan_.entries();
  const DrawPlan::Range range = plan_.scenes();
  for (int i = range.begin; i < range.end;) {
    const DrawPlan::Entry& entry = entries[static_cast<std::size_t>(i)];
    if (!entry.node->activeInHierarchy() || entry.node->isDestroying()) {
      // Jumps past the whole subtree, as nothing below an inactive or dying node is shown.
      i = entry.end;
      continue;
    }
    const DrawPlan::Part* parts = plan_.parts(entry);
    for (int p = 0; p < entry.partCount; ++p) {
      if (parts[p].kind == DrawPlan::PartKind::Label || !parts[p].component->isActiveAndEnabled()) continue;
      // The static cast relies on the part's kind: everything but a Label is taken to be a
      // SpriteGraphic. The texture is tested at run time instead, because only a Picture can be
      // asked ahead.
      const Sprite* sprite = static_cast<SpriteGraphic*>(parts[p].component)->sprite().get();
      if (auto* picture = sprite != nullptr ? dynamic_cast<Picture*>(sprite->texture.get()) : nullptr) picture->Prefetch();
    }
    ++i;
  }
}

void Renderer::DrawWorld(Engine& engine, const Camera& camera, DrawList& out) {
  // The fill goes in before this camera's items and so lies behind them, but it covers what
  // earlier steps added, including the interface when the camera draws over it.
  if (camera.clearScreen) {
    DrawItem fill;
    fill.kind = DrawItem::Kind::Fill;
    fill.color = camera.backgroundColor;
    fill.box = {0, 0, kDesignScreenWidth, kDesignScreenHeight};
    out.push_back(fill);
  }
  sorted_.clear();
  CollectWorld(camera, static_cast<float>(engine.clock().time()));
  // std::sort is not stable, so the sequence number settles ties and keeps tree order. Orders 5,
  // 0, 5 with sequences 0, 1, 2 come out as sequences 1, 0, 2.
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Sorted& a, const Sorted& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
  for (Sorted& s : sorted_) out.push_back(s.item);
}

// Makes the items of one part and hands each to push with its sorting order. CollectWorld stores
// that order for the sort; CollectUi ignores it and appends at once.
template <class Push>
void Renderer::WorldItems(const DrawPlan::Part& part, const Camera& camera, float now, Push push) {
  Node& node = part.component->node();
  DrawItem item;
  switch (part.kind) {
    case DrawPlan::PartKind::Particles: {
      auto* emitter = static_cast<ParticleEmitter*>(part.component);
      if (!emitter->sprite()) return;
      const Color tint = emitter->material.EffectAt(now).tint;
      for (const auto& p : emitter->particles()) {
        const Color color = Multiply(emitter->ColorAt(p), tint);
        // Written as a negation so that a NaN alpha is skipped as well.
        if (!(color.a > 0.0f)) continue;
        // A particle's position is taken as a world position, without the emitter's matrix. The
        // matrix has scale 1 because the particle's size goes to WorldSprite separately.
        const Affine2 m = Affine2::FromTransform(p.position, p.rotation, {1.0f, 1.0f});
        if (!WorldSprite(*emitter->sprite(), m, false, false, emitter->SizeAt(p), camera, item)) continue;
        item.color = color;
        push(emitter->sortingOrder, item);
      }
      return;
    }
    case DrawPlan::PartKind::Sprite: {
      auto* sprite = static_cast<SpriteRenderer*>(part.component);
      if (!sprite->sprite()) return;
      const Material::Effect effect = sprite->material.EffectAt(now);
      const Color color = Multiply(sprite->color, effect.tint);
      if (!(color.a > 0.0f)) return;
      if (!WorldSprite(*sprite->sprite(), node.worldMatrix(), sprite->flipX, sprite->flipY, effect.scale, camera, item)) return;
      item.color = color;
      push(sprite->sortingOrder, item);
      return;
    }
    case DrawPlan::PartKind::Label: {
      auto* label = static_cast<TextLabel*>(part.component);
      if (label->text.empty()) return;
      const Vec2 centre = camera.WorldToScreen(node.worldPosition().xy());
      const Affine2 world = node.worldMatrix();
      // Relative to the design scale: a node scaled by 2, seen at kPixelsPerUnit, gives 2, and a
      // camera showing half as many pixels per unit brings it back to 1.
      const float scale = std::hypot(world.a, world.b) * camera.pixelsPerUnit() / kPixelsPerUnit;
      item.kind = DrawItem::Kind::Text;
      // Points into the label, so the list is valid only while the label lives and its text stays
      // in place.
      item.text = &label->text;
      item.style = {std::max(1, static_cast<int>(std::lround(label->fontSize * scale))),
                    label->wrap ? label->worldWidth * scale : 0.0f, label->alignment, label->lineSpacing};
      // The box is centred on the node sideways and has no height; with the anchor at 0.5 the
      // words are centred on the node vertically, whatever the label's vertical alignment says.
      item.box = {centre.x - label->worldWidth * scale * 0.5f, centre.y, label->worldWidth * scale, 0.0f};
      item.verticalAnchor = 0.5f;
      item.color = Multiply(label->color, label->material.EffectAt(now).tint);
      if (item.color.a > 0.0f) push(label->sortingOrder, item);
      return;
    }
    // Images are placed by their interface rectangle in UiItem, so one passed in from CollectUi
    // adds nothing here.
    case DrawPlan::PartKind::Image: return;
  }
}

void Renderer::CollectWorld(const Camera& camera, float now) {
  const auto& entries = plan_.entries();
  const DrawPlan::Range range = plan_.scenes();
  int sequence = 0;
  for (int i = range.begin; i < range.end;) {
    const DrawPlan::Entry& entry = entries[static_cast<std::size_t>(i)];
    Node& node = *entry.node;
    // A canvas ends the walk into its subtree, which DrawCanvases draws instead; otherwise sprites
    // under it would show twice.
    if (!node.activeInHierarchy() || node.isDestroying() || entry.canvas) {
      i = entry.end;
      continue;
    }
    // A node on a layer this camera does not draw is passed over alone: its children are still
    // visited and checked by their own layer.
    if (entry.partCount > 0 && camera.DrawsLayer(node.layer())) {
      const DrawPlan::Part* parts = plan_.parts(entry);
      for (int p = 0; p < entry.partCount; ++p) {
        if (!parts[p].component->isActiveAndEnabled()) continue;
        WorldItems(parts[p], camera, now, [&](int order, const DrawItem& item) { sorted_.push_back({order, sequence++, item}); });
      }
    }
    ++i;
  }
}

void Renderer::DrawCanvases(Engine& engine, DrawList& out) {
  const auto* registry = engine.FindService<CanvasRegistry>();
  if (registry == nullptr) return;
  const float now = static_cast<float>(engine.clock().time());
  for (const Canvas* canvas : registry->canvases()) {
    if (canvas->isActiveAndEnabled()) CollectUi(plan_.SubtreeOf(canvas->node()), now, out);
  }
}

// Fills the item for an image or a label and returns false when there is nothing to draw, or for
// sprites and particles, which WorldItems handles.
bool Renderer::UiItem(const DrawPlan::Part& part, const DrawPlan::Entry& entry, const UiQuad& quad, float now, DrawItem& item) {
  if (part.kind == DrawPlan::PartKind::Image) {
    auto* image = static_cast<UiImage*>(part.component);
    const Sprite* sprite = image->sprite().get();
    if (sprite == nullptr) return false;
    const Material::Effect effect = image->material.EffectAt(now);
    item.color = Multiply(image->color, effect.tint);
    // Tested before PixelsOf, which may have a picture decoded, so that a transparent image does
    // not cost a decode.
    if (!(item.color.a > 0.0f)) return false;
    const Texture* pixels = PixelsOf(*sprite);
    if (pixels == nullptr) return false;
    item.kind = DrawItem::Kind::Sprite;
    item.texture = pixels;
    item.source = sprite->rect;
    item.center = quad.center;
    item.size = {quad.size.x * effect.scale, quad.size.y * effect.scale};
    if (image->preserveAspect && sprite->rect.w > 0.0f && sprite->rect.h > 0.0f) {
      // The smaller ratio makes the picture fit inside the quad: a 50 x 50 sprite in a 200 x 100
      // quad gives min(4, 2) = 2 and is drawn at 100 x 100 about the same centre.
      const float fit = std::min(item.size.x / sprite->rect.w, item.size.y / sprite->rect.h);
      item.size = {sprite->rect.w * fit, sprite->rect.h * fit};
    }
    item.angle = quad.angle;
    item.flipX = quad.mirrored;
    return true;
  }
  if (part.kind != DrawPlan::PartKind::Label) return false;
  auto* label = static_cast<TextLabel*>(part.component);
  if (label->text.empty() || quad.size.x <= 0.0f) return false;
  // Scaled UI nodes scale their text too.
  const Node& node = *entry.node;
  const Canvas* canvas = entry.rect->canvas();
  const float canvasScale = canvas != nullptr ? std::abs(canvas->node().worldScale().y) : 1.0f;
  // Dividing by the canvas's scale leaves what the nodes below it add: a world scale of 0.02 under
  // a canvas of 0.01 doubles the text. A canvas scale of 0 falls back to 1 to avoid the division.
  const float scale = canvasScale > 0.0f ? std::abs(node.worldScale().y) / canvasScale : 1.0f;
  const Rect box = entry.rect->screenRect();
  item.kind = DrawItem::Kind::Text;
  item.text = &label->text;
  item.style = {std::max(1, static_cast<int>(std::lround(label->fontSize * scale))), label->wrap ? box.w : 0.0f,
                label->alignment, label->lineSpacing};
  item.box = box;
  item.verticalAnchor = label->verticalAlignment == VerticalAlignment::Top      ? 0.0f
                        : label->verticalAlignment == VerticalAlignment::Middle ? 0.5f
                                                                                 : 1.0f;
  item.color = Multiply(label->color, label->material.EffectAt(now).tint);
  return true;
}

// Walks one canvas subtree in tree order, so later nodes draw over earlier ones. The clip stack
// holds the enclosing clip areas, each with the index at which its subtree ends.
void Renderer::CollectUi(DrawPlan::Range range, float now, DrawList& out) {
  const auto& entries = plan_.entries();
  clips_.clear();
  for (int i = range.begin; i < range.end;) {
    const DrawPlan::Entry& entry = entries[static_cast<std::size_t>(i)];
    Node& node = *entry.node;
    if (!node.activeInHierarchy() || node.isDestroying()) {
      i = entry.end;
      continue;
    }
    while (!clips_.empty() && clips_.back().end <= i) clips_.pop_back();
    // The top of the stack is enough, since each area was cut to the one around it when pushed. A
    // clip pushed at entry 3 with end 8 applies to entries 4 to 7 and is popped before 8.
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back().rect : Rect{};
    const DrawPlan::Part* parts = plan_.parts(entry);
    // Sprites and particles placed under a canvas (an effect over an inventory cell) draw in tree
    // order with the interface, where the main camera sees them.
    if (uiCamera_ != nullptr) {
      for (int p = 0; p < entry.partCount; ++p) {
        // Labels are left to UiItem below, which lays them out in their rectangle; WorldItems
        // would draw them a second time.
        if (parts[p].kind == DrawPlan::PartKind::Label || !parts[p].component->isActiveAndEnabled()) continue;
        WorldItems(parts[p], *uiCamera_, now, [&](int, DrawItem item) {
          item.clipped = clipped;
          item.clip = clip;
          out.push_back(item);
        });
      }
    }
    const std::optional<UiQuad> quad = entry.rect != nullptr ? UiScreenQuad(*entry.rect) : std::nullopt;
    if (quad) {
      for (int p = 0; p < entry.partCount; ++p) {
        if (!parts[p].component->isActiveAndEnabled()) continue;
        DrawItem item;
        if (!UiItem(parts[p], entry, *quad, now, item)) continue;
        item.clipped = clipped;
        item.clip = clip;
        // UiItem returns true even for a transparent label, so those are dropped here.
        if (item.color.a > 0.0f) out.push_back(item);
      }
      // Pushed after the node's own parts were added, so its rectangle clips its descendants but
      // not the node itself.
      if (entry.clips) {
        const Rect own = entry.rect->screenRect();
        clips_.push_back({entry.end, clipped ? Intersect(clip, own) : own});
      }
    }
    ++i;
  }
}

}  // namespace velmora::platform

/*
 * Connects the render components to the engine: how their fields are read from JSON, how their
 * resources are loaded, and how a node's place on screen is found. RegisterRenderComponents builds
 * the field tables from shared helpers, so graphics read color and material the same way and
 * sprite graphics add the sprite. InstallRenderModule calls it, then picks one texture source that
 * the atlas and picture loaders share. Given a picture store, it also hooks the store into the
 * frame loop and the release of resources.
 */
#include "platform/render/render_module.h"

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen_projection.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/localized_text.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/picture_store.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_placement.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_context.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

// A value of the wrong type is reported and leaves the graphic's sprite as it was. A name that is
// not found is reported too, but the empty result is still set, so it replaces the earlier sprite
// just as null does.
template <class T>
void ReadSprite(T& graphic, const json& j, FieldContext& ctx) {
  if (j.is_null()) {
    graphic.SetSprite(nullptr);
    return;
  }
  if (!j.is_string()) {
    ctx.Error("expected a sprite reference (\"Sprite/atlas#name\" or \"Sprite/picture\") or null");
    return;
  }
  auto sprite = FindSprite(ctx.engine().resources(), j.get<std::string>());
  if (!sprite) ctx.MissingAsset("sprite \"" + j.get<std::string>() + "\" not found; nothing is drawn there");
  graphic.SetSprite(std::move(sprite));
}

// Changes only what the JSON names: a shader or float it leaves out is not touched here. A float
// that is not a number is reported and skipped, and the ones after it are still read.
void ReadMaterial(Graphic& graphic, const json& j, FieldContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"shader\": name, \"floats\": {name: number}}");
    return;
  }
  if (j.contains("shader") && j["shader"].is_string()) graphic.material.shader = j["shader"].get<std::string>();
  if (!j.contains("floats")) return;
  if (!j["floats"].is_object()) {
    ctx.Error("\"floats\" must map names to numbers");
    return;
  }
  for (const auto& [name, value] : j["floats"].items()) {
    if (!value.is_number()) {
      ctx.Error("material float \"" + name + "\" is not a number");
      continue;
    }
    graphic.material.SetFloat(name, value.get<float>());
  }
}

// Looks for words inside the text, so "LowerRight" gives Right and Bottom. Upper is not looked
// for: Top is what remains when neither Middle nor Lower is found, so plain "Left" gives Left and
// Top. A value that is not a string becomes empty text and ends in the same error, with both
// alignments left as they were.
void ReadAlignment(TextLabel& label, const json& j, FieldContext& ctx) {
  // "UpperLeft", "MiddleCenter", "LowerRight" ... or just "Left", "Center", "Right".
  const std::string text = j.is_string() ? j.get<std::string>() : std::string();
  const auto has = [&](const char* word) { return text.find(word) != std::string::npos; };
  if (text.empty() || !(has("Left") || has("Center") || has("Right"))) {
    ctx.Error("alignment must name Left, Center or Right, optionally after Upper, Middle or Lower");
    return;
  }
  label.alignment = has("Left") ? TextAlignment::Left : has("Right") ? TextAlignment::Right : TextAlignment::Center;
  label.verticalAlignment = has("Middle") ? VerticalAlignment::Middle
                            : has("Lower") ? VerticalAlignment::Bottom
                                           : VerticalAlignment::Top;
}

template <class T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& builder) {
  builder.FieldFn("color", [](T& g, const json& j, FieldContext& ctx) { FieldCodec<Color>::Read(j, g.color, ctx); });
  builder.FieldFn("material", [](T& g, const json& j, FieldContext& ctx) { ReadMaterial(g, j, ctx); });
  return builder;
}

// Hands back the builder it was given, with color, material and sprite on it, so that a
// component's own fields can be chained straight on.
template <class T>
ComponentTypeBuilder<T>& SpriteFields(ComponentTypeBuilder<T>& builder) {
  GraphicFields(builder);
  builder.FieldFn("sprite", [](T& g, const json& j, FieldContext& ctx) { ReadSprite(g, j, ctx); });
  return builder;
}

class RenderScreenProjection : public ScreenProjection {
 public:
  explicit RenderScreenProjection(Engine& engine) : engine_(engine) {}
  std::optional<Vec2> ScreenPointOf(const Node& node) const override {
    // The order matters: a node with an interface rectangle answers with that rectangle's centre,
    // and other nodes under a canvas have no point. Only nodes outside the interface go through
    // the main camera, whose absence also means no point.
    if (auto rect = UiScreenRect(node)) return rect->Center();
    if (IsUnderCanvas(node)) return std::nullopt;
    Camera* camera = Camera::Main(engine_);
    if (camera == nullptr) return std::nullopt;
    return camera->WorldToScreen(node.worldPosition().xy());
  }

 private:
  Engine& engine_;
};

// The picture store's share of every frame.
class PicturePump : public FrameSystem {
 public:
  explicit PicturePump(std::shared_ptr<PictureStore> pictures) : pictures_(std::move(pictures)) {}
  void Tick(Engine&) override { pictures_->Pump(); }

 private:
  // Shared ownership keeps the store alive for as long as this system may tick.
  std::shared_ptr<PictureStore> pictures_;
};

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  {
    // The helper takes the builder by reference, so it needs a variable here; the fields after it
    // are SpriteRenderer's own.
    auto b = registry.Register<SpriteRenderer>("SpriteRenderer");
    SpriteFields(b).Field("flipX", &SpriteRenderer::flipX).Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
  }
  {
    auto b = registry.Register<UiImage>("UiImage");
    SpriteFields(b).Field("preserveAspect", &UiImage::preserveAspect);
  }
  {
    auto b = registry.Register<TextLabel>("TextLabel");
    GraphicFields(b).Field("text", &TextLabel::text).Field("fontSize", &TextLabel::fontSize)
        .Field("wrap", &TextLabel::wrap).Field("lineSpacing", &TextLabel::lineSpacing)
        .Field("worldWidth", &TextLabel::worldWidth).Field("sortingOrder", &TextLabel::sortingOrder)
        .FieldFn("alignment", [](TextLabel& l, const json& j, FieldContext& ctx) { ReadAlignment(l, j, ctx); });
  }
  {
    auto b = registry.Register<ParticleEmitter>("ParticleEmitter");
    SpriteFields(b).Field("particlesPerEmit", &ParticleEmitter::particlesPerEmit)
        .Field("lifetime", &ParticleEmitter::lifetime).Field("speedMin", &ParticleEmitter::speedMin)
        .Field("speedMax", &ParticleEmitter::speedMax).Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize).Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor).Field("spinMin", &ParticleEmitter::spinMin)
        .Field("spinMax", &ParticleEmitter::spinMax).Field("gravity", &ParticleEmitter::gravity)
        .Field("sortingOrder", &ParticleEmitter::sortingOrder).Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("emitOnStart", &ParticleEmitter::emitOnStart);
  }
  registry.Register<LocalizedText>("LocalizedText")
      .Field("japanese", &LocalizedText::japanese)
      .Field("english", &LocalizedText::english);
  registry.Register<Animator>("Animator").Field("clips", &Animator::clips).Field("playOnStart", &Animator::playOnStart);
  registry.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth)
      .Field("drawOverUi", &Camera::drawOverUi)
      .Field("clearScreen", &Camera::clearScreen)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("layers", &Camera::layers);
}

void InstallRenderModule(Engine& engine, std::shared_ptr<PictureStore> pictures) {
  // The loaders see the store only as a TextureSource, while pictures stays as passed in: whether
  // it is null decides below if there is anything to pump and release.
  std::shared_ptr<TextureSource> textures = pictures;
  if (!textures) textures = std::make_shared<SizeOnlyTextureSource>();
  RegisterRenderComponents(engine.registry());
  ResourceStore& resources = engine.resources();
  if (pictures) {
    engine.AddSystem(FramePhase::Late, engine.AddService(std::make_unique<PicturePump>(pictures)));
    // The step captures the shared pointer by value, so the store lives as long as the step does.
    resources.AddReleaseStep([pictures] { pictures->ReleaseUnshown(); });
  }
  // The loaders run after this function has returned, so they hold the texture source by value; a
  // reference to the local would dangle.
  resources.RegisterLoader<SpriteAtlas>({".json"}, [textures](const std::filesystem::path& file, std::string_view) {
    return LoadSpriteAtlas(file, *textures);
  });
  resources.RegisterLoader<Sprite>({".png", ".svg"}, [textures](const std::filesystem::path& file, std::string_view) {
    return LoadSingleSprite(file, *textures);
  });
  // Shares the .json extension with the atlas loader above; the resource type given to
  // RegisterLoader tells the two apart.
  resources.RegisterLoader<AnimationClip>({".json"}, [](const std::filesystem::path& file, std::string_view name) {
    // The clip gets the part after the last slash: in "Animations/CurtainOpen" the slash is at 10,
    // so the name starts at 11, "CurtainOpen". A name without a slash is used whole.
    const size_t slash = name.rfind('/');
    return LoadAnimationClip(file, std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
  });
  // Registered under the interface type, so callers need not know the render classes. The
  // projection keeps a reference to the engine and must not outlive it.
  engine.AddService<ScreenProjection>(std::make_unique<RenderScreenProjection>(engine));
}

}  // namespace velmora::platform

#pragma once

#include <memory>

namespace velmora::platform {

class ComponentRegistry;
class Engine;
class PictureStore;

// Registers SpriteRenderer, UiImage, TextLabel, ParticleEmitter, Animator and Camera with their
// scene-set fields.
void RegisterRenderComponents(ComponentRegistry& registry);

// Makes the engine render-ready: the components above, resource loaders for sprite atlases
// ("Sprite/items", an atlas .json), single pictures ("Sprite/bt_sound_on", .png or .svg) and
// animation clips ("Animations/CurtainOpen", .json), and the ScreenProjection service. With a
// picture store, pictures come from it: the store's Pump runs every frame (FramePhase::Late) and
// ReleaseUnused gives back the pixels of pictures nothing shows. Without one, pictures only have
// their sizes (headless runs).
void InstallRenderModule(Engine& engine, std::shared_ptr<PictureStore> pictures = nullptr);

}  // namespace velmora::platform

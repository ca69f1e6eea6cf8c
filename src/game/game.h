#pragma once

namespace velmora::platform {
class ComponentRegistry;
class Engine;
}  // namespace velmora::platform

namespace velmora {

// Makes every component type of the game available to templates and scenes (the touch rules,
// the effects, the audio managers and the controllers) and names the layers of its screens. The
// program, the content checker and the tests all register through this one function, so they
// build content the same way.
void RegisterGameComponents(platform::ComponentRegistry& registry);

// Prepares an engine, already given its runtime, to run the game's content: the component types
// above and the product settings of the content root.
void InstallGame(platform::Engine& engine);

}  // namespace velmora

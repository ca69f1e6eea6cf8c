#pragma once

#include <filesystem>

namespace velmora::testing {

// Lays out the content root of the fixture game scene in `root`: the fixture's scene, views,
// close-ups and pictures (tests/fixtures/keyevents), the game's own tables with the fixture's
// objects and close-up added, the game's story and ending dialogs, and stand-in files for every
// sound. Uses no test framework, so the benchmarks build it too.
void BuildFixtureContent(const std::filesystem::path& root);

}  // namespace velmora::testing

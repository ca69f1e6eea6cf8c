#pragma once

#include <filesystem>
#include <string_view>

namespace velmora::fuzz {

// A content root of its own for one fuzzing process, in the temporary folder, made from the test
// fixtures: the gallery (atlases, pictures, animation clips, a scene) and the runtime parts
// (templates, sounds). It is removed when the process ends.
const std::filesystem::path& ScratchContentRoot();

// Writes `bytes` as the file `name` under the scratch root, replacing it.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes);

// Drops every log line: a fuzzer's inputs are mostly broken, and the lines would bury its output.
void SilenceLog();

}  // namespace velmora::fuzz

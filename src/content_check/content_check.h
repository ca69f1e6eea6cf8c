#pragma once

#include <filesystem>

#include "content_check/code_names.h"
#include "content_check/content_report.h"

namespace velmora::content_check {

// Checks the content root `root` the way the game will use it (docs/game/content-check.md):
// every template and scene builds (the engine's CheckContent), every reference the content makes
// resolves, everything `code` names is there, and what nothing uses is listed. Screens without a
// template or without any picture yet are reported as pending, not as problems. Reads the
// content only; the engine's log lines while it checks are kept out of the way.
ContentReport CheckGameContent(const std::filesystem::path& root, const CodeNames& code = GameCodeNames());

}  // namespace velmora::content_check

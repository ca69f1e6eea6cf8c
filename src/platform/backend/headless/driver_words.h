#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

class Engine;
class Node;

// The pieces of a driver script line (docs/engine/driver.md) that its commands share.

std::vector<std::string> SplitWords(const std::string& line);
// Everything after the first `skip` words, as written (inner blanks kept, outer ones trimmed).
std::string RestOfLine(const std::string& line, std::size_t skip);
// A finite number written whole ("12", "-0.5"), nothing else on the word.
std::optional<double> ParseNumber(const std::string& text);
// A whole number, 0 or more.
std::optional<long long> ParseCount(const std::string& text);
std::string Usage(const char* usage);

// The node a script names: a path from a top-level node of the active scene or the kept nodes,
// or "*/NAME" for the first node of that name at any depth.
Node* FindScriptNode(Engine& engine, const std::string& path);

}  // namespace velmora::platform

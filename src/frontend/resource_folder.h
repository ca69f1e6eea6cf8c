#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {
class ResourceStore;
}

namespace velmora {

// The resource names ("Audio/BGM/bgm_main") of the files directly in the resource folder
// `folder` ("Audio/BGM") that have one of `extensions`, sorted, each name once. The folder must
// lie inside the content root, symbolic links followed, and every file must pass the store's
// own rules (a link leading out of the root is refused with the store's log line). A folder
// that is missing gives an empty list; one outside the root gives an empty list and a warning.
//
// Stands in for the resource store's own folder listing until the engine offers one.
std::vector<std::string> ListResourceFolder(const platform::ResourceStore& store, std::string_view folder,
                                            std::initializer_list<std::string_view> extensions);

}  // namespace velmora

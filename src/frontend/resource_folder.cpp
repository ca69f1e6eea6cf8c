/*
 * Lists the resources directly inside one folder of the content root as sorted names without
 * extension, in the form the store resolves. The folder must exist and, with links resolved, still
 * lie under the root; otherwise the list is empty.
 */
#include "frontend/resource_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/resources/resource_store.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so "/data/content2" is not inside "/data/content", though a
// plain text prefix test would accept it.
bool IsInside(const fs::path& candidate, const fs::path& root) {
  auto c = candidate.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++c) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (c == candidate.end() || *c != *r) return false;
  }
  return true;
}

// The match is exact, dot and case included: ".png" does not accept ".PNG".
bool HasExtension(const fs::path& file, std::initializer_list<std::string_view> extensions) {
  const std::string extension = file.extension().string();
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace

std::vector<std::string> ListResourceFolder(const platform::ResourceStore& store, std::string_view folder,
                                            std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(store.root(), ec);
  if (ec || folder.empty()) return names;
  const fs::path directory = store.root() / fs::path(std::string(folder));
  if (!fs::is_directory(directory, ec)) return names;
  const fs::path realDirectory = fs::canonical(directory, ec);
  if (ec || !IsInside(realDirectory, root)) {
    platform::LogWarning("Resource folder \"" + std::string(folder) + "\" leads outside the content root; refused");
    return names;
  }
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    // Kept apart from `ec`, which the loop condition tests, so one unreadable entry is skipped
    // without ending the listing.
    std::error_code fileError;
    if (!entry.is_regular_file(fileError) || !HasExtension(entry.path(), extensions)) continue;
    std::string name = std::string(folder) + "/" + entry.path().stem().string();
    // The store applies its rules to the whole name: no odd segments, nothing leading out.
    if (store.Resolve(name, extensions)) names.push_back(std::move(name));
  }
  // unique drops only neighbouring equals, so sorting comes first. With both extensions listed,
  // "a.png" and "a.jpg" give the same name, kept once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace velmora

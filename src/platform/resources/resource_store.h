#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace velmora::platform {

class Engine;
class TemplateLibrary;

// Read-only content under one root directory. Names are relative, "/"-separated and without
// extension ("Text/items", "Templates/bg_game01_01"); they never reach outside the root.
class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // The file for `name` with the first of `extensions` (each with its dot) that exists, or
  // nothing. Refused: empty names, absolute paths, "." or ".." segments, backslashes, and
  // anything that leads outside the root once symbolic links are followed.
  std::optional<std::filesystem::path> Resolve(std::string_view name,
                                               std::initializer_list<std::string_view> extensions) const;
  std::optional<std::filesystem::path> Resolve(std::string_view name,
                                               const std::vector<std::string>& extensions) const;

  // The names, without extension and sorted, of the resources directly in `folder` whose file
  // has one of `extensions` ("Audio/BGM" with {".ogg", ".wav"} gives "bgm_game01", "bgm_main"
  // ...; each loads as "Audio/BGM/" + name). Subfolders are not entered, a name found with two
  // extensions is listed once. The folder and every file follow the rules of Resolve: a file
  // whose link leads outside the root is left out, and a refused, missing or linked-outside
  // folder lists nothing; each with a log line.
  std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions) const;
  std::vector<std::string> List(std::string_view folder, const std::vector<std::string>& extensions) const;

  // A text resource: "Text/items" is the file Text/items.txt, without a leading UTF-8 byte
  // order mark. Nothing (and a log line) when it is missing or refused.
  std::optional<std::string> LoadText(std::string_view name) const;

  // The templates and scenes under this root; only a store owned by an engine has them.
  TemplateLibrary& templates() { return *templates_; }

  // Typed assets. A loader turns a resolved file into an asset; loaded assets are cached by
  // name until ReleaseUnused finds nobody else holding them.
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string_view name)>;

  template <class T>
  void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    loaders_[std::type_index(typeid(T))] = LoaderEntry{
        std::move(extensions),
        [loader = std::move(loader)](const std::filesystem::path& file, std::string_view name) {
          return std::static_pointer_cast<void>(loader(file, name));
        }};
  }
  // The cached or newly loaded asset; nullptr (and a log line) when there is no loader for T,
  // no such file, or the loader fails.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name));
  }
  // Drops cached assets that nothing outside the cache holds, then runs the release steps of the
  // modules (the render module gives back the pixels of pictures nothing shows); returns how
  // many cache entries went.
  int ReleaseUnused();
  // Work for ReleaseUnused beside the cache: what a module keeps of assets still held.
  void AddReleaseStep(std::function<void()> step) { releaseSteps_.push_back(std::move(step)); }
  std::size_t cachedAssetCount() const { return cache_.size(); }

 private:
  friend class Engine;
  friend class FieldContext;

  struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)> load;
  };
  struct CacheKey {
    std::type_index type;
    std::string name;
    bool operator==(const CacheKey&) const = default;
  };
  struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const;
  };

  void BindEngine(Engine& engine);
  std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name);
  std::optional<std::filesystem::path> ResolveChecked(std::string_view name,
                                                      const std::string_view* extensions,
                                                      std::size_t count) const;
  std::vector<std::string> ListChecked(std::string_view folder, const std::string_view* extensions,
                                       std::size_t count) const;

  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
  std::unique_ptr<TemplateLibrary> templates_;
  std::unordered_map<std::type_index, LoaderEntry> loaders_;
  std::vector<std::function<void()>> releaseSteps_;
  std::unordered_map<CacheKey, std::shared_ptr<void>, CacheKeyHash> cache_;
};

}  // namespace velmora::platform

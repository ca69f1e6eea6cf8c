/*
 * Loads the shipped tables on the first call of RealContent and keeps them for the rest of the
 * run. Load fetches each text through one resource store, parses it into its own member, then
 * gives the same loader to InitContentTables. The id methods build their sets from the parsed
 * records anew on each call.
 */
#include "loaded_content.h"

#include "content_paths.h"
#include "data/tables/content_tables.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_test {
namespace {

// `idOf` picks the id field of a record. Ids that occur in several records appear once in the
// result, so its size is not the row count.
template <class Record, class IdOf>
std::set<std::string> Ids(const ParsedTable<Record>& table, IdOf idOf) {
  std::set<std::string> ids;
  for (const auto& record : table.records) ids.insert(idOf(record));
  return ids;
}

LoadedContent Load() {
  platform::ResourceStore store(ContentRoot());
  // Holds the local store by reference, so it must not be called after Load returns.
  const TextLoader load = [&store](std::string_view name) { return store.LoadText(name); };
  // A table that cannot be loaded is parsed as empty text; Load itself reports nothing.
  const auto text = [&load](std::string_view name) { return load(name).value_or(std::string()); };

  LoadedContent content;
  content.items = KeyItems::Parse(text(KeyItems::RESOURCE_NAME));
  content.objects = ObjectItems::Parse(text(ObjectItems::RESOURCE_NAME));
  content.gimmicks = GimmickItems::Parse(text(GimmickItems::RESOURCE_NAME));
  content.hints = HintItems::Parse(text(HintItems::RESOURCE_NAME));
  content.spares = SpareItems::Parse(text(SpareItems::RESOURCE_NAME));
  content.stories = StoryItems::Parse(text(StoryItems::RESOURCE_NAME));
  content.rooms = RoomItems::Parse(text(RoomItems::RESOURCE_NAME));

  InitContentTables(load);
  return content;
}

}  // namespace

std::set<std::string> LoadedContent::itemIds() const {
  return Ids(items, [](const KeyItem& r) { return r.keyId; });
}
std::set<std::string> LoadedContent::objectIds() const {
  return Ids(objects, [](const ObjectItem& r) { return r.objectId; });
}
std::set<std::string> LoadedContent::spareIds() const {
  return Ids(spares, [](const SpareItem& r) { return r.spareId; });
}
std::set<std::string> LoadedContent::gimmickIds() const {
  return Ids(gimmicks, [](const GimmickItem& r) { return r.gimmickId; });
}
std::set<std::string> LoadedContent::storyIds() const {
  return Ids(stories, [](const StoryItem& r) { return r.storyId; });
}
std::set<std::string> LoadedContent::roomIds() const {
  return Ids(rooms, [](const RoomItem& r) { return r.roomId; });
}

const LoadedContent& RealContent() {
  static const LoadedContent content = Load();
  return content;
}

}  // namespace velmora::content_test

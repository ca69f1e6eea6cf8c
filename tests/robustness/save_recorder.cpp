// Preloaded into the program (LD_PRELOAD) by the crash-safety test's reference run, so that the
// test knows every state the game saves, in order, without the game writing anything for it:
// each rename that puts a file named SAVE_V1.0.0.json in place first gets a hard link,
// $VELMORA_SAVE_RECORD/000000, 000001, ..., to the file being renamed, which holds that save.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kSaveFileName = "SAVE_V1.0.0.json";

using RenameFunction = int (*)(const char*, const char*);

RenameFunction NextRename() {
  static const RenameFunction next = reinterpret_cast<RenameFunction>(dlsym(RTLD_NEXT, "rename"));
  return next;
}

bool PutsSaveInPlace(const char* to) {
  const char* slash = std::strrchr(to, '/');
  return std::strcmp(slash != nullptr ? slash + 1 : to, kSaveFileName) == 0;
}

void Record(const char* from) {
  static int count = 0;
  const char* folder = std::getenv("VELMORA_SAVE_RECORD");
  if (folder == nullptr) return;
  char name[4096];
  std::snprintf(name, sizeof name, "%s/%06d", folder, count++);
  if (::link(from, name) != 0) std::perror("save recorder: link");
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  if (PutsSaveInPlace(to)) Record(from);
  return NextRename()(from, to);
}

/*
 * Checks whole-file writes, the two preference stores and the choice of user folders. The write
 * tests use real files in a temporary folder and a forked child with a small file-size limit, so
 * that a write can be cut off half-way without harming the test process. The preference tests
 * write through one store and read through a second one on the same file, which shows what reached
 * the disk. The folder tests pass a made-up environment instead of changing the real one.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "platform/storage/atomic_file.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/user_dirs.h"
#include "env_lookup.h"
#include "support/log_capture.h"
#include "support/named_case.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using testing::Env;
using testing::LookupIn;
using velmora::testing::TempDir;
using velmora::testing::WriteFile;

// Lists the names in the folder other than `keep`; an empty result means that no temporary file
// stayed behind.
std::vector<std::string> Leftovers(const TempDir& dir, const std::string& keep) {
  std::vector<std::string> names = dir.FileNames();
  std::erase(names, keep);
  return names;
}

// Runs a write of `bytes` in a child process that may write only `limit` bytes per file; with
// `killed` the child dies of the file-size signal in the middle of the write, otherwise the
// write fails and the child reports the result. Returns the child's wait status.
int WriteInLimitedChild(const std::filesystem::path& file, const std::string& bytes, rlim_t limit, bool killed) {
  // The size limit and the signal setting are changed in the child alone, so the test process can
  // go on writing files of any size.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // By default SIGXFSZ ends the process. When it is ignored, the write call fails with an error
    // instead, and the error path of WriteFileAtomically gets to run.
    if (!killed) std::signal(SIGXFSZ, SIG_IGN);
    rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    // The exit code carries the result to the parent: 0 for success, 3 for a failure with the
    // expected message, 4 for another message. _exit leaves without running the exit handlers or
    // flushing the buffers copied from the parent.
    const bool ok = WriteFileAtomically(file, bytes, &error);
    ::_exit(ok ? 0 : (error.find("cannot write") != std::string::npos ? 3 : 4));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // This is the raw status, to be read with WIFSIGNALED, WIFEXITED and their partners, not
  // compared with an exit code directly.
  return status;
}

TEST(AtomicFile, AWriterKilledMidWriteLeavesTheOldFile) {
  TempDir dir;
  const auto file = dir.path() / "preferences.json";
  const std::string old = "{\"SOUND\": 1}\n";
  ASSERT_TRUE(WriteFileAtomically(file, old));
  // 1 MiB against a limit of 4096 bytes: the child cannot get past the first 4096 bytes, so it
  // dies with the temporary file incomplete and the rename still to come.
  const int status = WriteInLimitedChild(file, std::string(1 << 20, 'x'), 4096, true);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(ReadWholeFile(file), old);
  // The half-written temporary file is left behind; the store does not take it for its file and
  // removes it when it starts.
  EXPECT_EQ(Leftovers(dir, "preferences.json").size(), 1u);
  // Opening the store does both things checked below: it reads the old file and clears away the
  // leftover.
  FilePreferenceStore store(file);
  EXPECT_EQ(store.GetInt("SOUND"), 1);
  EXPECT_TRUE(Leftovers(dir, "preferences.json").empty());
}

TEST(AtomicFile, AFailingWriteReportsItselfAndCleansUp) {
  TempDir dir;
  const auto file = dir.path() / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  const int status = WriteInLimitedChild(file, std::string(1 << 20, 'y'), 4096, false);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "false with a 'cannot write' message";
  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_TRUE(Leftovers(dir, "save.json").empty());
}

TEST(AtomicFile, ReplacesTheWholeFileAndMakesFolders) {
  TempDir dir;
  const auto file = dir.path() / "deep" / "er" / "file.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "a much longer first content"));
  // The second text is shorter on purpose: writing over the first in place would leave its tail
  // behind "short".
  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  EXPECT_EQ(ReadWholeFile(file), "short");
  EXPECT_FALSE(ReadWholeFile(dir.path() / "missing.txt").has_value());
}

TEST(AtomicFile, AFailedRenameRemovesItsTemporaryFile) {
  TempDir dir;
  const auto file = dir.path() / "save.json";
  dir.Write("save.json/in-the-way", "a folder that is not empty cannot be replaced by a file");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(file, "new", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"save.json"});
}

// Saves and preferences belong to the player alone, whatever the process's umask and whatever
// the mode of the file they replace.
TEST(AtomicFile, TheFileIsTheUsersAlone) {
  TempDir dir;
  const auto file = dir.path() / "save.json";
  WriteFile(file, "old");
  std::filesystem::permissions(file, std::filesystem::perms::all);
  // With a umask of 0 the system takes no permission bits away, so a private mode must come from
  // the writer itself. The umask belongs to the whole process and is put back before the ASSERT,
  // which could leave the test early.
  const mode_t previous = ::umask(0);
  const bool written = WriteFileAtomically(file, "new");
  ::umask(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, OnlyTheTemporaryFilesOfThatFileAreStale) {
  TempDir dir;
  const auto file = dir.path() / "preferences.json";
  // A stale name is the file's own name, ".tmp-" and exactly six letters or digits. Of these,
  // "Ab12Cd" alone fits: "Ab12C" is one short, ".old" adds a tail, "Ab_2Cd" holds an underscore
  // and the last belongs to another file.
  for (const char* name : {"preferences.json", "preferences.json.tmp-Ab12Cd", "preferences.json.tmp-Ab12C",
                           "preferences.json.tmp-Ab12Cd.old", "preferences.json.tmp-Ab_2Cd", "other.json.tmp-Ab12Cd"}) {
    WriteFile(dir.path() / name, "x");
  }
  // "Folder" has six letters and fits the pattern, but a folder must not be removed.
  std::filesystem::create_directory(dir.path() / "preferences.json.tmp-Folder");
  EXPECT_EQ(RemoveStaleTemporaryFiles(file), 1);
  EXPECT_EQ(dir.FileNames(), (std::vector<std::string>{"other.json.tmp-Ab12Cd", "preferences.json",
                                                       "preferences.json.tmp-Ab12C", "preferences.json.tmp-Ab12Cd.old",
                                                       "preferences.json.tmp-Ab_2Cd", "preferences.json.tmp-Folder"}));
}

class PreferenceFileTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of declaration, and file_ is built from dir_, so dir_ has
  // to stay first.
  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "preferences.json";
  velmora::testing::LogCapture log_;
};

TEST_F(PreferenceFileTest, ValuesSurviveASaveAndKeepTheirTypes) {
  {
    // The inner scope closes this store before the next one opens the same file.
    FilePreferenceStore store(file_);
    store.SetInt("SOUND", 1);
    store.SetFloat("Volume", 0.3f);
    store.SetFloat("Whole", 2.0f);
    store.SetString("SGMK004", "AQID");
    store.SetString("Gone", "x");
    store.DeleteKey("Gone");
    ASSERT_TRUE(store.Save());
  }
  FilePreferenceStore store(file_);
  EXPECT_EQ(store.GetInt("SOUND"), 1);
  EXPECT_EQ(store.GetFloat("Volume"), 0.3f);
  EXPECT_EQ(store.GetFloat("Whole"), 2.0f) << "a whole float stays a float";
  EXPECT_EQ(store.GetString("SGMK004"), "AQID");
  EXPECT_FALSE(store.HasKey("Gone"));
  EXPECT_EQ(store.GetInt("Volume", -1), -1) << "another type reads as the fallback";
  EXPECT_EQ(store.GetString("SOUND", "none"), "none");
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
}

// There is no call to Save here: the temporary store is destroyed at the end of its statement, and
// closing it writes the change.
TEST_F(PreferenceFileTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
  { FilePreferenceStore(file_).SetInt("V1.0.0", 1); }
  EXPECT_EQ(FilePreferenceStore(file_).GetInt("V1.0.0"), 1);
}

// `kept` holds the integers that must survive from `text`. When it is empty, the text as a whole
// was unreadable and is expected in a ".corrupt" copy.
struct CorruptCase : velmora::testing::NamedCase {
  const char* text;
  std::map<std::string, int> kept;
};

class CorruptPreferences : public PreferenceFileTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPreferences, StartFromWhatCanBeReadAndKeepTheFile) {
  WriteFile(file_, GetParam().text);
  FilePreferenceStore store(file_);
  for (const auto& [key, value] : GetParam().kept) EXPECT_EQ(store.GetInt(key), value) << key;
  // Comparing the counts shows that nothing else came through: in OneOddValue "List" and "N" are
  // dropped and one entry is left.
  EXPECT_EQ(static_cast<int>(store.entries().size()), static_cast<int>(GetParam().kept.size()));
  EXPECT_FALSE(log_.lines().empty());
  if (GetParam().kept.empty()) {
    EXPECT_EQ(ReadWholeFile(file_.string() + ".corrupt"), std::string(GetParam().text));
  }
  // A damaged file must not block later saves, so a new value has to make it to disk and back.
  store.SetInt("After", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FilePreferenceStore(file_).GetInt("After"), 2);
}

// The first three texts are lost whole, the last two lose just the odd entries. 1e39 is valid JSON
// but above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Table, CorruptPreferences,
                         ::testing::Values(CorruptCase{"Truncated", "{\"SOUND\": 1, \"V1", {}},
                                           CorruptCase{"Binary", "\x01\x02\xff\xfe", {}},
                                           CorruptCase{"NotAnObject", "[1, 2, 3]", {}},
                                           CorruptCase{"OneOddValue", "{\"SOUND\": 1, \"List\": [1], \"N\": null}",
                                                       {{"SOUND", 1}}},
                                           CorruptCase{"NumberBeyondAFloat", "{\"SOUND\": 1, \"Far\": 1e39}",
                                                       {{"SOUND", 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceFileTest, ASaveThatCannotBeWrittenSaysSo) {
  std::filesystem::create_directories(file_);  // a folder where the file should be
  FilePreferenceStore store(file_);
  store.SetInt("SOUND", 1);
  EXPECT_FALSE(store.Save());
  // A failed save keeps the change marked as unsaved, so a later save can still write it.
  EXPECT_TRUE(store.dirty());
  EXPECT_FALSE(log_.lines().empty());
  // The store is still dirty and writes once more when it closes at the end of the test; by then
  // the folder no longer blocks the path.
  std::filesystem::remove(file_);
}

TEST(MemoryPreferences, DeleteAndOverwrite) {
  MemoryPreferenceStore store;
  store.SetInt("A", 1);
  // A key has one value of one type: the text replaces the number, so GetInt falls back to -1.
  store.SetString("A", "text");
  EXPECT_EQ(store.GetInt("A", -1), -1);
  EXPECT_EQ(store.GetString("A"), "text");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_TRUE(store.Save());
}

TEST(MemoryPreferences, SettingTheValueAKeyHasChangesNothingToSave) {
  MemoryPreferenceStore store;
  store.SetInt("SOUND", 1);
  store.SetString("SGMK001", "AQID");
  ASSERT_TRUE(store.Save());
  // After the save, writing equal values and deleting an absent key must both leave the store
  // clean.
  store.SetInt("SOUND", 1);
  store.SetString("SGMK001", "AQID");
  store.DeleteKey("Absent");
  EXPECT_FALSE(store.dirty());
  store.SetFloat("SOUND", 1.0f);
  EXPECT_TRUE(store.dirty()) << "the same number of another type is a change";
}

struct DirsCase : velmora::testing::NamedCase {
  Env env;
  std::string config;
  std::string data;
};

class UserDirsFromEnv : public ::testing::TestWithParam<DirsCase> {};

TEST_P(UserDirsFromEnv, FollowTheXdgRules) {
  const UserDirs dirs = UserDirsFromEnvironment(LookupIn(GetParam().env));
  EXPECT_EQ(dirs.config, GetParam().config);
  EXPECT_EQ(dirs.data, GetParam().data);
}

// An empty XDG variable counts as unset and a relative path is ignored, so the third case falls
// back to the folders under HOME.
INSTANTIATE_TEST_SUITE_P(
    Table, UserDirsFromEnv,
    ::testing::Values(
        DirsCase{"Set", {{"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}}, "/c/velmora", "/d/velmora"},
        DirsCase{"Unset", {{"HOME", "/home/p"}}, "/home/p/.config/velmora", "/home/p/.local/share/velmora"},
        DirsCase{"EmptyOrRelative",
                 {{"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "rel/dir"}, {"HOME", "/h"}},
                 "/h/.config/velmora",
                 "/h/.local/share/velmora"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserDirs, AnOverrideWins) {
  // The override holds for the whole process, so the earlier folders are put back. The checks in
  // between are EXPECTs, which let the test reach that line even when they fail.
  const UserDirs before = CurrentUserDirs();
  SetUserDirs({"/tmp/cfg", "/tmp/data"});
  EXPECT_EQ(ConfigDir(), "/tmp/cfg");
  EXPECT_EQ(PersistentDataDir(), "/tmp/data");
  SetUserDirs(before);
}

}  // namespace
}  // namespace velmora::platform

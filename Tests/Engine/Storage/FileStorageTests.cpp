// The private folder: ordered asynchronous writes, failures and whole-text reads.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileStorage.h"
#include "Engine/Storage/StorageError.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/FrameLoop.h"

using namespace Engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Goes past FileStorage to the bytes on disk, so tests can compare the stored form with what
// ReadAllText returns. A missing file reads as an empty string.
std::string ReadRaw(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Sets or clears the immutable attribute, which holds even for root.
bool SetImmutable(const fs::path& folder, bool immutable) {
  // A read-only descriptor is enough, since the attribute is changed through ioctl and not by
  // writing to the folder.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    // Starts from the flags just read, so the folder's other attributes keep their values.
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Tries a real creation because mode bits say nothing about root, who bypasses them. The probe is
// deleted again, so it does not show up in FolderListing.
bool CanCreateFileIn(const fs::path& folder) {
  const fs::path probe = folder / ".probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Gives each test its own temporary root with the storage folder one level below it. SetUp does
// not create that folder: opening the storage does. The extra level also lets a test look beside
// the folder for files that escaped it.
class FileStorageTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing X characters in place, so it needs a mutable string, which
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    folder = _root / "private";
    storage.emplace(folder, loop);
  }
  void TearDown() override {
    // The order matters: ending the storage finishes its writes, and the folder must accept
    // changes again before remove_all can delete what is in it.
    storage.reset();
    MakeWritable();
    fs::remove_all(_root);
  }

  // Makes the folder refuse new files, for root too; false when this system cannot.
  bool MakeReadOnly() {
    // Removing the write bit stops an ordinary user. Root still passes the probe, and only then is
    // the immutable attribute tried and probed in turn.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (!CanCreateFileIn(folder)) return true;
    _immutable = SetImmutable(folder, true);
    return _immutable && !CanCreateFileIn(folder);
  }
  void MakeWritable() {
    // The attribute has to go first, because an immutable folder also refuses a change of
    // permissions. Clearing _immutable makes a second call harmless, as when a test calls this and
    // TearDown repeats it.
    if (_immutable) SetImmutable(folder, false);
    _immutable = false;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
  }

  // Sorted because directory iteration has no defined order. Dot files are included, so a leftover
  // temporary file makes a comparison fail.
  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before the storage, which is built on it, so the loop is destroyed after it.
  FrameLoop loop;
  fs::path folder;
  // Optional so that a test can end the storage and open another on the same folder.
  std::optional<FileStorage> storage;

 private:
  fs::path _root;
  bool _immutable = false;
};

// Name and text are taken by value because the caller's temporaries are gone while the coroutine
// is suspended. `done` stays a reference and must outlive the task; its order is the order in
// which writes were delivered.
Task<> WriteAndRecord(FileStorage& storage, std::string name, std::string text, std::vector<std::string>& done) {
  co_await storage.WriteAllTextAsync(name, text);
  done.push_back(name + "=" + text);
}

}  // namespace

TEST_F(FileStorageTest, TheLastOfSeveralWritesWinsAndWritesCompleteInRequestOrder) {
  std::vector<std::string> done;
  std::vector<Task<>> writes;
  for (int i = 1; i <= 5; ++i) {
    writes.push_back(WriteAndRecord(*storage, "save.database", "text " + std::to_string(i), done));
    // The other name is requested between texts 2 and 3, so the expected list checks the order
    // across files as well as within one.
    if (i == 2) writes.push_back(WriteAndRecord(*storage, "other.database", "other", done));
  }
  // Flush both finishes the writes and delivers their completions: `done` is full afterwards
  // although no frame has run.
  storage->Flush();
  EXPECT_EQ(storage->ReadAllText("save.database"), "text 5");
  EXPECT_EQ(done, (std::vector<std::string>{"save.database=text 1", "save.database=text 2", "other.database=other",
                                            "save.database=text 3", "save.database=text 4", "save.database=text 5"}));
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{"other.database", "save.database"})) << "no temporary file left";
}

TEST_F(FileStorageTest, CompletionsResumeOnTheMainThreadAtTheEarlyUpdate) {
  std::vector<std::string> log;
  loop.AddHandler(FramePhase::EarlyUpdate, PhaseOrder::Components, [&] { log.push_back("early update"); });
  loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [&] { log.push_back("update"); });
  std::thread::id resumedOn;
  // The captures live in the lambda object and not in the coroutine frame, so `write` must stay
  // alive until the task has ended.
  auto write = [&]() -> Task<> {
    co_await storage->WriteAllTextAsync("Playtime", "3600");
    resumedOn = std::this_thread::get_id();
    log.push_back("write done");
  };
  Task<> task = write();
  // Unlike Flush, this waits for the disk only. The completion stays queued until the loop runs a
  // frame.
  storage->WaitUntilWritten();
  EXPECT_FALSE(task.IsCompleted()) << "written, but not yet delivered";
  EXPECT_EQ(ReadRaw(folder / "Playtime"), "3600");
  loop.RunVirtualFrame();
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  // "write done" comes after the early update's component handler and before Update, so components
  // see a finished write in their Update of that frame.
  EXPECT_EQ(log, (std::vector<std::string>{"early update", "write done", "update"}));
}

// In lockstep a write requested during a frame has completed by the next frame's early
// update, however slow the disk: many writes in one frame, all delivered one frame later.
TEST_F(FileStorageTest, InLockstepEveryWriteCompletesAtTheNextFrame) {
  storage->SetLockstep(true);
  std::vector<std::string> done;
  std::vector<Task<>> writes;
  // Forty writes of 20,000 bytes make 800,000 bytes, which gives the single frame below real disk
  // work to wait for.
  for (int i = 0; i < 40; ++i)
    writes.push_back(WriteAndRecord(*storage, "save" + std::to_string(i) + ".database", std::string(20000, 'x'), done));
  loop.RunVirtualFrame();
  EXPECT_EQ(done.size(), 40u) << "a write was still in flight at the next frame";
  for (const Task<>& write : writes) EXPECT_TRUE(write.IsSucceeded());
}

TEST_F(FileStorageTest, AWriteIntoAReadOnlyFolderFailsWithThePathAndTheReason) {
  // Puts a good version in place while the folder is still writable, so the test can show that
  // failed writes leave it intact.
  storage->WriteAllTextAsync("save.database", "kept").Forget();
  storage->Flush();
  if (!MakeReadOnly()) GTEST_SKIP() << "cannot make a folder read-only here";

  LogCapture log;
  // Overwriting an existing file in place would still be allowed in such a folder. The failure
  // expected here relies on the write creating a new file there first.
  Task<> awaited = storage->WriteAllTextAsync("save.database", "lost");
  storage->WriteAllTextAsync("save.database", "lost again").Forget();
  storage->Flush();
  ASSERT_TRUE(awaited.IsFaulted()) << "a failed write is never reported as success";
  const std::string path = (folder / "save.database").string();
  try {
    awaited.Result();
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), HasSubstr(path));
    // The reason depends on how MakeReadOnly succeeded: missing write permission gives the first
    // text, the immutable attribute the second.
    EXPECT_THAT(error.what(), testing::ContainsRegex("Permission denied|Operation not permitted"));
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << "a forgotten failed write is logged";
  EXPECT_EQ(storage->ReadAllText("save.database"), "kept");

  MakeWritable();
  Task<> later = storage->WriteAllTextAsync("save.database", "written later");
  storage->Flush();
  EXPECT_TRUE(later.IsSucceeded()) << "a failure does not stop later writes of the path";
  EXPECT_EQ(storage->ReadAllText("save.database"), "written later");
  EXPECT_EQ(FolderListing(), std::vector<std::string>{"save.database"});
}

TEST_F(FileStorageTest, TextRoundTripsAsUtf8WithoutAByteOrderMark) {
  const std::string text = "{\"$type\":\"Levels\",\"name\":\"Ünïcödé ✓\"}";
  EXPECT_FALSE(storage->Exists("levels.database"));
  Task<> write = storage->WriteAllTextAsync("levels.database", text);
  storage->Flush();
  EXPECT_TRUE(storage->Exists("levels.database"));
  EXPECT_EQ(ReadRaw(folder / "levels.database"), text) << "bytes as given, no byte-order mark";
  EXPECT_EQ(storage->ReadAllText("levels.database"), text);

  // The literal is split because a hex escape takes in every hex digit that follows: joined,
  // "\xBF42" would be read as one escape. The unnamed stream closes at the end of the statement,
  // so the bytes are on disk before the read.
  std::ofstream(folder / "edited.database", std::ios::binary) << "\xEF\xBB\xBF"
                                                              << "42";
  EXPECT_EQ(storage->ReadAllText("edited.database"), "42");
  EXPECT_THROW(storage->ReadAllText("missing.database"), StorageError);
}

TEST_F(FileStorageTest, NamesThatLeaveTheFolderAreRefused) {
  // Joining an absolute name to a path discards the folder entirely, so "/etc/passwd" would not
  // even stay below it. The backslash is refused although Linux allows it in file names.
  for (const std::string name : {"", ".", "..", "../escape", "sub/file", "back\\slash", "/etc/passwd"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(storage->Exists(name), StorageError);
    EXPECT_THROW(storage->ReadAllText(name), StorageError);
    // The asynchronous call reports a refused name through its task, whereas the two calls above
    // throw directly.
    Task<> write = storage->WriteAllTextAsync(name, "x");
    EXPECT_TRUE(write.IsFaulted());
  }
  storage->Flush();
  EXPECT_TRUE(FolderListing().empty());
  // This is where "../escape" would have landed.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
}

TEST_F(FileStorageTest, EndingTheStorageFinishesTheWritesAlreadyRequested) {
  Task<> pending = storage->WriteAllTextAsync("Playtime", "120");
  // Destruction waits for the disk but runs no frame, so the data is written while the task ends
  // as cancelled. A cancelled write therefore does not mean that the file is unchanged.
  storage.reset();
  EXPECT_EQ(ReadRaw(folder / "Playtime"), "120");
  EXPECT_TRUE(pending.IsCanceled()) << "nobody is left to resume it";
}

TEST(FileStorageFolder, DefaultFolderFollowsTheUsersDataHome) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/home", "/home/player", "/data/home/wave-defence"},
      {"relative/path", "/home/player", "/home/player/.local/share/wave-defence"},  // not absolute: ignored
      {nullptr, "/home/player", "/home/player/.local/share/wave-defence"},
  };
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  // Copied into strings because setenv may invalidate the pointers getenv returned. Both variables
  // are put back after the loop, with null meaning unset, so later tests see the original
  // environment.
  const std::optional<std::string> dataHome = saved("XDG_DATA_HOME"), home = saved("HOME");
  auto set = [](const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); };
  for (const Case& c : cases) {
    set("XDG_DATA_HOME", c.dataHome);
    set("HOME", c.home);
    EXPECT_EQ(FileStorage::DefaultFolder(), fs::path(c.expected));
  }
  set("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
  set("HOME", home ? home->c_str() : nullptr);
}

TEST_F(FileStorageTest, OpeningTheFolderRemovesOnlyTheTemporaryFilesOfInterruptedWrites) {
  // Closed first so that the files below appear while no storage is open, as leftovers from an
  // earlier run would.
  storage.reset();
  // Only a regular file with a leading dot, a name and the .tmp ending is removed. ".tmp" has no
  // name in between, "notes.tmp" lacks the dot, and ".folder.tmp" below is a directory, so all
  // three stay.
  for (const char* name : {".Levels.database.tmp", ".Playtime.database.tmp", "Levels.database", ".tmp", "notes.tmp",
                           ".hidden", "Levels.database.unreadable"})
    std::ofstream(folder / name) << "x";
  fs::create_directory(folder / ".folder.tmp");
  storage.emplace(folder, loop);
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{".folder.tmp", ".hidden", ".tmp", "Levels.database",
                                                       "Levels.database.unreadable", "notes.tmp"}));
}

TEST_F(FileStorageTest, AReadStopsAtTheSizeLimitAndSaysHowLargeTheFileIs) {
  std::ofstream(folder / "big.database") << std::string(1000, 'x');
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
  EXPECT_EQ(storage->ReadAllText("big.database", 1000).size(), 1000u);
  try {
    storage->ReadAllText("big.database", 999);
    ADD_FAILURE() << "a file above the limit was read";
  } catch (const StorageError& error) {
    EXPECT_EQ(error.Failure(), StorageFailure::TooLarge);
    EXPECT_THAT(error.what(), HasSubstr("1000 bytes"));
  }
  try {
    storage->ReadAllText("missing.database", 999);
  } catch (const StorageError& error) {
    // A missing file counts as an access failure even when a limit is given, so callers can tell
    // it from a file that is too large.
    EXPECT_EQ(error.Failure(), StorageFailure::Access);
    EXPECT_THAT(error.what(), HasSubstr("No such file"));
  }
}

TEST_F(FileStorageTest, AFileWithoutReadPermissionFailsWithTheRealReason) {
  std::ofstream(folder / "locked.database") << "[4,6,5]";
  fs::permissions(folder / "locked.database", fs::perms::none);
  // Root can open the file despite its empty permissions, so the condition under test cannot be
  // produced for that user.
  if (std::ifstream(folder / "locked.database")) GTEST_SKIP() << "this user reads files without read permission";
  try {
    storage->ReadAllText("locked.database");
    ADD_FAILURE() << "an unreadable file was read";
  } catch (const StorageError& error) {
    EXPECT_EQ(error.Failure(), StorageFailure::Access);
    EXPECT_THAT(error.what(), HasSubstr("Permission denied"));
  }
}

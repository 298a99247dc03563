/*
 * Passes file writes from the main thread to one worker through a mutex-guarded state: a request
 * queues a job and suspends its coroutine, the worker writes the file and records a completion,
 * and the next early update or `Flush` resumes the coroutine on the main thread. Reads bypass the
 * queue, so they see a requested write only after its rename. Shutdown depends on its order: the
 * delivery handler goes first, then the worker drains the queue and is joined, and only then are
 * the coroutines still parked destroyed.
 */
#include "Engine/Storage/FileStorage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/StorageError.h"

namespace Engine {
namespace {

constexpr std::string_view kFolderName = "wave-defence";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A write's temporary file is ".<name>.tmp" beside its target.
constexpr std::string_view kTemporaryPrefix = ".";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::string TemporaryNameOf(const std::string& fileName) {
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "." + std::string.
  std::string name(kTemporaryPrefix);
  name.append(fileName).append(kTemporarySuffix);
  return name;
}

// The strict size test demands something between prefix and suffix: ".a.tmp" (6 characters against
// 1 + 4) matches, while ".tmp" and "..tmp" do not.
bool IsTemporaryName(const std::string& name) {
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

std::string Reason(int error) { return std::system_category().message(error); }

std::string WriteFailure(const std::filesystem::path& target, std::string_view step, int error) {
  return "Cannot write '" + target.string() + "': " + std::string(step) + ": " + Reason(error);
}

// Writes `text` next to `target`, flushes it to disk and renames it over `target`.
// Returns the failure, if any; a failed write removes its temporary file.
std::optional<std::string> WriteFile(const std::filesystem::path& target, const std::string& text) {
  // Beside the target, hence normally on the same file system: a rename cannot cross from one to
  // another.
  const std::filesystem::path temporary = target.parent_path() / TemporaryNameOf(target.filename().string());
  // Each write of a target reuses the same temporary name. That works because the single worker
  // runs one job at a time, and O_TRUNC drops leftover content.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return WriteFailure(target, "cannot create the temporary file", errno);
  auto fail = [&](std::string_view step) {
    // Saved first, as `close` and `unlink` may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return WriteFailure(target, step, error);
  };
  std::size_t written = 0;
  while (written < text.size()) {
    // A call may take fewer bytes than asked: if the first of 100 bytes stores 60, the next starts
    // at offset 60 and asks for 40.
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write the temporary file");
    }
    written += static_cast<std::size_t>(count);
  }
  // On disk before the rename: a crash then leaves the old file or the new one, never half of one.
  if (::fsync(fd) != 0) return fail("cannot flush the temporary file");
  // Handled apart from `fail`, which would close the descriptor a second time, when its number may
  // already belong to a file opened by another thread.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure(target, "cannot close the temporary file", error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure(target, "cannot replace the file", error);
  }
  // The rename lives in the folder's entry list: flushed too, so a power cut cannot undo it.
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return WriteFailure(target, "cannot open the folder to flush it", errno);
  const bool flushed = ::fsync(folder) == 0 || errno == EINVAL;  // EINVAL: the file system has nothing to flush
  const int error = errno;
  ::close(folder);
  if (!flushed) return WriteFailure(target, "cannot flush the folder", error);
  return std::nullopt;
}

// Removes the temporary files that writes interrupted by a kill or a power cut left
// behind; their targets still hold the previous text.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    // A folder that happens to match the pattern is left alone, and so is an entry whose type
    // cannot be read.
    if (!IsTemporaryName(name) || !entry.is_regular_file(ignored)) continue;
    if (std::filesystem::remove(entry.path(), ignored))
      ++removed;
    else
      Log::Warning("Cannot remove the unfinished write '{}': {}", entry.path().string(), ignored.message());
  }
  if (removed > 0) Log::Info("Removed {} unfinished write(s) from '{}'", removed, folder.string());
}

}  // namespace

struct FileStorage::State {
  struct Job {
    std::uint64_t id;
    std::filesystem::path path;
    std::string text;
  };
  struct Completion {
    std::uint64_t id;
    std::optional<std::string> failure;
  };

  // Shared with the worker, under `mutex`.
  std::mutex mutex;
  std::condition_variable wake;  // the worker waits for jobs or stop
  std::condition_variable idle;  // Flush waits for an empty queue
  std::deque<Job> jobs;
  std::vector<Completion> completions;
  std::size_t failedWrites = 0;
  // True while a job has left the queue but is not finished; without it, an empty `jobs` would
  // look like the last write being done.
  bool busy = false;
  bool stopping = false;
  // Main thread only.
  std::uint64_t lastId = 0;
  // Non-owning pointers to awaiters inside suspended coroutine frames, keyed by job id.
  std::unordered_map<std::uint64_t, CompletionWait*> waiting;
  std::thread worker;

  std::uint64_t Enqueue(std::filesystem::path path, std::string text);
  void Work();
};

// Parks a write's coroutine until its completion is delivered.
class FileStorage::CompletionWait {
 public:
  CompletionWait(FileStorage::State& state, std::uint64_t id) : _state(state), _id(id) {}
  // A frame destroyed while parked takes its entry along, so a later delivery cannot resume a dead
  // coroutine. The write itself still runs.
  ~CompletionWait() {
    if (_parked) _state.waiting.erase(_id);
  }
  CompletionWait(const CompletionWait&) = delete;
  CompletionWait& operator=(const CompletionWait&) = delete;

  // Suspends even if the worker has already finished, so the result arrives by way of a delivery
  // on the main thread.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    // The worker may have finished this job by now, but nothing is lost: its completion stays in
    // `completions` until the main thread delivers it.
    _state.waiting.emplace(_id, this);
    _parked = true;
  }
  void await_resume() const {
    if (_failure) throw StorageError(*_failure);
  }

  void Complete(std::optional<std::string> failure) {
    _parked = false;
    _failure = std::move(failure);
    // Must stay the last statement: the resumed coroutine may run on and destroy this awaiter, so
    // no member may be touched afterwards.
    _waiter.resume();
  }
  void DestroyWaiter() {
    _parked = false;
    std::exchange(_waiter, {}).destroy();  // destroys this awaiter too
  }

 private:
  FileStorage::State& _state;
  std::uint64_t _id;
  std::coroutine_handle<> _waiter;
  std::optional<std::string> _failure;
  bool _parked = false;
};

std::uint64_t FileStorage::State::Enqueue(std::filesystem::path path, std::string text) {
  const std::uint64_t id = ++lastId;
  {
    std::lock_guard lock(mutex);
    jobs.push_back(Job{id, std::move(path), std::move(text)});
  }
  // Notified after the lock is released, so the worker does not wake just to block on the mutex.
  wake.notify_one();
  return id;
}

void FileStorage::State::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return;  // stopping, and every requested write is done
    Job job = std::move(jobs.front());
    jobs.pop_front();
    busy = true;
    // Unlocked during the disk work, so the main thread can queue and deliver meanwhile.
    lock.unlock();
    std::optional<std::string> failure = WriteFile(job.path, job.text);
    lock.lock();
    if (failure) ++failedWrites;
    // Recorded in the same locked section that clears `busy`: whoever sees the worker idle also
    // finds the completion, which `Flush` relies on.
    completions.push_back(Completion{job.id, std::move(failure)});
    busy = false;
    idle.notify_all();
  }
}

FileStorage::FileStorage(std::filesystem::path folder, FrameLoop& loop)
    : _folder(std::move(folder)), _loop(loop), _state(std::make_unique<State>()) {
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  if (error) throw StorageError("Cannot create the private folder '" + _folder.string() + "': " + error.message());
  // Has to come before the worker starts, or it could delete the temporary file of a write in
  // progress.
  RemoveStaleTemporaryFiles(_folder);
  _state->worker = std::thread([state = _state.get()] { state->Work(); });
  _deliveryHandler = _loop.AddHandler(FramePhase::EarlyUpdate, PhaseOrder::Tasks, [this] {
    if (_lockstep) WaitUntilWritten();
    DeliverCompletions();
  });
}

FileStorage::~FileStorage() {
  _loop.RemoveHandler(_deliveryHandler);
  {
    std::lock_guard lock(_state->mutex);
    // Set under the mutex: otherwise the worker could test its condition, miss the change and the
    // notification, and sleep on while `join` waits forever.
    _state->stopping = true;
  }
  _state->wake.notify_one();
  _state->worker.join();
  // Nothing will resume these any more; taken out first, as each frame unparks itself.
  auto waiting = std::exchange(_state->waiting, {});
  for (auto& [id, wait] : waiting) wait->DestroyWaiter();
}

std::filesystem::path FileStorage::DefaultFolder() {
  // XDG: a relative $XDG_DATA_HOME is invalid and ignored.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
    return std::filesystem::path(dataHome) / kFolderName;
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, and the user database is asked instead.
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  // With no home known, the folder is relative to the current working directory.
  if (home == nullptr) return std::filesystem::path(kFolderName);
  return std::filesystem::path(home) / ".local" / "share" / kFolderName;
}

std::filesystem::path FileStorage::PathOf(const std::string& fileName) const {
  // The explicit length 3 keeps the NUL character in the refused set. System calls stop at a NUL,
  // so a name such as "a\0b" would otherwise reach the file "a".
  const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                     fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
  if (!plain)
    throw StorageError("Invalid file name '" + fileName +
                       "': use a plain name inside the private folder, without separators or \"..\"");
  return _folder / fileName;
}

bool FileStorage::Exists(const std::string& fileName) const {
  // A failed query yields false instead of throwing; an invalid name still throws from `PathOf`.
  std::error_code error;
  return std::filesystem::is_regular_file(PathOf(fileName), error);
}

std::string FileStorage::ReadAllText(const std::string& fileName, std::size_t maxBytes) const {
  const std::filesystem::path path = PathOf(fileName);
  auto failure = [&path](const std::string& reason, StorageFailure kind = StorageFailure::Access) {
    return StorageError("Cannot read '" + path.string() + "': " + reason, kind);
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw failure(Reason(errno));
  struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw failure(Reason(errno));
  // Opening a folder read-only succeeds, so it is refused here with the system's own reason.
  if (S_ISDIR(status.st_mode)) throw failure(Reason(EISDIR));
  const auto tooLarge = [&](std::uintmax_t size) {
    return failure(
        "the file holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed",
        StorageFailure::TooLarge);
  };
  // Refuses an oversized regular file before reading a byte; other kinds have no dependable size
  // and are left to the loop's check.
  if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes)
    throw tooLarge(static_cast<std::uintmax_t>(status.st_size));
  // Read in chunks and stop past the limit: the size on disk may change under us.
  std::string text;
  char chunk[kReadChunkBytes];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw failure(Reason(errno));
    }
    if (count == 0) break;
    // Compared by subtraction because adding could overflow near the maximum limit. `text` never
    // exceeds `maxBytes`, so the difference cannot wrap: with a limit of 100000 and 65536 bytes
    // held, 34464 remain and a chunk of 40000 is refused.
    if (static_cast<std::size_t>(count) > maxBytes - text.size())
      throw tooLarge(text.size() + static_cast<std::size_t>(count));
    text.append(chunk, static_cast<std::size_t>(count));
  }
  // Dropped after the size checks, so the mark's three bytes count towards the limit.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

Task<> FileStorage::WriteAllTextAsync(std::string fileName, std::string text) {
  // Checked before queueing: an invalid name fails the task and no job is created.
  std::filesystem::path path = PathOf(fileName);
  const std::uint64_t id = _state->Enqueue(std::move(path), std::move(text));
  co_await CompletionWait(*_state, id);
}

std::string FileStorage::MoveAside(const std::string& fileName) {
  const std::filesystem::path path = PathOf(fileName);
  // A write still in flight would land after the rename and recreate the file.
  WaitUntilWritten();
  std::string asideName = fileName + ".unreadable";
  // Counting starts at 2 because the bare suffix is the first candidate: if "save.unreadable" is
  // taken, "save.unreadable-2" is tried next.
  for (int attempt = 2; std::filesystem::exists(_folder / asideName); ++attempt)
    asideName = fileName + ".unreadable-" + std::to_string(attempt);
  std::error_code error;
  std::filesystem::rename(path, _folder / asideName, error);
  if (error) throw StorageError("Cannot move '" + path.string() + "' aside: " + error.message());
  return asideName;
}

void FileStorage::WaitUntilWritten() {
  std::unique_lock lock(_state->mutex);
  _state->idle.wait(lock, [this] { return _state->jobs.empty() && !_state->busy; });
}

std::size_t FileStorage::FailedWriteCount() const {
  std::lock_guard lock(_state->mutex);
  return _state->failedWrites;
}

void FileStorage::Flush() {
  WaitUntilWritten();
  DeliverCompletions();
}

void FileStorage::DeliverCompletions() {
  std::vector<State::Completion> completions;
  {
    std::lock_guard lock(_state->mutex);
    // Swapped out so that coroutines resume without the lock: one that requests another write
    // locks the same mutex and would deadlock. Completions recorded meanwhile wait for the next
    // delivery.
    completions.swap(_state->completions);
  }
  for (State::Completion& completion : completions) {
    auto found = _state->waiting.find(completion.id);
    if (found == _state->waiting.end()) continue;  // its task is gone
    CompletionWait* wait = found->second;
    // Erased before resuming, since the coroutine may add a new wait to the map and invalidate
    // `found`.
    _state->waiting.erase(found);
    wait->Complete(std::move(completion.failure));
  }
}

}  // namespace Engine

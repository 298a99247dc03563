#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Storage/IStorage.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// The app's private folder: whole-text reads on the calling thread and
/// asynchronous whole-text writes on one worker thread. A write goes to a
/// temporary file, is flushed to disk and renamed over the target, so an
/// interrupted write never leaves a half-written file. Writes run in request
/// order (so the last request for a path wins) and complete on the main thread
/// at the frame's early update; the folder is flushed after each rename. Files are
/// named by plain names inside the folder; a name with a separator or "..", or an
/// empty one, is refused. Temporary files (".<name>.tmp") that an interrupted run
/// left behind are removed when the storage opens.
class FileStorage : public IStorage {
 public:
  /// Opens `folder`, creating it when missing (throws `StorageError` when it cannot), and
  /// removes the temporary files of interrupted writes; completions are delivered at
  /// `loop`'s early update. The loop must outlive the storage.
  FileStorage(std::filesystem::path folder, FrameLoop& loop);
  /// Finishes every write already requested, then stops the worker. Tasks still
  /// waiting for a completion end as cancelled (their frames are destroyed).
  ~FileStorage();
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  /// The per-user default: $XDG_DATA_HOME/wave-defence, else ~/.local/share/wave-defence.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return _folder; }
  /// True when the file exists in the folder.
  bool Exists(const std::string& fileName) const override;
  using IStorage::ReadAllText;
  /// The whole file as UTF-8 text (a leading byte-order mark is dropped); throws
  /// `StorageError` when it is missing or unreadable (the message gives the system's
  /// reason) or larger than `maxBytes` (the message gives the size).
  std::string ReadAllText(const std::string& fileName, std::size_t maxBytes) const override;
  /// Writes `text` as the whole file (UTF-8 as given, no byte-order mark). The task ends on
  /// the main thread once the file is in place, or fails with a `StorageError` naming the
  /// path and the reason; the file then keeps its previous text.
  Task<> WriteAllTextAsync(std::string fileName, std::string text) override;
  /// Waits for requested writes, then renames the file to "<name>.unreadable" (or
  /// "<name>.unreadable-2" and so on, whichever is free) and returns the new name.
  std::string MoveAside(const std::string& fileName) override;

  /// Writes that have failed since the storage opened (a later success does not undo one).
  std::size_t FailedWriteCount() const;
  /// Blocks until the worker has finished every requested write; delivers nothing.
  void WaitUntilWritten();
  /// `WaitUntilWritten()`, then delivers the completions at once. Main thread only.
  void Flush();
  /// In lockstep each early update first waits for every requested write, so a write
  /// completes at the next frame whatever the machine's load, and a run on the virtual clock
  /// repeats frame for frame. Off by default: a wall-clock frame never waits for the disk.
  void SetLockstep(bool lockstep) { _lockstep = lockstep; }
  /// Resumes the tasks of every finished write, in request order; main thread only.
  void DeliverCompletions();

 private:
  struct State;
  class CompletionWait;

  std::filesystem::path PathOf(const std::string& fileName) const;

  std::filesystem::path _folder;
  FrameLoop& _loop;
  PhaseHandlerId _deliveryHandler;
  bool _lockstep = false;
  std::unique_ptr<State> _state;
};

}  // namespace Engine

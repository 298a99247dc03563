#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Input/KeyStateSource.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Storage/FileStorage.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// What the application is started with.
struct ApplicationOptions {
  std::string version = "0.1.0";  ///< the app's version string
  std::filesystem::path dataDir;  ///< the private folder; empty for `FileStorage::DefaultFolder()`
};

/// How `Application::Run` drives the frames.
struct RunOptions {
  int frameLimit = -1;     ///< frames to run before quitting; negative runs until a quit request
  bool realClock = false;  ///< frames of wall-clock length paced at the target frame rate; else the virtual clock, with storage writes in lockstep
};

/// The running program: owns the frame loop, the key and pointer sources and the private storage, keeps the
/// app-wide settings (target frame rate, never-sleep), and raises the quit and
/// pause-state notifications. Only one exists at a time.
class Application {
 public:
  /// Creates the frame loop and opens the private folder (throws `StorageError` when it cannot).
  explicit Application(ApplicationOptions options);
  /// Finishes requested writes, then ends the loop; restores signal handlers it installed.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The application alive now, or null.
  static Application* Current();

  /// The frame loop the run drives.
  FrameLoop& Loop() { return *_loop; }
  /// The private folder.
  FileStorage& Storage() { return *_storage; }
  /// The keyboard state, advanced at the start of every frame; a window (or a script) feeds it.
  KeyStateSource& Keys() { return *_keys; }
  /// The pointers (the mouse as 0, touches), advanced at the start of every frame; a window or a script feeds it.
  PointerSource& Pointers() { return *_pointers; }
  /// The app's version string.
  const std::string& Version() const { return _version; }

  int TargetFrameRate() const { return _targetFrameRate; }
  /// Frames per second the real clock paces to; 0 or less runs as fast as it can.
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  bool NeverSleep() const { return _neverSleep; }
  /// Keeps the screen from dimming while the game runs (applied by the window).
  void SetNeverSleep(bool neverSleep) { _neverSleep = neverSleep; }

  bool IsPaused() const { return _paused; }
  /// Records that the app went to the background (true) or came back (false); raises
  /// `OnPauseChanged` when that changes the state. Going to the background then blocks
  /// until the storage has written every requested file. The frame loop keeps running.
  void SetPaused(bool paused);

  /// Asks the run to end after the current frame; `OnQuit` is raised then.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  /// True once the run has ended (`OnQuit` raised): what fails from now on was cut short by the end.
  bool HasQuit() const { return _quitRaised; }
  /// Asks the run to end after the current frame and the process to exit with
  /// `exitCode` (non-zero: a failure the caller of `Run` must report). The first
  /// non-zero code is kept.
  void RequestQuit(int exitCode);
  /// The code the process exits with: 0 unless a failure was reported.
  int ExitCode() const { return _exitCode; }
  /// Makes SIGINT and SIGTERM request a clean quit, checked once per frame.
  void InstallSignalHandlers();

  /// Runs frames until a quit request or the frame limit, raises `OnQuit` once and
  /// waits for the writes it caused. Returns the number of frames run.
  int Run(const RunOptions& options);
  /// True when a write requested at quit (or still pending then) failed: the save at
  /// quit is incomplete, and the program should end with a failure status.
  bool QuitWritesFailed() const { return _quitWritesFailed; }

  /// Raised once, after the last frame, when the app quits.
  Event<> OnQuit;
  /// Raised on every change of the pause state, with the new state.
  Event<bool> OnPauseChanged;

 private:
  void RunOneFrame(bool realClock);
  void TakeSignals();

  std::string _version;
  int _targetFrameRate = 60;
  bool _neverSleep = false;
  bool _paused = false;
  bool _quitRequested = false;
  bool _quitRaised = false;
  bool _quitWritesFailed = false;
  bool _signalsInstalled = false;
  int _exitCode = 0;
  double _nextFrameSeconds = -1.0;  // real clock: when the next frame may start
  double _lastFrameSeconds = -1.0;  // real clock: when the previous frame started
  std::unique_ptr<FrameLoop> _loop;
  std::unique_ptr<KeyStateSource> _keys;     // advances with _loop, so it goes first
  std::unique_ptr<PointerSource> _pointers;  // likewise
  std::unique_ptr<FileStorage> _storage;
};

}  // namespace Engine

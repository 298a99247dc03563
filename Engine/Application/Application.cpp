#include "Engine/Application/Application.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {
namespace {

Application* g_current = nullptr;
volatile std::sig_atomic_t g_quitSignalled = 0;
struct sigaction g_previousInterrupt {};
struct sigaction g_previousTerminate {};

// Longest frame the real clock reports, so a stall (a debugger, a suspended
// machine) does not arrive as one enormous step.
constexpr double kMaxRealFrameSeconds = 1.0 / 3.0;

extern "C" void OnQuitSignal(int) { g_quitSignalled = 1; }

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(ApplicationOptions options)
    : _version(std::move(options.version)),
      _loop(std::make_unique<FrameLoop>()),
      _keys(std::make_unique<KeyStateSource>(*_loop)),
      _pointers(std::make_unique<PointerSource>(*_loop)) {
  assert(g_current == nullptr && "only one application may exist at a time");
  _storage =
      std::make_unique<FileStorage>(options.dataDir.empty() ? FileStorage::DefaultFolder() : options.dataDir, *_loop);
  g_current = this;
}

Application::~Application() {
  _storage.reset();
  _pointers.reset();
  _keys.reset();
  _loop.reset();
  if (_signalsInstalled) {
    sigaction(SIGINT, &g_previousInterrupt, nullptr);
    sigaction(SIGTERM, &g_previousTerminate, nullptr);
    g_quitSignalled = 0;
  }
  if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

void Application::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  OnPauseChanged.Raise(paused);
  // The app may be killed in the background: what the handlers saved is on disk
  // before the pause is over. Completions are delivered at the next early update.
  if (paused) _storage->WaitUntilWritten();
}

void Application::InstallSignalHandlers() {
  if (_signalsInstalled) return;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &g_previousInterrupt);
  sigaction(SIGTERM, &action, &g_previousTerminate);
  g_quitSignalled = 0;
  _signalsInstalled = true;
}

void Application::TakeSignals() {
  if (g_quitSignalled) {
    g_quitSignalled = 0;
    RequestQuit();
  }
}

void Application::RequestQuit(int exitCode) {
  if (_exitCode == 0) _exitCode = exitCode;
  _quitRequested = true;
}

int Application::Run(const RunOptions& options) {
  // On the virtual clock a frame is a step, not a length of time: writes complete in step.
  _storage->SetLockstep(!options.realClock);
  int frames = 0;
  for (;;) {
    TakeSignals();
    if (_quitRequested || (options.frameLimit >= 0 && frames >= options.frameLimit)) break;
    RunOneFrame(options.realClock);
    ++frames;
  }
  const std::size_t failedBeforeQuit = _storage->FailedWriteCount();
  if (!_quitRaised) {
    _quitRaised = true;
    OnQuit.Raise();
  }
  // What the quit handlers wrote (the playtime, say) is on disk before the run returns.
  _storage->Flush();
  _quitWritesFailed = _quitWritesFailed || _storage->FailedWriteCount() > failedBeforeQuit;
  return frames;
}

void Application::RunOneFrame(bool realClock) {
  if (!realClock) {
    _loop->RunVirtualFrame();
    return;
  }
  const double period = _targetFrameRate > 0 ? 1.0 / _targetFrameRate : 0.0;
  double now = WallSeconds();
  if (_nextFrameSeconds > now) {
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameSeconds - now));
    now = WallSeconds();
  }
  const double delta = _lastFrameSeconds < 0.0 ? period : std::min(now - _lastFrameSeconds, kMaxRealFrameSeconds);
  _lastFrameSeconds = now;
  // Behind by more than a frame: pace from now rather than rushing to catch up.
  const double onTime = _nextFrameSeconds + period;
  _nextFrameSeconds = onTime < now ? now + period : onTime;
  _loop->RunFrame(static_cast<float>(delta));
}

}  // namespace Engine

/*
 * Holds shared references to running tweens and moves each once per update by scaled or unscaled
 * frame time. The static entry points reach the one runner through `Instance`; `Add` alone may
 * create it, while the others do nothing or report 0 without one. Ended tweens stay listed until
 * the next `Update` drops them, so counting and killing test `IsActive` themselves.
 */
#include "Engine/Tweens/TweenRunner.h"

#include <algorithm>
#include <cassert>

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {
namespace {

// A handle, so that a runner destroyed with its scene manager is never reached.
ComponentHandle<TweenRunner> g_runner;

}  // namespace

TweenRunner* TweenRunner::Instance(bool create) {
  if (TweenRunner* runner = g_runner.Get(); runner != nullptr || !create) return runner;
  SceneManager* scenes = SceneManager::Current();
  assert(scenes != nullptr && "tweens run on the scene manager's frame: make one first");
  // `assert` is compiled out when NDEBUG is defined; this branch then logs, and `Add` drops the
  // tween.
  if (scenes == nullptr) {
    Log::Error("A tween was started without a scene manager; it will not run");
    return nullptr;
  }
  GameObject& object = scenes->CreateObject(ObjectDef{.name = "Tweens", .scene = &scenes->KeptScene()});
  TweenRunner& runner = object.AddComponent<TweenRunner>();
  g_runner = ComponentHandle<TweenRunner>(&runner);
  return &runner;
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
  if (TweenRunner* runner = Instance(true); runner != nullptr && tween) runner->_tweens.push_back(std::move(tween));
}

// Compares addresses and leaves the tween active; the caller needs its own shared reference if the
// tween is to outlive the erase.
void TweenRunner::Release(const Tween& tween) {
  if (TweenRunner* runner = Instance(false))
    std::erase_if(runner->_tweens, [&](const std::shared_ptr<Tween>& held) { return held.get() == &tween; });
}

int TweenRunner::KillTarget(const Component& target, bool complete) {
  TweenRunner* runner = Instance(false);
  if (runner == nullptr) return 0;
  int killed = 0;
  // Copied because completing a tween can run callbacks that start or release others, and a
  // changed `_tweens` would invalidate the iteration.
  const std::vector<std::shared_ptr<Tween>> snapshot = runner->_tweens;
  for (const auto& tween : snapshot)
    if (tween->IsActive() && tween->Target().Get() == &target) {
      tween->Kill(complete);
      ++killed;
    }
  return killed;
}

std::size_t TweenRunner::RunningCount() {
  const TweenRunner* runner = Instance(false);
  if (runner == nullptr) return 0;
  return static_cast<std::size_t>(std::count_if(runner->_tweens.begin(), runner->_tweens.end(),
                                                [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::Update() {
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
  // A snapshot: completion callbacks may start or kill tweens.
  const std::vector<std::shared_ptr<Tween>> snapshot = _tweens;
  for (const auto& tween : snapshot) {
    // Tested before `Advance`, since the appliers built in `Tweens` write through plain references
    // to their target.
    if (!tween->TargetAlive()) {
      tween->Kill();
      continue;
    }
    tween->Advance(tween->IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
}

void TweenRunner::OnDestroy() {
  for (const auto& tween : _tweens) tween->Kill();
  _tweens.clear();
}

}  // namespace Engine

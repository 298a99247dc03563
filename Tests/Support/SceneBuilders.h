#pragma once

// Tiny worlds for tests and benchmarks: a frame loop with a scene manager, a
// component that records its callbacks, and builders for small object trees.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/SceneLoader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"

namespace TestSupport {

/// Callback names in the order they arrived, as "label:Callback".
using CallLog = std::vector<std::string>;

/// Writes every callback it receives into a log. Labels default to the object's name.
class RecordingComponent : public Engine::Component {
 public:
  RecordingComponent() = default;
  RecordingComponent(CallLog& log, std::string label = {}) : _log(&log), _label(std::move(label)) {}

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

  void SetLog(CallLog& log) { _log = &log; }

 private:
  void Record(const char* callback);
  CallLog* _log = nullptr;
  std::string _label;
};

/// A frame loop, a scene manager and the content loader serving it, for one
/// test. Only one may exist at a time.
struct SceneWorld {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes{loop};
  Engine::SceneLoader content{scenes};

  /// Runs `count` frames of the virtual clock (1/60 s each).
  void Step(int count = 1) { loop.RunVirtualFrames(count); }
  /// Creates an object under `parent` (a root of the active scene when null).
  Engine::GameObject& Make(std::string name, Engine::GameObject* parent = nullptr, bool active = true);
};

/// Keeps only the entries of a log that end with ":callback".
CallLog Only(const CallLog& log, const std::string& callback);

}  // namespace TestSupport

/*
 * Implements the callback recorder, object creation and log filter that scene tests share.
 */
#include "Support/SceneBuilders.h"

namespace TestSupport {

void RecordingComponent::Record(const char* callback) {
  if (_log == nullptr) return;
  // The name is looked up at each callback, so renaming an unlabelled object changes its later
  // entries.
  const std::string& label = _label.empty() ? GetGameObject().Name() : _label;
  _log->push_back(label + ":" + callback);
}

Engine::GameObject& SceneWorld::Make(std::string name, Engine::GameObject* parent, bool active) {
  return scenes.CreateObject(Engine::ObjectDef{
      .name = std::move(name), .parent = parent ? &parent->GetTransform() : nullptr, .active = active});
}

CallLog Only(const CallLog& log, const std::string& callback) {
  CallLog result;
  // The colon keeps whole names apart: filtering by "Update" drops "a:LateUpdate" and
  // "a:FixedUpdate".
  const std::string suffix = ":" + callback;
  for (const std::string& entry : log)
    if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
      result.push_back(entry);
  return result;
}

}  // namespace TestSupport

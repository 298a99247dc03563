/*
 * Asks the engine's key state about one key. The key comes from the constructor or, by name, from
 * JSON; the key state comes from the constructor or from injection.
 */
#include "AIStateMachine/Specifics/Conditions/KeyPressedCondition.h"

#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

KeyPressedCondition::KeyPressedCondition(Engine::Key key, const Engine::IKeyState& keyState)
    : _key(key), _keyState(&keyState) {}

void KeyPressedCondition::Construct(Engine::IKeyState& keyState) { _keyState = &keyState; }

bool KeyPressedCondition::Check() {
  if (_keyState == nullptr) {
    // A condition may be checked every frame, so the flag limits the log to one line per object.
    if (!_warned)
      Engine::Log::Warning(
          "KeyPressedCondition on \"{}\" has no key state and never holds; build it with one or "
          "inject it through the game's scope",
          Engine::KeyName(_key));
    _warned = true;
    return false;
  }
  return _keyState->IsDown(_key);
}

void KeyPressedCondition::Serialize(Engine::JsonArchive& archive) {
  // Starts from the current key's name, which is what a write stores; a read turns the resulting
  // text back into a key below.
  std::string name(Engine::KeyName(_key));
  archive.Field("_key", name);
  if (!archive.IsReading()) return;
  const std::optional<Engine::Key> key = Engine::KeyFromName(name);
  if (!key)
    archive.Fail("expected \"_key\" to name a key such as \"Space\", \"A\" or \"Left Shift\", found \"" + name + "\"");
  _key = *key;
}

}  // namespace Implementations::AI

#pragma once

#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Input/Key.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Holds while its key is held, as the engine's key state sees it this frame.
/// Authored as "_key", a key name such as "Space" or "Left Shift".
class KeyPressedCondition final
    : public Engine::Registered<KeyPressedCondition, Engine::ISerializable, IStateCondition>,
      public Engine::Injectable<KeyPressedCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.KeyPressedCondition, Game";

  KeyPressedCondition() = default;
  /// A condition on `key`, reading `keyState`, which must outlive it.
  KeyPressedCondition(Engine::Key key, const Engine::IKeyState& keyState);

  /// Takes the run's key state, which outlives the game's objects.
  void Construct(Engine::IKeyState& keyState);
  /// False without a key state (never injected), with one warning.
  bool Check() override;
  /// Reads or writes "_key"; an unknown key name fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

  Engine::Key GetKey() const { return _key; }

 private:
  Engine::Key _key = Engine::Key::None;
  const Engine::IKeyState* _keyState = nullptr;  // not owned
  bool _warned = false;
};

}  // namespace Implementations::AI

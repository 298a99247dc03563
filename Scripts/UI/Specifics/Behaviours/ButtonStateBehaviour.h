#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

/// The looks of one button state: `Execute` replays the default look,
/// `ExecutePressed` the pressed one. Each call initialises the look's steps and
/// starts them all together without waiting, so a look restarts from its
/// beginning whenever its state is entered. Never becomes executed.
/// Content: "_defaultStateBehaviours", "_pressedStateBehaviours" (lists of steps).
class ButtonStateBehaviour : public Engine::Registered<ButtonStateBehaviour, Behaviour>,
                             public Engine::Injectable<ButtonStateBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ButtonStateBehaviour, Game";

  /// Injects the default steps, then the pressed ones.
  void Construct(Engine::Resolver& resolver);

  /// Passes `data` to the default steps, then to the pressed ones.
  void Initialize(std::shared_ptr<Fundamentals::IData> data = nullptr) override;
  Engine::Task<> Execute() override;
  Engine::Task<> ExecutePressed();
  void Interrupt() override {}

  BehaviourList& DefaultStateBehaviours() { return _defaultStateBehaviours; }
  BehaviourList& PressedStateBehaviours() { return _pressedStateBehaviours; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  static void StartAll(const BehaviourList& steps);

  BehaviourList _defaultStateBehaviours;
  BehaviourList _pressedStateBehaviours;
};

}  // namespace Implementations::UI

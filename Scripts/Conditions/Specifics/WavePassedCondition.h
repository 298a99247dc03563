#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Gameplay {
class GameplayController;
}

namespace Implementations::Conditions {

/// Holds once the running level has passed at least the target number of waves: after
/// its initialise it follows the level's wave-passed event, taking the number of waves
/// passed as its current value, and stops following at its first satisfaction (also when
/// repeatable). Authored in a level scene: "_gameplayController" binds the level's
/// controller. A copy carries the target only.
class WavePassedCondition final : public Engine::Registered<WavePassedCondition, BiggerOrEqualCondition<int>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.WavePassedCondition, Game";

  ~WavePassedCondition() override;

  void SetGameplayController(Gameplay::GameplayController* controller);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_gameplayController".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Satisfy() override;

 private:
  void Unsubscribe();

  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  Engine::SubscriptionToken _wavePassed;
};

}  // namespace Implementations::Conditions

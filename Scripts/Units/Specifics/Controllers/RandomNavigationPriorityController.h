#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class NavMeshAgent;
}

namespace Implementations::AI {

/// Varies how enemies give way to each other in a crowd: at each enable it sets the
/// unit's navigation agent's avoidance priority to a uniform random integer from
/// `_minValue` up to but excluding `_maxValue` (1 to 99 by default).
///
/// Content: "_agent" (the navigation agent), "_minValue", "_maxValue".
class RandomNavigationPriorityController
    : public Engine::Registered<RandomNavigationPriorityController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.RandomNavigationPriorityController, Game";

  void OnEnable() override;

  void SetAgent(Engine::NavMeshAgent* agent);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::NavMeshAgent> _agent;
  int _minValue = 1;
  int _maxValue = 100;  ///< excluded
};

}  // namespace Implementations::AI

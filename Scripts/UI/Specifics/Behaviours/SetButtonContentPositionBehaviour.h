#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Specifics/Behaviours/TargetValue.h"

namespace Engine {
class RectTransform;
}

namespace Implementations::UI {

/// Moves every rectangle to its mapped anchored y, keeping its x. `Interrupt` does the same. Content: "_positionValue" (a list of
/// references and their values), applied in their order.
class SetButtonContentPositionBehaviour : public Engine::Registered<SetButtonContentPositionBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SetButtonContentPositionBehaviour, Game";
  using Entries = std::vector<TargetValue<Engine::RectTransform, float>>;

  Entries& Values() { return _values; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  Entries _values;
};

}  // namespace Implementations::UI

#pragma once

#include <string_view>
#include <vector>
#include <glm/vec4.hpp>
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Specifics/Behaviours/TargetValue.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Gives every label its mapped colour. `Interrupt` does the same. Content: "_textsColor" (a list of
/// references and their values), applied in their order.
class SetTextsColorBehaviour : public Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SetTextsColorBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<SetTextsColorBehaviour, Behaviour>;
  using Entries = std::vector<TargetValue<Engine::Text, glm::vec4>>;

  Entries& Values() { return _values; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  Entries _values;
};

}  // namespace Implementations::UI

#pragma once

#include <string_view>
#include <vector>
#include <string>
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Specifics/Behaviours/TargetValue.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Gives every label its mapped text. `Interrupt` does the same. Content: "_textsValue" (a list of
/// references and their values), applied in their order.
class SetTextsValueBehaviour : public Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SetTextsValueBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<SetTextsValueBehaviour, Behaviour>;
  using Entries = std::vector<TargetValue<Engine::Text, std::string>>;

  Entries& Values() { return _values; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  Entries _values;
};

}  // namespace Implementations::UI

#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows a record's fixed level (under the statics tag) in decimal; empty without one. Content: the element's fields, "_levelText".
class AttributableLevelSkillView : public Engine::Registered<AttributableLevelSkillView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableLevelSkillView, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _levelText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _levelText;
};

}  // namespace Implementations::UI

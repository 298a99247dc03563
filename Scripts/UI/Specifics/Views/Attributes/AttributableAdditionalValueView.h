#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// A placeholder that shows the fixed text "<color=#77BE01>99" for any
/// attributable object; kept for layouts that show a bonus value before one is
/// computed. Content: the element's fields, "_nameText".
class AttributableAdditionalValueView : public Engine::Registered<AttributableAdditionalValueView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableAdditionalValueView, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _nameText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _nameText;
};

}  // namespace Implementations::UI

#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows a unit's class under the statics tag (empty without one). Content: the element's fields, "_nameText".
class AttributableClassView : public Engine::Registered<AttributableClassView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableClassView, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _nameText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _nameText;
};

}  // namespace Implementations::UI

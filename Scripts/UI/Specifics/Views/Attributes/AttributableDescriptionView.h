#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows the description of an item kind under the statics tag (empty without one). Content: the element's fields, "_descriptionText".
class AttributableDescriptionView : public Engine::Registered<AttributableDescriptionView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableDescriptionView, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _descriptionText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _descriptionText;
};

}  // namespace Implementations::UI

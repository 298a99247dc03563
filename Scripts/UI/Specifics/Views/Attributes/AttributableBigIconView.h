#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Image;
}

namespace Implementations::UI {

/// Shows the `BigIconAttribute` of an item kind under the statics tag in its own
/// `_image` (no sprite without one). Content: the element's fields, "_image".
class AttributableBigIconView : public Engine::Registered<AttributableBigIconView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableBigIconView, Game";

  void SetImage(Engine::ComponentHandle<Engine::Image> image) { _image = image; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Image> _image;
};

}  // namespace Implementations::UI

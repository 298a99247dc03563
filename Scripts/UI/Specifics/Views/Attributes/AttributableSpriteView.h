#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Image;
}

namespace Implementations::UI {

/// Shows the sprite under the statics tag in `_image` (no sprite without one);
/// its kinds read other sprite attributes. Content: the element's fields, "_image".
class AttributableSpriteView : public Engine::Registered<AttributableSpriteView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableSpriteView, Game";

  void SetImage(Engine::ComponentHandle<Engine::Image> image) { _image = image; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;
  /// The sprite key this kind shows, empty for none.
  virtual std::string ReadSprite(const Fundamentals::IAttributable& attributable) const;

  Engine::ComponentHandle<Engine::Image> _image;
};

}  // namespace Implementations::UI

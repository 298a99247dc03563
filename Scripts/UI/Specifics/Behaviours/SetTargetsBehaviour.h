#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <glm/vec4.hpp>
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Specifics/Behaviours/TargetValue.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Implementations::UI {

/// Gives every target its mapped value, in their order. `Interrupt` does the same. `Kind`
/// names the registered type, the content field (a list of references and their values),
/// the target and value types and how a value is set; the four kinds below are the
/// registered steps.
template <class Kind>
class SetTargetsBehaviour : public Behaviour {
 public:
  static constexpr std::string_view kTypeName = Kind::kTypeName;
  using RegisteredBases = Engine::BasesOf<SetTargetsBehaviour, Behaviour>;
  using Entries = std::vector<TargetValue<typename Kind::Target, typename Kind::Value>>;

  Entries& Values() { return _values; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  Entries _values;
};

/// "_imagesColor": each image's colour.
struct ImagesColorKind {
  static constexpr std::string_view kTypeName = "Implementations.UI.SetImagesColorBehaviour, Game";
  static constexpr const char* kField = "_imagesColor";
  using Target = Engine::Image;
  using Value = glm::vec4;
  static void Set(Target& target, const Value& value);
};

/// "_imagesSprite": each image's sprite key.
struct ImagesSpriteKind {
  static constexpr std::string_view kTypeName = "Implementations.UI.SetImagesSpriteBehaviour, Game";
  static constexpr const char* kField = "_imagesSprite";
  using Target = Engine::Image;
  using Value = std::string;
  static void Set(Target& target, const Value& value);
};

/// "_textsColor": each text's colour.
struct TextsColorKind {
  static constexpr std::string_view kTypeName = "Implementations.UI.SetTextsColorBehaviour, Game";
  static constexpr const char* kField = "_textsColor";
  using Target = Engine::Text;
  using Value = glm::vec4;
  static void Set(Target& target, const Value& value);
};

/// "_textsValue": each text's string.
struct TextsValueKind {
  static constexpr std::string_view kTypeName = "Implementations.UI.SetTextsValueBehaviour, Game";
  static constexpr const char* kField = "_textsValue";
  using Target = Engine::Text;
  using Value = std::string;
  static void Set(Target& target, const Value& value);
};

extern template class SetTargetsBehaviour<ImagesColorKind>;
extern template class SetTargetsBehaviour<ImagesSpriteKind>;
extern template class SetTargetsBehaviour<TextsColorKind>;
extern template class SetTargetsBehaviour<TextsValueKind>;

using SetImagesColorBehaviour = SetTargetsBehaviour<ImagesColorKind>;
using SetImagesSpriteBehaviour = SetTargetsBehaviour<ImagesSpriteKind>;
using SetTextsColorBehaviour = SetTargetsBehaviour<TextsColorKind>;
using SetTextsValueBehaviour = SetTargetsBehaviour<TextsValueKind>;

}  // namespace Implementations::UI

#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Engine {
class TextLabel;
}

namespace Implementations::UnitViews {

/// A pooled floating text in the world: the root of the text asset that damage
/// numbers and pick-up texts are taken from. Its label is a camera-facing
/// `TextLabel`, whose own colour belongs to this instance alone. `SetScale`
/// sizes the text as a local scale would: the label's authored line height times
/// the factor. Content: "_label" (the label, on the root or a child).
class TextInstance : public Engine::Registered<TextInstance, Fundamentals::SceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.TextInstance, Game";

  /// The label, or null when none is set and the object carries none.
  Engine::TextLabel* Label() const;
  /// Sizes the text: the authored line height times `factor`.
  void SetScale(float factor);
  float Scale() const { return _scale; }
  /// Sets the label's alpha, keeping its colour.
  void SetAlpha(float alpha);

  /// Remembers the label's authored line height.
  void Awake() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::TextLabel> _label;
  float _baseSize = 0.0f;  // the authored line height, read at Awake
  float _scale = 1.0f;
};

}  // namespace Implementations::UnitViews

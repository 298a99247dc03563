/*
 * Sizes and fades one floating text through its label. The line height read at Awake is the base
 * for later scales, so scaling counts on Awake having run with a label present.
 */
#include "UnitViews/Specifics/TextInstance.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UnitViews {

Engine::TextLabel* TextInstance::Label() const {
  // The serialized link wins; the search through the object and its children runs only when the
  // link is empty or dead.
  if (Engine::TextLabel* label = _label.Get()) return label;
  return GetGameObject().GetComponentInChildren<Engine::TextLabel>(true);
}

void TextInstance::Awake() {
  if (const Engine::TextLabel* label = Label()) _baseSize = label->CharacterSize();
}

void TextInstance::SetScale(float factor) {
  _scale = factor;
  // Multiplies the stored base, not the current size, so repeated calls do not compound.
  if (Engine::TextLabel* label = Label()) label->SetCharacterSize(_baseSize * factor);
}

void TextInstance::SetAlpha(float alpha) {
  if (Engine::TextLabel* label = Label()) {
    glm::vec4 color = label->Color();
    color.a = alpha;
    label->SetColor(color);
  }
}

void TextInstance::Serialize(Engine::JsonArchive& archive) { archive.Field("_label", _label); }

}  // namespace Implementations::UnitViews

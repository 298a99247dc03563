/*
 * Swaps a label's text for the length of a tutorial step; the cached string carries the old text
 * from activation to deactivation.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSetText.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::Tutorial {

void TutorialStepSetText::Activate() {
  Engine::Text* label = _textLabel.Get();
  if (!label) return;
  // Read before the overwrite, or the reset would have only the new text to restore.
  _cachedText = label->GetText();
  label->SetText(_text);
}

void TutorialStepSetText::Deactivate() {
  if (Engine::Text* label = _textLabel.Get(); label && _autoReset) label->SetText(_cachedText);
}

void TutorialStepSetText::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_textLabel", _textLabel);
  archive.Field("_text", _text);
  archive.Field("_autoReset", _autoReset);
}

}  // namespace Implementations::Tutorial

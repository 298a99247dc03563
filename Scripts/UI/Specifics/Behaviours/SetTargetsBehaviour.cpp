/*
 * Implements the shared body of the steps that write mapped values to UI components. The template
 * walks the entries and guards against repeats with _isExecuted, while each kind supplies the
 * setter, the content field and the name used in errors.
 */
#include "UI/Specifics/Behaviours/SetTargetsBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

namespace {

/// "Implementations.UI.SetTextsColorBehaviour, Game" -> "SetTextsColorBehaviour", for messages.
constexpr std::string_view ClassName(std::string_view typeName) {
  // Without a comma, find gives npos and the whole name is kept; without a dot, npos + 1 wraps to
  // 0 and nothing is cut.
  const std::string_view qualified = typeName.substr(0, typeName.find(','));
  return qualified.substr(qualified.rfind('.') + 1);
}

}  // namespace

// The setters are defined here because the header only forward-declares Image and Text.
void ImagesColorKind::Set(Target& target, const Value& value) { target.SetColor(value); }
void ImagesSpriteKind::Set(Target& target, const Value& value) { target.SetSprite(value); }
void TextsColorKind::Set(Target& target, const Value& value) { target.SetColor(value); }
void TextsValueKind::Set(Target& target, const Value& value) { target.SetText(value); }

template <class Kind>
void SetTargetsBehaviour<Kind>::Apply() {
  for (auto& [handle, value] : _values) {
    typename Kind::Target* target = handle.Get();
    // The kind's own names go into the error, so it points to the concrete step and field rather
    // than to the template.
    if (target == nullptr) ThrowMissingTarget(ClassName(Kind::kTypeName), Kind::kField);
    Kind::Set(*target, value);
  }
  _isExecuted = true;
}

template <class Kind>
Engine::Task<> SetTargetsBehaviour<Kind>::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

template <class Kind>
void SetTargetsBehaviour<Kind>::Interrupt() {
  if (!_isExecuted) Apply();
}

template <class Kind>
void SetTargetsBehaviour<Kind>::Serialize(Engine::JsonArchive& archive) {
  archive.Field(Kind::kField, _values);
}

// The member bodies are visible only in this file and the header declares these instantiations
// extern, so a new kind needs a line here to link.
template class SetTargetsBehaviour<ImagesColorKind>;
template class SetTargetsBehaviour<ImagesSpriteKind>;
template class SetTargetsBehaviour<TextsColorKind>;
template class SetTargetsBehaviour<TextsValueKind>;

}  // namespace Implementations::UI

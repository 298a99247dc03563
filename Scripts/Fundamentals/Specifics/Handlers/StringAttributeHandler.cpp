/*
 * Keeps a text label in step with a string attribute that is found by tag. OnEnable looks the
 * attribute up, shows its current value and subscribes to later ones. OnDisable ends the
 * subscription but keeps the attribute, so the next enable shows the text again without a new
 * lookup.
 */
#include "Fundamentals/Specifics/Handlers/StringAttributeHandler.h"

#include <cassert>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void StringAttributeHandler::SetText(Engine::Component* label) {
  assert((label == nullptr || dynamic_cast<ITextLabel*>(label) != nullptr) && "the label must implement ITextLabel");
  // With asserts compiled out, a component that is not an ITextLabel is stored as null, the same
  // as clearing the label.
  _text = Engine::ComponentHandle<Engine::Component>(dynamic_cast<ITextLabel*>(label) ? label : nullptr);
}

// The handle stores the base component type, so the interface is recovered by a cast on each call.
ITextLabel* StringAttributeHandler::Label() const { return dynamic_cast<ITextLabel*>(_text.Get()); }

void StringAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  IAttributable* container = GetAttributable();
  if (!_stringAttribute && container && _tag) _stringAttribute = container->GetAttribute<ITag, StringAttribute>(_tag.get(), nullptr);
  if (!_stringAttribute) return;
  if (ITextLabel* label = Label()) label->SetText(_stringAttribute->Value());
  _valueToken = _stringAttribute->OnValueChanged.Subscribe(
      [this](const std::string& value) { OnStringAttributeChanged(value); }, Liveness());
}

void StringAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (_stringAttribute) _stringAttribute->OnValueChanged.Unsubscribe(_valueToken);
  _valueToken = {};
}

void StringAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_tag", _tag);
}

void StringAttributeHandler::OnStringAttributeChanged(const std::string& value) {
  if (ITextLabel* label = Label()) label->SetText(value);
}

}  // namespace Implementations::Fundamentals

/*
 * Adds a subscription to one integer attribute on top of the container subscriptions of the base,
 * and forwards its changes to a virtual method.
 */
#include "Fundamentals/Specifics/Handlers/IntAttributeHandler.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void IntAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  IAttributable* container = GetAttributable();
  // Once an attribute is bound, a later change of tag or container does not replace it.
  if (!_intAttribute && container && _tag) _intAttribute = container->GetAttribute<ITag, IntAttribute>(_tag.get(), nullptr);
  // Without an attribute the container subscriptions still stand, and the next enable searches
  // again.
  if (!_intAttribute) return;
  _valueToken = _intAttribute->OnValueChanged.Subscribe([this](int value) { OnValueChangedHandler(value); }, Liveness());
}

void IntAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (_intAttribute) _intAttribute->OnValueChanged.Unsubscribe(_valueToken);
  _valueToken = {};
}

void IntAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_tag", _tag);
}

void IntAttributeHandler::OnValueChangedHandler(int) {}

}  // namespace Implementations::Fundamentals

#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Fundamentals::Detail {

/// The shape shared by the binders that push a value attribute into a part of
/// their scene object. At each enable it looks up, under `_tag`, the first
/// TPartAttribute and the first TValueAttribute that are still unknown (once
/// found they are kept for the component's lifetime), takes the part the part
/// attribute holds now, and binds the value attribute's later changes to `Apply`.
/// Nothing is applied at enable.
template <class TPartAttribute, class TValueAttribute>
class PartBinder : public AttributeHandler {
 public:
  using Value = std::remove_cvref_t<decltype(std::declval<const TValueAttribute&>().Value())>;

  /// The tag under which both attributes are looked up.
  void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

  void OnEnable() override {
    AttributeHandler::OnEnable();
    IAttributable* container = GetAttributable();
    if (container != nullptr && _tag) {
      if (!_partAttribute) _partAttribute = container->GetAttribute<ITag, TPartAttribute>(_tag.get(), nullptr);
      if (!_valueAttribute) _valueAttribute = container->GetAttribute<ITag, TValueAttribute>(_tag.get(), nullptr);
    }
    if (_partAttribute) _part = _partAttribute->Value();
    if (_valueAttribute)
      _valueToken = _valueAttribute->OnValueChanged.Subscribe([this](const Value& value) { Apply(value); }, Liveness());
  }

  void OnDisable() override {
    AttributeHandler::OnDisable();
    if (_valueAttribute) _valueAttribute->OnValueChanged.Unsubscribe(_valueToken);
    _valueToken = {};
  }

  /// Reads or writes "_isActive" and "_tag".
  void Serialize(Engine::JsonArchive& archive) override {
    AttributeHandler::Serialize(archive);
    archive.Field("_tag", _tag);
  }

 protected:
  PartBinder() = default;

  /// Puts a new value into the part, when the part still exists.
  virtual void Apply(const Value& value) = 0;

  /// The part taken at the last enable; resolves to null once it is destroyed.
  Engine::Component* Part() const { return _part.Get(); }

  std::shared_ptr<ITag> _tag;

 private:
  std::shared_ptr<TPartAttribute> _partAttribute;
  std::shared_ptr<TValueAttribute> _valueAttribute;
  Engine::ComponentHandle<Engine::Component> _part;
  Engine::SubscriptionToken _valueToken;
};

}  // namespace Implementations::Fundamentals::Detail

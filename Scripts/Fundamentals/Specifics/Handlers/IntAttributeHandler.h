#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Fundamentals {

/// A base for integer reactions: binds every `OnValueChanged` of the first
/// `IntAttribute` under `_tag` to `OnValueChangedHandler`. The attribute is
/// looked up at each enable until found, then kept for the component's lifetime.
class IntAttributeHandler : public Engine::Registered<IntAttributeHandler, AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IntAttributeHandler, Game";

  /// The tag under which the attribute is looked up.
  void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

  void OnEnable() override;
  void OnDisable() override;

  /// Reads or writes "_isActive" and "_tag".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Receives each new value of the bound attribute; empty here.
  virtual void OnValueChangedHandler(int value);

  std::shared_ptr<ITag> _tag;

 private:
  std::shared_ptr<IntAttribute> _intAttribute;
  Engine::SubscriptionToken _valueToken;
};

}  // namespace Implementations::Fundamentals

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Fundamentals/Specifics/Parts/ITextLabel.h"

namespace Implementations::Fundamentals {

/// Shows the first `StringAttribute` under `_tag` on a text label: the current
/// text at each enable, then every text the attribute announces. Without a label
/// it only tracks the value. The attribute is looked up at each enable until
/// found, then kept for the component's lifetime.
class StringAttributeHandler : public Engine::Registered<StringAttributeHandler, AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.StringAttributeHandler, Game";

  /// The tag under which the attribute is looked up.
  void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }
  /// The label, a component implementing `ITextLabel`; held by a weak handle. Null clears it.
  void SetText(Engine::Component* label);

  void OnEnable() override;
  void OnDisable() override;

  /// Reads or writes "_isActive" and "_tag".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Puts the text on the label when there is one.
  virtual void OnStringAttributeChanged(const std::string& value);

  std::shared_ptr<ITag> _tag;

 private:
  ITextLabel* Label() const;

  Engine::ComponentHandle<Engine::Component> _text;
  std::shared_ptr<StringAttribute> _stringAttribute;
  Engine::SubscriptionToken _valueToken;
};

}  // namespace Implementations::Fundamentals

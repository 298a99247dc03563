#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Basics/IAttribute.h"

namespace Implementations::Customizations {

/// One option of a customisable place: an authored attribute asset ("_attributes": its
/// `StaticsTag` `IdAttribute` is the option id, its `StaticsTag` `ObjectificationAttribute`
/// the option's scene object), listed in its `CustomizationData`. It is also an attribute, so
/// views can hold it like one; options are shared, never copied: the copy is the object itself.
class CustomizationOptionData : public Fundamentals::Cloneable<CustomizationOptionData, Fundamentals::IAttribute>,
                                public Fundamentals::IAttributable,
                                public std::enable_shared_from_this<CustomizationOptionData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Customizations.CustomizationOptionData, Game";
  using RegisteredBases =
      Engine::BasesOf<CustomizationOptionData, Fundamentals::IAttribute, Fundamentals::IAttributable>;

  /// The option id, "" when it has none.
  std::string Id() const;
  /// Does nothing: an option is authored, never set from another.
  void SetInstance(const Fundamentals::IAttribute*) override {}
  /// The option itself.
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Customizations

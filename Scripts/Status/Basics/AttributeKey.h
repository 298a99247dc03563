#pragma once

#include <memory>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Status {

/// A tag and an attribute that together name one attribute of a container. Both
/// compare by class; the attribute object may also carry a payload. Saved as a
/// Key/Value pair.
struct AttributeKey {
  std::shared_ptr<Fundamentals::ITag> tag;
  std::shared_ptr<Fundamentals::IAttribute> attribute;

  /// True when both are set and the other key has equal tag and attribute classes.
  bool Matches(const Fundamentals::ITag* otherTag, const Fundamentals::IAttribute* otherAttribute) const {
    return tag && attribute && otherTag && otherAttribute && tag->Equals(*otherTag) && attribute->Equals(*otherAttribute);
  }

  void Serialize(Engine::JsonArchive& archive) {
    archive.Field("Key", tag);
    archive.Field("Value", attribute);
  }
};

}  // namespace Implementations::Status

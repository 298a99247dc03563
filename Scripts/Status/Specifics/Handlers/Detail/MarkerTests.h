#pragma once

#include <memory>

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/DeathAttribute.h"

namespace Implementations::Status::Detail {

/// True when `attribute` is a TMarker (or a kind of it) under the tag class TTag.
template <class TTag, class TMarker>
bool IsMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
              const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && tag->Id() == Fundamentals::TagOf<TTag>() && attribute && Fundamentals::IsInstance<TMarker>(*attribute);
}

}  // namespace Implementations::Status::Detail

#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Fundamentals {

/// The container that is an authored configuration record (item, unit, case,
/// offer data). Its map comes from content, read in the same "_attributes"
/// Key/Value pair form as saved records.
class AttributableAsset : public IAttributable, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableAsset, Game";
  using RegisteredBases = Engine::BasesOf<AttributableAsset, IAttributable>;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  AttributableAsset() = default;
};

}  // namespace Implementations::Fundamentals

#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Basics/AttributableAssetData.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Items {

/// The authored description of one item kind: its `StaticsTag` holds the id, the
/// storage type, name, description, picture, kind marker, rarity and stats. Kinds
/// are told apart by their data id, never by comparing data objects.
class ItemData : public Engine::Registered<ItemData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemData, Game";

  /// The `StaticsTag` `IdAttribute` value, "" when there is none.
  std::string Id() const;
};

}  // namespace Implementations::Items

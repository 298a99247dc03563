#pragma once

#include <memory>
#include <string_view>

#include "Converters/Basics/Convertor.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/Item.h"

namespace Implementations::Converters {

/// Turns item-like data into an `Item`: an item is returned as it is; an attribute container,
/// an item reward or an item price (an upgrade price too) gives a new item of its data id and
/// amount; anything else gives null. Every conversion makes its own new item.
class ItemConvertor : public Convertor<Fundamentals::IData, Items::Item>, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Converters.ItemConvertor, Game";
  using RegisteredBases = Engine::BasesOf<ItemConvertor, Engine::ISerializable, IConvertor>;

  std::shared_ptr<Fundamentals::IData> Convert(const std::shared_ptr<Fundamentals::IData>& data) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Converters

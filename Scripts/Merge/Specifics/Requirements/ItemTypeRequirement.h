#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Items/Basics/ItemsManager.h"
#include "Merge/Basics/IMergeRequirement.h"

namespace Implementations::Merge {

/// The item's kind must carry an item type that "_itemTypeAttribute" is an instance of:
/// a rifle requirement accepts a kind marked as any weapon, not one marked as a pistol.
class ItemTypeRequirement : public Engine::Registered<ItemTypeRequirement, Engine::ISerializable, IMergeRequirement>,
                            public Engine::Injectable<ItemTypeRequirement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.ItemTypeRequirement, Game";

  ItemTypeRequirement() = default;
  explicit ItemTypeRequirement(std::shared_ptr<Fundamentals::ItemTypeAttribute> itemTypeAttribute)
      : _itemTypeAttribute(std::move(itemTypeAttribute)) {}
  void Construct(Items::ItemsManager& itemsManager) { _itemsManager = &itemsManager; }
  /// False without the registry, for an unknown kind, or a kind without an item type.
  bool Check(const Items::Item& item) const override;
  /// Reads "_itemTypeAttribute" (required).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Fundamentals::ItemTypeAttribute> _itemTypeAttribute;
  Items::ItemsManager* _itemsManager = nullptr;
};

}  // namespace Implementations::Merge

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsConfig.h"

namespace Implementations::Items {

/// The registry of item kinds by data id, built once from `ItemsConfig`.
class ItemsManager : public Engine::IInitializable {
 public:
  /// Builds the registry. Kinds without an id are skipped; a second kind with one id
  /// throws `std::invalid_argument` naming it (the configuration cannot be used).
  void Construct(std::shared_ptr<ItemsConfig> itemsConfig);
  void Initialize() override {}

  /// The kind registered under `id`; null for an empty or unknown id.
  std::shared_ptr<ItemData> GetItemData(const std::string& id) const;
  /// Every kind whose `StaticsTag` holds a `TAttribute` (or a derived class), in registration order.
  template <class TAttribute>
  std::vector<std::shared_ptr<ItemData>> GetItemDatas() const {
    std::vector<std::shared_ptr<ItemData>> result;
    for (const auto& [id, data] : _itemsDatas)
      if (data->template ContainAttribute<Fundamentals::StaticsTag, TAttribute>()) result.push_back(data);
    return result;
  }
  /// The registered ids in registration order.
  std::vector<std::string> GetItemIds() const;

 private:
  std::shared_ptr<ItemsConfig> _itemsConfig;
  std::vector<std::pair<std::string, std::shared_ptr<ItemData>>> _itemsDatas;  // in registration order
};

}  // namespace Implementations::Items

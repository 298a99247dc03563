#pragma once

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Inventories {

/// One entry of an inventory's first-start content: a kind and an amount.
struct ItemParameters {
  std::string DataId;
  int Amount = 0;

  void Serialize(Engine::JsonArchive& archive) {
    archive.Field("DataId", DataId);
    archive.Field("Amount", Amount);
  }
};

}  // namespace Implementations::Inventories

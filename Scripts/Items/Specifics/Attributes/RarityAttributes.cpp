#include "Items/Specifics/Attributes/RarityAttributes.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void RarityAttribute::Serialize(Engine::JsonArchive& archive) {
  // The order is the class's own: written for readers of the record, never read back.
  if (archive.IsWriting()) {
    int order = SortingOrder();
    archive.Field("SortingOrder", order);
  } else if (archive.Has("SortingOrder")) {
    int ignored = 0;
    archive.Field("SortingOrder", ignored);
  }
}

}  // namespace Implementations::Items

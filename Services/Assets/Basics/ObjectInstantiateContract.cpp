#include "Services/Assets/Basics/ObjectInstantiateContract.h"

#include "Engine/Content/ObjectReferences.h"

namespace Services::Assets {

void ObjectInstantiateContract<void>::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_assetContainer", _assetContainer);
}

}  // namespace Services::Assets

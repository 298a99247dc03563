#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

#include "Engine/Content/ObjectReferences.h"

namespace Services::Assets {

void ReferenceInstantiateContract<void>::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_assetContainer", _assetContainer);
}

}  // namespace Services::Assets

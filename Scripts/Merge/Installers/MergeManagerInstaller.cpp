/*
 * Binds MergeManager in the container and passes it the configuration asset under the name of the
 * first parameter of MergeManager::Construct.
 */
#include "Merge/Installers/MergeManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Merge/Basics/MergeManager.h"

namespace Implementations::Merge {

void MergeManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Covers an installer that was created in code and so never went through the required-field
  // check of Serialize.
  if (!_mergeConfig) throw std::invalid_argument("MergeManagerInstaller: \"_mergeConfig\" names no MergeConfig asset");
  builder.Register<MergeManager>().AsSelf().WithParameter("mergeConfig", _mergeConfig.Shared());
}

void MergeManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_mergeConfig", _mergeConfig, "a MergeConfig asset");
}

}  // namespace Implementations::Merge

#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Merge/Basics/MergeConfig.h"

namespace Implementations::Merge {

/// Registers the merge manager as a single instance with the named parameter "mergeConfig".
class MergeManagerInstaller
    : public Engine::Registered<MergeManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.MergeManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_mergeConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<MergeConfig> _mergeConfig;
};

}  // namespace Implementations::Merge

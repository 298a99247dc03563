#pragma once

#include <string_view>

#include "Cases/Basics/CasesConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Cases {

/// Registers the cases manager as an entry point with the named parameter "casesConfig".
class CasesManagerInstaller
    : public Engine::Registered<CasesManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cases.CasesManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_casesConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<CasesConfig> _casesConfig;
};

}  // namespace Implementations::Cases

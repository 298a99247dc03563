#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/AssetKind.h"
#include "Services/Assets/Basics/IAssetsContract.h"

namespace Services::Assets {

/// Serves the contracts of one class for the asset service: loads,
/// instantiates, pools and releases. Providers are authored in the service
/// installer's list (content), so they are serializable and injectable.
class IAssetsProvider : public Engine::ISerializable, public Engine::IInjectable {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.IAssetsProvider, Game";
  using RegisteredBases = Engine::BasesOf<IAssetsProvider, Engine::ISerializable>;

  /// The contract class served.
  virtual std::type_index AssetsContractType() const = 0;
  /// True when the contract's run-time class is the served class or derives from it.
  virtual bool ServesContract(const IAssetsContract<>& contract) const = 0;

  /// Completes with the asset of `contract`, of the requested kind, or with an
  /// empty result. `container` (may be null) is where a new object goes, in place
  /// of the contract's own; `progress` (may be empty) hears load fractions.
  virtual Engine::Task<ProvidedAsset> ProvideAsset(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                                   Engine::Transform* container, ProgressCallback progress) = 0;
  /// Revokes the contract: what the provider made for it is released now, or
  /// when it comes back if it is still in use.
  virtual void ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) = 0;
};

}  // namespace Services::Assets

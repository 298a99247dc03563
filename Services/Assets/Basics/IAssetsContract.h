#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"

namespace Services::Assets {

/// A request to the asset service: which asset, loaded or instantiated, and
/// where. `IAssetsContract<>` marks every request; `IAssetsContract<T>` marks one
/// whose result is of kind T. Contracts are shared objects (`std::shared_ptr`):
/// every request made with one contract object counts against that object.
template <class T = void>
class IAssetsContract;

template <>
class IAssetsContract<void> : public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.IAssetsContract, Game";
  using RegisteredBases = Engine::BasesOf<IAssetsContract<>, Engine::ISerializable>;

  ~IAssetsContract() override = default;
  void Serialize(Engine::JsonArchive&) override {}
};

/// Marks a contract whose result is of kind T. It carries no state; the
/// contract classes that use it are `IAssetsContract<>` through their base.
template <class T>
class IAssetsContract {
 public:
  using AssetType = T;
  virtual ~IAssetsContract() = default;
};

}  // namespace Services::Assets

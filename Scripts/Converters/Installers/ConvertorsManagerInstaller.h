#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Converters/Basics/IConvertor.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Converters {

/// Registers each configured convertor as an `IConvertor`, in list order, then
/// the manager that receives them all.
class ConvertorsManagerInstaller
    : public Engine::Registered<ConvertorsManagerInstaller, Engine::ISerializable, Engine::IInstaller>,
      public Engine::Injectable<ConvertorsManagerInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Converters.ConvertorsManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  /// Injects the configured convertors, so they can take their own dependencies.
  void Construct(Engine::Resolver& resolver);
  void Serialize(Engine::JsonArchive& archive) override;

  std::vector<std::shared_ptr<IConvertor>>& Convertors() { return _convertors; }

 private:
  std::vector<std::shared_ptr<IConvertor>> _convertors;
};

}  // namespace Implementations::Converters

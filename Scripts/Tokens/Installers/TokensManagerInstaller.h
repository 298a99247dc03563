#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tokens/Basics/TokensConfig.h"

namespace Implementations::Tokens {

/// Registers the tokens manager as an entry point with the named parameter "tokensConfig".
class TokensManagerInstaller
    : public Engine::Registered<TokensManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tokens.TokensManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_tokensConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<TokensConfig> _tokensConfig;
};

}  // namespace Implementations::Tokens

/*
 * Hands the container a tokens manager that is bound to its configuration asset. Serialize fills
 * the asset reference and Install uses it, so reading has to come first.
 */
#include "Tokens/Installers/TokensManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Tokens {

void TokensManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Checked first, so a missing asset stops the installation before anything is registered.
  if (!_tokensConfig) throw std::invalid_argument("TokensManagerInstaller: \"_tokensConfig\" names no TokensConfig asset");
  builder.RegisterEntryPoint<TokensManager>().AsSelf().WithParameter("tokensConfig", _tokensConfig.Shared());
}

void TokensManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_tokensConfig", _tokensConfig, "a TokensConfig asset");
}

}  // namespace Implementations::Tokens

/*
 * Fills the type registry in two steps: the injection types through the engine's own function,
 * then the token types in one call.
 */
#include "Tokens/Installers/TokensTypes.h"

#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Tokens/Basics/Token.h"
#include "Tokens/Basics/TokensConfig.h"
#include "Tokens/Installers/TokensManagerInstaller.h"

namespace Implementations::Tokens {

void RegisterTokensTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterTypes<Engine::ISerializable, Token, TokensConfig, TokensManagerInstaller>(registry);
}

}  // namespace Implementations::Tokens

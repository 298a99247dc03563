#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tokens/Basics/Token.h"

namespace Implementations::Tokens {

/// The declared tokens, their counts on the first start and the save key.
class TokensConfig : public Engine::Registered<TokensConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tokens.TokensConfig, Game";
  using Register = std::vector<std::pair<std::string, int>>;

  const std::string& TokensDatabaseKey() const { return _tokensDatabaseKey; }
  const Register& DefaultTokensRegister() const { return _defaultTokensRegister; }
  const std::vector<std::shared_ptr<Token>>& Tokens() const { return _tokens; }

  void SetTokensDatabaseKey(std::string key) { _tokensDatabaseKey = std::move(key); }
  void SetDefaultTokensRegister(Register values) { _defaultTokensRegister = std::move(values); }
  void SetTokens(std::vector<std::shared_ptr<Token>> tokens) { _tokens = std::move(tokens); }

  /// The first declared token with the id, or null.
  std::shared_ptr<Token> GetToken(const std::string& id) const;
  bool ContainToken(const std::string& id) const { return GetToken(id) != nullptr; }

  /// Reads "_tokensDatabaseKey" (required), "_defaultTokensRegister" (Key/Value pairs of id
  /// and count) and "_tokens"; a null token fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _tokensDatabaseKey;
  Register _defaultTokensRegister;
  std::vector<std::shared_ptr<Token>> _tokens;
};

}  // namespace Implementations::Tokens

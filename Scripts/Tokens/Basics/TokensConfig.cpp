/*
 * Looks up declared tokens by a linear search and reads or writes the token settings, checking
 * them only on reading.
 */
#include "Tokens/Basics/TokensConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tokens {

std::shared_ptr<Token> TokensConfig::GetToken(const std::string& id) const {
  // Null entries are skipped because SetTokens accepts them unchecked; only a read reports them.
  for (const auto& token : _tokens)
    if (token && token->Id() == id) return token;
  return nullptr;
}

void TokensConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tokensDatabaseKey", _tokensDatabaseKey);
  archive.PairsField("_defaultTokensRegister", _defaultTokensRegister);
  archive.Field("_tokens", _tokens);
  // The checks below concern loaded content, so writing ends here.
  if (!archive.IsReading()) return;
  if (_tokensDatabaseKey.empty()) archive.Fail("expected \"_tokensDatabaseKey\" to name the record");
  for (std::size_t i = 0; i < _tokens.size(); ++i)
    if (!_tokens[i]) archive.Fail("expected a Token at \"_tokens\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Tokens

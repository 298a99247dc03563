/*
 * Reads and writes a token's id, and fails a read that leaves the id empty; writing makes no such
 * check.
 */
#include "Tokens/Basics/Token.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tokens {

void Token::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  if (archive.IsReading() && _id.empty()) archive.Fail("expected \"_id\" to name the token");
}

}  // namespace Implementations::Tokens

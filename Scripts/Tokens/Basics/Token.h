#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Tokens {

/// A countable marker that is not an item ("_id"). Tokens are equal when their ids are.
class Token : public Engine::Registered<Token, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tokens.Token, Game";

  Token() = default;
  explicit Token(std::string id) : _id(std::move(id)) {}
  const std::string& Id() const { return _id; }
  friend bool operator==(const Token& a, const Token& b) { return a._id == b._id; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _id;
};

}  // namespace Implementations::Tokens

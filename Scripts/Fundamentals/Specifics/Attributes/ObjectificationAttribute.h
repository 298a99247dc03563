#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/GameObject.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Implementations::Fundamentals {

/// Under `StaticsTag` of data: the contract of the plain scene object that shows
/// the data in the world (a room customisation option, an item placed in an
/// interplay space). The contract is authored (read from content as "_value")
/// and never saved; a copy holds the same contract object. Compares by class.
class ObjectificationAttribute : public Cloneable<ObjectificationAttribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ObjectificationAttribute, Game";

  /// A contract over a root object: never pooled.
  using Contract = ::Services::Assets::ReferenceInstantiateContract<Engine::GameObject>;

  ObjectificationAttribute() = default;
  /// Holds the contract at once, without events.
  explicit ObjectificationAttribute(std::shared_ptr<Contract> contract) : _value(std::move(contract)) {}

  /// Raised with the stored contract after `OnChanged`.
  Engine::Event<const std::shared_ptr<Contract>&> OnValueChanged;

  /// The contract, shared with every copy; null when none is set.
  const std::shared_ptr<Contract>& Value() const { return _value; }

  /// Takes the contract object of another `ObjectificationAttribute`, raising
  /// `OnChanged` then `OnValueChanged`; the contract held already changes nothing.
  void SetInstance(const IAttribute* attribute) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Contract> _value;
};

}  // namespace Implementations::Fundamentals

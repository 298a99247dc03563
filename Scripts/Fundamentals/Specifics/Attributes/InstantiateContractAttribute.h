#pragma once

#include <memory>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Implementations::Fundamentals {

/// The base of the attributes that hold an instantiation contract: which scene
/// object, with a T component, the asset service is to make. The contract is
/// authored (read from content as "_value") and never saved; a copy holds the
/// same contract object. Compares by identity.
template <class T>
class InstantiateContractAttribute
    : public Cloneable<InstantiateContractAttribute<T>, IAttribute, ClassEquality::Inherited> {
 public:
  using Contract = ::Services::Assets::ReferenceInstantiateContract<T>;

  /// The contract, shared with every copy; null when none is set.
  const std::shared_ptr<Contract>& Value() const { return _value; }

  /// Calls `SetInstance`.
  void UpdateInstance(const IAttribute* attribute) { this->SetInstance(attribute); }

  void Serialize(Engine::JsonArchive& archive) override {
    // Authored data only: read when present, never written.
    if (!archive.IsReading() || !archive.Has("_value")) return;
    auto contract = std::make_shared<Contract>();
    archive.Field("_value", *contract);
    _value = std::move(contract);
  }

 protected:
  InstantiateContractAttribute() = default;
  explicit InstantiateContractAttribute(std::shared_ptr<Contract> contract) : _value(std::move(contract)) {}

  /// Stores another contract object and raises `OnChanged`; the one held already changes nothing.
  void UpdateValue(std::shared_ptr<Contract> contract) {
    if (contract == _value) return;
    _value = std::move(contract);
    this->OnChanged.Raise(*this);
  }

 private:
  std::shared_ptr<Contract> _value;
};

}  // namespace Implementations::Fundamentals

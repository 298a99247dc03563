#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Status/Basics/IAttributeController.h"

namespace Implementations::Status {

/// The operation stack of one attribute of one container. It turns a base value
/// and the held operations into the attribute's value:
/// (base + sum of increments) x product of multipliers, written as both the
/// maximum and the value (integers round halves to even).
///
/// The container must outlive the stack (both belong to one object); the stack
/// never calls a container it was not initialised with.
class AttributeController
    : public Engine::Registered<AttributeController, IAttributeController, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.AttributeController, Game";

  AttributeController();
  AttributeController(std::shared_ptr<Fundamentals::ITag> tag, std::shared_ptr<Fundamentals::IAttribute> attribute);
  ~AttributeController() override;
  AttributeController(const AttributeController&) = delete;
  AttributeController& operator=(const AttributeController&) = delete;

  const std::shared_ptr<Fundamentals::ITag>& Tag() const override { return _tag; }
  /// The controlled attribute: the container's own object once initialised.
  const std::shared_ptr<Fundamentals::IAttribute>& Attribute() const override { return _attribute; }
  bool IsInitialized() const { return _isInitialized; }
  float BaseValue() const { return _baseValue; }
  float CurrentValue() const { return _currentValue; }
  const std::vector<OperationInfo>& OperationInfos() const { return _operationInfos; }

  /// Captures the base from the container's attribute, or waits for that
  /// attribute to be added when it is missing. Called again, it keeps the held
  /// operations and captures the base anew, unless the attribute still holds
  /// exactly what this stack last wrote: then the stored base stays, so held
  /// multipliers are not applied on top of themselves.
  void Initialize(Fundamentals::IAttributable& container) override;
  /// Holds, replaces or refreshes the operation, or applies it at once (`Remove`
  /// and the imposed kinds), then recomputes. Throws `std::out_of_range` for an
  /// unknown kind, leaving the stack unchanged.
  void AddOperationInfo(OperationInfo operation) override;
  /// Removes the first held operation with the id, undoing an `Add`, and recomputes.
  void RemoveOperation(const std::string& id);
  /// `Tick` with the frame's scaled time step.
  void Update() override;
  /// Counts every held operation down by `deltaTime`; removes the non-constant
  /// ones that reach 0 or less, then recomputes once when any went.
  void Tick(float deltaTime);

  /// Reads or writes "_tag" and "_attribute", the controlled key.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void CalculateAttribute();
  void RemoveAt(std::size_t index);
  void ApplyImposed(const OperationInfo& operation, bool add);
  void Unsubscribe();
  bool HoldsWrittenValue() const;

  std::shared_ptr<Fundamentals::ITag> _tag;
  std::shared_ptr<Fundamentals::IAttribute> _attribute;
  bool _isInitialized = false;
  float _baseValue = 0.0f;
  float _currentValue = 0.0f;
  std::vector<OperationInfo> _operationInfos;
  Fundamentals::IAttributable* _attributable = nullptr;  // not owned: the object's own container

  bool _hasWritten = false;  // the controlled attribute holds what CalculateAttribute wrote
  float _writtenValue = 0.0f;
  Engine::SubscriptionToken _addedToken;
  std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);  // liveness of the add subscription
};

}  // namespace Implementations::Status

/*
 * Holds the settings of one operation: an id, a kind, and a value and a duration that each come
 * from either a literal number or an attribute key. A flag beside each pair selects the source,
 * and the setters write flag and data together so the two stay in step. The object applies nothing
 * and resolves no key itself, so code that reads it must check the flag before it uses the number
 * or the key.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Status/Basics/AttributeKey.h"
#include "Status/Basics/OperationType.h"

namespace Implementations::Status {

/// The authored template of one operation inside status data: its kind and where
/// its value and duration come from (fixed, or read from the origin container).
class OperationData : public Engine::Registered<OperationData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.OperationData, Game";

  const std::string& Id() const { return _id; }
  OperationType GetOperationType() const { return _operationType; }
  bool IsSpecificValue() const { return _isSpecificValue; }
  float SpecificValue() const { return _specificValue; }
  bool TakeValueFromOrigin() const { return _takeValueFromOrigin; }
  const AttributeKey& ValueAttribute() const { return _valueAttribute; }
  bool IsSpecificDuration() const { return _isSpecificDuration; }
  float SpecificDuration() const { return _specificDuration; }
  const AttributeKey& DurationAttribute() const { return _durationAttribute; }
  bool IsConstant() const { return _isConstant; }

  /// Which fields apply to the kind.
  bool IsMathOperation() const {
    // The two kinds that compute with a number; the other four add or remove attributes or status
    // ids.
    return _operationType == OperationType::Multiply || _operationType == OperationType::Increment;
  }
  bool AddOperation() const { return _operationType == OperationType::Add; }
  bool RemoveOperation() const { return _operationType == OperationType::Remove; }
  bool ImposedOperation() const {
    return _operationType == OperationType::AddImposed || _operationType == OperationType::RemoveImposed;
  }

  // Compares ids alone: entries with the same id but different kinds or values are equal, and so
  // are two whose ids are both still empty.
  bool Equals(const OperationData& other) const { return _id == other._id; }

  /// Reads or writes the underscore members; an unknown kind fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetId(std::string id) { _id = std::move(id); }
  void SetOperationType(OperationType type) { _operationType = type; }
  void SetSpecificValue(float value) { _isSpecificValue = true; _specificValue = value; }
  // Clears the flag but not the number: after SetSpecificValue(2) and then this call,
  // SpecificValue() still returns 2 although the key is now the source.
  void SetValueAttribute(AttributeKey key) { _isSpecificValue = false; _valueAttribute = std::move(key); }
  void SetSpecificDuration(float duration) { _isSpecificDuration = true; _specificDuration = duration; }
  void SetDurationAttribute(AttributeKey key) { _isSpecificDuration = false; _durationAttribute = std::move(key); }
  void SetTakeValueFromOrigin(bool take) { _takeValueFromOrigin = take; }
  void SetConstant(bool constant) { _isConstant = constant; }

 private:
  std::string _id;
  // An untouched object is a Multiply with the literal value 0, not a neutral factor of 1.
  OperationType _operationType = OperationType::Multiply;
  bool _isSpecificValue = true;
  float _specificValue = 0.0f;
  bool _takeValueFromOrigin = true;
  AttributeKey _valueAttribute;
  bool _isSpecificDuration = true;
  float _specificDuration = 0.0f;
  AttributeKey _durationAttribute;
  bool _isConstant = false;
};

}  // namespace Implementations::Status

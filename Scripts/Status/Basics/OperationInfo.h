#pragma once

#include <string>
#include <utility>

#include "Status/Basics/AttributeKey.h"
#include "Status/Basics/OperationType.h"

namespace Implementations::Status {

/// One applied operation on one attribute of a container: made per application
/// and kept by the stack that holds it. Two operations are equal when their ids are.
class OperationInfo {
 public:
  OperationInfo() = default;
  OperationInfo(std::string id, AttributeKey attribute, OperationType operationType, float value, bool isConstant,
                float duration, bool isRefreshDuration)
      : _id(std::move(id)),
        _attribute(std::move(attribute)),
        _operationType(operationType),
        _value(value),
        _isConstant(isConstant),
        _duration(duration),
        _isRefreshDuration(isRefreshDuration) {}

  const std::string& Id() const { return _id; }
  const AttributeKey& Attribute() const { return _attribute; }
  OperationType GetOperationType() const { return _operationType; }
  float Value() const { return _value; }
  bool IsConstant() const { return _isConstant; }
  /// The remaining time in seconds.
  float Duration() const { return _duration; }
  bool IsRefreshDuration() const { return _isRefreshDuration; }

  void SetDuration(float duration) { _duration = duration; }
  void ReduceDuration(float seconds) { _duration -= seconds; }

  bool Equals(const OperationInfo& other) const { return _id == other._id; }
  friend bool operator==(const OperationInfo& a, const OperationInfo& b) { return a.Equals(b); }

 private:
  std::string _id;
  AttributeKey _attribute;
  OperationType _operationType = OperationType::Multiply;
  float _value = 0.0f;
  bool _isConstant = false;
  float _duration = 0.0f;
  bool _isRefreshDuration = false;
};

}  // namespace Implementations::Status

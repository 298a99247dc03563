#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Fundamentals/Basics/AbstractAttributeVariable.h"
#include "Status/Basics/IImposedStatusesAttribute.h"

namespace Implementations::Status::Detail {

/// The shared behaviour of the two imposed-status attribute classes. Every holder
/// owns its own copy of the ids: a list handed over by status data or by another
/// attribute is copied, so adding ids to one holder never changes another.
template <class Self>
class ImposedStatusesKind : public Fundamentals::AbstractAttributeVariable<Self, std::vector<std::string>>,
                            public IImposedStatusesAttribute {
  using Base = Fundamentals::AbstractAttributeVariable<Self, std::vector<std::string>>;

 public:
  const std::vector<std::string>& Value() const override { return Base::Value(); }
  void SetValue(std::vector<std::string> ids) override { Base::SetValue(std::move(ids)); }

  void AddElements(const std::vector<std::string>& ids) override {
    const std::vector<std::string> added = ids;  // the caller may pass this list itself
    for (const std::string& id : added)
      if (std::find(this->_value.begin(), this->_value.end(), id) == this->_value.end()) this->_value.push_back(id);
  }

  void RemoveElements(const std::vector<std::string>& ids) override {
    const std::vector<std::string> removed = ids;  // removing a list from itself empties it
    for (const std::string& id : removed) {
      auto found = std::find(this->_value.begin(), this->_value.end(), id);
      if (found != this->_value.end()) this->_value.erase(found);
    }
  }

  /// Takes the ids of another attribute of exactly this class; itself changes nothing.
  void SetInstance(const Fundamentals::IAttribute* attribute) override {
    if (attribute == nullptr || attribute == this || &attribute->Class() != &Fundamentals::kAttributeClass<Self>) return;
    SetValue(static_cast<const Self&>(*attribute).Value());
  }
};

}  // namespace Implementations::Status::Detail

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/AttributeClass.h"

namespace Implementations::Fundamentals {

/// A typed value object kept in attribute containers. Attributes are held by
/// `std::shared_ptr`; a container stores the caller's own object.
///
/// Concrete classes are declared through `Cloneable<Self, Base>` or
/// `AbstractAttribute<Self>`, which give them their class identity and their copy.
/// An attribute saves only its underscore members through `Serialize`.
class IAttribute : public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IAttribute, Game";
  using RegisteredBases = Engine::BasesOf<IAttribute>;

  /// Raised with the attribute itself after an effective change of its values.
  Engine::Event<IAttribute&> OnChanged;

  /// The identity of the attribute's run-time class.
  virtual const AttributeClass& Class() const = 0;

  /// The object a container stores for this attribute: always the object itself.
  IAttribute& GetInstance() { return *this; }

  /// Takes over the values of another attribute of this class (or a derived
  /// one); does nothing for null or another class. Each class decides which of
  /// its events this raises.
  virtual void SetInstance(const IAttribute* attribute) = 0;

  /// A new, independent attribute of the same class with the same values and no subscribers.
  virtual std::shared_ptr<IAttribute> CopyInstance() const = 0;

  /// Saves nothing unless the class has saved members.
  void Serialize(Engine::JsonArchive&) override {}

  /// Class identity (see `ClassEquality`): true when both have the same equality
  /// class, or `other` is an instance of an `Own`/`MarkerBase` equality class; for
  /// classes that declare none, when they are the same object.
  bool Equals(const IAttribute& other) const;
  /// The equality class's hash (its identity text for `Own`/`MarkerBase`), or the object's.
  std::size_t GetHashCode() const;

 protected:
  IAttribute() = default;
  // Subscribers belong to the object: a copied attribute starts without them.
  IAttribute(const IAttribute&) = default;
  IAttribute& operator=(const IAttribute&) = default;
};

/// True when the attribute's run-time class is T or derives from it. T may be an
/// attribute class or an interface that attributes implement.
template <class T>
bool IsInstance(const IAttribute& attribute) {
  if constexpr (std::is_same_v<T, IAttribute>) {
    return true;
  } else if constexpr (DescribedAttribute<T>) {
    return attribute.Class().IsA(kAttributeClass<T>);
  } else {
    return dynamic_cast<const T*>(&attribute) != nullptr;
  }
}

/// True when both attributes are of exactly the same run-time class.
inline bool IsSameClass(const IAttribute& a, const IAttribute& b) { return &a.Class() == &b.Class(); }

/// The attribute as a T, or null when it is none (or null).
template <class T>
const T* AttributeCast(const IAttribute* attribute) {
  if (attribute == nullptr || !IsInstance<T>(*attribute)) return nullptr;
  if constexpr (std::is_base_of_v<IAttribute, T>) return static_cast<const T*>(attribute);
  else return dynamic_cast<const T*>(attribute);
}

template <class T>
T* AttributeCast(IAttribute* attribute) {
  return const_cast<T*>(AttributeCast<T>(static_cast<const IAttribute*>(attribute)));
}

/// The shared attribute as a T, sharing ownership, or null when it is none.
template <class T>
std::shared_ptr<T> AttributeCast(const std::shared_ptr<IAttribute>& attribute) {
  T* cast = AttributeCast<T>(attribute.get());
  return cast ? std::shared_ptr<T>(attribute, cast) : std::shared_ptr<T>();
}

/// An object of T as an attribute (T an attribute class or an interface of one).
template <class T>
const IAttribute* AsAttribute(const T* object) {
  if constexpr (std::is_base_of_v<IAttribute, T>) return object;
  else return dynamic_cast<const IAttribute*>(object);
}

template <class T>
std::shared_ptr<IAttribute> AsAttribute(const std::shared_ptr<T>& object) {
  if constexpr (std::is_base_of_v<IAttribute, T>) return object;
  else return std::dynamic_pointer_cast<IAttribute>(object);
}

}  // namespace Implementations::Fundamentals

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// A string usable as a template argument: `Named<"levelsConfig", T>`.
template <std::size_t N>
struct FixedString {
  constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return {chars, N - 1}; }
  char chars[N];
};

/// A `Construct` parameter taken from the registration's parameter of that
/// name, for when two parameters share a type. `T` is a reference (`Config&`),
/// a `std::shared_ptr<Config>` or a value.
template <FixedString Name, class T>
class Named {
 public:
  static constexpr std::string_view kName = Name.View();
  using ValueType = T;

  explicit Named(T value) : _value(std::forward<T>(value)) {}

  /// The parameter's value.
  std::add_lvalue_reference_t<T> Value() { return _value; }

 private:
  T _value;
};

namespace Detail {
template <class T>
struct IsNamed : std::false_type {};
template <FixedString Name, class T>
struct IsNamed<Named<Name, T>> : std::true_type {};
}  // namespace Detail

}  // namespace Engine

#pragma once

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/FunctionRef.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonError.h"

namespace Engine {

/// A JSON value. Declared only here: sources that build or inspect values
/// include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

/// The member that names an object's class, always written first.
inline constexpr const char* kTypeMember = "$type";
/// The member that holds a sequence's elements.
inline constexpr const char* kValuesMember = "$values";

template <class T, class Enable = void>
struct JsonCodec;

/// Reads or writes one JSON value tree with the project's type-tagged form:
/// objects carry "$type" first, sequences are {"$type", "$values"}, maps with
/// string or integer keys are objects, and floats read back to the same float.
///
/// One `Serialize(JsonArchive&)` function per class serves both directions.
/// Reading a member that is absent keeps the field's current value; a member of
/// the wrong kind, an unknown "$type", a type that does not derive from the
/// expected one or nesting deeper than the depth limit throws `JsonError` naming
/// the file, the JSON path and the expectation.
///
/// The codecs of primitives, glm types and references live in sources; the
/// container and pointer templates below reach the JSON value only through the
/// archive's primitives.
class JsonArchive {
 public:
  /// The default limit of nested values below the root, far above authored content.
  static constexpr std::size_t kDefaultMaxDepth = 1024;

  /// An archive that writes members into `target` (made an object if null).
  static JsonArchive Writer(Json& target, const TypeRegistry& registry = TypeRegistry::Instance());
  /// An archive that reads members from `source`; `file` names it in errors.
  static JsonArchive Reader(const Json& source, std::string file,
                            const TypeRegistry& registry = TypeRegistry::Instance());

  bool IsReading() const { return _reading; }
  bool IsWriting() const { return !_reading; }
  const TypeRegistry& Registry() const { return *_registry; }
  const std::string& File() const { return *_file; }

  /// Reads or writes the member `name` of the current object.
  template <class T>
  void Field(std::string_view name, T& value);
  /// `Field` for a member that must hold something (a configuration, a template):
  /// a read that leaves `value` empty fails with "expected "<name>" to name <what>,
  /// found null" (or "found no member"), so content is refused where it is authored.
  template <class T>
  void RequiredField(std::string_view name, T& value, std::string_view what);

  /// Reads or writes an ordered map, held as a sequence of key/value pairs, in the
  /// Key/Value pair form: {"$type", "$values": [{"Key": k, "Value": v}, ...]}.
  /// A key that occurs twice fails the read.
  template <class K, class V>
  void PairsField(std::string_view name, std::vector<std::pair<K, V>>& pairs);

  /// True when reading and the current object has the member.
  bool Has(std::string_view name) const;

  /// The JSON path of the current value, as "$.member[2].other".
  std::string Path() const;
  /// Throws a `JsonError` at the current path.
  [[noreturn]] void Fail(const std::string& expectation) const;
  /// Fails the read of a required member `name` that came out empty.
  [[noreturn]] void FailRequired(std::string_view name, std::string_view what) const;

  /// Sets how many values may nest below the root; a deeper value fails with
  /// `JsonError` (this keeps hostile input from exhausting the stack).
  void SetMaxDepth(std::size_t depth) { _maxDepth = depth; }
  std::size_t MaxDepth() const { return _maxDepth; }

  /// Reading content: warns through the log, naming the file and the JSON path,
  /// about each member of an object that its `Serialize` never asked for (with
  /// `Field`, `PairsField` or `Has`); "$type" and "$values" are exempt. Off by
  /// default (saves fail on bad types instead).
  void SetWarnUnknownMembers(bool warn) { _warnUnknownMembers = warn; }
  bool WarnsUnknownMembers() const { return _warnUnknownMembers; }

  /// Opaque context for codecs that resolve references (content loading sets it).
  void SetUserContext(void* context) { _userContext = context; }
  void* UserContext() const { return _userContext; }

  // Used by codecs that work on JSON values in sources: the value under the cursor.
  const Json& Current() const { return *_readCursor; }
  Json& CurrentOut() { return *_writeCursor; }
  /// Runs `body` with the cursor moved to a child value (a member name or an index).
  template <class Body>
  void Descend(std::string segment, const Json* readChild, Json* writeChild, Body&& body) {
    DescendTo(std::move(segment), readChild, writeChild, FunctionRef<void()>(body));
  }

  // Codec primitives on the current value, for the templates of this header.
  /// Reading: the current value is null.
  bool IsNull() const;
  /// Reading: the current value is an object.
  bool IsObject() const;
  /// Reading: the current value is an array.
  bool IsArray() const;
  /// Reading: the current value is an object with a "$values" array.
  bool IsWrappedSequence() const;
  /// Reading: the kind of the current value for messages ("object", "array", "null", ...).
  std::string KindName() const;
  /// Reading: the "$type" of the current object, when it has one that is a string.
  std::optional<std::string> TypeTag() const;
  /// Reading: the element count of the current sequence, wrapped or a bare array.
  std::size_t ElementCount() const;
  /// Reading: the member names of the current object, in file order.
  std::vector<std::string> MemberNames() const;

  /// Writing: makes the current value null.
  void WriteNull();
  /// Writing: makes the current value an object, with "$type" first unless `typeName` is empty.
  void BeginObject(std::string_view typeName);
  /// Writing: makes the current value an empty sequence {"$type": typeName, "$values": []}.
  void BeginSequence(std::string_view typeName);

  /// Runs `body` on element `index` of the current sequence (through "$values" when
  /// it is wrapped). Writing appends the element: indices come in order from 0.
  void DescendElement(std::size_t index, FunctionRef<void()> body);
  /// Runs `body` on the member `name` of the current object; writing creates it.
  void DescendMember(std::string_view name, FunctionRef<void()> body);
  /// Reading: runs `body` on the member at `position` among `MemberNames()`.
  void DescendMemberAt(std::size_t position, FunctionRef<void()> body);
  /// Reading: runs `body` (an object's `Serialize`) on the current object and then,
  /// when switched on, warns about the members it never asked for.
  void ReadObject(FunctionRef<void()> body);

 private:
  JsonArchive() = default;

  void DescendTo(std::string segment, const Json* readChild, Json* writeChild, FunctionRef<void()> body);
  /// Reads or writes the member `name` of the current object; reading an absent member does nothing.
  void DescendField(std::string_view name, FunctionRef<void()> body);
  /// Notes that the current object's `Serialize` asked for the member `name`.
  void NoteAsked(std::string_view name) const;

  /// The members asked for of an object being read, while unknown members are reported.
  struct AskedMembers {
    const Json* object = nullptr;
    std::vector<std::string> names;
  };

  bool _reading = false;
  bool _warnUnknownMembers = false;
  const Json* _readCursor = nullptr;
  Json* _writeCursor = nullptr;
  const TypeRegistry* _registry = nullptr;
  std::shared_ptr<std::string> _file;
  std::vector<std::string> _path;
  std::size_t _maxDepth = kDefaultMaxDepth;
  mutable std::vector<AskedMembers> _asked;
  void* _userContext = nullptr;
};

/// Writes a float so that it reads back to the same float (0.1f becomes 0.1).
double JsonFloat(float value);

/// Parses text; a syntax error, or arrays and objects nested deeper than
/// `JsonArchive::kDefaultMaxDepth`, throws `JsonError` naming the file and the byte offset.
Json ParseJson(std::string_view text, const std::string& file);

/// Writes `value` as a JSON value with the type-tagged form. (`Result` stays `Json`:
/// a dependent return type lets this header define the template with `Json` incomplete.)
template <class T, class Result = Json>
Result ToJson(const T& value, const TypeRegistry& registry = TypeRegistry::Instance());
/// Reads `value` from JSON; errors name `file`.
template <class T>
void FromJson(const Json& json, T& value, const std::string& file = "<memory>",
              const TypeRegistry& registry = TypeRegistry::Instance());

// ---------------------------------------------------------------------------
// Type names written in "$type".

template <class T, class Enable = void>
struct JsonTypeName {
  static std::string Get(const TypeRegistry& registry) {
    if (const TypeInfo* info = registry.Find(typeid(T))) return info->name;
    // An unregistered interface may still name itself for messages.
    if constexpr (requires { T::kTypeName; }) return std::string(T::kTypeName);
    return typeid(T).name();
  }
};
template <> struct JsonTypeName<bool> { static std::string Get(const TypeRegistry&) { return "System.Boolean"; } };
template <> struct JsonTypeName<int> { static std::string Get(const TypeRegistry&) { return "System.Int32"; } };
template <> struct JsonTypeName<std::int64_t> { static std::string Get(const TypeRegistry&) { return "System.Int64"; } };
template <> struct JsonTypeName<float> { static std::string Get(const TypeRegistry&) { return "System.Single"; } };
template <> struct JsonTypeName<double> { static std::string Get(const TypeRegistry&) { return "System.Double"; } };
template <> struct JsonTypeName<std::string> { static std::string Get(const TypeRegistry&) { return "System.String"; } };
template <class T>
struct JsonTypeName<std::shared_ptr<T>> {
  static std::string Get(const TypeRegistry& registry) { return JsonTypeName<T>::Get(registry); }
};
template <class T>
struct JsonTypeName<std::vector<T>> {
  static std::string Get(const TypeRegistry& registry) {
    return "System.Collections.Generic.List`1[[" + JsonTypeName<T>::Get(registry) + "]], System.Private.CoreLib";
  }
};
template <class K, class V, class C>
struct JsonTypeName<std::map<K, V, C>> {
  static std::string Get(const TypeRegistry& registry) {
    return "System.Collections.Generic.Dictionary`2[[" + JsonTypeName<K>::Get(registry) + "],[" +
           JsonTypeName<V>::Get(registry) + "]], System.Private.CoreLib";
  }
};
template <class K, class V, class H, class E>
struct JsonTypeName<std::unordered_map<K, V, H, E>> {
  static std::string Get(const TypeRegistry& registry) { return JsonTypeName<std::map<K, V>>::Get(registry); }
};

// ---------------------------------------------------------------------------
// Codecs: how each kind of value is written and read.

namespace Detail {
template <class T>
concept HasSerialize = requires(T& t, JsonArchive& a) { t.Serialize(a); };

template <class T>
void WriteValue(JsonArchive& archive, const T& value) {
  JsonCodec<T>::Write(archive, value);
}
template <class T>
void ReadValue(JsonArchive& archive, T& value) {
  JsonCodec<T>::Read(archive, value);
}

/// Writes the members of a serializable object (after "$type") into the cursor object.
void WriteObjectMembers(JsonArchive& archive, ISerializable* object);

/// Integers travel as 64-bit values: signed types as JSON integers, unsigned ones as unsigned.
void WriteInteger(JsonArchive& archive, std::int64_t value);
void WriteUnsigned(JsonArchive& archive, std::uint64_t value);
/// Reads an integer (or a float with an integral value); narrower types keep the low bits.
std::int64_t ReadInteger(JsonArchive& archive);
}  // namespace Detail

template <>
struct JsonCodec<bool> {
  static void Write(JsonArchive& a, const bool& v);
  static void Read(JsonArchive& a, bool& v);
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(JsonArchive& a, const T& v) {
    if constexpr (std::is_signed_v<T>) Detail::WriteInteger(a, static_cast<std::int64_t>(v));
    else Detail::WriteUnsigned(a, static_cast<std::uint64_t>(v));
  }
  static void Read(JsonArchive& a, T& v) { v = static_cast<T>(Detail::ReadInteger(a)); }
};

template <>
struct JsonCodec<float> {
  static void Write(JsonArchive& a, const float& v);
  static void Read(JsonArchive& a, float& v);
};

template <>
struct JsonCodec<double> {
  static void Write(JsonArchive& a, const double& v);
  static void Read(JsonArchive& a, double& v);
};

template <>
struct JsonCodec<std::string> {
  static void Write(JsonArchive& a, const std::string& v);
  static void Read(JsonArchive& a, std::string& v);
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(JsonArchive& a, const T& v) { JsonCodec<U>::Write(a, static_cast<U>(v)); }
  static void Read(JsonArchive& a, T& v) {
    U raw{};
    JsonCodec<U>::Read(a, raw);
    v = static_cast<T>(raw);
  }
};

/// Vectors are arrays of floats: [x, y] / [x, y, z] / [x, y, z, w].
template <>
struct JsonCodec<glm::vec2> {
  static void Write(JsonArchive& a, const glm::vec2& v);
  static void Read(JsonArchive& a, glm::vec2& v);
};
template <>
struct JsonCodec<glm::vec3> {
  static void Write(JsonArchive& a, const glm::vec3& v);
  static void Read(JsonArchive& a, glm::vec3& v);
};
template <>
struct JsonCodec<glm::vec4> {
  static void Write(JsonArchive& a, const glm::vec4& v);
  static void Read(JsonArchive& a, glm::vec4& v);
};

/// Rotations are written as Euler angles in degrees [x, y, z].
template <>
struct JsonCodec<glm::quat> {
  static void Write(JsonArchive& a, const glm::quat& q);
  static void Read(JsonArchive& a, glm::quat& q);
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Write(JsonArchive& a, const std::optional<T>& v) {
    if (v) Detail::WriteValue(a, *v);
    else a.WriteNull();
  }
  static void Read(JsonArchive& a, std::optional<T>& v) {
    if (a.IsNull()) {
      v.reset();
      return;
    }
    T value{};
    Detail::ReadValue(a, value);
    v = std::move(value);
  }
};

/// Sequences: {"$type": "...", "$values": [...]}. A bare array is accepted on read.
template <class T>
struct JsonCodec<std::vector<T>> {
  static void Write(JsonArchive& a, const std::vector<T>& v) {
    a.BeginSequence(JsonTypeName<std::vector<T>>::Get(a.Registry()));
    for (std::size_t i = 0; i < v.size(); ++i) a.DescendElement(i, [&] { Detail::WriteValue(a, v[i]); });
  }
  static void Read(JsonArchive& a, std::vector<T>& v) {
    if (a.IsObject()) {
      if (!a.IsWrappedSequence()) a.Fail("expected a sequence with \"$values\"");
    } else if (!a.IsArray()) {
      a.Fail("expected a sequence, found " + a.KindName());
    }
    const std::size_t count = a.ElementCount();
    if constexpr (std::is_same_v<T, bool>) {
      std::vector<bool> result;
      result.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        bool element{};
        a.DescendElement(i, [&] { Detail::ReadValue(a, element); });
        result.push_back(element);
      }
      v = std::move(result);
    } else {
      // Elements are read in their final slots: a reference fixed up after the read (an
      // object reference in content) keeps pointing at the element, and moving the whole
      // vector keeps its storage.
      std::vector<T> result(count);
      for (std::size_t i = 0; i < count; ++i) a.DescendElement(i, [&] { Detail::ReadValue(a, result[i]); });
      v = std::move(result);
    }
  }
};

namespace Detail {
template <class K>
std::string KeyToMember(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) return key;
  else return std::to_string(key);
}
/// Parses an integer map key; fails unless the whole name is a number.
long long ParseIntegerKey(JsonArchive& archive, const std::string& name);

template <class K>
K MemberToKey(JsonArchive& a, const std::string& name) {
  if constexpr (std::is_same_v<K, std::string>) return name;
  else return static_cast<K>(ParseIntegerKey(a, name));
}

template <class Map>
struct StringKeyedMapCodec {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>,
                "maps with object keys are written as pair lists: use PairsField");
  static void Write(JsonArchive& a, const Map& map) {
    a.BeginObject(JsonTypeName<Map>::Get(a.Registry()));
    for (const auto& [key, value] : map) a.DescendMember(KeyToMember(key), [&] { WriteValue(a, value); });
  }
  static void Read(JsonArchive& a, Map& map) {
    if (!a.IsObject()) a.Fail("expected a map object, found " + a.KindName());
    const std::vector<std::string> names = a.MemberNames();
    Map result;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == kTypeMember) continue;
      K key = MemberToKey<K>(a, names[i]);
      V value{};
      a.DescendMemberAt(i, [&] { ReadValue(a, value); });
      result.emplace(std::move(key), std::move(value));
    }
    map = std::move(result);
  }
};
}  // namespace Detail

template <class K, class V, class C>
struct JsonCodec<std::map<K, V, C>> : Detail::StringKeyedMapCodec<std::map<K, V, C>> {};
template <class K, class V, class H, class E>
struct JsonCodec<std::unordered_map<K, V, H, E>> : Detail::StringKeyedMapCodec<std::unordered_map<K, V, H, E>> {};

namespace Detail {
/// The registered type of the polymorphic object being read, checked against the
/// expected base (`expected` names it); fails on an untagged, unknown, unrelated or abstract type.
const TypeInfo& ReadObjectType(JsonArchive& archive, std::type_index base, const std::string& expected);
}  // namespace Detail

/// Polymorphic objects: {"$type": "Namespace.Class, Module", members...}, or null.
/// A read accepts only a registered type that derives from T.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static void Write(JsonArchive& a, const std::shared_ptr<T>& v) {
    if (!v) {
      a.WriteNull();
      return;
    }
    const TypeInfo* info = a.Registry().Find(typeid(*v));
    if (!info) a.Fail(std::string("cannot write an object of unregistered type ") + typeid(*v).name());
    a.BeginObject(info->name);
    if constexpr (std::is_polymorphic_v<T>) {
      Detail::WriteObjectMembers(a, dynamic_cast<ISerializable*>(v.get()));
    } else if constexpr (Detail::HasSerialize<T>) {
      v->Serialize(a);
    }
  }
  static void Read(JsonArchive& a, std::shared_ptr<T>& v) {
    if (a.IsNull()) {
      v.reset();
      return;
    }
    const TypeInfo& info = Detail::ReadObjectType(a, typeid(T), JsonTypeName<T>::Get(a.Registry()));
    std::shared_ptr<T> object = a.Registry().template Create<T>(info.name);
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* serializable = dynamic_cast<ISerializable*>(object.get()))
        a.ReadObject([&] { serializable->Serialize(a); });
    } else if constexpr (Detail::HasSerialize<T>) {
      a.ReadObject([&] { object->Serialize(a); });
    }
    v = std::move(object);
  }
};

/// Value classes with a `Serialize(JsonArchive&)` member: an object with their
/// "$type" (when registered) and their members.
template <class T>
struct JsonCodec<T, std::enable_if_t<Detail::HasSerialize<T> && !std::is_enum_v<T>>> {
  static void Write(JsonArchive& a, const T& v) {
    const TypeInfo* info = a.Registry().Find(typeid(T));
    a.BeginObject(info ? std::string_view(info->name) : std::string_view());
    const_cast<T&>(v).Serialize(a);
  }
  static void Read(JsonArchive& a, T& v) {
    if (!a.IsObject()) a.Fail("expected an object, found " + a.KindName());
    a.ReadObject([&] { v.Serialize(a); });
  }
};

// ---------------------------------------------------------------------------

template <class T>
void JsonArchive::RequiredField(std::string_view name, T& value, std::string_view what) {
  Field(name, value);
  if (_reading && !value) FailRequired(name, what);
}

template <class T>
void JsonArchive::Field(std::string_view name, T& value) {
  DescendField(name, [&] {
    if (_reading) JsonCodec<std::remove_const_t<T>>::Read(*this, value);
    else JsonCodec<std::remove_const_t<T>>::Write(*this, value);
  });
}

namespace Detail {
/// A key's identity for duplicate detection: the class of a polymorphic key,
/// the text of a string key, the number of an integer key.
template <class K>
std::string KeyIdentity(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    return key ? std::string(typeid(*key).name()) : std::string("<null>");
  }
}
}  // namespace Detail

template <class K, class V>
void JsonArchive::PairsField(std::string_view name, std::vector<std::pair<K, V>>& map) {
  using Map = std::vector<std::pair<K, V>>;
  if (_reading) {
    DescendField(name, [&] {
      if (!IsWrappedSequence()) Fail("expected a pair list with \"$values\"");
      const std::size_t count = ElementCount();
      Map result;
      std::set<std::string> seen;
      for (std::size_t i = 0; i < count; ++i) {
        DescendElement(i, [&] {
          if (!IsObject() || !Has("Key") || !Has("Value")) Fail("expected an object with \"Key\" and \"Value\"");
          K key{};
          V value{};
          DescendMember("Key", [&] { JsonCodec<K>::Read(*this, key); });
          if (!seen.insert(Detail::KeyIdentity(key)).second) Fail("expected unique keys, found a duplicate key");
          DescendMember("Value", [&] { JsonCodec<V>::Read(*this, value); });
          result.emplace_back(std::move(key), std::move(value));
        });
      }
      map = std::move(result);
    });
  } else {
    DescendField(name, [&] {
      BeginSequence("System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[" +
                    JsonTypeName<K>::Get(Registry()) + "],[" + JsonTypeName<V>::Get(Registry()) +
                    "]], System.Private.CoreLib]], System.Private.CoreLib");
      std::size_t index = 0;
      for (const auto& [key, value] : map) {
        DescendElement(index++, [&] {
          BeginObject({});
          DescendMember("Key", [&] { JsonCodec<K>::Write(*this, key); });
          DescendMember("Value", [&] { JsonCodec<V>::Write(*this, value); });
        });
      }
    });
  }
}

namespace Detail {
/// Runs `write` on a new JSON value and returns it; `read` on a value, with errors naming `file`.
Json WriteRoot(const TypeRegistry& registry, FunctionRef<void(JsonArchive&)> write);
void ReadRoot(const Json& json, const std::string& file, const TypeRegistry& registry,
              FunctionRef<void(JsonArchive&)> read);
}  // namespace Detail

template <class T, class Result>
Result ToJson(const T& value, const TypeRegistry& registry) {
  return Detail::WriteRoot(registry, [&](JsonArchive& archive) { JsonCodec<T>::Write(archive, value); });
}

template <class T>
void FromJson(const Json& json, T& value, const std::string& file, const TypeRegistry& registry) {
  Detail::ReadRoot(json, file, registry, [&](JsonArchive& archive) { JsonCodec<T>::Read(archive, value); });
}

}  // namespace Engine

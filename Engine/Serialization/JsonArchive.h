#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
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

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonError.h"

namespace Engine {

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
/// the wrong kind, an unknown "$type" or a type that does not derive from the
/// expected one throws `JsonError` naming the file, the JSON path and the
/// expectation.
class JsonArchive {
 public:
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

  /// Opaque context for codecs that resolve references (content loading sets it).
  void SetUserContext(void* context) { _userContext = context; }
  void* UserContext() const { return _userContext; }

  // Used by codecs: the value under the archive's cursor and path bookkeeping.
  const Json& Current() const { return *_readCursor; }
  Json& CurrentOut() { return *_writeCursor; }
  /// Runs `body` with the cursor moved to a child value (a member name or an index).
  template <class Body>
  void Descend(std::string segment, const Json* readChild, Json* writeChild, Body&& body);

 private:
  JsonArchive() = default;

  bool _reading = false;
  const Json* _readCursor = nullptr;
  Json* _writeCursor = nullptr;
  const TypeRegistry* _registry = nullptr;
  std::shared_ptr<std::string> _file;
  std::vector<std::string> _path;
  void* _userContext = nullptr;
};

/// Writes a float so that it reads back to the same float (0.1f becomes 0.1).
double JsonFloat(float value);

/// Parses text; a syntax error throws `JsonError` naming the file and the byte offset.
Json ParseJson(std::string_view text, const std::string& file);

/// Writes `value` as a JSON value with the type-tagged form.
template <class T>
Json ToJson(const T& value, const TypeRegistry& registry = TypeRegistry::Instance());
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
/// The path segment of a sequence element, "[i]". Built by appending: g++ 12
/// warns falsely (-Wrestrict) about a literal + std::string in optimised builds.
inline std::string IndexSegment(std::size_t index) {
  std::string segment = "[";
  segment += std::to_string(index);
  segment += ']';
  return segment;
}

template <class T>
concept HasSerialize = requires(T& t, JsonArchive& a) { t.Serialize(a); };

template <class T>
void ExpectKind(const JsonArchive& archive, bool ok, const char* what) {
  if (!ok) archive.Fail(std::string("expected ") + what + ", found " + std::string(archive.Current().type_name()));
}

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
}  // namespace Detail

template <>
struct JsonCodec<bool> {
  static void Write(JsonArchive& a, const bool& v) { a.CurrentOut() = v; }
  static void Read(JsonArchive& a, bool& v) {
    Detail::ExpectKind<bool>(a, a.Current().is_boolean(), "a boolean");
    v = a.Current().get<bool>();
  }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(JsonArchive& a, const T& v) { a.CurrentOut() = v; }
  static void Read(JsonArchive& a, T& v) {
    const Json& j = a.Current();
    Detail::ExpectKind<T>(a, j.is_number_integer() || (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<std::int64_t>(j.get<double>()))), "an integer");
    v = j.is_number_float() ? static_cast<T>(j.get<double>()) : j.get<T>();
  }
};

template <>
struct JsonCodec<float> {
  static void Write(JsonArchive& a, const float& v) { a.CurrentOut() = JsonFloat(v); }
  static void Read(JsonArchive& a, float& v) {
    Detail::ExpectKind<float>(a, a.Current().is_number(), "a number");
    v = static_cast<float>(a.Current().get<double>());
  }
};

template <>
struct JsonCodec<double> {
  static void Write(JsonArchive& a, const double& v) { a.CurrentOut() = v; }
  static void Read(JsonArchive& a, double& v) {
    Detail::ExpectKind<double>(a, a.Current().is_number(), "a number");
    v = a.Current().get<double>();
  }
};

template <>
struct JsonCodec<std::string> {
  static void Write(JsonArchive& a, const std::string& v) { a.CurrentOut() = v; }
  static void Read(JsonArchive& a, std::string& v) {
    Detail::ExpectKind<std::string>(a, a.Current().is_string(), "a string");
    v = a.Current().get<std::string>();
  }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(JsonArchive& a, const T& v) { a.CurrentOut() = static_cast<U>(v); }
  static void Read(JsonArchive& a, T& v) {
    U raw{};
    JsonCodec<U>::Read(a, raw);
    v = static_cast<T>(raw);
  }
};

/// Vectors are arrays of floats: [x, y] / [x, y, z] / [x, y, z, w].
template <glm::length_t N>
struct JsonCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Write(JsonArchive& a, const V& v) {
    Json out = Json::array();
    for (glm::length_t i = 0; i < N; ++i) out.push_back(JsonFloat(v[i]));
    a.CurrentOut() = std::move(out);
  }
  static void Read(JsonArchive& a, V& v) {
    const Json& j = a.Current();
    Detail::ExpectKind<V>(a, j.is_array() && j.size() == static_cast<std::size_t>(N), "an array of numbers");
    for (glm::length_t i = 0; i < N; ++i) {
      if (!j[static_cast<std::size_t>(i)].is_number()) a.Fail("expected an array of numbers");
      v[i] = static_cast<float>(j[static_cast<std::size_t>(i)].get<double>());
    }
  }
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
    else a.CurrentOut() = nullptr;
  }
  static void Read(JsonArchive& a, std::optional<T>& v) {
    if (a.Current().is_null()) {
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
    Json out = Json::object();
    out[kTypeMember] = JsonTypeName<std::vector<T>>::Get(a.Registry());
    out[kValuesMember] = Json::array();
    a.CurrentOut() = std::move(out);
    Json& values = a.CurrentOut()[kValuesMember];
    for (std::size_t i = 0; i < v.size(); ++i) {
      values.push_back(nullptr);
      a.Descend(std::string(".") + kValuesMember, nullptr, &values, [&] {
        a.Descend(Detail::IndexSegment(i), nullptr, &values.back(), [&] { Detail::WriteValue(a, v[i]); });
      });
    }
  }
  static void Read(JsonArchive& a, std::vector<T>& v) {
    const Json& j = a.Current();
    const Json* array = &j;
    bool wrapped = false;
    if (j.is_object()) {
      if (!j.contains(kValuesMember) || !j[kValuesMember].is_array())
        a.Fail("expected a sequence with \"$values\"");
      array = &j[kValuesMember];
      wrapped = true;
    } else if (!j.is_array()) {
      a.Fail(std::string("expected a sequence, found ") + j.type_name());
    }
    std::vector<T> result;
    result.reserve(array->size());
    auto readAll = [&] {
      for (std::size_t i = 0; i < array->size(); ++i) {
        T element{};
        a.Descend(Detail::IndexSegment(i), &(*array)[i], nullptr, [&] { Detail::ReadValue(a, element); });
        result.push_back(std::move(element));
      }
    };
    if (wrapped) a.Descend(std::string(".") + kValuesMember, array, nullptr, readAll);
    else readAll();
    v = std::move(result);
  }
};

namespace Detail {
template <class K>
std::string KeyToMember(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) return key;
  else return std::to_string(key);
}
template <class K>
K MemberToKey(JsonArchive& a, const std::string& name) {
  if constexpr (std::is_same_v<K, std::string>) {
    return name;
  } else {
    std::size_t used = 0;
    long long parsed = 0;
    try {
      parsed = std::stoll(name, &used);
    } catch (...) {
      used = 0;
    }
    if (used != name.size() || name.empty()) a.Fail("expected an integer key, found \"" + name + "\"");
    return static_cast<K>(parsed);
  }
}

template <class Map>
struct StringKeyedMapCodec {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>,
                "maps with object keys are written as pair lists: use PairsField");
  static void Write(JsonArchive& a, const Map& map) {
    Json out = Json::object();
    out[kTypeMember] = JsonTypeName<Map>::Get(a.Registry());
    a.CurrentOut() = std::move(out);
    for (const auto& [key, value] : map) {
      const std::string member = KeyToMember(key);
      Json& slot = a.CurrentOut()[member];
      a.Descend("." + member, nullptr, &slot, [&] { WriteValue(a, value); });
    }
  }
  static void Read(JsonArchive& a, Map& map) {
    const Json& j = a.Current();
    if (!j.is_object()) a.Fail(std::string("expected a map object, found ") + j.type_name());
    Map result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == kTypeMember) continue;
      K key = MemberToKey<K>(a, it.key());
      V value{};
      a.Descend("." + it.key(), &it.value(), nullptr, [&] { ReadValue(a, value); });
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

/// Polymorphic objects: {"$type": "Namespace.Class, Module", members...}, or null.
/// A read accepts only a registered type that derives from T.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static void Write(JsonArchive& a, const std::shared_ptr<T>& v) {
    if (!v) {
      a.CurrentOut() = nullptr;
      return;
    }
    const TypeInfo* info = a.Registry().Find(typeid(*v));
    if (!info) a.Fail(std::string("cannot write an object of unregistered type ") + typeid(*v).name());
    Json out = Json::object();
    out[kTypeMember] = info->name;
    a.CurrentOut() = std::move(out);
    if constexpr (std::is_polymorphic_v<T>) {
      Detail::WriteObjectMembers(a, dynamic_cast<ISerializable*>(v.get()));
    } else if constexpr (Detail::HasSerialize<T>) {
      v->Serialize(a);
    }
  }
  static void Read(JsonArchive& a, std::shared_ptr<T>& v) {
    const Json& j = a.Current();
    if (j.is_null()) {
      v.reset();
      return;
    }
    const std::string expected = JsonTypeName<T>::Get(a.Registry());
    if (!j.is_object() || !j.contains(kTypeMember) || !j[kTypeMember].is_string())
      a.Fail("expected an object with \"$type\" of a " + expected);
    const std::string name = j[kTypeMember].get<std::string>();
    const TypeInfo* info = a.Registry().Find(name);
    if (!info) a.Fail("expected a registered type derived from " + expected + ", found unknown \"" + name + "\"");
    if (!a.Registry().IsA(info->type, typeid(T)))
      a.Fail("expected a type derived from " + expected + ", found \"" + name + "\"");
    if (info->isAbstract) a.Fail("expected a concrete type, found abstract \"" + name + "\"");
    std::shared_ptr<T> object = a.Registry().template Create<T>(name);
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* serializable = dynamic_cast<ISerializable*>(object.get())) serializable->Serialize(a);
    } else if constexpr (Detail::HasSerialize<T>) {
      object->Serialize(a);
    }
    v = std::move(object);
  }
};

/// Value classes with a `Serialize(JsonArchive&)` member: an object with their
/// "$type" (when registered) and their members.
template <class T>
struct JsonCodec<T, std::enable_if_t<Detail::HasSerialize<T> && !std::is_enum_v<T>>> {
  static void Write(JsonArchive& a, const T& v) {
    Json out = Json::object();
    if (const TypeInfo* info = a.Registry().Find(typeid(T))) out[kTypeMember] = info->name;
    a.CurrentOut() = std::move(out);
    const_cast<T&>(v).Serialize(a);
  }
  static void Read(JsonArchive& a, T& v) {
    if (!a.Current().is_object()) a.Fail(std::string("expected an object, found ") + a.Current().type_name());
    v.Serialize(a);
  }
};

// ---------------------------------------------------------------------------

template <class Body>
void JsonArchive::Descend(std::string segment, const Json* readChild, Json* writeChild, Body&& body) {
  const Json* savedRead = _readCursor;
  Json* savedWrite = _writeCursor;
  _path.push_back(std::move(segment));
  if (readChild) _readCursor = readChild;
  if (writeChild) _writeCursor = writeChild;
  struct Restore {
    JsonArchive& a;
    const Json* r;
    Json* w;
    ~Restore() {
      a._readCursor = r;
      a._writeCursor = w;
      a._path.pop_back();
    }
  } restore{*this, savedRead, savedWrite};
  body();
}

template <class T>
void JsonArchive::Field(std::string_view name, T& value) {
  const std::string member(name);
  if (_reading) {
    if (!_readCursor->is_object()) Fail("expected an object");
    auto found = _readCursor->find(member);
    if (found == _readCursor->end()) return;
    Descend("." + member, &*found, nullptr, [&] { JsonCodec<std::remove_const_t<T>>::Read(*this, value); });
  } else {
    Json& slot = (*_writeCursor)[member];
    Descend("." + member, nullptr, &slot, [&] { JsonCodec<std::remove_const_t<T>>::Write(*this, value); });
  }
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
  const std::string member(name);
  if (_reading) {
    if (!_readCursor->is_object()) Fail("expected an object");
    auto found = _readCursor->find(member);
    if (found == _readCursor->end()) return;
    Descend("." + member, &*found, nullptr, [&] {
      const Json& j = Current();
      if (!j.is_object() || !j.contains(kValuesMember) || !j[kValuesMember].is_array())
        Fail("expected a pair list with \"$values\"");
      const Json& pairs = j[kValuesMember];
      Map result;
      std::set<std::string> seen;
      Descend(std::string(".") + kValuesMember, &pairs, nullptr, [&] {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
          Descend(Detail::IndexSegment(i), &pairs[i], nullptr, [&] {
            if (!Current().is_object() || !Current().contains("Key") || !Current().contains("Value"))
              Fail("expected an object with \"Key\" and \"Value\"");
            K key{};
            V value{};
            Descend(".Key", &Current()["Key"], nullptr, [&] { JsonCodec<K>::Read(*this, key); });
            if (!seen.insert(Detail::KeyIdentity(key)).second) Fail("expected unique keys, found a duplicate key");
            Descend(".Value", &Current()["Value"], nullptr, [&] { JsonCodec<V>::Read(*this, value); });
            result.emplace_back(std::move(key), std::move(value));
          });
        }
      });
      map = std::move(result);
    });
  } else {
    Json& slot = (*_writeCursor)[member];
    Descend("." + member, nullptr, &slot, [&] {
      Json out = Json::object();
      out[kTypeMember] = "System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[" +
                         JsonTypeName<K>::Get(Registry()) + "],[" + JsonTypeName<V>::Get(Registry()) +
                         "]], System.Private.CoreLib]], System.Private.CoreLib";
      out[kValuesMember] = Json::array();
      CurrentOut() = std::move(out);
      Json& values = CurrentOut()[kValuesMember];
      std::size_t index = 0;
      for (const auto& [key, value] : map) {
        values.push_back(Json::object());
        Json& pair = values.back();
        pair["Key"] = nullptr;
        pair["Value"] = nullptr;
        Descend(std::string(".") + kValuesMember + Detail::IndexSegment(index++), nullptr, &pair, [&] {
          Descend(".Key", nullptr, &pair["Key"], [&] { JsonCodec<K>::Write(*this, key); });
          Descend(".Value", nullptr, &pair["Value"], [&] { JsonCodec<V>::Write(*this, value); });
        });
      }
    });
  }
}

template <class T>
Json ToJson(const T& value, const TypeRegistry& registry) {
  Json result;
  JsonArchive archive = JsonArchive::Writer(result, registry);
  JsonCodec<T>::Write(archive, value);
  return result;
}

template <class T>
void FromJson(const Json& json, T& value, const std::string& file, const TypeRegistry& registry) {
  JsonArchive archive = JsonArchive::Reader(json, file, registry);
  JsonCodec<T>::Read(archive, value);
}

}  // namespace Engine

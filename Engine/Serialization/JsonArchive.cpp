/*
 * Reads and writes JSON through a cursor that moves into a member or element, runs a callback
 * there and moves back. Writer and Reader set the cursor on a root value; the Descend methods
 * route through DescendTo, which also extends the path quoted in errors and limits the depth. The
 * codecs convert the value under the cursor, and a mismatch throws a JsonError through Fail. While
 * ReadObject is active, names asked for are noted, so members nobody read can be warned about.
 * ParseJson turns text into the tree that a reader walks.
 */
#include "Engine/Serialization/JsonArchive.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "Engine/Core/EulerAngles.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// The path segment of a sequence element, "[i]". Built by appending: g++ 12
/// warns falsely (-Wrestrict) about a literal + std::string in optimised builds.
std::string IndexSegment(std::size_t index) {
  std::string segment = "[";
  segment += std::to_string(index);
  segment += ']';
  return segment;
}

// Fail throws, so code after this call can rely on the checked kind. Reading a boolean from a
// string reports "expected a boolean, found string".
void ExpectKind(const JsonArchive& archive, bool ok, const char* what) {
  if (!ok) archive.Fail(std::string("expected ") + what + ", found " + std::string(archive.Current().type_name()));
}

// `values` points at the first component of a glm vector, whose components lie next to each other
// in memory.
template <int N>
void WriteFloats(JsonArchive& a, const float* values) {
  Json out = Json::array();
  for (int i = 0; i < N; ++i) out.push_back(JsonFloat(values[i]));
  a.CurrentOut() = std::move(out);
}

template <int N>
void ReadFloats(JsonArchive& a, float* values) {
  // The length must match exactly: two or four numbers are refused where a vec3 is read.
  const Json& j = a.Current();
  ExpectKind(a, j.is_array() && j.size() == static_cast<std::size_t>(N), "an array of numbers");
  for (int i = 0; i < N; ++i) {
    // Elements are checked one at a time, so a failure at index 2 leaves the first two components
    // already overwritten.
    if (!j[static_cast<std::size_t>(i)].is_number()) a.Fail("expected an array of numbers");
    values[i] = static_cast<float>(j[static_cast<std::size_t>(i)].get<double>());
  }
}

/// The deepest nesting of arrays and objects in a JSON text, or `limit + 1` as soon
/// as it passes `limit` (with `offset` at the opening bracket that did).
std::size_t NestingDepth(std::string_view text, std::size_t limit, std::size_t& offset) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A character after a backslash is passed over, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (depth > limit) {
        offset = i;
        return depth;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

// Keeps the addresses of the target and the registry, so both must outlive the archive. The file
// name is a placeholder for error messages, as output has no source file.
JsonArchive JsonArchive::Writer(Json& target, const TypeRegistry& registry) {
  JsonArchive archive;
  archive._reading = false;
  archive._writeCursor = &target;
  archive._registry = &registry;
  archive._file = std::make_shared<std::string>("<output>");
  return archive;
}

// The source tree is not copied and must stay alive and unmoved while the archive is in use.
JsonArchive JsonArchive::Reader(const Json& source, std::string file, const TypeRegistry& registry) {
  JsonArchive archive;
  archive._reading = true;
  archive._readCursor = &source;
  archive._registry = &registry;
  archive._file = std::make_shared<std::string>(std::move(file));
  return archive;
}

// Testing for a member counts as asking for it, so a member that is tested but never read draws no
// warning. When writing, the answer is false.
bool JsonArchive::Has(std::string_view name) const {
  if (!_reading || !_readCursor->is_object()) return false;
  NoteAsked(name);
  return _readCursor->contains(name);
}

std::string JsonArchive::Path() const {
  std::string path = "$";
  for (const std::string& segment : _path) path += segment;
  return path;
}

void JsonArchive::Fail(const std::string& expectation) const { throw JsonError(*_file, Path(), expectation); }

// Has tells the two cases apart: a member that is present is reported as null, an absent one as
// "no member".
void JsonArchive::FailRequired(std::string_view name, std::string_view what) const {
  Fail("expected \"" + std::string(name) + "\" to name " + std::string(what) + ", found " +
       (Has(name) ? "null" : "no member"));
}

// Moves one cursor for the duration of `body`; a null child pointer leaves the matching cursor
// where it was.
void JsonArchive::DescendTo(std::string segment, const Json* readChild, Json* writeChild, FunctionRef<void()> body) {
  const Json* savedRead = _readCursor;
  Json* savedWrite = _writeCursor;
  _path.push_back(std::move(segment));
  if (readChild) _readCursor = readChild;
  if (writeChild) _writeCursor = writeChild;
  // The destructor puts cursors and path back even when `body` throws, so a caller that catches
  // the error can go on with the archive.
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
  // Checked after the guard exists, so the segment just pushed appears in the message and is still
  // removed. Depth counts path segments: an element of a bare array takes one, an element of a
  // wrapped sequence two.
  if (_path.size() > _maxDepth) Fail("nesting deeper than " + std::to_string(_maxDepth) + " levels");
  body();
}

void JsonArchive::DescendField(std::string_view name, FunctionRef<void()> body) {
  std::string segment = ".";
  segment += name;
  if (_reading) {
    if (!_readCursor->is_object()) Fail("expected an object");
    NoteAsked(name);
    auto found = _readCursor->find(name);
    // A missing member skips the body, so the caller's variable keeps the value it had.
    if (found == _readCursor->end()) return;
    DescendTo(std::move(segment), &*found, nullptr, body);
  } else {
    // Indexing creates the member if needed and turns a null parent into an object.
    Json& slot = (*_writeCursor)[std::string(name)];
    DescendTo(std::move(segment), nullptr, &slot, body);
  }
}

void JsonArchive::NoteAsked(std::string_view name) const {
  // Names are recorded only when the cursor is on the object that the innermost ReadObject
  // watches; those asked in a nested object are not credited to the outer one.
  if (!_asked.empty() && _asked.back().object == _readCursor) _asked.back().names.emplace_back(name);
}

bool JsonArchive::IsNull() const { return _readCursor->is_null(); }
bool JsonArchive::IsObject() const { return _readCursor->is_object(); }
bool JsonArchive::IsArray() const { return _readCursor->is_array(); }

bool JsonArchive::IsWrappedSequence() const {
  if (!_readCursor->is_object()) return false;
  auto found = _readCursor->find(kValuesMember);
  return found != _readCursor->end() && found->is_array();
}

std::string JsonArchive::KindName() const { return _readCursor->type_name(); }

// A tag that is not a string is treated like a missing one.
std::optional<std::string> JsonArchive::TypeTag() const {
  if (!_readCursor->is_object()) return std::nullopt;
  auto found = _readCursor->find(kTypeMember);
  if (found == _readCursor->end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Accepts both sequence forms, a bare array and an object holding the array in a member; anything
// else counts as empty.
std::size_t JsonArchive::ElementCount() const {
  if (_readCursor->is_array()) return _readCursor->size();
  return IsWrappedSequence() ? (*_readCursor)[kValuesMember].size() : 0;
}

std::vector<std::string> JsonArchive::MemberNames() const {
  std::vector<std::string> names;
  if (!_readCursor->is_object()) return names;
  names.reserve(_readCursor->size());
  for (const auto& member : _readCursor->get_ref<const Json::object_t&>()) names.push_back(member.first);
  return names;
}

void JsonArchive::WriteNull() { *_writeCursor = nullptr; }

// Replaces whatever the slot held. An empty type name writes no tag.
void JsonArchive::BeginObject(std::string_view typeName) {
  *_writeCursor = Json::object();
  if (!typeName.empty()) (*_writeCursor)[kTypeMember] = typeName;
}

void JsonArchive::BeginSequence(std::string_view typeName) {
  *_writeCursor = Json::object();
  (*_writeCursor)[kTypeMember] = typeName;
  (*_writeCursor)[kValuesMember] = Json::array();
}

void JsonArchive::DescendElement(std::size_t index, FunctionRef<void()> body) {
  if (_reading) {
    if (_readCursor->is_array()) {
      DescendTo(IndexSegment(index), &(*_readCursor)[index], nullptr, body);
      return;
    }
    // Without a bounds check here, the index must be below ElementCount().
    const Json& values = (*_readCursor)[kValuesMember];
    DescendTo(std::string(".") + kValuesMember, &values, nullptr,
              [&] { DescendTo(IndexSegment(index), &values[index], nullptr, body); });
  } else {
    Json& values = (*_writeCursor)[kValuesMember];
    // The new element starts as null and stays null if the body writes nothing. The write cursor
    // must already be on a sequence from BeginSequence.
    values.push_back(nullptr);
    Json& element = values.back();
    DescendTo(std::string(".") + kValuesMember, nullptr, &values,
              [&] { DescendTo(IndexSegment(index), nullptr, &element, body); });
  }
}

// Unlike DescendField, a missing member is an error here, and the name is not noted as asked.
void JsonArchive::DescendMember(std::string_view name, FunctionRef<void()> body) {
  std::string segment = ".";
  segment += name;
  if (_reading) {
    auto found = _readCursor->find(name);
    if (found == _readCursor->end()) Fail("expected a member \"" + std::string(name) + "\"");
    DescendTo(std::move(segment), &*found, nullptr, body);
  } else {
    Json& slot = (*_writeCursor)[std::string(name)];
    DescendTo(std::move(segment), nullptr, &slot, body);
  }
}

// Adding an offset to begin() needs random-access iterators, so Json must keep its members in an
// array-like store. The position must be below the member count.
void JsonArchive::DescendMemberAt(std::size_t position, FunctionRef<void()> body) {
  const auto& member = *(_readCursor->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position));
  DescendTo("." + member.first, &member.second, nullptr, body);
}

// Warnings come after the body has run: if it asked for "_speed" and the object holds "_sped", the
// latter is reported.
void JsonArchive::ReadObject(FunctionRef<void()> body) {
  if (!_warnUnknownMembers || !_reading || !_readCursor->is_object()) {
    body();
    return;
  }
  _asked.push_back({_readCursor, {}});
  // Removes the entry on every way out; when the body throws, no warnings are given.
  struct Pop {
    std::vector<AskedMembers>& asked;
    ~Pop() { asked.pop_back(); }
  } pop{_asked};
  body();
  // Taken after the body because nested calls push to the same vector and could move its entries.
  const std::vector<std::string>& asked = _asked.back().names;
  for (const auto& member : _readCursor->get_ref<const Json::object_t&>()) {
    const std::string& name = member.first;
    // The type tag and the wrapped values are the archive's own members, read without being noted.
    if (name == kTypeMember || name == kValuesMember) continue;
    if (std::find(asked.begin(), asked.end(), name) != asked.end()) continue;
    Log::Warning("{}: {}.{}: unknown member, ignored: nothing reads it (is the key misspelt?)", *_file, Path(),
                 name);
  }
}

double JsonFloat(float value) {
  // The shortest text that reads back to the same float, read as a double, is
  // what the JSON writer then prints: 0.1f becomes 0.1, not 0.10000000149.
  char buffer[32];
  // to_chars adds no terminator, and strtod needs one, hence the zero written at `end`.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json ParseJson(std::string_view text, const std::string& file) {
  // Values nested deeper than any archive reads are refused before parsing:
  // destroying or printing such a tree recurses once per level.
  std::size_t offset = 0;
  // The offset counts from 0, while the message counts bytes from 1, as the parser's own errors
  // do.
  if (NestingDepth(text, JsonArchive::kDefaultMaxDepth, offset) > JsonArchive::kDefaultMaxDepth)
    throw JsonError(file, "byte " + std::to_string(offset + 1),
                    "nesting deeper than " + std::to_string(JsonArchive::kDefaultMaxDepth) + " levels");
  // Parser errors are rethrown as JsonError, so callers handle one type that names the file.
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw JsonError(file, "byte " + std::to_string(error.byte), std::string("expected valid JSON: ") + error.what());
  }
}

void JsonCodec<bool>::Write(JsonArchive& a, const bool& v) { a.CurrentOut() = v; }
// Strict: the numbers 0 and 1 are not taken as booleans.
void JsonCodec<bool>::Read(JsonArchive& a, bool& v) {
  ExpectKind(a, a.Current().is_boolean(), "a boolean");
  v = a.Current().get<bool>();
}

void JsonCodec<float>::Write(JsonArchive& a, const float& v) { a.CurrentOut() = JsonFloat(v); }
// Integers are accepted too, so 1 reads as 1.0f.
void JsonCodec<float>::Read(JsonArchive& a, float& v) {
  ExpectKind(a, a.Current().is_number(), "a number");
  v = static_cast<float>(a.Current().get<double>());
}

void JsonCodec<double>::Write(JsonArchive& a, const double& v) { a.CurrentOut() = v; }
void JsonCodec<double>::Read(JsonArchive& a, double& v) {
  ExpectKind(a, a.Current().is_number(), "a number");
  v = a.Current().get<double>();
}

void JsonCodec<std::string>::Write(JsonArchive& a, const std::string& v) { a.CurrentOut() = v; }
void JsonCodec<std::string>::Read(JsonArchive& a, std::string& v) {
  ExpectKind(a, a.Current().is_string(), "a string");
  v = a.Current().get<std::string>();
}

void JsonCodec<glm::vec2>::Write(JsonArchive& a, const glm::vec2& v) { WriteFloats<2>(a, &v.x); }
void JsonCodec<glm::vec2>::Read(JsonArchive& a, glm::vec2& v) { ReadFloats<2>(a, &v.x); }
void JsonCodec<glm::vec3>::Write(JsonArchive& a, const glm::vec3& v) { WriteFloats<3>(a, &v.x); }
void JsonCodec<glm::vec3>::Read(JsonArchive& a, glm::vec3& v) { ReadFloats<3>(a, &v.x); }
void JsonCodec<glm::vec4>::Write(JsonArchive& a, const glm::vec4& v) { WriteFloats<4>(a, &v.x); }
void JsonCodec<glm::vec4>::Read(JsonArchive& a, glm::vec4& v) { ReadFloats<4>(a, &v.x); }

// The same Euler convention as transforms: Z, then X, then Y, in degrees.
void JsonCodec<glm::quat>::Write(JsonArchive& a, const glm::quat& q) {
  JsonCodec<glm::vec3>::Write(a, EulerAngles::FromRotation(q));
}

// The stored form is three angles; an array of four quaternion components is refused.
void JsonCodec<glm::quat>::Read(JsonArchive& a, glm::quat& q) {
  glm::vec3 euler{};
  JsonCodec<glm::vec3>::Read(a, euler);
  q = EulerAngles::ToRotation(euler);
}

namespace Detail {

// A null object writes nothing, leaving the slot as the caller prepared it.
void WriteObjectMembers(JsonArchive& archive, ISerializable* object) {
  if (object) object->Serialize(archive);
}

void WriteInteger(JsonArchive& archive, std::int64_t value) { archive.CurrentOut() = value; }
void WriteUnsigned(JsonArchive& archive, std::uint64_t value) { archive.CurrentOut() = value; }

std::int64_t ReadInteger(JsonArchive& archive) {
  const Json& j = archive.Current();
  // A float counts when it holds an integral value that a 64-bit integer can hold.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // Accepts 3.0 and refuses 3.5. The range tests come first because converting a double outside
  // the 64-bit range is undefined; the upper bound is exclusive as 2^63 itself does not fit.
  const bool integralFloat = j.is_number_float() && j.get<double>() >= -kLimit && j.get<double>() < kLimit &&
                             j.get<double>() == static_cast<double>(static_cast<std::int64_t>(j.get<double>()));
  ExpectKind(archive, j.is_number_integer() || integralFloat, "an integer");
  if (j.is_number_float()) return static_cast<std::int64_t>(j.get<double>());
  if (j.is_number_unsigned()) return static_cast<std::int64_t>(j.get<std::uint64_t>());
  return j.get<std::int64_t>();
}

// The whole name must be used up: "12a" stops after 2 of 3 characters and fails. Text that is no
// number, or too large a one, makes stoll throw, which ends in the same error.
long long ParseIntegerKey(JsonArchive& archive, const std::string& name) {
  std::size_t used = 0;
  long long parsed = 0;
  try {
    parsed = std::stoll(name, &used);
  } catch (...) {
    used = 0;
  }
  // An empty name needs its own test, as its length equals the 0 set in the handler.
  if (used != name.size() || name.empty()) archive.Fail("expected an integer key, found \"" + name + "\"");
  return parsed;
}

// Checks run from tag to registry to base to abstract, so the message names the first thing wrong.
// The result refers to the registry's own entry, not a copy.
const TypeInfo& ReadObjectType(JsonArchive& a, std::type_index base, const std::string& expected) {
  const std::optional<std::string> name = a.TypeTag();
  if (!name) a.Fail("expected an object with \"$type\" of a " + expected);
  const TypeInfo* info = a.Registry().Find(*name);
  if (!info) a.Fail("expected a registered type derived from " + expected + ", found unknown \"" + *name + "\"");
  if (!a.Registry().IsA(info->type, base))
    a.Fail("expected a type derived from " + expected + ", found \"" + *name + "\"");
  if (info->isAbstract) a.Fail("expected a concrete type, found abstract \"" + *name + "\"");
  return *info;
}

// The result stays null if `write` stores nothing.
Json WriteRoot(const TypeRegistry& registry, FunctionRef<void(JsonArchive&)> write) {
  Json result;
  JsonArchive archive = JsonArchive::Writer(result, registry);
  write(archive);
  return result;
}

void ReadRoot(const Json& json, const std::string& file, const TypeRegistry& registry,
              FunctionRef<void(JsonArchive&)> read) {
  JsonArchive archive = JsonArchive::Reader(json, file, registry);
  read(archive);
}

}  // namespace Detail

}  // namespace Engine

#include "Engine/Serialization/JsonArchive.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/EulerAngles.h"

#include <charconv>
#include <cstdlib>

namespace Engine {

JsonArchive JsonArchive::Writer(Json& target, const TypeRegistry& registry) {
  JsonArchive archive;
  archive._reading = false;
  archive._writeCursor = &target;
  archive._registry = &registry;
  archive._file = std::make_shared<std::string>("<output>");
  return archive;
}

JsonArchive JsonArchive::Reader(const Json& source, std::string file, const TypeRegistry& registry) {
  JsonArchive archive;
  archive._reading = true;
  archive._readCursor = &source;
  archive._registry = &registry;
  archive._file = std::make_shared<std::string>(std::move(file));
  return archive;
}

bool JsonArchive::Has(std::string_view name) const {
  return _reading && _readCursor->is_object() && _readCursor->contains(std::string(name));
}

std::string JsonArchive::Path() const {
  std::string path = "$";
  for (const std::string& segment : _path) path += segment;
  return path;
}

void JsonArchive::Fail(const std::string& expectation) const { throw JsonError(*_file, Path(), expectation); }

double JsonFloat(float value) {
  // The shortest text that reads back to the same float, read as a double, is
  // what the JSON writer then prints: 0.1f becomes 0.1, not 0.10000000149.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json ParseJson(std::string_view text, const std::string& file) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw JsonError(file, "byte " + std::to_string(error.byte), std::string("expected valid JSON: ") + error.what());
  }
}

// The same Euler convention as transforms: Z, then X, then Y, in degrees.
void JsonCodec<glm::quat>::Write(JsonArchive& a, const glm::quat& q) {
  JsonCodec<glm::vec3>::Write(a, EulerAngles::FromRotation(q));
}

void JsonCodec<glm::quat>::Read(JsonArchive& a, glm::quat& q) {
  glm::vec3 euler{};
  JsonCodec<glm::vec3>::Read(a, euler);
  q = EulerAngles::ToRotation(euler);
}

namespace Detail {
void WriteObjectMembers(JsonArchive& archive, ISerializable* object) {
  if (object) object->Serialize(archive);
}
}  // namespace Detail

}  // namespace Engine

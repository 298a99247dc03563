#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"

namespace {

/// One line per registered type, sorted by name: its name, then its base class
/// and interfaces, and whether the registry can create it.
std::string Describe(const Engine::TypeRegistry& registry) {
  std::vector<std::string> lines;
  for (const Engine::TypeInfo* type : registry.Types()) {
    std::string line = type->name + " <";
    if (type->base != nullptr) line += " " + type->base->name;
    line += " |";
    for (const Engine::TypeInfo* face : type->interfaces) line += " " + face->name + ";";
    line += type->isAbstract ? " > abstract\n" : " > concrete\n";
    lines.push_back(std::move(line));
  }
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Saves and content name types by these names; a changed name, base or factory
// breaks every record that uses it. The expected list changes only on purpose.
TEST(RegisteredTypesTest, EveryNameBaseAndFactoryStaysAsRecorded) {
  Engine::TypeRegistry registry;
  Engine::RegisterEngineTypes(registry);
  Implementations::Bootstrap::RegisterGameTypes(registry);

  const std::string path = "Tests/Scripts/Bootstrap/RegisteredTypes.txt";
  // RECORD_REGISTERED_TYPES=1 writes the list anew after a deliberate change;
  // the diff of the file is then the change to review.
  if (std::getenv("RECORD_REGISTERED_TYPES") != nullptr) std::ofstream(path) << Describe(registry);
  const std::string expected = ReadFile(path);
  ASSERT_FALSE(expected.empty()) << "the recorded list of types is missing";
  EXPECT_EQ(Describe(registry), expected);
}

}  // namespace

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Content/ContentInheritance.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Support/ContentFolder.h"

namespace {

/// Every "$ref" below `node` that still names a component by its position ("$index") or by
/// its rank among several of one type ("$nth"), as "file: JSON path".
void CollectPositional(const Engine::Json& node, const std::string& file, const std::string& path,
                       std::vector<std::string>& found) {
  if (node.is_object()) {
    for (const char* positional : {"$index", "$nth"})
      if (node.contains(positional)) found.push_back(file + ": " + path + " holds " + positional);
    for (const auto& [key, value] : node.items()) CollectPositional(value, file, path + "." + key, found);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i)
      CollectPositional(node[i], file, path + "[" + std::to_string(i) + "]", found);
  }
}

}  // namespace

// A component is referenced by its type, so adding a component to an object shifts nothing;
// every prefab and scene also reads through its bases.
TEST(ContentReferences, NoContentFileReferencesAComponentByPositionAndEveryBaseResolves) {
  const std::filesystem::path root = TestSupport::SampleContentDir();
  std::vector<std::string> positional;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
    ++files;
    try {
      const Engine::Json merged = Engine::ContentInheritance::Read(root.string(), file);
      CollectPositional(merged, file, "$", positional);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
  EXPECT_GT(files, 100u) << "the content folder " << root << " was found";
  for (const std::string& reference : positional) ADD_FAILURE() << reference;
}

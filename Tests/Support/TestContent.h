#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Serialization/JsonArchive.h"

namespace TestSupport {

/// The full path of a file of the sample content folder (`SampleContentDir`).
std::string ContentPath(const std::string& relativePath);

/// Parses a content file with its bases applied; a missing file fails the test with its path.
Engine::Json ReadContentJson(const std::string& relativePath);

/// Reads a content file as a registered asset type T; errors name the file.
template <class T>
std::shared_ptr<T> LoadContent(const std::string& relativePath, const Engine::TypeRegistry& registry) {
  std::shared_ptr<T> asset;
  Engine::FromJson(ReadContentJson(relativePath), asset, ContentPath(relativePath), registry);
  return asset;
}

}  // namespace TestSupport

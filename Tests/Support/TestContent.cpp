/*
 * Resolves paths inside the sample content folder and reads JSON files from it, applying content
 * inheritance to the parsed text so that callers get the merged result.
 */
#include "Support/TestContent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Engine/Content/ContentInheritance.h"
#include "Support/ContentFolder.h"

namespace TestSupport {

std::string ContentPath(const std::string& relativePath) { return SampleContentDir() + "/" + relativePath; }

Engine::Json ReadContentJson(const std::string& relativePath) {
  const std::string path = ContentPath(relativePath);
  std::ifstream file(path, std::ios::binary);
  // ADD_FAILURE marks the test failed without stopping it, so the caller goes on with an empty
  // object.
  if (!file) {
    ADD_FAILURE() << "cannot open content file " << path;
    return Engine::Json::object();
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Engine::ContentInheritance::Apply(Engine::ParseJson(text.str(), path), SampleContentDir(), relativePath);
}

}  // namespace TestSupport

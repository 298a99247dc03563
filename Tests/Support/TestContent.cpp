#include "Support/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Tests {

std::string ContentPath(const std::string& relativePath) {
  const char* dir = std::getenv("GAME_CONTENT_DIR");
  return std::string(dir && *dir ? dir : "Content") + "/" + relativePath;
}

Engine::Json ReadContentJson(const std::string& relativePath) {
  const std::string path = ContentPath(relativePath);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "cannot open content file " << path;
    return Engine::Json::object();
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Engine::ParseJson(text.str(), path);
}

}  // namespace Tests

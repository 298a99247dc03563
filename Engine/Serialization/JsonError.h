#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A JSON text or value that does not have the expected form. The message names
/// the file, the JSON path and what was expected.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string file, std::string path, std::string expectation)
      : std::runtime_error(file + ": " + path + ": " + expectation),
        _file(std::move(file)),
        _path(std::move(path)),
        _expectation(std::move(expectation)) {}

  const std::string& File() const { return _file; }
  const std::string& Path() const { return _path; }
  const std::string& Expectation() const { return _expectation; }

 private:
  std::string _file;
  std::string _path;
  std::string _expectation;
};

}  // namespace Engine

#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Storage/IStorage.h"
#include "Engine/Storage/StorageError.h"
#include "Engine/Tasks/Waits.h"

namespace TestSupport {

/// An in-memory private folder that counts writes. With `autoComplete` off, a
/// write stays in flight until `CompleteWrites()`; its text lands then. A file
/// named in `readFailures` exists but cannot be read, with the given reason.
class FakeStorage : public Engine::IStorage {
 public:
  struct WriteRequest {
    std::string fileName;
    std::string text;
  };

  bool autoComplete = true;
  bool failWrites = false;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> readFailures;  // file name -> reason
  std::vector<WriteRequest> requests;               // every write, in request order
  /// A write of this file is the last that lands: the store stops right after it, as
  /// when the device loses power. Writes requested later never land.
  std::string stopAfter;

  /// Stops the store now: no write requested from here on lands.
  void Stop() { _stoppedAt = std::min(_stoppedAt, requests.size()); }

  bool Exists(const std::string& fileName) const override { return files.contains(fileName); }
  using IStorage::ReadAllText;
  std::string ReadAllText(const std::string& fileName, std::size_t maxBytes) const override {
    auto found = files.find(fileName);
    if (found == files.end()) throw Engine::StorageError("Cannot read '" + fileName + "': no such file");
    if (auto failure = readFailures.find(fileName); failure != readFailures.end())
      throw Engine::StorageError("Cannot read '" + fileName + "': " + failure->second);
    if (found->second.size() > maxBytes)
      throw Engine::StorageError("Cannot read '" + fileName + "': the file holds " +
                                     std::to_string(found->second.size()) + " bytes, more than the " +
                                     std::to_string(maxBytes) + " allowed",
                                 Engine::StorageFailure::TooLarge);
    return found->second;
  }
  Engine::Task<> WriteAllTextAsync(std::string fileName, std::string text) override {
    const std::size_t id = requests.size();
    requests.push_back({fileName, text});
    if (id >= _stoppedAt) co_return;
    if (!stopAfter.empty() && fileName == stopAfter) _stoppedAt = id + 1;
    co_await Engine::WaitUntil([this, id] { return autoComplete || id < _completedUpTo; }, {});
    if (failWrites) throw Engine::StorageError("Cannot write '" + fileName + "': storage is full");
    files[fileName] = std::move(text);
  }
  std::string MoveAside(const std::string& fileName) override {
    if (!files.contains(fileName)) throw Engine::StorageError("Cannot move '" + fileName + "' aside: no such file");
    std::string aside = fileName + ".unreadable";
    for (int n = 2; files.contains(aside); ++n) aside = fileName + ".unreadable-" + std::to_string(n);
    files[aside] = files.at(fileName);
    files.erase(fileName);
    return aside;
  }

  /// Lets every write requested so far finish (at the next update).
  void CompleteWrites() { _completedUpTo = requests.size(); }
  /// Writes requested for one file.
  std::vector<std::string> WritesOf(const std::string& fileName) const {
    std::vector<std::string> texts;
    for (const auto& request : requests)
      if (request.fileName == fileName) texts.push_back(request.text);
    return texts;
  }

 private:
  std::size_t _completedUpTo = 0;
  std::size_t _stoppedAt = std::numeric_limits<std::size_t>::max();  // first request that never lands
};

}  // namespace TestSupport

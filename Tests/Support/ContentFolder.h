#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace TestSupport {

/// A throw-away content folder for one test: write files, then point a
/// catalogue at `CatalogueFile()`. Removed when it goes out of scope.
class ContentFolder {
 public:
  ContentFolder();
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  /// Writes a file under the folder, making its directories.
  void Write(const std::string& relativePath, const std::string& text) const;
  /// Writes "catalogue.json" with the given key-to-file entries and start scene.
  void WriteCatalogue(const std::map<std::string, std::string>& entries, const std::string& startScene = {}) const;
  std::string CatalogueFile() const { return (_root / "catalogue.json").string(); }
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
};

/// The project's sample content folder (GAME_CONTENT_DIR, else "Content").
std::string SampleContentDir();

/// Registers the engine's scene types with the program's registry, once.
void RegisterEngineTypes();

}  // namespace TestSupport

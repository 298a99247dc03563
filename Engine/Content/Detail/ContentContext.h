#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {
class AssetCatalogue;
class GameObject;
class JsonArchive;
class SceneManager;
}  // namespace Engine

namespace Engine::Detail {

/// What reference codecs need while a content file is read, or while an object
/// tree is copied: the scene manager and catalogue, the objects read so far and
/// the references to resolve once the whole tree exists. Set as the archive's
/// user context.
class ContentContext {
 public:
  ContentContext(SceneManager& scenes, AssetCatalogue* catalogue, std::string file);

  /// The context of an archive, or null when the archive reads no content.
  static ContentContext* Of(const JsonArchive& archive);

  SceneManager& Scenes() const { return *_scenes; }
  AssetCatalogue* Catalogue() const { return _catalogue; }
  const std::string& File() const { return _file; }

  /// Notes a root read from the file; paths start at these.
  void AddRoot(GameObject& root) { _roots.push_back(&root); }
  const std::vector<GameObject*>& Roots() const { return _roots; }

  /// Defers a reference until the tree is complete. `assign` gets the object at
  /// `path` and returns false when it does not fit; `expectation` then names it.
  void AddFixup(std::string jsonPath, std::string path, std::string expectation,
                std::function<bool(GameObject&)> assign);
  /// Resolves every deferred reference; throws `JsonError` naming the file, the
  /// JSON path of the reference and what was expected.
  void ResolveFixups();

  /// Writing a copy: references below `root` are written as paths, others are
  /// kept by identity in the tables below.
  void SetWriteRoot(const GameObject* root) { _writeRoot = root; }
  bool IsCopying() const { return _writeRoot != nullptr; }
  /// The path of an object below the write root ("Root/Child[1]"), or empty outside it.
  std::string PathOf(const GameObject& object) const;
  /// The object at a path among the roots read, or null.
  GameObject* FindByPath(std::string_view path) const;

  std::vector<ObjectHandle> externalObjects;  // referenced, outside the copied tree
  std::vector<ComponentHandle<Component>> externalComponents;
  std::vector<std::shared_ptr<ISerializable>> sharedAssets;  // assets with no catalogue key

 private:
  static constexpr std::uint32_t kMagic = 0x436f6e74;
  std::uint32_t _magic = kMagic;  // tells this context from others set on an archive
  SceneManager* _scenes;
  AssetCatalogue* _catalogue;
  std::string _file;
  std::vector<GameObject*> _roots;
  const GameObject* _writeRoot = nullptr;

  struct Fixup {
    std::string jsonPath;
    std::string path;
    std::string expectation;
    std::function<bool(GameObject&)> assign;
  };
  std::vector<Fixup> _fixups;
};

}  // namespace Engine::Detail

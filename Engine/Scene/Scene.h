#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class SceneManager;

/// Identifies a loaded scene; zero means none. Stays unique for the run.
struct SceneHandle {
  std::uint32_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(SceneHandle, SceneHandle) = default;
};

/// A loaded scene: it owns its root objects, in order.
class Scene {
 public:
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene's name: its catalogue key, or the name it was created with.
  const std::string& Name() const { return _name; }
  SceneHandle Handle() const { return _handle; }
  /// False once an unload has started.
  bool IsLoaded() const { return _loaded; }
  /// True for the scene that holds the objects kept across scene loads.
  bool IsKeptAcrossLoads() const { return _keptAcrossLoads; }

  std::size_t RootCount() const { return _roots.size(); }
  GameObject& Root(std::size_t index) const { return *_roots[index]; }
  /// The roots that are not destroyed, in order.
  std::vector<GameObject*> Roots() const;
  /// The object at a '/'-separated path of names from a root ("Level/Spawn/A"), or null.
  GameObject* Find(std::string_view path) const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  struct ConstructKey {
    explicit ConstructKey() = default;
  };

 public:
  // Only the scene manager makes scenes.
  Scene(ConstructKey, SceneManager& manager, std::string name, SceneHandle handle);

 private:
  SceneManager* _manager = nullptr;
  std::string _name;
  SceneHandle _handle;
  bool _loaded = true;
  bool _keptAcrossLoads = false;
  bool _holdsTemplates = false;  // prefab templates: never active
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine

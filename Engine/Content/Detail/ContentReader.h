#pragma once

#include <vector>

namespace Engine {
class GameObject;
class JsonArchive;
}  // namespace Engine

namespace Engine::Detail {

class ContentContext;

/// Reads and writes object trees in content form:
///   {"$type": "Engine.GameObject, Engine", "name", "active", "layer",
///    "position", "rotation" (Euler degrees), "scale",
///    "components": [{"$type": registered component, fields...}], "children": [objects]}
/// Every member but "name" may be left out. Objects are built in the scene
/// manager's template store, where nothing wakes; the caller injects and places them.
class ContentReader {
 public:
  /// The deepest nesting of objects a content file may hold (a root is depth 1).
  /// Far above any authored tree; it keeps a hostile file from exhausting the stack.
  static constexpr int kMaxObjectDepth = 256;

  /// Reads the object node at the archive's cursor under `parent`, or as a new
  /// template root when it is null (a root is destroyed again when reading fails).
  /// Objects nested deeper than `kMaxObjectDepth` fail the read with the JSON path.
  static GameObject& ReadObject(JsonArchive& archive, ContentContext& context, GameObject* parent);
  /// Reads the sequence of object nodes at the cursor as template roots.
  static std::vector<GameObject*> ReadObjects(JsonArchive& archive, ContentContext& context);
  /// Writes an object tree at the archive's cursor. Throws `ContentError` for a
  /// component whose type is not registered.
  static void WriteObject(JsonArchive& archive, ContentContext& context, const GameObject& object);
};

}  // namespace Engine::Detail

#pragma once

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

/// Lets a prefab or a scene file name a base file and state only its differences:
///   {"$type": "Engine.Prefab, Engine", "$base": "Prefabs/Bases/Enemy.prefab.json", "root": {...}}
///   {"$type": "Engine.SceneAsset, Engine", "$base": "Scenes/Level1.scene.json", "objects": [...]}
/// "$base" is a file relative to the content root (never absolute, never stepping out of it
/// with ".."), of the same "$type"; it may name a base of its own. The merge, done on the JSON before anything is built:
/// - Objects (a scene's "objects", an object's "children") match the base's by "name": the
///   k-th override named N (entries marked "$remove" count, "$add" ones do not) matches the
///   base's k-th object named N. Components match by "$type" the same way. A matched object or component is overridden; the rest of the base
///   is kept, in its order.
/// - An entry the base does not have must say "$add": true; it goes at the end of its list,
///   or after the entry given by "$after" (a sibling's name, or a component's type). An
///   entry with "$remove": true drops the matched one of the base. A "components" or
///   "children" list the base's object lacks altogether is taken as written.
/// - Fields merge deeply: a JSON object overrides member by member; arrays, "$values"
///   lists, scalars and an object of another "$type" replace the base's whole.
/// - A prefab's "root" always matches the base's root and may rename it: references in the
///   base that start at the old root name follow it. Other members of the file replace the
///   base's.
/// Errors name the file and the JSON path: a base that cannot be read, a loop of bases, a
/// base of another type, an override of an object or component the base does not have.
class ContentInheritance {
 public:
  /// The content of `file` (relative to `contentRoot`, for messages and loops) with its
  /// bases applied; a document without "$base" comes back unchanged. Throws `JsonError`.
  static Json Apply(Json document, const std::string& contentRoot, const std::string& file);
  /// Reads and parses `file` under `contentRoot`, then applies its bases. Throws
  /// `ContentError` for an unreadable file, `JsonError` for bad content.
  static Json Read(const std::string& contentRoot, const std::string& file);
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

class NavMeshAgent;
class Scene;

/// The scene's navigation: the navigation mesh of the level and the crowd of
/// agent components walking it. One exists at a time; create it before the scene
/// manager so that it outlives the components.
///
/// The mesh is built from the `NavigationStatic` geometry of a scene (a level's
/// `NavigationMesh` component does this when the level starts). Each frame, after
/// the update phase's components and tasks, the crowd advances by the frame's
/// scaled time and every agent moves and turns its object; an object moved by code
/// in between takes its agent along (the agent is placed anew there).
class NavigationSystem {
 public:
  explicit NavigationSystem(FrameLoop& loop);
  ~NavigationSystem();
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  /// The system alive now, or null.
  static NavigationSystem* Current();

  /// Builds the mesh from the active `NavigationStatic` objects of `scene` and places every agent on
  /// it; replaces the previous mesh. On failure (logged) the previous mesh is gone and agents are off it.
  bool BuildMesh(const Scene& scene, const NavMeshBuildSettings& settings);
  /// Builds the mesh from given geometry, as `BuildMesh`.
  bool BuildMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  /// Drops the mesh; agents are off it until the next build.
  void ClearMesh();
  /// The current mesh, or null.
  const NavMesh* Mesh() const { return _mesh.get(); }
  /// Identifies the current mesh: a new value with every build, 0 without a mesh.
  std::uint64_t MeshId() const { return _mesh ? _meshId : 0; }
  /// The crowd on the current mesh, or null.
  Crowd* GetCrowd() { return _crowd.get(); }

  /// The nearest mesh point within `maxDistance` metres among `areas`; false without a mesh.
  bool SamplePosition(glm::vec3 point, float maxDistance, AreaMask areas, NavMeshHit& hit) const;

  /// The geometry `BuildMesh` would use for a scene: world triangles of the active `NavigationStatic` objects.
  static NavMeshSource CollectSource(const Scene& scene);

 private:
  friend class NavMeshAgent;

  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  void Update();

  FrameLoop& _loop;
  PhaseHandlerId _handler;
  std::unique_ptr<NavMesh> _mesh;
  std::uint64_t _meshId = 0;
  std::unique_ptr<Crowd> _crowd;
  // Live agent components, non-owning: each removes itself when it is destroyed.
  std::vector<NavMeshAgent*> _agents;
};

}  // namespace Engine

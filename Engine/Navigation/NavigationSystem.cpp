/*
 * Owns the mesh and the crowd on it, and keeps the list of registered agents that both rebuilds
 * and frame updates walk. A build gathers marked geometry, replaces the mesh, then makes a new
 * crowd and places the active agents in it. Each frame `Update` steps the crowd between two passes
 * over the agents.
 */
#include "Engine/Navigation/NavigationSystem.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationStatic.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {
NavigationSystem* g_current = nullptr;
// After the physics system delivers its events in the update phase.
constexpr int kCrowdOrder = PhaseOrder::Physics + 10;
}  // namespace

NavigationSystem::NavigationSystem(FrameLoop& loop) : _loop(loop) {
  assert(g_current == nullptr && "only one navigation system may exist at a time");
  g_current = this;
  _handler = loop.AddHandler(FramePhase::Update, kCrowdOrder, [this] { Update(); });
}

NavigationSystem::~NavigationSystem() {
  // The handler captures `this`, so it must not stay in the loop after destruction.
  _loop.RemoveHandler(_handler);
  // Agents still listed are detached, so their destructors find nothing left to undo.
  for (NavMeshAgent* agent : _agents) {
    agent->_agent = {};
    agent->_registered = false;
  }
  _crowd.reset();
  g_current = nullptr;
}

NavigationSystem* NavigationSystem::Current() { return g_current; }

NavMeshSource NavigationSystem::CollectSource(const Scene& scene) {
  NavMeshSource source;
  for (GameObject* root : scene.Roots()) {
    for (NavigationStatic* marker : root->GetComponentsInChildren<NavigationStatic>()) {
      GameObject& object = marker->GetGameObject();
      const glm::mat4 toWorld = object.GetTransform().LocalToWorldMatrix();
      for (const BoxCollider* box : object.GetComponents<BoxCollider>()) {
        const ShapeDef shape = box->Definition();
        // The centre is applied in the object's own space: under a scale of 2, centre (0, 1, 0)
        // lands 2 m from the object's origin.
        source.Add(TriangleMesh::Box(shape.halfExtents), glm::translate(toWorld, shape.center), marker->Area());
      }
      for (const MeshCollider* mesh : object.GetComponents<MeshCollider>())
        if (mesh->Mesh()) source.Add(*mesh->Mesh(), glm::translate(toWorld, mesh->Definition().center), marker->Area());
    }
  }
  return source;
}

bool NavigationSystem::BuildMesh(const Scene& scene, const NavMeshBuildSettings& settings) {
  return BuildMesh(CollectSource(scene), settings);
}

bool NavigationSystem::BuildMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  ClearMesh();
  _mesh = NavMesh::Build(source, settings);
  if (!_mesh) return false;
  // Counts successful builds only, so the first id is 1 and 0 stays free to mean no mesh.
  ++_meshId;
  // Disabled agents count too, as they may join later: 40 registered agents give room for 512, 600
  // give 600.
  _crowd = std::make_unique<Crowd>(*_mesh, std::max<int>(512, static_cast<int>(_agents.size())));
  for (NavMeshAgent* agent : _agents)
    if (agent->IsActiveAndEnabled()) agent->Place(*_crowd);
  return true;
}

void NavigationSystem::ClearMesh() {
  // Handles are emptied because they refer to the crowd being dropped; the crowd then goes before
  // the mesh, which it must not outlive.
  for (NavMeshAgent* agent : _agents) agent->_agent = {};
  _crowd.reset();
  _mesh.reset();
}

bool NavigationSystem::SamplePosition(glm::vec3 point, float maxDistance, AreaMask areas, NavMeshHit& hit) const {
  return _mesh && _mesh->SamplePosition(point, maxDistance, areas, hit);
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
  _agents.push_back(&agent);
  agent._registered = true;
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
  _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
  agent._registered = false;
}

void NavigationSystem::Update() {
  const float seconds = Time::DeltaTime();
  // A frame with no scaled time, as in a pause, leaves agents and objects as they are.
  if (!_crowd || seconds <= 0.0f) return;
  // Finishes for the whole list before the crowd steps, so the step starts from the objects'
  // current positions.
  for (NavMeshAgent* agent : _agents)
    if (agent->IsActiveAndEnabled()) agent->FollowObject(*_crowd);
  _crowd->Update(seconds);
  for (NavMeshAgent* agent : _agents)
    if (agent->IsActiveAndEnabled()) agent->MoveObject(*_crowd, seconds);
}

}  // namespace Engine

#include "Engine/Navigation/Crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cfloat>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SlotPool.h"
#include "Engine/Navigation/Detail/NavMeshImpl.h"

namespace Engine {
namespace {

// The separation weight of priority 99; Detour's own samples use 2.
constexpr float kMaxSeparationWeight = 2.0f;
constexpr int kMaxPriority = 99;
// How far from a requested destination the nearest mesh point may lie, metres per axis.
constexpr float kDestinationSearch[3] = {5.0f, 5.0f, 5.0f};
// Neighbours and walls within this many radii are considered for steering (1.2 m for an enemy of
// 0.4 m). Steering uses only the six nearest neighbours, which stand closer than that in a crowd,
// while the neighbour search grows with the square of the range: at 8 radii it was a sixth of a
// busy update, 4 radii updated a wave of 300 about a fifth faster than 5, and 3 a horde of 1,000
// pressing on the barricade line about an eighth faster than 4 (300 alike).
constexpr float kCollisionQueryRadii = 3.0f;
constexpr float kPathOptimizationRadii = 30.0f;
// Each agent looks for a straighter path (a ray cast along its corridor) every this many updates,
// a share of the crowd each update: the shortcut comes at most a few frames later.
constexpr unsigned kVisibilityOptimizationUpdates = 4;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// True when the agent had a neighbour or a wall within its collision range at the last update, so
// that its velocity is worth sampling for avoidance. With nothing near, avoidance would only pick the
// sample closest to the desired velocity: the agent takes that velocity itself, and the sampling, the
// largest part of a busy update, is spent only where something is to be avoided. Something coming
// into range is seen at the next update, a few centimetres later. An agent whose walls were never
// gathered (just placed, or moved by an offset) avoids as always.
bool HasSomethingToAvoid(const dtCrowdAgent& agent) {
  const bool wallsUnknown = agent.boundary.getCenter()[0] == FLT_MAX;
  return wallsUnknown || agent.nneis > 0 || agent.boundary.getSegmentCount() > 0;
}

struct CrowdDeleter {
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

struct AgentRecord {
  NavAgentDef def;
  int index = -1;  // Detour's agent index while enabled
  int filter = 0;  // Detour's filter slot for the area mask
  glm::vec3 position{0.0f};
  bool stopped = false;
  bool hasPath = false;
  glm::vec3 destination{0.0f};
  dtPolyRef destinationRef = 0;
};

glm::vec3 ToGlm(const float* v) { return glm::vec3(v[0], v[1], v[2]); }

}  // namespace

struct Crowd::Impl {
  const NavMesh::Impl& mesh;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  int capacity = 0;  // agents Detour's crowd holds before it grows
  float maxAgentRadius = 1.0f;
  SlotPool<NavAgentTag, AgentRecord> agents{"navigation agent"};

  // Detour's crowd has 16 query filters; each distinct area mask in use takes one. Slot 0 passes every area.
  struct FilterSlot {
    AreaMask mask = kAllAreas;
    int users = 0;
  };
  std::array<FilterSlot, DT_CROWD_MAX_QUERY_FILTER_TYPE> filters{};
  unsigned updates = 0;  // crowd updates so far, to share out the path straightening

  explicit Impl(const NavMesh::Impl& navMesh) : mesh(navMesh) {}

  AgentRecord& Agent(NavAgentHandle h) {
    AgentRecord* a = agents.Get(h);
    assert(a && "the agent handle is invalid: check IsValid first");
    return *a;
  }

  int AcquireFilter(AreaMask mask) {
    mask &= kAllAreas;
    if (mask == kAllAreas) return 0;
    for (std::size_t i = 1; i < filters.size(); ++i)
      if (filters[i].users > 0 && filters[i].mask == mask) {
        ++filters[i].users;
        return static_cast<int>(i);
      }
    for (std::size_t i = 1; i < filters.size(); ++i)
      if (filters[i].users == 0) {
        filters[i] = {mask, 1};
        *crowd->getEditableFilter(static_cast<int>(i)) = mesh.Filter(mask);
        return static_cast<int>(i);
      }
    Log::Warning("Navigation: more than 15 distinct area masks are in use; an agent walks every area instead");
    return 0;
  }
  void ReleaseFilter(int slot) {
    if (slot > 0) --filters[static_cast<std::size_t>(slot)].users;
  }

  dtCrowdAgentParams Params(const AgentRecord& a) const {
    dtCrowdAgentParams p{};
    p.radius = a.def.radius;
    p.height = a.def.height;
    p.maxAcceleration = a.def.acceleration;
    p.maxSpeed = a.def.speed;
    p.collisionQueryRange = a.def.radius * kCollisionQueryRadii;
    p.pathOptimizationRange = a.def.radius * kPathOptimizationRadii;
    p.separationWeight = kMaxSeparationWeight * static_cast<float>(a.def.avoidancePriority) / kMaxPriority;
    p.updateFlags = kSteering;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = static_cast<unsigned char>(a.filter);
    return p;
  }

  void Refresh(const AgentRecord& a) {
    if (a.index < 0) return;
    const dtCrowdAgentParams params = Params(a);
    crowd->updateAgentParameters(a.index, &params);
  }

  const dtCrowdAgent* Detour(const AgentRecord& a) const { return a.index < 0 ? nullptr : crowd->getAgent(a.index); }

  // True while the agent already walks, or waits for a path, to this very point: asking again
  // would throw its path away and plan it anew. A request that failed is made again.
  bool HeadsFor(const AgentRecord& a, dtPolyRef ref, const float* point) const {
    const dtCrowdAgent* agent = Detour(a);
    if (!agent || !a.hasPath || a.stopped || a.destinationRef != ref || !dtVequal(&a.destination.x, point)) return false;
    switch (agent->targetState) {
      case DT_CROWDAGENT_TARGET_VALID:
      case DT_CROWDAGENT_TARGET_REQUESTING:
      case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
      case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
        return true;
      default:
        return false;
    }
  }
  bool OnMesh(const AgentRecord& a) const {
    const dtCrowdAgent* agent = Detour(a);
    return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
  }

  // Makes Detour's crowd with room for `agents`, with the filters and avoidance settings in use.
  std::unique_ptr<dtCrowd, CrowdDeleter> MakeCrowd(int agents) const {
    std::unique_ptr<dtCrowd, CrowdDeleter> made(dtAllocCrowd());
    if (!made || !made->init(agents, maxAgentRadius, mesh.mesh.get())) return nullptr;
    *made->getEditableFilter(0) = mesh.Filter(kAllAreas);
    for (std::size_t i = 1; i < filters.size(); ++i)
      if (filters[i].users > 0) *made->getEditableFilter(static_cast<int>(i)) = mesh.Filter(filters[i].mask);
    // Avoidance samples 5 directions on one ring once, without refining: below Detour's "low"
    // quality (5 by 2). Its default (7 by 2, refined 5 times) spends most of a busy crowd update on
    // sampling, and each ring or refinement pass costs as much as the first; the collision
    // resolution that keeps agents apart does not depend on it.
    dtObstacleAvoidanceParams avoidance = *made->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 1;
    avoidance.adaptiveDepth = 1;
    made->setObstacleAvoidanceParams(0, &avoidance);
    return made;
  }

  // A full crowd doubles: every placed agent moves to the new one in its order there, with its
  // position, velocity, path and destination, so the walk goes on as it was.
  bool Grow() {
    const int grown = capacity * 2;
    std::unique_ptr<dtCrowd, CrowdDeleter> next = MakeCrowd(grown);
    if (!next) return false;
    std::vector<AgentRecord*> placed(static_cast<std::size_t>(capacity), nullptr);
    for (std::uint32_t slot = 0; slot < agents.SlotCount(); ++slot)
      if (AgentRecord* a = agents.Get(agents.HandleAt(slot)); a && a->index >= 0)
        placed[static_cast<std::size_t>(a->index)] = a;
    for (AgentRecord* a : placed) {
      if (!a) continue;
      const dtCrowdAgent* from = crowd->getAgent(a->index);
      const dtCrowdAgentParams params = Params(*a);
      const int index = next->addAgent(from->npos, &params);
      assert(index >= 0 && "a crowd twice the size holds every agent of the old one");
      // Only a full crowd grows: it has no gaps, so each agent keeps its index, and the indices of its neighbours hold.
      assert(index == a->index && "an agent keeps its index in the grown crowd");
      dtCrowdAgent* to = next->getEditableAgent(index);
      to->state = from->state;
      to->partial = from->partial;
      to->topologyOptTime = from->topologyOptTime;
      to->desiredSpeed = from->desiredSpeed;
      dtVcopy(to->npos, from->npos);
      dtVcopy(to->vel, from->vel);
      dtVcopy(to->dvel, from->dvel);
      dtVcopy(to->nvel, from->nvel);
      to->corridor.setCorridor(from->corridor.getTarget(), from->corridor.getPath(), from->corridor.getPathCount());
      // Its walls and neighbours decide avoidance at the next update, as they would have.
      to->boundary.update(to->corridor.getFirstPoly(), to->npos, params.collisionQueryRange, mesh.query.get(),
                          next->getFilter(a->filter));
      to->nneis = from->nneis;
      for (int n = 0; n < from->nneis; ++n) to->neis[n] = from->neis[n];
      a->index = index;
      if (from->targetState == DT_CROWDAGENT_TARGET_VALID) {
        to->targetState = from->targetState;
        to->targetRef = from->targetRef;
        dtVcopy(to->targetPos, from->targetPos);
        to->targetReplan = from->targetReplan;
        to->targetReplanTime = from->targetReplanTime;
      } else if (from->targetState != DT_CROWDAGENT_TARGET_NONE && from->targetState != DT_CROWDAGENT_TARGET_FAILED) {
        // A path still being planned is asked for again from the new crowd's planner.
        next->requestMoveTarget(index, from->targetRef, from->targetPos);
      } else {
        to->targetState = from->targetState;
      }
    }
    crowd = std::move(next);
    capacity = grown;
    return true;
  }

  // Puts the agent into Detour's crowd at its position and heads for its destination again.
  void Place(AgentRecord& a) {
    const dtCrowdAgentParams params = Params(a);
    a.index = crowd->addAgent(&a.position.x, &params);
    if (a.index < 0 && Grow()) a.index = crowd->addAgent(&a.position.x, &params);
    if (a.index < 0) {
      Log::Error("Navigation: the agent at ({:.1f}, {:.1f}, {:.1f}) could not join the crowd of {} agents; it stays disabled",
                 a.position.x, a.position.y, a.position.z, capacity);
      a.def.enabled = false;
      return;
    }
    a.position = ToGlm(crowd->getAgent(a.index)->npos);
    if (a.hasPath && !a.stopped && OnMesh(a)) crowd->requestMoveTarget(a.index, a.destinationRef, &a.destination.x);
  }
  void Unplace(AgentRecord& a) {
    if (a.index < 0) return;
    a.position = ToGlm(crowd->getAgent(a.index)->npos);
    crowd->removeAgent(a.index);
    a.index = -1;
  }
};

Crowd::Crowd(const NavMesh& mesh, int initialAgents, float maxAgentRadius)
    : _mesh(mesh), _impl(std::make_unique<Impl>(*mesh._impl)) {
  _impl->capacity = std::max(1, initialAgents);
  _impl->maxAgentRadius = maxAgentRadius;
  _impl->crowd = _impl->MakeCrowd(_impl->capacity);
  assert(_impl->crowd && "Detour could not create the crowd (out of memory?)");
}

Crowd::~Crowd() = default;

NavAgentHandle Crowd::CreateAgent(const NavAgentDef& def) {
  const NavAgentHandle handle = _impl->agents.Create();
  AgentRecord& a = _impl->Agent(handle);
  a.def = def;
  a.def.avoidancePriority = std::clamp(def.avoidancePriority, 0, kMaxPriority);
  a.position = def.position;
  a.filter = _impl->AcquireFilter(def.areaMask);
  if (a.def.enabled) _impl->Place(a);
  return handle;
}

void Crowd::DestroyAgent(NavAgentHandle agent) {
  AgentRecord* a = _impl->agents.Get(agent);
  assert(a && "destroying an invalid agent handle (destroyed twice?)");
  if (!a) return;
  _impl->Unplace(*a);
  _impl->ReleaseFilter(a->filter);
  _impl->agents.Destroy(agent);
}

bool Crowd::IsValid(NavAgentHandle agent) const { return _impl->agents.IsValid(agent); }

void Crowd::SetEnabled(NavAgentHandle agent, bool enabled) {
  AgentRecord& a = _impl->Agent(agent);
  if (a.def.enabled == enabled) return;
  a.def.enabled = enabled;
  if (enabled)
    _impl->Place(a);
  else
    _impl->Unplace(a);
}

bool Crowd::IsEnabled(NavAgentHandle agent) const { return _impl->Agent(agent).def.enabled; }
bool Crowd::IsOnNavMesh(NavAgentHandle agent) const { return _impl->OnMesh(_impl->Agent(agent)); }

glm::vec3 Crowd::Position(NavAgentHandle agent) const {
  const AgentRecord& a = _impl->Agent(agent);
  const dtCrowdAgent* detour = _impl->Detour(a);
  return detour ? ToGlm(detour->npos) : a.position;
}

void Crowd::Warp(NavAgentHandle agent, glm::vec3 position) {
  AgentRecord& a = _impl->Agent(agent);
  _impl->Unplace(a);
  a.position = position;
  if (a.def.enabled) _impl->Place(a);
}

void Crowd::SetSpeed(NavAgentHandle agent, float metresPerSecond) {
  AgentRecord& a = _impl->Agent(agent);
  a.def.speed = std::max(0.0f, metresPerSecond);
  _impl->Refresh(a);
}

float Crowd::Speed(NavAgentHandle agent) const { return _impl->Agent(agent).def.speed; }

glm::vec3 Crowd::Velocity(NavAgentHandle agent) const {
  const dtCrowdAgent* detour = _impl->Detour(_impl->Agent(agent));
  return detour ? ToGlm(detour->vel) : glm::vec3(0.0f);
}

void Crowd::SetVelocity(NavAgentHandle agent, glm::vec3 velocity) {
  const AgentRecord& a = _impl->Agent(agent);
  if (a.index < 0) return;
  dtVcopy(_impl->crowd->getEditableAgent(a.index)->vel, &velocity.x);
}

bool Crowd::SetDestination(NavAgentHandle agent, glm::vec3 target) {
  AgentRecord& a = _impl->Agent(agent);
  if (!_impl->OnMesh(a)) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  _impl->mesh.query->findNearestPoly(&target.x, kDestinationSearch, _impl->crowd->getFilter(a.filter), &ref, nearest);
  if (ref == 0) return false;
  if (_impl->HeadsFor(a, ref, nearest)) return true;
  if (!_impl->crowd->requestMoveTarget(a.index, ref, nearest)) return false;
  a.hasPath = true;
  a.stopped = false;
  a.destinationRef = ref;
  a.destination = ToGlm(nearest);
  return true;
}

glm::vec3 Crowd::Destination(NavAgentHandle agent) const { return _impl->Agent(agent).destination; }
bool Crowd::HasPath(NavAgentHandle agent) const { return _impl->Agent(agent).hasPath; }

void Crowd::ClearPath(NavAgentHandle agent) {
  AgentRecord& a = _impl->Agent(agent);
  a.hasPath = false;
  if (a.index >= 0) _impl->crowd->resetMoveTarget(a.index);
}

void Crowd::SetStopped(NavAgentHandle agent, bool stopped) {
  AgentRecord& a = _impl->Agent(agent);
  if (a.stopped == stopped) return;
  a.stopped = stopped;
  if (!_impl->OnMesh(a)) return;
  if (stopped)
    _impl->crowd->resetMoveTarget(a.index);
  else if (a.hasPath)
    _impl->crowd->requestMoveTarget(a.index, a.destinationRef, &a.destination.x);
}

bool Crowd::IsStopped(NavAgentHandle agent) const { return _impl->Agent(agent).stopped; }

bool Crowd::Move(NavAgentHandle agent, glm::vec3 offset) {
  const AgentRecord& a = _impl->Agent(agent);
  if (!_impl->OnMesh(a)) return false;
  dtCrowdAgent* detour = _impl->crowd->getEditableAgent(a.index);
  float target[3];
  dtVadd(target, detour->npos, &offset.x);
  if (!detour->corridor.movePosition(target, _impl->mesh.query.get(), _impl->crowd->getFilter(a.filter))) return false;
  dtVcopy(detour->npos, detour->corridor.getPos());
  // The walls around the agent are gathered again at the next update.
  detour->boundary.reset();
  return true;
}

void Crowd::SetAreaMask(NavAgentHandle agent, AreaMask areas) {
  AgentRecord& a = _impl->Agent(agent);
  _impl->ReleaseFilter(a.filter);
  a.def.areaMask = areas;
  a.filter = _impl->AcquireFilter(areas);
  _impl->Refresh(a);
}

AreaMask Crowd::GetAreaMask(NavAgentHandle agent) const { return _impl->Agent(agent).def.areaMask; }

void Crowd::SetAvoidancePriority(NavAgentHandle agent, int priority) {
  AgentRecord& a = _impl->Agent(agent);
  a.def.avoidancePriority = std::clamp(priority, 0, kMaxPriority);
  _impl->Refresh(a);
}

int Crowd::AvoidancePriority(NavAgentHandle agent) const { return _impl->Agent(agent).def.avoidancePriority; }

void Crowd::Update(float seconds) {
  assert(seconds > 0.0f && "a crowd update needs a duration above 0");
  const unsigned turn = _impl->updates++ % kVisibilityOptimizationUpdates;
  for (int i = 0; i < _impl->crowd->getAgentCount(); ++i) {
    dtCrowdAgent* agent = _impl->crowd->getEditableAgent(i);
    if (!agent->active) continue;
    const bool straighten = static_cast<unsigned>(i) % kVisibilityOptimizationUpdates == turn;
    unsigned char flags = straighten ? kSteering : kSteering & ~DT_CROWD_OPTIMIZE_VIS;
    if (!HasSomethingToAvoid(*agent)) flags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    agent->params.updateFlags = flags;
  }
  _impl->crowd->update(seconds, nullptr);
}

int Crowd::AgentCount() const { return static_cast<int>(_impl->agents.Count()); }

}  // namespace Engine

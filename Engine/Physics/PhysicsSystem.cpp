/*
 * Connects scene components to one physics world through four frame-loop handlers. Object poses
 * flow into the world in `SyncTransforms`, the world steps, and the poses of simulated bodies flow
 * back in `WriteBackBodies`. Trigger events come last, translated from world handles to components
 * through the `_owners` table. Components add and remove themselves in the lists kept here, and
 * the system clears their handles if it goes first.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include <algorithm>
#include <cassert>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

PhysicsSystem* g_current = nullptr;
// Ahead of the scene's components in their phase, so that they see colliders where their objects are.
constexpr int kBeforeComponents = PhaseOrder::Components - 100;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // Keeps the order of the remaining items, and does nothing if the item is not in the list.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Counts ancestors: a root has depth 0, its child 1, its grandchild 2.
int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsSystem::PhysicsSystem(FrameLoop& loop, const PhysicsWorldDef& def) : _world(def), _loop(loop) {
  assert(g_current == nullptr && "only one physics system may exist at a time");
  g_current = this;
  _handlers.push_back(loop.AddHandler(FramePhase::FixedStep, kBeforeComponents, [this] { SyncTransforms(); }));
  _handlers.push_back(loop.AddHandler(FramePhase::FixedStep, PhaseOrder::Physics, [this] { FixedStep(); }));
  _handlers.push_back(loop.AddHandler(FramePhase::Update, kBeforeComponents, [this] { SyncTransforms(); }));
  _handlers.push_back(loop.AddHandler(FramePhase::Update, PhaseOrder::Physics, [this] {
    // Publishing first also empties the list of the last fixed step; without it those events would
    // be delivered a second time here.
    _world.PublishEvents();
    DeliverEvents();
  }));
}

PhysicsSystem::~PhysicsSystem() {
  // The handlers capture `this`, so they must leave the loop before the system is gone.
  for (PhaseHandlerId id : _handlers) _loop.RemoveHandler(id);
  // The world goes with the system: components left behind forget their handles.
  for (Collider* c : _colliders) {
    c->_collider = {};
    c->_registered = false;
  }
  for (RigidBody* b : _bodies) {
    b->_body = {};
    b->_registered = false;
  }
  for (Joint* j : _joints) {
    j->_joint = {};
    j->_registered = false;
  }
  g_current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() { return g_current; }

void PhysicsSystem::SyncTransforms() {
  // Colliders go before joints, because a joint made here fixes its frames from the poses the
  // bodies have in the world.
  for (Collider* c : _colliders) c->Sync(_world);
  for (Joint* j : _joints)
    if (j->IsActiveAndEnabled()) j->TryCreate(_world);
}

ComponentHandle<Collider> PhysicsSystem::ColliderOf(ColliderHandle collider) const {
  // A slot can be reused, so the stored handle must match in full: an old handle to slot 5 gives
  // an empty result once a new collider owns slot 5.
  if (collider.Index() >= _owners.size() || _owners[collider.Index()].collider != collider) return {};
  return _owners[collider.Index()].component;
}

void PhysicsSystem::AddCollider(Collider& collider) {
  _colliders.push_back(&collider);
  collider._registered = true;
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
  Erase(_colliders, &collider);
  collider._registered = false;
}

void PhysicsSystem::AddBody(RigidBody& body) {
  _bodies.push_back(&body);
  body._registered = true;
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
  Erase(_bodies, &body);
  body._registered = false;
}

void PhysicsSystem::AddJoint(Joint& joint) {
  _joints.push_back(&joint);
  joint._registered = true;
}

void PhysicsSystem::RemoveJoint(Joint& joint) {
  Erase(_joints, &joint);
  joint._registered = false;
}

void PhysicsSystem::SetOwner(ColliderHandle collider, ComponentHandle<Collider> component) {
  if (collider.Index() >= _owners.size()) _owners.resize(collider.Index() + 1);
  _owners[collider.Index()] = Owner{collider, component};
}

void PhysicsSystem::FixedStep() {
  // The components' fixed steps have run since the sync at the start of the phase and may have
  // moved objects.
  SyncTransforms();
  _world.Step(Time::FixedDeltaTime());
  WriteBackBodies();
  DeliverEvents();
}

void PhysicsSystem::WriteBackBodies() {
  // Parents first: writing a parent moves its children, whose own poses are written after.
  _writeOrder.clear();
  // Kinematic bodies are left out because they follow their objects, not the other way round.
  for (RigidBody* body : _bodies)
    if (_world.IsValid(body->_body) && !_world.IsKinematic(body->_body))
      _writeOrder.emplace_back(Depth(body->GetTransform()), body);
  // A body at depth 0 is written before one at depth 2; bodies of equal depth keep their
  // registration order.
  std::stable_sort(_writeOrder.begin(), _writeOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, body] : _writeOrder) {
    Collider* collider = body->GetComponent<Collider>();
    const ColliderHandle handle = _world.BodyCollider(body->_body);
    // A disabled collider is out of the world and was not simulated, so its object keeps the pose
    // it has.
    if (!collider || !_world.IsColliderEnabled(handle)) continue;
    const Pose pose = _world.GetColliderPose(handle);
    Transform& transform = body->GetTransform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back what the transform holds, so the next sync sees no change unless code moves it.
    collider->_syncedPosition = transform.Position();
    collider->_syncedRotation = transform.Rotation();
  }
}

void PhysicsSystem::DeliverEvents() {
  // Handlers may enable, disable or destroy colliders: walk a copy.
  _delivering.assign(_world.TriggerEvents().begin(), _world.TriggerEvents().end());
  for (const TriggerEvent& e : _delivering) {
    const TriggerContact contact{ColliderOf(e.trigger), ColliderOf(e.other)};
    for (const ComponentHandle<Collider>& side : {contact.trigger, contact.other}) {
      // Resolved anew for each side, since the handler of the first side may have destroyed the
      // second collider.
      Collider* collider = side.Get();
      if (!collider) continue;
      // Two triggers report each other in two events; each hears the one where it is the trigger.
      if (side == contact.other && collider->IsTrigger()) continue;
      if (e.type == TriggerEventType::Enter)
        collider->OnTriggerEnter.Raise(contact);
      else
        collider->OnTriggerExit.Raise(contact);
    }
  }
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"

namespace Implementations::Fundamentals {

/// The base of every handler that reacts to one container's added and removed
/// attributes. It is subscribed exactly while it is enabled; attributes already
/// present when it becomes enabled are not replayed.
///
/// The watched container is a component that implements `IAttributable` (usually
/// the container on the same object), held by a weak handle: a destroyed
/// container is simply no longer watched.
class AttributeHandler : public Engine::Registered<AttributeHandler, AbstractHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributeHandler, Game";

  /// Sets the watched container; takes effect at the next enable. Null clears it.
  void SetAttributable(Engine::Component* container);
  /// The watched container, or null when none is set or it was destroyed.
  IAttributable* GetAttributable() const;

  /// Subscribes to the container's add and remove events, in that order.
  void OnEnable() override;
  /// Unsubscribes both, in the same order.
  void OnDisable() override;

  /// Reads or writes "_isActive" and "_attributable" (a reference to the watched
  /// container, a component in the same file; one that is no container is not watched).
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  AttributeHandler() = default;

  /// Called after an attribute was stored in the container, with the container's tag and attribute.
  virtual void HandleAttributeAdding(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
  /// Called after an attribute was taken out of the container.
  virtual void HandleAttributeRemoving(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Component> _subscribedTo;  // the container the tokens belong to
  Engine::SubscriptionToken _addedToken;
  Engine::SubscriptionToken _removedToken;
};

}  // namespace Implementations::Fundamentals

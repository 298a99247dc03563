/*
 * Exercises handlers that listen to an attribute container while they are enabled. A handler gets
 * its container, tag and label first and binds when SetEnabled(true) runs; disabling it drops the
 * binding. The tests toggle that state around attribute changes and compare what was recorded,
 * which exposes doubled, leaked or replayed notifications. Int handlers report later changes only,
 * whereas string handlers also push the current text at enable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributeTestKit.h"
#include "ContainerForms.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/IntAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/StringAttributeHandler.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace AttributeTestKit;
using Implementations::Gameplay::EffectsTag;

namespace {

/// Records what reaches it and consumes `TestMarker` requests under `EffectsTag`.
class ConsumingHandler : public AttributeHandler {
 public:
  // Callback names in arrival order, so nested notifications can be told from sequential ones.
  std::vector<std::string> seen;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) override {
    // Recorded before the removal below, which calls back into this handler; pushing afterwards
    // would put "removing" first.
    seen.push_back("adding");
    // Both tests must match. The marker is also added under other tags in these tests, and there
    // it has to stay in the container.
    if (IsTag<EffectsTag>(*tag) && IsInstance<TestMarker>(*attribute))
      GetAttributable()->RemoveAttribute<ITag, IAttribute>(tag.get(), attribute.get());
  }
  void HandleAttributeRemoving(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&) override {
    seen.push_back("removing");
  }
};

class LevelWatcher : public IntAttributeHandler {
 public:
  std::vector<int> values;

 protected:
  void OnValueChangedHandler(int value) override { values.push_back(value); }
};

// Both a component and a label, so it can live on the unit and be handed to a handler as its text
// target.
class RecordingLabel : public Engine::Component, public ITextLabel {
 public:
  std::vector<std::string> texts;
  void SetText(const std::string& text) override { texts.push_back(text); }
};

// Members are initialised in declaration order: the world makes the unit and the unit makes the
// container, so reordering these fields would use a reference before it is bound.
struct HandlerWorld {
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("Unit");
  TestContainerComponent& container = unit.AddComponent<TestContainerComponent>();

  /// A handler on the unit, disabled until the test has set it up.
  template <class H>
  H& AddHandler() {
    H& handler = unit.AddComponent<H>();
    handler.SetEnabled(false);
    handler.SetAttributable(&container);
    return handler;
  }
};

}  // namespace

TEST(AttributeHandler, HoldsOneSubscriptionAndSeesAddsOnlyWhileEnabled) {
  HandlerWorld w;
  ConsumingHandler& handler = w.AddHandler<ConsumingHandler>();
  // Added before the first enable, so a handler that replayed present attributes would record an
  // entry for it.
  w.container.AddAttribute<StaticsTag, IdAttribute>();
  // Each round enables and disables, then adds and removes a marker. A subscription left behind by
  // a round would put entries in `seen` and raise the count above 0.
  for (int i = 0; i < 3; ++i) {
    handler.SetEnabled(true);
    handler.SetEnabled(false);
    w.container.AddAttribute<DynamicsTag, TestMarker>();
    w.container.RemoveAttribute<DynamicsTag, TestMarker>();
  }
  EXPECT_EQ(w.container.OnAttributeAdded.SubscriberCount(), 0u);
  handler.SetEnabled(true);
  EXPECT_EQ(w.container.OnAttributeAdded.SubscriberCount(), 1u);
  EXPECT_EQ(w.container.OnAttributeRemoved.SubscriberCount(), 1u);
  EXPECT_TRUE(handler.seen.empty()) << "present and earlier attributes are not replayed";

  // A request marker is consumed by the handler it reaches.
  w.container.AddAttribute<EffectsTag, TestMarker>();
  // One AddAttribute call yields both entries: the removal happens inside the add notification, so
  // the marker is already gone when the call returns.
  EXPECT_EQ(handler.seen, (std::vector<std::string>{"adding", "removing"}));
  EXPECT_FALSE((w.container.ContainAttribute<EffectsTag, TestMarker>()));
  EXPECT_TRUE(handler.IsActive()) << "the activity flag is independent of subscriptions";
  handler.Deactivate();
  w.container.AddAttribute<StaticsTag, TestMarker>();
  // The third entry is the "adding" of the StaticsTag marker, which is not consumed. It arrives
  // after Deactivate, so deactivating does not stop the callbacks; disabling does.
  EXPECT_EQ(handler.seen.size(), 3u);
}

TEST(AttributeHandler, ADestroyedContainerOrHandlerIsLeftAlone) {
  HandlerWorld w;
  Engine::GameObject& other = w.world.Make("Other");
  auto& container = other.AddComponent<TestContainerComponent>();
  ConsumingHandler& handler = w.AddHandler<ConsumingHandler>();
  // Replaces the unit's own container, set by AddHandler, with one whose owner can be destroyed
  // separately.
  handler.SetAttributable(&container);
  handler.SetEnabled(true);
  other.Destroy();
  // Null is expected straight after Destroy, before the world has stepped.
  EXPECT_EQ(handler.GetAttributable(), nullptr);
  // Disabling normally drops subscriptions on the container, and here it has to cope with that
  // container being gone.
  handler.SetEnabled(false);
  w.world.Step();

  // Created before the enable, because that is the call expected to log the warning.
  Engine::LogCapture log;
  handler.SetAttributable(nullptr);
  handler.SetEnabled(true);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without a container"));
}

TEST(IntAttributeHandler, BindsTheFirstIntUnderItsTagWhileEnabled) {
  HandlerWorld w;
  auto level = std::make_shared<LevelAttribute>(1);
  w.container.AddAttribute<DynamicsTag, LevelAttribute>(nullptr, level);
  LevelWatcher& watcher = w.AddHandler<LevelWatcher>();
  watcher.SetTag(std::make_shared<DynamicsTag>());
  // Nothing is stored under StaticsTag yet, so enabling this watcher finds no attribute and must
  // leave it unbound.
  LevelWatcher& missing = w.AddHandler<LevelWatcher>();
  missing.SetTag(std::make_shared<StaticsTag>());

  watcher.SetEnabled(true);
  missing.SetEnabled(true);
  // Traced from 1: the step to 2 is recorded, the step to 3 falls while disabled and is missed,
  // and the step to 4 is recorded once despite the extra enable and disable. Enabling itself
  // reports nothing, hence {2, 4}.
  level->IncreaseValue(1);
  watcher.SetEnabled(false);
  level->IncreaseValue(1);
  watcher.SetEnabled(true);
  watcher.SetEnabled(false);
  watcher.SetEnabled(true);
  level->IncreaseValue(1);
  EXPECT_EQ(watcher.values, (std::vector<int>{2, 4}));
  EXPECT_EQ(level->OnValueChanged.SubscriberCount(), 1u);

  // An attribute added after the enable is picked up only at the next one.
  auto late = std::make_shared<IntAttribute>();
  late->SetMaxValue(10);
  w.container.AddAttribute<StaticsTag, IntAttribute>(nullptr, late);
  // `missing` is enabled but still unbound, so 3 goes unrecorded. The later enable binds without
  // reporting the 3 already held, which leaves 5 as its single entry.
  late->SetValue(3);
  missing.SetEnabled(false);
  missing.SetEnabled(true);
  late->SetValue(5);
  EXPECT_EQ(missing.values, (std::vector<int>{5}));
}

TEST(StringAttributeHandler, ShowsTheTextAtEnableAndEveryAnnouncedText) {
  HandlerWorld w;
  auto name = std::make_shared<StringAttribute>();
  name->SetValue("Bow");
  w.container.AddAttribute<StaticsTag, StringAttribute>(nullptr, name);
  auto& label = w.unit.AddComponent<RecordingLabel>();
  StringAttributeHandler& binder = w.AddHandler<StringAttributeHandler>();
  binder.SetTag(std::make_shared<StaticsTag>());
  binder.SetText(&label);
  // Has a tag but no label, so enabling it and changing the text must work with nowhere to show
  // the result.
  StringAttributeHandler& unlabelled = w.AddHandler<StringAttributeHandler>();
  unlabelled.SetTag(std::make_shared<StaticsTag>());

  binder.SetEnabled(true);
  unlabelled.SetEnabled(true);
  name->SetValue("Bow");  // an equal non-empty text is not announced
  name->SetValue("Longbow");
  binder.SetEnabled(false);
  // Set while disabled, so no announcement reaches the label; "Crossbow" appears because the next
  // enable pushes the current text.
  name->SetValue("Crossbow");
  binder.SetEnabled(true);
  EXPECT_EQ(label.texts, (std::vector<std::string>{"Bow", "Longbow", "Crossbow"}));
}

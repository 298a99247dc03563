/*
 * Runs one set of behaviour tests against every container form: the plain container, the asset and
 * the scene component. The fixture makes a new container for each test and records its add and
 * remove events, so the tests compare both the stored state and the event order. Two rules run
 * through them: lookups without an attribute accept derived classes, while an attribute passed in
 * selects its exact class. An add of a class already present copies into the stored object instead
 * of storing a second one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributeTestKit.h"
#include "ContainerForms.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace AttributeTestKit;
using Implementations::Gameplay::EffectsTag;

namespace {

// The parameter supplies the factory for the container, so a test body must keep to the
// IAttributable interface and may not rely on one form.
class Container : public ::testing::TestWithParam<ContainerForm> {
 protected:
  void SetUp() override {
    _holder = GetParam().make();
    // Subscribed before the test does anything, so the log starts with the first add. It also runs
    // ahead of subscribers added by a test, which is why an add is logged before the removal that
    // such a subscriber may trigger.
    WatchContainer(*_holder, events);
  }
  IAttributable& container() { return *_holder; }

  /// "added <tag>:<attribute address>" style lines, with the addresses named by the test.
  std::vector<std::string> Describe(const std::vector<std::pair<std::string, const IAttribute*>>& names) const {
    std::vector<std::string> lines;
    for (const ContainerEvent& e : events) {
      // An object the test did not name stays "?", so an unexpected attribute shows up in the
      // comparison instead of being dropped.
      std::string who = "?";
      for (const auto& [name, object] : names)
        if (object == e.attribute.get()) who = name;
      lines.push_back(e.kind + " " + (IsTag<StaticsTag>(*e.tag) ? "Statics" : IsTag<EffectsTag>(*e.tag) ? "Effects" : "other") +
                      " " + who);
    }
    return lines;
  }

  // Declared before the container and so destroyed after it: the handlers subscribed in SetUp hold
  // a reference to this vector.
  std::vector<ContainerEvent> events;

 private:
  // For the component form this pointer also keeps the whole scene world alive, since it shares
  // ownership of the world while pointing at the component.
  std::shared_ptr<IAttributable> _holder;
};

using Names = std::vector<std::pair<std::string, const IAttribute*>>;
using Lines = std::vector<std::string>;

}  // namespace

TEST_P(Container, LookupsMatchIsAWithoutAnAttributeAndTheExactClassWithOne) {
  // A derived class stored before its base, and a class derived twice after them.
  auto level = std::make_shared<LevelAttribute>(3);
  auto integer = std::make_shared<IntAttribute>();
  auto maxLevel = std::make_shared<MaxLevelAttribute>();
  // The classes form a chain: MaxLevelAttribute derives from LevelAttribute, which derives from
  // IntAttribute. All three are still stored separately, because an add looks for the exact class.
  // With the level first, a lookup by base returns it even though an exact IntAttribute follows.
  container().AddAttribute<StaticsTag, LevelAttribute>(nullptr, level);
  container().AddAttribute<StaticsTag, IntAttribute>(nullptr, integer);
  container().AddAttribute<StaticsTag, MaxLevelAttribute>(nullptr, maxLevel);
  // These objects serve as samples of their class. Their values play no part in the lookup, and
  // none of them is ever stored.
  const StaticsTag statics;
  const IntAttribute anInt;
  const LevelAttribute aLevel;
  const FloatAttribute aFloat;

  struct Case {
    const char* name;
    std::shared_ptr<IAttribute> found;
    std::shared_ptr<IAttribute> expected;
  };
  // The lookups run while the table is being built, so the loop below just compares pointers.
  const std::vector<Case> cases = {
      {"is-a base finds the first derived", container().GetAttribute<StaticsTag, IntAttribute>(), level},
      {"is-a derived finds it", container().GetAttribute<StaticsTag, MaxLevelAttribute>(), maxLevel},
      {"is-a IAttribute finds the first", container().GetAttribute<StaticsTag, IAttribute>(), level},
      {"exact base", container().GetAttribute<StaticsTag, IntAttribute>(nullptr, &anInt), integer},
      {"exact derived", container().GetAttribute<StaticsTag, IntAttribute>(nullptr, &aLevel), level},
      {"run-time form", container().GetAttribute<ITag, IAttribute>(&statics, &anInt), integer},
      {"absent class", container().GetAttribute<StaticsTag, FloatAttribute>(), nullptr},
      {"absent exact class", container().GetAttribute<ITag, IAttribute>(&statics, &aFloat), nullptr},
      {"tag without entry", container().GetAttribute<DynamicsTag, IntAttribute>(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.found, c.expected);
  }

  // Results come in stored order, here level, integer, maxLevel, and not from base to derived.
  EXPECT_EQ((container().GetAttributes<StaticsTag, IntAttribute>()),
            (std::vector<std::shared_ptr<IntAttribute>>{level, integer, maxLevel}));
  EXPECT_EQ((container().GetAttributes<StaticsTag, LevelAttribute>()),
            (std::vector<std::shared_ptr<LevelAttribute>>{level, maxLevel}));
  // Passing a level narrows the result to that exact class, so maxLevel drops out although it
  // derives from LevelAttribute.
  EXPECT_EQ((container().GetAttributes<StaticsTag, IntAttribute>(nullptr, &aLevel)),
            (std::vector<std::shared_ptr<IntAttribute>>{level}));
  EXPECT_EQ((container().GetAttributes<ITag, IAttribute>(&statics, &anInt)),
            (std::vector<std::shared_ptr<IAttribute>>{integer}));
  EXPECT_TRUE((container().GetAttributes<DynamicsTag, IntAttribute>()).empty());

  EXPECT_TRUE((container().ContainAttribute<StaticsTag, LevelAttribute>()));
  EXPECT_FALSE((container().ContainAttribute<ITag, IAttribute>(&statics, &aFloat)));
  const std::vector<std::shared_ptr<IAttribute>> none;
  // New objects, none of which is in the container: containment is decided by class, not by
  // identity.
  const std::vector<std::shared_ptr<IAttribute>> present{std::make_shared<IntAttribute>(), std::make_shared<MaxLevelAttribute>()};
  const std::vector<std::shared_ptr<IAttribute>> oneMissing{std::make_shared<IntAttribute>(), std::make_shared<FloatAttribute>()};
  // An empty request counts as contained, since nothing in it is missing.
  EXPECT_TRUE((container().ContainAttributes<StaticsTag, IAttribute>(none)));
  EXPECT_TRUE((container().ContainAttributes<StaticsTag, IAttribute>(present)));
  EXPECT_FALSE((container().ContainAttributes<StaticsTag, IAttribute>(oneMissing)));
  EXPECT_FALSE((container().ContainAttributes<DynamicsTag, IAttribute>(present)));
}

TEST_P(Container, AddingAPresentClassCopiesIntoTheStoredObjectWithoutAnAddEvent) {
  auto stored = std::make_shared<IntAttribute>();
  stored->SetMaxValue(100);
  container().AddAttribute<StaticsTag, IntAttribute>(nullptr, stored);
  EventLog log;
  log.Watch(*stored);

  // Differs from the stored attribute in both limit and value, so the checks can tell a full copy
  // (maximum 50, value 7) from one that moves the value alone.
  auto second = std::make_shared<IntAttribute>();
  second->SetMaxValue(50);
  second->SetValue(7);
  container().AddAttribute<StaticsTag, IntAttribute>(nullptr, second);

  // The stored object keeps its identity, so pointers and subscriptions held elsewhere stay valid
  // across a repeated add.
  EXPECT_EQ((container().GetAttribute<StaticsTag, IntAttribute>()), stored);
  EXPECT_EQ(stored->Value(), 7);
  EXPECT_EQ(stored->MaxValue(), 50);
  EXPECT_EQ(container().Attributes().FindList<StaticsTag>()->size(), 1u);
  // The copy raises one pair of events although the maximum changed as well: first "changed", then
  // the new value.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"changed", "value=7"}));
  EXPECT_EQ(Describe({{"stored", stored.get()}}), (Lines{"added Statics stored"}));

  // The form without an attribute resets the stored one to a new default's values.
  container().AddAttribute<StaticsTag, IntAttribute>();
  EXPECT_EQ((container().GetAttribute<StaticsTag, IntAttribute>()), stored);
  EXPECT_EQ(stored->Value(), 0);
  // The reset covers the limit too: 50 goes back to the default 0, not just the value 7.
  EXPECT_EQ(stored->MaxValue(), 0);
  EXPECT_EQ(events.size(), 1u);
}

// A marker has no value to copy, so a repeated add has no effect at all. The test covers the form
// without an attribute and the run-time form with a second marker object.
TEST_P(Container, AddingAPresentMarkerChangesAndRaisesNothing) {
  auto marker = std::make_shared<TestMarker>();
  container().AddAttribute<EffectsTag, TestMarker>(nullptr, marker);
  int changes = 0;
  marker->OnChanged.Subscribe([&](IAttribute&) { ++changes; });
  container().AddAttribute<EffectsTag, TestMarker>();
  const EffectsTag effects;
  container().AddAttribute<ITag, IAttribute>(&effects, std::make_shared<TestMarker>());
  EXPECT_EQ((container().GetAttribute<EffectsTag, TestMarker>()), marker);
  EXPECT_EQ(container().Attributes().FindList<EffectsTag>()->size(), 1u);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(events.size(), 1u);
}

TEST_P(Container, RemoveTakesOutTheStoredObjectAndReportsIt) {
  auto integer = std::make_shared<IntAttribute>();
  auto level = std::make_shared<LevelAttribute>(2);
  auto id = std::make_shared<IdAttribute>("a");
  container().AddAttribute<StaticsTag, IntAttribute>(nullptr, integer);
  container().AddAttribute<StaticsTag, LevelAttribute>(nullptr, level);
  container().AddAttribute<StaticsTag, IdAttribute>(nullptr, id);
  // Drops the three add events, so that the expected lines below contain removals alone.
  events.clear();
  const Names names{{"int", integer.get()}, {"level", level.get()}, {"id", id.get()}};

  // A new object of a stored derived class removes the stored one, not its base.
  const LevelAttribute otherLevel;
  // The class of the argument decides, not the template type: the level goes although IntAttribute
  // is named and an exact int is stored ahead of it.
  container().RemoveAttribute<StaticsTag, IntAttribute>(nullptr, &otherLevel);
  // Absent classes and tags without an entry do nothing.
  const FloatAttribute aFloat;
  container().RemoveAttribute<ITag, IAttribute>(std::make_shared<StaticsTag>().get(), &aFloat);
  container().RemoveAttribute<DynamicsTag, IntAttribute>();
  // Without an attribute: the first that is a T2.
  container().RemoveAttribute<StaticsTag, IAttribute>();
  // Five calls but two lines: the two that found nothing raised no event, and the last took the
  // int because it was stored first.
  EXPECT_EQ(Describe(names), (Lines{"removed Statics level", "removed Statics int"}));
  EXPECT_FALSE((container().ContainAttribute<StaticsTag, LevelAttribute>()));

  container().RemoveAttribute<StaticsTag, IdAttribute>();
  // Removing the last attribute leaves the tag in the map with an empty list. Code that walks the
  // map must expect such lists.
  const AttributeList* list = container().Attributes().FindList<StaticsTag>();
  ASSERT_NE(list, nullptr) << "an emptied list stays under its tag";
  EXPECT_TRUE(list->empty());
  EXPECT_FALSE((container().ContainAttribute<StaticsTag, IAttribute>()));
  // The earlier attempt to remove from DynamicsTag must not have created an entry for it.
  EXPECT_FALSE(container().Attributes().Contains(DynamicsTag{}));
}

TEST_P(Container, EventsComeAfterTheChangeAndASubscriberMayRemoveWhatItWasTold) {
  // The first subscriber consumes markers at once; the second still sees the add
  // (dispatch walks a snapshot) and finds the marker already gone.
  std::vector<std::string> seen;
  container().OnAttributeAdded.Subscribe([&](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& a) {
    seen.push_back(std::string("first sees it stored: ") + (container().ContainAttribute<ITag, IAttribute>(tag.get(), a.get()) ? "yes" : "no"));
    // Removes the marker while the add event is still being dispatched, so the remove event is
    // raised and finished inside this call.
    if (IsTag<EffectsTag>(*tag) && IsInstance<TestMarker>(*a)) container().RemoveAttribute<ITag, IAttribute>(tag.get(), a.get());
  });
  container().OnAttributeAdded.Subscribe([&](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& a) {
    seen.push_back(std::string("second sees it stored: ") + (container().ContainAttribute<ITag, IAttribute>(tag.get(), a.get()) ? "yes" : "no"));
  });
  container().OnAttributeRemoved.Subscribe([&](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& a) {
    seen.push_back(std::string("removed, still stored: ") + (container().ContainAttribute<ITag, IAttribute>(tag.get(), a.get()) ? "yes" : "no"));
  });

  auto marker = std::make_shared<TestMarker>();
  container().AddAttribute<EffectsTag, TestMarker>(nullptr, marker);
  // The removal line sits in the middle because it is nested in the first subscriber. The second
  // subscriber is therefore told of an add that no longer holds, and handlers should check the
  // container before relying on it.
  EXPECT_EQ(seen, (std::vector<std::string>{"first sees it stored: yes", "removed, still stored: no", "second sees it stored: no"}));
  EXPECT_EQ(Describe({{"marker", marker.get()}}), (Lines{"added Effects marker", "removed Effects marker", }));
  EXPECT_FALSE((container().ContainAttribute<EffectsTag, TestMarker>()));

  // The marker can be requested again at once.
  container().AddAttribute<EffectsTag, TestMarker>(nullptr, marker);
  // Adding the same object again goes through the full cycle: two events from the first round and
  // two more from this one.
  EXPECT_EQ(events.size(), 4u);
}

TEST_P(Container, BulkOperationsRunPerElementAndMayTakeTheContainersOwnList) {
  // Three unrelated classes, so every element gets its own entry and raises its own add event.
  const std::vector<std::shared_ptr<IAttribute>> three{std::make_shared<IdAttribute>("x"), std::make_shared<TestMarker>(),
                                                       std::make_shared<IntAttribute>()};
  container().AddAttributes<StaticsTag, IAttribute>(three);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_TRUE((container().ContainAttributes<StaticsTag, IAttribute>(three)));

  // The argument is the very list being emptied. Walking it live would skip elements: once the id
  // is gone, the marker moves into its place and the next step lands on the int. The expected
  // lines require all three, in order.
  container().RemoveAttributes<StaticsTag, IAttribute>(*container().Attributes().FindList<StaticsTag>());
  EXPECT_EQ(Describe({{"id", three[0].get()}, {"marker", three[1].get()}, {"int", three[2].get()}}),
            (Lines{"added Statics id", "added Statics marker", "added Statics int", "removed Statics id", "removed Statics marker",
                   "removed Statics int"}));
  EXPECT_TRUE(container().Attributes().FindList<StaticsTag>()->empty());

  const EffectsTag effects;
  // The same objects can be stored again under another tag; a class counts as present per tag, not
  // per container.
  container().AddAttributes<ITag, IAttribute>(&effects, three);
  events.clear();
  // Clears a tag without the caller passing a list, and still reports every removal.
  RemoveAttributesAlloc<EffectsTag>(container());
  EXPECT_EQ(Describe({{"id", three[0].get()}, {"marker", three[1].get()}, {"int", three[2].get()}}),
            (Lines{"removed Effects id", "removed Effects marker", "removed Effects int"}));
  EXPECT_TRUE(container().Attributes().FindList<EffectsTag>()->empty());
}

TEST_P(Container, HelpersGetAddInsertAndTake) {
  std::shared_ptr<IntAttribute> out;
  // Nothing is stored yet, so the helper reports false and must not create the attribute.
  EXPECT_FALSE((TryGetAttribute<DynamicsTag, IntAttribute>(container(), out)));

  auto added = GetOrAddAttribute<DynamicsTag, IntAttribute>(container());
  ASSERT_TRUE(added);
  added->SetMaxValue(10);
  added->SetValue(4);
  EXPECT_EQ(events.size(), 1u);
  EventLog log;
  log.Watch(*added);
  // Here the helper differs from AddAttribute without an attribute, which would reset the value 4
  // to 0.
  EXPECT_EQ((GetOrAddAttribute<DynamicsTag, IntAttribute>(container())), added);
  EXPECT_TRUE(log.Lines().empty()) << "a present attribute is returned untouched";
  EXPECT_TRUE((TryGetAttribute<DynamicsTag, IntAttribute>(container(), out)));
  EXPECT_EQ(out, added);

  // Insert returns the stored object like get-or-add does, but resets it to defaults first, and
  // subscribers hear about that.
  EXPECT_EQ((InsertAttribute<DynamicsTag, IntAttribute>(container())), added);
  EXPECT_EQ(added->Value(), 0) << "insert resets a present value attribute";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"changed", "value=0"}));
  // The reset is a change to the attribute, not an add to the container, so the container's log
  // does not grow.
  EXPECT_EQ(events.size(), 1u);

  EXPECT_EQ((TakeAttribute<DynamicsTag, IntAttribute>(container())), added);
  // The second take finds nothing and returns null without raising an event, so the log holds just
  // the add and one removal.
  EXPECT_EQ((TakeAttribute<DynamicsTag, IntAttribute>(container())), nullptr);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].attribute, added);
}

// Tags are added in an order unlike their use elsewhere, so the comparison shows insertion order
// being kept.
TEST_P(Container, TheMapKeepsTagsInOrderAndDirectEditsRaiseNothing) {
  container().AddAttribute<EffectsTag, TestMarker>();
  container().AddAttribute<StaticsTag, IdAttribute>();
  container().AddAttribute<DynamicsTag, IntAttribute>();
  std::vector<TagId> order;
  for (const auto& [tag, list] : container().Attributes()) order.push_back(tag->Id());
  EXPECT_EQ(order, (std::vector<TagId>{TagOf<EffectsTag>(), TagOf<StaticsTag>(), TagOf<DynamicsTag>()}));
  events.clear();
  // Erasing on the map drops the tag together with its list and bypasses the container's events.
  // Subscribers learn nothing of it, unlike with RemoveAttribute.
  EXPECT_TRUE(container().Attributes().Erase(TagOf<EffectsTag>()));
  EXPECT_FALSE((container().ContainAttribute<EffectsTag, TestMarker>()));
  EXPECT_TRUE(events.empty());
}

// The generator puts the form's name into the test name. GoogleTest accepts letters, digits and
// underscores there and requires unique names, so a new form needs a name that fits.
INSTANTIATE_TEST_SUITE_P(Forms, Container, ::testing::ValuesIn(ContainerForms()),
                         [](const ::testing::TestParamInfo<ContainerForm>& info) { return info.param.name; });

namespace {
// Makes GetTag callable from the test by re-declaring it in a public section.
class TagLookup : public AttributableContainer {
 public:
  using IAttributable::GetTag;
};
}  // namespace

TEST(Container, GetTagMakesANewTagUntilTheMapHoldsOne) {
  TagLookup container;
  // Held in a variable on purpose: while it lives, the next tag cannot be allocated at the same
  // address, so the inequality is reliable.
  const auto first = container.GetTag<StaticsTag>();
  EXPECT_NE(first, container.GetTag<StaticsTag>());
  container.AddAttribute<StaticsTag, IdAttribute>();
  // Once an entry exists, the call returns the key object stored in the map, so repeated calls
  // give the same pointer. It is at index 0 because it is the sole entry.
  const auto key = container.GetTag<StaticsTag>();
  EXPECT_EQ(key, container.GetTag<StaticsTag>());
  EXPECT_EQ(key, container.Attributes().TagAt(0));
}

/*
 * Checks the general views and widgets: attribute views, star rating, activity switch, view
 * container, button and screen. The attribute test is a table in which a row binds an empty
 * object, resets the shared text and image to "before" and binds its own data, so what the view
 * wrote and which object it kept can be read separately. The other tests build small scenes and
 * look at active flags, binding order and event counts. Helpers create objects that carry one
 * attribute under the tag the view reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Equipments/Specifics/Views/AttributablePlayerStatsAttributeView.h"
#include "Fundamentals/Basics/AttributableData.h"
#include "Fundamentals/Specifics/Attributes/BackgroundSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/ClassUnitAttribute.h"
#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/SceneBuilders.h"
#include "UI/Specifics/Effects/TwinklEffect.h"
#include "UI/Specifics/Views/AbstractScreen.h"
#include "UI/Specifics/Views/Attributes/ActivityView.h"
#include "UI/Specifics/Views/Attributes/AttributableAdditionalValueView.h"
#include "UI/Specifics/Views/Attributes/AttributableAmountView.h"
#include "UI/Specifics/Views/Attributes/AttributableBackgroundSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableClassView.h"
#include "UI/Specifics/Views/Attributes/AttributableIconSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableLevelItemView.h"
#include "UI/Specifics/Views/Attributes/AttributableLevelSkillView.h"
#include "UI/Specifics/Views/Attributes/AttributableNameView.h"
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableStarsView.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UI/Specifics/Views/Button.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using namespace Implementations::UI;
using Engine::ComponentHandle;
using Fundamentals::DynamicsTag;
using Fundamentals::StaticsTag;
using TestSupport::SceneWorld;

namespace {

class Bound : public Fundamentals::AttributableData {
 public:
  Bound() = default;
};

template <class T>
ComponentHandle<T> HandleOf(T& component) {
  return ComponentHandle<T>(&component);
}

// A leaf that records what it was bound to.
class RecordingView : public AbstractDataView {
 public:
  std::shared_ptr<Fundamentals::IData> LastData() const override { return last; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override {
    // Null is stored like any other object, which lets the container test see that an empty
    // binding was passed on.
    last = data;
    // The log is optional. The scene object's name is recorded, so leaves sharing one log show the
    // order in which they were bound.
    if (log) log->push_back(GetGameObject().Name());
  }
  std::shared_ptr<Fundamentals::IData> last;
  std::vector<std::string>* log = nullptr;
};

// The tag defaults to statics and can be given when a view reads another one:
// With<LevelAttribute>(3) suits the skill level view, With<LevelAttribute, DynamicsTag>(7) the
// item level view.
template <class Attribute, class Tag = StaticsTag, class... Args>
std::shared_ptr<Bound> With(Args&&... args) {
  auto data = std::make_shared<Bound>();
  data->AddAttribute<Tag, Attribute>(nullptr, std::make_shared<Attribute>(std::forward<Args>(args)...));
  return data;
}

// The amount goes under the dynamics tag, unlike the static default of With.
std::shared_ptr<Bound> WithAmount(int amount) {
  auto data = std::make_shared<Bound>();
  auto attribute = std::make_shared<Items::AmountAttribute>();
  attribute->SetValue(amount, true);
  data->AddAttribute<DynamicsTag, Items::AmountAttribute>(nullptr, attribute);
  return data;
}

// Player stats are stored under the characteristics tag, so this too needs its own helper instead
// of the default of With.
std::shared_ptr<Bound> WithStat(float value) {
  auto data = std::make_shared<Bound>();
  auto attribute = std::make_shared<Equipments::PlayerStatsAttribute>();
  attribute->SetValue(value);
  data->AddAttribute<Equipments::CharacteristicsTag, Equipments::PlayerStatsAttribute>(nullptr, attribute);
  return data;
}

}  // namespace

TEST(AttributeViews, ShowTheirAttributeAndIgnoreObjectsOfTheWrongKind) {
  SceneWorld world;
  auto& object = world.Make("Card");
  auto& text = object.AddComponent<Engine::Text>();
  auto& image = object.AddComponent<Engine::Image>();
  const auto sword = std::make_shared<const Fundamentals::Sprite>("Sword");
  const auto glow = std::make_shared<const Fundamentals::Sprite>("Glow");
  const auto reward = std::make_shared<Rewards::ItemReward>("Coins", 5);  // data, but not attributable

  // Points the view at the shared text and returns it as the base type, so that views of different
  // classes fit in one table column. The image lambda below does the same for sprites.
  auto textView = [&](auto* view) {
    view->SetText(HandleOf(text));
    return static_cast<AbstractDataView*>(view);
  };
  auto imageView = [&](auto* view) {
    view->SetImage(HandleOf(image));
    return static_cast<AbstractDataView*>(view);
  };
  auto& name = *textView(&object.AddComponent<AttributableNameView>());
  auto& unitClass = *textView(&object.AddComponent<AttributableClassView>());
  auto& itemLevel = *textView(&object.AddComponent<AttributableLevelItemView>());
  auto& skillLevel = *textView(&object.AddComponent<AttributableLevelSkillView>());
  auto& extra = *textView(&object.AddComponent<AttributableAdditionalValueView>());
  auto& stat = *textView(&object.AddComponent<Equipments::AttributablePlayerStatsAttributeView>());
  auto& amount = object.AddComponent<AttributableAmountView>();
  // With these settings an amount of 2 reads "x2!", while an amount of 1 leaves the label empty.
  amount.SetLabel(HandleOf(text), "x", "!", true);
  auto& sprite = *imageView(&object.AddComponent<AttributableSpriteView>());
  auto& background = *imageView(&object.AddComponent<AttributableBackgroundSpriteView>());
  auto& icon = *imageView(&object.AddComponent<AttributableIconSpriteView>());

  struct Row {
    std::string what;
    AbstractDataView* view;
    std::shared_ptr<Fundamentals::IData> data;
    std::string shown;  // the text or sprite key afterwards
    bool accepted;      // whether the view kept the data
  };
  // The level rows pin down the tag: the item level view finds 7 under dynamics but shows nothing
  // for the same level under statics. The stat rows pin down rounding: 12.5 and 13.5 are exact
  // ties and go to the even numbers 12 and 14. The background view does not fall back to a plain
  // sprite attribute. The additional value view writes the same fixed text even for an empty
  // object.
  const std::vector<Row> rows = {
      {"name", &name, With<Fundamentals::NameAttribute>("Rifle"), "Rifle", true},
      {"name absent", &name, std::make_shared<Bound>(), "", true},
      {"name of a reward", &name, reward, "before", false},
      {"name of none", &name, nullptr, "before", false},
      {"class", &unitClass, With<Fundamentals::ClassUnitAttribute>("Tank"), "Tank", true},
      {"item level", &itemLevel, With<Fundamentals::LevelAttribute, DynamicsTag>(7), "7", true},
      {"item level on statics", &itemLevel, With<Fundamentals::LevelAttribute>(7), "", true},
      {"skill level", &skillLevel, With<Fundamentals::LevelAttribute>(3), "3", true},
      {"skill level of a reward", &skillLevel, reward, "before", false},
      {"amount of one hidden", &amount, WithAmount(1), "", true},
      {"amount of two", &amount, WithAmount(2), "x2!", true},
      {"amount absent", &amount, std::make_shared<Bound>(), "", true},
      {"stat half down to even", &stat, WithStat(12.5f), "12", true},
      {"stat half up to even", &stat, WithStat(13.5f), "14", true},
      {"stat of a reward", &stat, reward, "before", false},
      {"additional value", &extra, std::make_shared<Bound>(), "<color=#77BE01>99", true},
      {"sprite", &sprite, With<Fundamentals::SpriteAttribute>(sword), "Sword", true},
      {"sprite absent", &sprite, std::make_shared<Bound>(), "", true},
      {"sprite of a reward", &sprite, reward, "before", false},
      {"background", &background, With<Fundamentals::BackgroundSpriteAttribute>(glow), "Glow", true},
      {"background from a plain sprite", &background, With<Fundamentals::SpriteAttribute>(sword), "", true},
      {"icon", &icon, With<Fundamentals::IconSpriteAttribute>(sword), "Sword", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Only these three views write to the image; for the rest the text is read. A new image view
    // in the table has to be added here, or its row would compare the wrong widget.
    const bool isImage = row.view == &sprite || row.view == &background || row.view == &icon;
    text.SetText("before");
    image.SetSprite("before");
    const auto previous = std::make_shared<Bound>();
    // Gives LastData an earlier object, so that a refused null can be told from a stored one.
    row.view->Initialize(previous);
    // The binding just above may have written to a widget, as an empty object clears the name, so
    // the markers are set again before the row's own binding.
    text.SetText("before");
    image.SetSprite("before");
    row.view->Initialize(row.data);
    EXPECT_EQ(isImage ? image.Sprite() : text.GetText(), row.shown);
    // The same instance is expected: the row's object when accepted, otherwise the one bound just
    // before it.
    EXPECT_EQ(row.view->LastData(), row.accepted ? row.data : std::shared_ptr<Fundamentals::IData>(previous));
  }
}

TEST(AttributableStarsView, ShowsTheLevelAsStarsAndTwinklesTheLast) {
  SceneWorld world;
  auto& card = world.Make("Card");
  auto& bg = card.AddComponent<Engine::Image>();
  auto& stars = card.AddComponent<AttributableStarsView>();
  AttributableStarsView::Parts parts{.starsContainer = world.Make("Stars", &card).Handle(),
                                     .ultimateStarsContainer = world.Make("Ultimate", &card).Handle(),
                                     .background = HandleOf(bg),
                                     .commonBackground = "Common",
                                     .ultimateBackground = "Gold"};
  // Kept beside the handles in parts, so that the checks can go through stars and effects by
  // index.
  std::vector<Engine::GameObject*> starObjects;
  std::vector<TwinklEffect*> twinkles;
  // Each star has its own image and twinkle effect, pushed in the same order, so index i means the
  // same star in all four lists.
  for (int i = 0; i < 5; ++i) {
    Engine::GameObject& star = world.Make("Star " + std::to_string(i), &card);
    auto& image = star.AddComponent<Engine::Image>();
    auto& twinkle = star.AddComponent<TwinklEffect>();
    twinkle.SetImage(HandleOf(image));
    starObjects.push_back(&star);
    twinkles.push_back(&twinkle);
    parts.stars.push_back(star.Handle());
    parts.twinkles.push_back(HandleOf(twinkle));
  }
  // The sixth effect sits on the ultimate container itself, not on a star, which is why the cases
  // give it the separate number 5.
  auto& ultimateImage = parts.ultimateStarsContainer.Get()->AddComponent<Engine::Image>();
  auto& ultimate = parts.ultimateStarsContainer.Get()->AddComponent<TwinklEffect>();
  ultimate.SetImage(HandleOf(ultimateImage));
  parts.ultimateTwinkle = HandleOf(ultimate);
  // Passed as a copyable value, not moved, because the checks below still read the container
  // handles from parts.
  stars.SetParts(parts);

  struct Case {
    std::shared_ptr<Bound> data;
    int shown;
    int twinkling;  // star index, 5 for the ultimate one, -1 for none
    std::string background;
    bool common, gold;
  };
  // Level 3 shows three stars and twinkles the last, index 2. Level 6 goes past the five stars:
  // all five are on, but the ultimate effect twinkles and the gold container and background
  // replace the common ones. Without a level nothing twinkles, and both containers are off while
  // the background stays common.
  const Case cases[] = {
      {With<Fundamentals::LevelAttribute>(3), 3, 2, "Common", true, false},
      {With<Fundamentals::LevelAttribute>(6), 5, 5, "Gold", false, true},
      {std::make_shared<Bound>(), 0, -1, "Common", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Effects started by an earlier case are stopped first, so a twinkle seen afterwards comes
    // from this binding.
    for (TwinklEffect* twinkle : twinkles) twinkle->StopEffect();
    ultimate.StopEffect();
    stars.Initialize(c.data);
    int shown = 0;
    // Counts each star's own flag, not its visibility in the hierarchy.
    for (Engine::GameObject* star : starObjects) shown += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown);
    // For the values 5 and -1 no index matches, so none of the five stars may twinkle.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(twinkles[static_cast<std::size_t>(i)]->IsTwinkling(), i == c.twinkling);
    EXPECT_EQ(ultimate.IsTwinkling(), c.twinkling == 5);
    EXPECT_EQ(bg.Sprite(), c.background);
    EXPECT_EQ(parts.starsContainer.Get()->ActiveSelf(), c.common);
    EXPECT_EQ(parts.ultimateStarsContainer.Get()->ActiveSelf(), c.gold);
  }
}

TEST(ActivityView, ShowsOneListWhileBoundAndTheOtherWhenNot) {
  SceneWorld world;
  auto& view = world.Make("View").AddComponent<ActivityView>();
  Engine::GameObject& shown = world.Make("Shown");
  Engine::GameObject& hidden = world.Make("Hidden");
  view.ObjectsToActivate().push_back(shown.Handle());
  view.ObjectsToDeactivate().push_back(hidden.Handle());
  // Neither object was created inactive, so this binding has to switch the second one off.
  view.Initialize(std::make_shared<Bound>());
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveSelf());
  // Null is a valid input here: it swaps the two lists and is kept as the last data, whereas the
  // attribute views above ignore it.
  view.Initialize(nullptr);
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_TRUE(hidden.ActiveSelf());
  EXPECT_EQ(view.LastData(), nullptr);
}

TEST(BaseDataContainer, HandsTheObjectToItsViewsDepthFirstInListOrder) {
  SceneWorld world;
  std::vector<std::string> order;
  // The reference return type is spelled out because a plain auto would return a copy instead of
  // the component in the scene.
  auto leaf = [&](const std::string& name) -> RecordingView& {
    auto& view = world.Make(name).AddComponent<RecordingView>();
    view.log = &order;
    return view;
  };
  auto& outer = world.Make("Outer").AddComponent<BaseDataContainer>();
  auto& inner = world.Make("Inner").AddComponent<BaseDataContainer>();
  RecordingView& first = leaf("First");
  RecordingView& nested = leaf("Nested");
  RecordingView& last = leaf("Last");
  inner.Views() = {ComponentHandle<AbstractDataView>(&nested)};
  // The inner container stands between two leaves, so the expected order proves that its children
  // are bound before the outer list goes on: First, Nested, Last.
  outer.Views() = {ComponentHandle<AbstractDataView>(&first), ComponentHandle<AbstractDataView>(&inner),
                   ComponentHandle<AbstractDataView>(&last)};
  const auto data = std::make_shared<Bound>();
  outer.Initialize(data);
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Nested", "Last"}));
  EXPECT_EQ(nested.last, data);
  EXPECT_EQ(outer.LastData(), data);
  outer.Initialize(nullptr);  // none is passed on too
  EXPECT_EQ(last.last, nullptr);
  // An empty handle in the list is an error, not an entry to skip: the next binding must throw.
  outer.Views().push_back({});
  EXPECT_THROW(outer.Initialize(data), std::runtime_error);
}

TEST(Button, StartsInItsDefaultStateAndRaisesEveryStateChange) {
  SceneWorld world;
  // Created inactive, so the default state can be set before the button is first activated and
  // takes it over.
  Engine::GameObject& object = world.Make("Button", nullptr, false);
  auto& button = object.AddComponent<Button>();
  button.SetDefaultState(ButtonState::Lock);
  object.SetActive(true);
  EXPECT_EQ(button.GetButtonState(), ButtonState::Lock);
  int changes = 0;
  // Subscribed after activation, so entering the default state is not part of the count.
  button.OnButtonStateChanged.Subscribe([&] { ++changes; });
  button.SetState(ButtonState::Active);
  // Setting the state it already has raises the event again, which is why two calls give a count
  // of 2.
  button.SetState(ButtonState::Active);
  EXPECT_EQ(changes, 2);
  int selected = 0;
  button.OnSelected.Subscribe([&](auto&) { ++selected; });
  button.Select();  // no highlight object: only the event
  EXPECT_EQ(selected, 1);
  // Starts inactive, so an active highlight after Select can only come from the button. Deselect
  // has to turn it off again.
  Engine::GameObject& highlight = world.Make("Highlight", nullptr, false);
  button.SetSelectedStateObject(highlight.Handle());
  button.Select();
  EXPECT_TRUE(highlight.ActiveSelf());
  button.Deselect();
  EXPECT_FALSE(highlight.ActiveSelf());
  EXPECT_FALSE(button.IsSelected());
}

TEST(AbstractScreen, WithoutAnAnimatorDisplayAndHideDoNothing) {
  SceneWorld world;
  Engine::GameObject& object = world.Make("Screen");
  auto& screen = object.AddComponent<AbstractScreen>();
  int ends = 0;
  screen.OnHide.Subscribe([&] { ++ends; });
  // With no animator on the object there is no animation to end, so Hide must neither raise OnHide
  // nor deactivate the screen.
  screen.Display();
  screen.Hide();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(object.ActiveSelf());
  // Called by hand in place of a finished animation; this is the call that raises OnHide, once.
  screen.OnHideAnimationEnded();
  EXPECT_EQ(ends, 1);
}

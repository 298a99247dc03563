/*
 * Runs the health and pick-up views against real units, attributes and pooled texts, with time
 * advanced by hand in frames of 1/60 s. NumbersWorld is the shared base: a unit with 100 health
 * and a damage-number view whose texts come from an in-memory prefab. A view gets its data through
 * Initialize, called by the test or reached through a health bar or a drop event. Texts are
 * spawned asynchronously, so the tests step two frames before they look for one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsManager.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Services/Rewards/Specifics/ItemReward.h"
#include "Support/AssetWorld.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UnitViews/Installers/UnitViewsTypes.h"
#include "UnitViews/Specifics/DropReceivedEventHandler.h"
#include "UnitViews/Specifics/PlayerHealthView.h"
#include "UnitViews/Specifics/PlayerItemReceiveView.h"
#include "UnitViews/Specifics/TextInstance.h"
#include "UnitViews/Specifics/UnitDamageReceiveView.h"
#include "UnitViews/Specifics/UnitHealthBar.h"
#include "UnitViews/Specifics/UnitHealthView.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using UnitViews::UnitDamageReceiveView;

namespace {

// Orange and of size 2 on purpose for the checks below: a white label shows that the view sets the
// colour, and sizes of 0.2 and 0.8 are a tenth and four tenths of the 2 given here. The label
// reference names the prefab's own root object.
constexpr const char* kNumberPrefab = R"({"$type": "Engine.Prefab, Engine", "root": {
  "$type": "Engine.GameObject, Engine", "name": "Damage Number", "components": {"$values": [
    {"$type": "Implementations.UnitViews.TextInstance, Game", "_label": {"$ref": "Damage Number"}},
    {"$type": "Engine.TextLabel, Engine", "_text": "", "_color": [1, 0.5, 0, 1], "_characterSize": 2}]}}})";

// Wraps an object that something else owns. The aliasing constructor with an empty owner gives a
// pointer that deletes nothing and keeps nothing alive, so the object must outlive each copy of
// it. Here the game object owns the unit.
std::shared_ptr<Fundamentals::IData> NotOwned(Fundamentals::IData& data) {
  return std::shared_ptr<Fundamentals::IData>(std::shared_ptr<void>(), &data);
}

/// A unit with health and a damage-number view over a pool of number texts.
struct NumbersWorld {
  // The unit's object is created inactive and activated last, when its health, the asset service
  // and the text contract are in place, so the components are not enabled half set up.
  NumbersWorld() {
    // The prefab names its components by type, so the types must be registered before a text is
    // spawned. The registry is shared by the whole process, and this runs again for each world a
    // test builds.
    UnitViews::RegisterUnitViewsTypes(Engine::TypeRegistry::Instance());
    Units::RegisterUnitsTypes(Engine::TypeRegistry::Instance());
    assets.Construct(pool.service);
    health->SetMaxValue(100.0f);
    health->SetValue(100.0f);
    unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);
    view.Construct(assets);
    view.SetContract(std::make_shared<UnitDamageReceiveView::Contract>("DamageNumber"));
    object.SetActive(true);
  }

  /// Gives the unit a last hit of `damage` and binds the view to it.
  void Hit(float damage) {
    auto attack = std::make_shared<Combat::AttackData>();
    auto amount = std::make_shared<Equipments::DamageAttribute>();
    // Far above the hits the tests deal, so the maximum cannot be what limits a number.
    amount->SetMaxValue(1.0e9f);
    amount->SetValue(damage);
    attack->AddAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>(nullptr, amount);
    // The first hit adds the attribute; later hits replace its value with a new attack.
    if (!unit.ContainAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>())
      unit.AddAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>();
    // The attack has to be in place before the view is bound, as the binding is what shows the
    // number.
    unit.GetAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>()->SetValue(attack);
    view.Initialize(NotOwned(unit));
  }
  // The last active instance is the newest number. The word returned when there is none cannot be
  // mistaken for a number.
  std::string ShownText() const {
    const auto shown = view.ActiveInstances();
    return shown.empty() ? std::string("nothing") : shown.back()->Label()->Text();
  }

  // The first map gives file contents by file name, the second file names by asset key. Members
  // are built in the order they are declared: the objects below are made in this pool's world, so
  // it must come first, and it is destroyed last.
  TestSupport::AssetWorld pool{{{"number.json", kNumberPrefab}}, {{"DamageNumber", "number.json"}}};
  Assets::AssetsManager assets;
  Engine::GameObject& object = pool.world.Make("Walker", nullptr, false);
  Units::Unit& unit = object.AddComponent<Units::Unit>();
  std::shared_ptr<Equipments::HealthAttribute> health = std::make_shared<Equipments::HealthAttribute>();
  // A child of the unit's object, so the view is switched off and on together with the unit.
  Engine::GameObject& numbers = pool.world.Make("Damage Numbers", &object);
  UnitDamageReceiveView& view = numbers.AddComponent<UnitDamageReceiveView>();
};

}  // namespace

TEST(UnitDamageReceiveView, ANumberShowsTheHitTruncatedAndNothingAboveOneThousand) {
  struct Case {
    float damage;
    std::optional<std::string> text;
  };
  // Digits after the point are cut, not rounded: 23.9 gives 23. The limit is tested before the
  // cut, or 1000.5 would pass as 1000. Exactly 1000 still shows, and NaN shows nothing.
  const Case cases[] = {{23.9f, "23"},    {999.9f, "999"}, {1000.0f, "1000"}, {1000.5f, std::nullopt},
                        {0.4f, "0"},      {1.0e9f, std::nullopt},
                        {std::numeric_limits<float>::quiet_NaN(), std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(UnitDamageReceiveView::NumberText(c.damage), c.text) << "a hit of " << c.damage;

  NumbersWorld world;
  for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) {
    SCOPED_TRACE(c.damage);
    // Numbers stay up for six seconds and a case takes two frames, so those of earlier cases are
    // still active. The check is on the difference, not on the total.
    const std::size_t before = world.view.ActiveInstances().size();
    world.Hit(c.damage);
    world.pool.world.Step(2);  // the pooled text arrives
    EXPECT_EQ(world.view.ActiveInstances().size(), before + (c.text ? 1u : 0u));
    if (c.text) EXPECT_EQ(world.ShownText(), *c.text);
  }
}

TEST(UnitDamageReceiveView, ANumberRisesGrowsBlinksAndFadesBackToItsPoolAfterSixSeconds) {
  NumbersWorld world;
  int released = 0;
  world.Hit(23.9f);
  world.pool.world.Step(2);
  ASSERT_EQ(world.view.ActiveInstances().size(), 1u);
  // The pointer stays usable after the number is gone, because a pooled text is deactivated and
  // not destroyed; the last check relies on it.
  UnitViews::TextInstance* number = world.view.ActiveInstances().front();
  number->OnReleased().Subscribe([&released](auto&) { ++released; });
  Engine::TextLabel& label = *number->Label();
  EXPECT_EQ(label.Color(), glm::vec4(1.0f)) << "numbers are white";
  // The tolerance is wider than in the later checks, as the text may already have grown for a
  // frame or two.
  EXPECT_NEAR(label.CharacterSize(), 0.2f, 0.02f) << "it starts at a tenth of its size";
  const float startY = number->GetGameObject().GetTransform().Position().y;

  world.pool.world.Step(110);  // past the rise (5 / 3 s)
  EXPECT_NEAR(label.CharacterSize(), 0.8f, 0.01f) << "and grows to four tenths";
  EXPECT_NEAR(number->GetGameObject().GetTransform().Position().y - startY, 5.0f, 0.01f) << "rising 5 m";
  // 2 + 110 + 180 = 292 frames since the hit.
  world.pool.world.Step(180);  // 4.8 s: resting, before the fade
  EXPECT_FLOAT_EQ(label.Color().a, 1.0f);
  world.pool.world.Step(42);  // 5.5 s: fading
  EXPECT_LT(label.Color().a, 1.0f);
  EXPECT_GT(label.Color().a, 0.0f);
  EXPECT_EQ(released, 0);
  world.pool.world.Step(24);  // 5.95 s
  EXPECT_EQ(world.view.ActiveInstances().size(), 1u) << "still shown just before 6 s";
  // 366 frames in all. The release count must be exactly one, so a second release of the same text
  // would fail too.
  world.pool.world.Step(8);  // 6.1 s
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "gone after 6 s";
  EXPECT_EQ(released, 1) << "and back in its pool";
  EXPECT_FALSE(number->GetGameObject().ActiveSelf());
}

TEST(UnitDamageReceiveView, NoNumberWithoutAHitAndAReusedUnitDropsTheNumbersOfItsPreviousLife) {
  NumbersWorld world;
  world.view.Initialize(NotOwned(world.unit));
  world.pool.world.Step(2);
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "a unit never hit shows nothing";
  // An attack is also bindable data but no unit. LastData is null after both calls, so the unit
  // without a hit was not kept either.
  world.view.Initialize(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(world.view.LastData(), nullptr) << "data other than a unit is ignored";

  world.Hit(12.0f);
  // Bound again before the first text has arrived: two spawns are pending at once and both must
  // end up shown.
  world.Hit(7.5f);
  world.pool.world.Step(2);
  ASSERT_EQ(world.view.ActiveInstances().size(), 2u) << "numbers overlap";
  UnitViews::TextInstance* first = world.view.ActiveInstances().front();
  world.object.SetActive(false);
  world.pool.world.Step(30);
  EXPECT_EQ(world.view.ActiveInstances().size(), 2u) << "numbers outlive their unit's death";
  // The old numbers go inside this call, before any frame runs.
  world.object.SetActive(true);
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "the reused unit drops them at once";
  EXPECT_EQ(world.view.LastData(), nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  // 400 frames are about 6.7 s, longer than a number lives. An old sequence still running would
  // otherwise change or release the text that the next hit takes from the pool.
  world.pool.world.Step(400);  // the old sequences run out without touching reused texts
  world.Hit(3.0f);
  world.pool.world.Step(2);
  EXPECT_EQ(world.ShownText(), "3");
}

TEST(UnitHealthView, ShowsHealthInTheGeneralNumberFormAndFillsToItsShare) {
  NumbersWorld world;
  Engine::GameObject& bar = world.pool.world.Make("Bar", &world.object);
  auto& fill = bar.AddComponent<Engine::Image>();
  auto& label = world.pool.world.Make("Label", &bar).AddComponent<Engine::Text>();
  auto& view = bar.AddComponent<UnitViews::UnitHealthView>();
  struct Case {
    float health;
    const char* text;
    float fill;
  };
  // Links are set through content in play; the test sets them like content would.
  view.SetLinks(&label, &fill);
  // Whole values print without a decimal point, and the fill is health over the maximum of 100:
  // 37.5 gives 0.375.
  for (const Case& c : {Case{37.5f, "37.5", 0.375f}, Case{40.0f, "40", 0.4f}, Case{0.0f, "0", 0.0f}}) {
    world.health->SetValue(c.health);
    // The unit is bound again in each case, because no health bar stands between the health and
    // the view here to do it.
    view.Initialize(NotOwned(world.unit));
    EXPECT_EQ(label.GetText(), c.text);
    EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill);
  }
  view.Initialize(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(label.GetText(), "0") << "other data leaves it as it is";
  // The wrapper points at the unit itself, so equal addresses show that the view kept the unit and
  // not a copy.
  EXPECT_EQ(view.LastData().get(), static_cast<Fundamentals::IData*>(&world.unit));
}

TEST(UnitHealthBar, EveryHitBelowFullRefreshesTheBarAndItsNumbersAndAReusedUnitShowsAFullBar) {
  NumbersWorld world;
  // The constructor has already activated the object. It is switched off again so that the
  // handler, bar and views are linked before they are enabled.
  world.object.SetActive(false);
  auto& handler = world.object.AddComponent<Combat::HealthAttributeHandler>();
  handler.SetAttributable(&world.unit);
  Engine::GameObject& bar = world.pool.world.Make("Health Bar", &world.object);
  auto& container = bar.AddComponent<UI::BaseDataContainer>();
  auto& fill = world.pool.world.Make("Fill", &bar).AddComponent<Engine::Image>();
  auto& healthView = fill.GetGameObject().AddComponent<UnitViews::UnitHealthView>();
  // No label: the view has to work with a fill alone.
  healthView.SetLinks(nullptr, &fill);
  container.Views() = {Engine::ComponentHandle<UI::AbstractDataView>(&healthView),
                       Engine::ComponentHandle<UI::AbstractDataView>(&world.view)};
  bar.AddComponent<UnitViews::UnitHealthBar>().SetLinks(&handler, &container);
  world.object.SetActive(true);
  world.pool.world.Step(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);

  // Hit binds the number view directly, which gives one number without going through the bar.
  world.Hit(25.0f);  // the number of this hit, then the health it took
  world.pool.world.Step(2);
  const std::size_t numbersBefore = world.view.ActiveInstances().size();
  // This change runs from the health through the handler and the bar to the container, which binds
  // both views. The unit's last attack is still the hit of 25, so the number view shows it a
  // second time.
  world.health->SetValue(75.0f);
  world.pool.world.Step(2);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f);
  EXPECT_EQ(world.view.ActiveInstances().size(), numbersBefore + 1) << "the bar's change shows the hit";
  world.health->SetValue(100.0f);
  world.pool.world.Step(2);
  EXPECT_EQ(world.view.ActiveInstances().size(), numbersBefore + 1) << "back at full: no refresh, no number";

  world.health->SetValue(0.0f);  // death, then the pool reuses the unit
  world.pool.world.Step(2);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
  world.object.SetActive(false);
  // No line sets the health back to 100, so the full bar checked below has to come from the object
  // being enabled again.
  world.object.SetActive(true);
  world.pool.world.Step(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f) << "the reused unit is refilled on its bar";
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "with no number of its past hit";
}

TEST(PlayerItemReceiveView, APickUpFloatsTheItemsNameWithItsAmountAndFadesBackToItsPool) {
  // The amount is written only when it is above one; 0 reads the same as 1.
  EXPECT_EQ(UnitViews::PlayerItemReceiveView::PickUpText("Coin", 1), "+ Coin");
  EXPECT_EQ(UnitViews::PlayerItemReceiveView::PickUpText("Coin", 5), "+5 Coin");
  EXPECT_EQ(UnitViews::PlayerItemReceiveView::PickUpText("Coin", 0), "+ Coin");

  NumbersWorld world;  // its number pool serves the pick-up texts too
  Events::EventsManager events;
  Items::ItemsManager items;  // knows no kinds: the text names the item id, in white
  // Inactive until the handler and its view have what they need; activation then makes the handler
  // listen.
  Engine::GameObject& level = world.pool.world.Make("Item Receive", nullptr, false);
  auto& handler = level.AddComponent<UnitViews::DropReceivedEventHandler>();
  auto& view = world.pool.world.Make("View", &level).AddComponent<UnitViews::PlayerItemReceiveView>();
  view.Construct(world.assets, items);
  view.SetContract(std::make_shared<UnitViews::PlayerItemReceiveView::Contract>("DamageNumber"));
  handler.Construct(events);
  handler.SetItemReceiveView(&view);
  level.SetActive(true);

  Engine::GameObject& pickup = world.pool.world.Make("Drop");
  auto& drop = pickup.AddComponent<Levels::GameplayDrop>();
  drop.SetReward(Rewards::ItemReward("Weapon Scroll", 3));
  // The event goes to the handler, which binds the view within the call, so LastData can be read
  // without a step. The floating text needs the two frames further down.
  events.Fire(Levels::DropReceivedEvent{Engine::ComponentHandle<Levels::GameplayDrop>(&drop)});
  const auto* reward = dynamic_cast<const Rewards::ItemReward*>(view.LastData().get());
  ASSERT_NE(reward, nullptr) << "the handler binds the view to a reward of the pickup";
  EXPECT_EQ(reward->ItemId(), "Weapon Scroll");
  EXPECT_EQ(reward->Amount(), 3);
  world.pool.world.Step(2);
  Engine::TextLabel* label = nullptr;
  // The text does not float below the level object, so the other roots of the scene are searched.
  // The unit's damage numbers cannot be taken for it, as this test deals no hit.
  for (Engine::GameObject* root : world.pool.world.scenes.ActiveScene().Roots())
    if (auto* text = root->GetComponentInChildren<UnitViews::TextInstance>(); text != nullptr && root != &level)
      label = text->Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "+3 Weapon Scroll");
  EXPECT_EQ(label->Color(), glm::vec4(1.0f));
  world.pool.world.Step(150);  // 2.5 s: fading since 1.75 s
  EXPECT_LT(label->Color().a, 1.0f);
  // 312 frames since the pick-up, 5.2 s. The label can still be read because its object was
  // deactivated, not destroyed.
  world.pool.world.Step(160);  // past 5 s
  EXPECT_FALSE(label->GetGameObject().ActiveSelf()) << "back in its pool";

  level.SetActive(false);
  // Kept for comparison: neither the event sent to the disabled handler nor the data of another
  // type may replace it.
  const auto before = view.LastData();
  events.Fire(Levels::DropReceivedEvent{Engine::ComponentHandle<Levels::GameplayDrop>(&drop)});
  EXPECT_EQ(view.LastData(), before) << "a disabled handler hears nothing";
  view.Initialize(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(view.LastData(), before) << "data other than an item reward is ignored";
}

TEST(PlayerHealthView, TheBarShowsOnEveryHitFlashesAndHidesTwoSecondsAfterTheLastHit) {
  NumbersWorld world;  // the walker stands in for the player
  auto data = std::make_shared<Data::DataManager>();
  Engine::GameObject& holder = world.pool.world.Make("Health View", nullptr, false);
  Engine::GameObject& bar = world.pool.world.Make("Bar", &holder);
  auto& fill = bar.AddComponent<Engine::Image>();
  auto& view = holder.AddComponent<UnitViews::PlayerHealthView>();
  view.SetLinks(&fill, &bar);
  // Hides the bar itself while its parent is still inactive, so it does not flash up when the
  // parent is activated.
  view.Construct(data);
  EXPECT_FALSE(bar.ActiveSelf()) << "hidden at first";
  holder.SetActive(true);
  // The view is already active without a player, so it has to wait for this key to be published
  // instead of reading it once at the start.
  data->SetData<Units::Unit>("Player", &world.unit);  // published after the view

  // A drop in health shows the bar inside the call, with no frame in between.
  world.health->SetValue(80.0f);
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f);
  world.pool.world.Step(6);  // 0.1 s into the flash: towards white
  EXPECT_GT(fill.Color().g, 0.5f);
  world.pool.world.Step(60);  // 1.1 s: a second hit
  // The second hit must restart the two seconds: counted from the first one, the bar would be gone
  // by the next check.
  world.health->SetValue(60.0f);
  world.pool.world.Step(72);  // 1.2 s after it, 2.3 s after the first
  EXPECT_TRUE(bar.ActiveSelf()) << "the second hit keeps it up";
  world.health->SetValue(90.0f);  // a heal neither shows nor hides it
  // The fill stays at the 0.6 of the last hit although the health is now 90, so a heal does not
  // refresh the bar.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
  // 72 + 54 = 126 frames since the second hit. The heal in between must not have restarted the
  // wait.
  world.pool.world.Step(54);  // 2.1 s after the second hit
  EXPECT_FALSE(bar.ActiveSelf());
  world.health->SetValue(95.0f);
  EXPECT_FALSE(bar.ActiveSelf()) << "heals leave it hidden";
}

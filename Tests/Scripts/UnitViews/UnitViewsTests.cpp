#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Combat/Basics/AttackData.h"
#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Attributes/CombatReferences.h"
#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicNumbers.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Support/AssetWorld.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UnitViews/Installers/UnitViewsTypes.h"
#include "UnitViews/Specifics/TextInstance.h"
#include "UnitViews/Specifics/UnitDamageReceiveView.h"
#include "UnitViews/Specifics/UnitHealthBar.h"
#include "UnitViews/Specifics/UnitHealthView.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Components/Unit.h"

using namespace Implementations;
using UnitViews::UnitDamageReceiveView;

namespace {

constexpr const char* kNumberPrefab = R"({"$type": "Engine.Prefab, Engine", "root": {
  "$type": "Engine.GameObject, Engine", "name": "Damage Number", "components": {"$values": [
    {"$type": "Implementations.UnitViews.TextInstance, Game", "_label": {"$ref": "Damage Number"}},
    {"$type": "Engine.TextLabel, Engine", "_text": "", "_color": [1, 0.5, 0, 1], "_characterSize": 2}]}}})";

std::shared_ptr<Fundamentals::IData> NotOwned(Fundamentals::IData& data) {
  return std::shared_ptr<Fundamentals::IData>(std::shared_ptr<void>(), &data);
}

/// A unit with health and a damage-number view over a pool of number texts.
struct NumbersWorld {
  NumbersWorld() {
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
    amount->SetMaxValue(1.0e9f);
    amount->SetValue(damage);
    attack->AddAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>(nullptr, amount);
    if (!unit.ContainAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>())
      unit.AddAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>();
    unit.GetAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>()->SetValue(attack);
    view.Initialize(NotOwned(unit));
  }
  std::string ShownText() const {
    const auto shown = view.ActiveInstances();
    return shown.empty() ? std::string("nothing") : shown.back()->Label()->Text();
  }

  TestSupport::AssetWorld pool{{{"number.json", kNumberPrefab}}, {{"DamageNumber", "number.json"}}};
  Assets::AssetsManager assets;
  Engine::GameObject& object = pool.world.Make("Walker", nullptr, false);
  Units::Unit& unit = object.AddComponent<Units::Unit>();
  std::shared_ptr<Equipments::HealthAttribute> health = std::make_shared<Equipments::HealthAttribute>();
  Engine::GameObject& numbers = pool.world.Make("Damage Numbers", &object);
  UnitDamageReceiveView& view = numbers.AddComponent<UnitDamageReceiveView>();
};

}  // namespace

TEST(UnitDamageReceiveView, ANumberShowsTheHitTruncatedAndNothingAboveOneThousand) {
  struct Case {
    float damage;
    std::optional<std::string> text;
  };
  const Case cases[] = {{23.9f, "23"},    {999.9f, "999"}, {1000.0f, "1000"}, {1000.5f, std::nullopt},
                        {0.4f, "0"},      {1.0e9f, std::nullopt},
                        {std::numeric_limits<float>::quiet_NaN(), std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(UnitDamageReceiveView::NumberText(c.damage), c.text) << "a hit of " << c.damage;

  NumbersWorld world;
  for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) {
    SCOPED_TRACE(c.damage);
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
  UnitViews::TextInstance* number = world.view.ActiveInstances().front();
  number->OnReleased().Subscribe([&released](auto&) { ++released; });
  Engine::TextLabel& label = *number->Label();
  EXPECT_EQ(label.Color(), glm::vec4(1.0f)) << "numbers are white";
  EXPECT_NEAR(label.CharacterSize(), 0.2f, 0.02f) << "it starts at a tenth of its size";
  const float startY = number->GetGameObject().GetTransform().Position().y;

  world.pool.world.Step(110);  // past the rise (5 / 3 s)
  EXPECT_NEAR(label.CharacterSize(), 0.8f, 0.01f) << "and grows to four tenths";
  EXPECT_NEAR(number->GetGameObject().GetTransform().Position().y - startY, 5.0f, 0.01f) << "rising 5 m";
  world.pool.world.Step(180);  // 4.8 s: resting, before the fade
  EXPECT_FLOAT_EQ(label.Color().a, 1.0f);
  world.pool.world.Step(42);  // 5.5 s: fading
  EXPECT_LT(label.Color().a, 1.0f);
  EXPECT_GT(label.Color().a, 0.0f);
  EXPECT_EQ(released, 0);
  world.pool.world.Step(24);  // 5.95 s
  EXPECT_EQ(world.view.ActiveInstances().size(), 1u) << "still shown just before 6 s";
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
  world.view.Initialize(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(world.view.LastData(), nullptr) << "data other than a unit is ignored";

  world.Hit(12.0f);
  world.Hit(7.5f);
  world.pool.world.Step(2);
  ASSERT_EQ(world.view.ActiveInstances().size(), 2u) << "numbers overlap";
  UnitViews::TextInstance* first = world.view.ActiveInstances().front();
  world.object.SetActive(false);
  world.pool.world.Step(30);
  EXPECT_EQ(world.view.ActiveInstances().size(), 2u) << "numbers outlive their unit's death";
  world.object.SetActive(true);
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "the reused unit drops them at once";
  EXPECT_EQ(world.view.LastData(), nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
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
  for (const Case& c : {Case{37.5f, "37.5", 0.375f}, Case{40.0f, "40", 0.4f}, Case{0.0f, "0", 0.0f}}) {
    world.health->SetValue(c.health);
    view.Initialize(NotOwned(world.unit));
    EXPECT_EQ(label.GetText(), c.text);
    EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill);
  }
  view.Initialize(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(label.GetText(), "0") << "other data leaves it as it is";
  EXPECT_EQ(view.LastData().get(), static_cast<Fundamentals::IData*>(&world.unit));
}

TEST(UnitHealthBar, EveryHitBelowFullRefreshesTheBarAndItsNumbersAndAReusedUnitShowsAFullBar) {
  NumbersWorld world;
  world.object.SetActive(false);
  auto& handler = world.object.AddComponent<Combat::HealthAttributeHandler>();
  handler.SetAttributable(&world.unit);
  Engine::GameObject& bar = world.pool.world.Make("Health Bar", &world.object);
  auto& container = bar.AddComponent<UI::BaseDataContainer>();
  auto& fill = world.pool.world.Make("Fill", &bar).AddComponent<Engine::Image>();
  auto& healthView = fill.GetGameObject().AddComponent<UnitViews::UnitHealthView>();
  healthView.SetLinks(nullptr, &fill);
  container.Views() = {Engine::ComponentHandle<UI::AbstractDataView>(&healthView),
                       Engine::ComponentHandle<UI::AbstractDataView>(&world.view)};
  bar.AddComponent<UnitViews::UnitHealthBar>().SetLinks(&handler, &container);
  world.object.SetActive(true);
  world.pool.world.Step(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);

  world.Hit(25.0f);  // the number of this hit, then the health it took
  world.pool.world.Step(2);
  const std::size_t numbersBefore = world.view.ActiveInstances().size();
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
  world.object.SetActive(true);
  world.pool.world.Step(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f) << "the reused unit is refilled on its bar";
  EXPECT_TRUE(world.view.ActiveInstances().empty()) << "with no number of its past hit";
}

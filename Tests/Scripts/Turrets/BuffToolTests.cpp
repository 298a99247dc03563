#include <gtest/gtest.h>

#include "Combat/Specifics/Attributes/GameplayMarkers.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicNumbers.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Status/Specifics/Attributes/StatusMarkers.h"
#include "Support/SceneBuilders.h"
#include "Turrets/Specifics/Buff/DeviceUseBuffEffectAttributeHandler.h"

using namespace Implementations;
using Gameplay::EffectsTag;

namespace {

class ToolContainer : public Fundamentals::AttributableComponent {};

/// A buff tool with attack rate 0.5 s and buff duration 0.5 s, and no units controller.
struct BuffTool {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Tool", nullptr, false);
  ToolContainer& tool = object.AddComponent<ToolContainer>();
  Turrets::DeviceUseBuffEffectAttributeHandler& handler =
      object.AddComponent<Turrets::DeviceUseBuffEffectAttributeHandler>();

  BuffTool() {
    handler.SetAttributable(&tool);
    Set<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>(0.5f);
    Set<Gameplay::StatusesTag, Status::CheerBuffDurationAttribute>(0.5f);
    object.SetActive(true);
  }
  template <class Tag, class T>
  void Set(float value) {
    auto attribute = tool.GetAttribute<Tag, T>();
    if (!attribute) {
      attribute = std::make_shared<T>();
      tool.AddAttribute<Tag, T>(nullptr, attribute);
    }
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
  }
  bool Marked() const { return tool.ContainAttribute<EffectsTag, Combat::UseBuffEffect>(); }
};

}  // namespace

TEST(BuffTool, WithoutUnitsTheToolStillCoolsDownForAttackRatePlusDurationThenReleasesItsMarker) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.world.Step();  // the buff frame
  EXPECT_TRUE(t.handler.OnCooldown());
  t.world.Step(50);  // 50/60 s: below 1 s
  EXPECT_TRUE(t.Marked());
  t.world.Step(12);
  EXPECT_FALSE(t.Marked());
  EXPECT_FALSE(t.handler.OnCooldown());
}

TEST(BuffTool, TheCooldownReReadsTheAttackRate) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.world.Step();
  t.Set<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>(0.0f);
  t.world.Step(32);  // past the 0.5 s duration alone
  EXPECT_FALSE(t.Marked());
}

TEST(BuffTool, ARequestWhileCoolingDownStartsNoSecondCooldown) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.world.Step(30);
  t.tool.RemoveAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();  // a request mid-cooldown
  t.world.Step(32);  // just past 1 s from the first buff
  EXPECT_FALSE(t.Marked()) << "the first cooldown releases the marker; the second request started nothing";
  EXPECT_FALSE(t.handler.OnCooldown());
  t.world.Step(60);
  EXPECT_FALSE(t.handler.OnCooldown());
}

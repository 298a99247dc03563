/*
 * Instantiates each listed companion, skill and projectile template by its catalogue key in one
 * shared content world and checks the resulting object. A case passes when the load succeeds, the
 * component that drives the object is present and no error was logged on the way. Content and
 * components are thereby tied together: a renamed key or a template that lost its controller fails
 * under its own trace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Skills/Specifics/Projectiles/BurgerController.h"
#include "Skills/Specifics/Projectiles/MineController.h"
#include "Skills/Specifics/Projectiles/MolotovController.h"
#include "Skills/Specifics/Shots/BarbellShootAttributeHandler.h"
#include "Skills/Specifics/Shots/BurgerShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MineShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MolotovShootAttributeHandler.h"
#include "Skills/Specifics/Shots/PianoShootAttributeHandler.h"
#include "Support/ContentWorld.h"
#include "Supports/Specifics/CheerleaderController.h"
#include "Supports/Specifics/FootballAggroController.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Supports/Specifics/SupportCombatController.h"
#include "Units/Specifics/Components/Unit.h"

namespace {

using namespace Implementations;

// Written as a template so that an instantiation can be stored directly as a case's check.
template <class T>
bool Has(const Engine::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

// Each shipped support, skill unit and skill projectile template loads without an error
// and carries the component that makes it act.
TEST(CompanionContent, EveryCompanionAndSkillProjectileTemplateLoadsWithItsController) {
  TestSupport::ContentWorld world{{.navigation = true}};  // the walking supports' agents need one
  auto& loop = world.Loop();
  auto& content = world.Content();
  struct Case {
    const char* key;
    // A std::function accepts both the plain Has instantiations and the lambda for the football
    // girl, who needs two controllers at once.
    std::function<bool(const Engine::GameObject&)> acts;
  };
  const Case cases[] = {
      {"SupportUnit", Has<Supports::SupportCombatController>},
      {"CheerleaderUnit", Has<Supports::CheerleaderController>},
      {"FootballGirlUnit",
       [](const Engine::GameObject& o) {
         return Has<Supports::FootballGirlCombatController>(o) && Has<Supports::FootballAggroController>(o);
       }},
      {"BarbellSkill", Has<Skills::BarbellShootAttributeHandler>},
      {"BurgerSkill", Has<Skills::BurgerShootAttributeHandler>},
      {"MineSkill", Has<Skills::MineShootAttributeHandler>},
      {"MolotovSkill", Has<Skills::MolotovShootAttributeHandler>},
      {"PianoSkill", Has<Skills::PianoShootAttributeHandler>},
      {"BarbellProjectile", Has<Combat::Projectile>},
      {"BurgerProjectile", Has<Skills::BurgerController>},
      {"MineProjectile", Has<Skills::MineController>},
      {"MolotovProjectile", Has<Skills::MolotovController>},
      {"PianoProjectile", Has<Combat::Projectile>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Opened anew for each case and before the load starts, so errors logged during instantiation
    // are counted against the right key.
    Engine::LogCapture log;
    auto spawned = content.InstantiateAsync(c.key);
    loop.RunVirtualFrames(2);
    // The two frames above let the asynchronous load finish. The result is dereferenced next, so a
    // failed load has to leave the test here, which also skips the remaining keys.
    ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
    const Engine::GameObject& object = *spawned.Result().Get();
    EXPECT_TRUE(c.acts(object));
    // Supports and skills are units themselves; keys ending in Projectile are exempt from this
    // check.
    if (std::string(c.key).ends_with("Unit") || std::string(c.key).ends_with("Skill")) {
      EXPECT_NE(object.GetComponent<Units::Unit>(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  }
}

}  // namespace

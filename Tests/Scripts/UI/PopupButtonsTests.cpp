#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Support/SceneBuilders.h"
#include "UI/Specifics/Views/PopupButtons.h"

using namespace Implementations;

// A popup enabled twice without a disable in between still hears each tap once; a button the
// content left unset is skipped; after the disable no tap arrives until the next enable.
TEST(PopupButtons, EachTapReachesItsHandlerOnceWhileSubscribed) {
  TestSupport::SceneWorld world;
  auto& close = world.Make("Close").AddComponent<Engine::Button>();
  auto& buy = world.Make("Buy").AddComponent<Engine::Button>();
  int closes = 0;
  int buys = 0;
  UI::PopupButtons buttons;
  const auto subscribe = [&] {
    buttons.Subscribe({{Engine::ComponentHandle<Engine::Button>(&close), [&] { ++closes; }},
                       {Engine::ComponentHandle<Engine::Button>(&buy), [&] { ++buys; }},
                       {Engine::ComponentHandle<Engine::Button>(), [] { FAIL() << "an unset button"; }}});
  };
  subscribe();
  subscribe();
  close.OnClick.Raise();
  buy.OnClick.Raise();
  buy.OnClick.Raise();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(buys, 2);

  buttons.Unsubscribe();
  close.OnClick.Raise();
  EXPECT_EQ(closes, 1);
  subscribe();
  close.OnClick.Raise();
  EXPECT_EQ(closes, 2);
}

TEST(InFlightGuard, HoldsASecondStartUntilTheFirstEnds) {
  UI::InFlightGuard guard;
  EXPECT_TRUE(guard.TryBegin());
  EXPECT_TRUE(guard.IsRunning());
  EXPECT_FALSE(guard.TryBegin()) << "a second tap while the purchase runs";
  guard.End();
  EXPECT_FALSE(guard.IsRunning());
  EXPECT_TRUE(guard.TryBegin());
}

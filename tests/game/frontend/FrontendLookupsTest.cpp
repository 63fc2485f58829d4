// The menu and the pause buttons in a scene that holds none of their partners: every step is a
// no-op, and the names they looked for are noted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/frontend/Buttons.h"
#include "game/frontend/MainMenu.h"
#include "support/GameStatics.h"

namespace {

using ::testing::ElementsAre;

TEST(FrontendLookups, MissingPartnersAreNotedAndEveryStepStillRuns) {
  vmtest::resetGameStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  vm::GameObject& holder = w.create("Canvas");
  auto& menu = holder.addComponent<game::MainMenu>();
  auto& pause = holder.addComponent<game::Buttons>();
  game::ButtonsFlags::isCamCountAnim = false;
  w.activate();
  engine.step(1.0f / 60);
  EXPECT_THAT(engine.missing().names(),
              ElementsAre("UserBtn", "InfoBtn", "AboutBtn", "AchievementsBtn", "videoAdsObj"));

  for (void (game::MainMenu::*op)() :
       {&game::MainMenu::SettingDown, &game::MainMenu::SettingUP, &game::MainMenu::Mute,
        &game::MainMenu::UnMute, &game::MainMenu::Info, &game::MainMenu::InfoClose,
        &game::MainMenu::User, &game::MainMenu::UserClose, &game::MainMenu::openLB,
        &game::MainMenu::AutoCloseLB, &game::MainMenu::NoExitGame})
    (menu.*op)();
  menu.DriverNameSet(nullptr);
  // The back key through both: the menu's panels, the pause and the resume.
  for (int i = 0; i < 2; ++i) {
    engine.input().keyDown(vm::Key::Back);
    engine.step(1.0f / 60);
    engine.input().keyUp(vm::Key::Back);
    engine.step(1.0f / 60);
  }
  pause.pause();
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);
  pause.resume();
  engine.step(1.0f / 60);
  vmtest::resetGameStatics();
}

}  // namespace

// The ad service's front across scene loads: the first one stays, each later scene's copy
// goes, and every scene's parts reach the first.
#include "FlowFixture.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "game/progress/cTimer.h"
#include "game/services/VexaAdvertisement.h"

using namespace flow_test;

namespace {

using game::VexaAdvertisement;

TEST_F(Flow, TheFirstAdServiceFrontOutlivesEveryLaterScenesCopy) {
  load("menu");
  seconds(2);
  VexaAdvertisement* first = VexaAdvertisement::instance;
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->isReady);

  for (const char* scene : {"select", "L1", "menu", "L2"}) {
    SCOPED_TRACE(scene);
    load(scene);
    seconds(2);
    EXPECT_EQ(VexaAdvertisement::instance, first);
    int holders = 0;
    for (const auto& o : engine.world().objects()) holders += o->name() == "VexaAdvertisement";
    EXPECT_EQ(holders, 1);
    EXPECT_TRUE(first->isReady) << "the scene's loads reach the first";
    if (const game::cTimer* timer = game::cTimer::onMainCamera(engine.world())) {
      EXPECT_EQ(timer->VexaAdvertisementgO, &first->gameObject());
    }
  }
  int initialised = 0;
  for (const vm::AdRecord& r : engine.services().ads().history())
    initialised += r.event == "initialize";
  EXPECT_EQ(initialised, 1);
}

}  // namespace

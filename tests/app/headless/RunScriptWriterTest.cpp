#include <gtest/gtest.h>

#include <cmath>

#include "app/headless/RunScript.h"
#include "app/headless/RunScriptWriter.h"

namespace {

app::ScriptAction make(double t, app::ActionKind k, float v = 0, std::string text = {}) {
  app::ScriptAction a;
  a.time = t;
  a.kind = k;
  a.value = v;
  a.text = std::move(text);
  return a;
}

}  // namespace

// Every kind of action written and read back is the same action, due in the same 60 fps frame.
TEST(RunScriptWriter, WrittenActionsReadBackAlikeAndInTheFrameThatTookThem) {
  using K = app::ActionKind;
  app::RunScriptWriter w("a heading\nof two lines");
  const double frame = 1.0 / 60;
  w.add(make(0, K::Throttle, 1));
  w.add(make(707 * frame, K::Throttle, 0.04f));
  w.add(make(708 * frame, K::Lever, 1.0f / 3));
  w.add(make(709 * frame, K::LeverRelease));
  w.add(make(710 * frame, K::Press, 0, "StopButton"));
  w.add(make(711 * frame, K::Release, 0, "StopButton"));
  w.add(make(70001 * frame, K::Tap, 0, "DoorOpenButton"));
  w.add(make(70002 * frame, K::KeyDown));
  w.add(make(70003 * frame, K::KeyUp));
  w.add(make(70004 * frame, K::Type, 0, "Ada Lovelace"));
  app::ScriptAction p = make(70005 * frame, K::PointerDown);
  p.x = 12.5f;
  p.y = 700.25f;
  w.add(p);
  p.kind = K::PointerUp;
  w.add(p);

  const auto back = app::parseRunScript(w.text(), "written");
  ASSERT_EQ(back.size(), w.actions().size());
  for (size_t i = 0; i < back.size(); ++i) {
    const app::ScriptAction& a = w.actions()[i];
    const app::ScriptAction& b = back[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.kind, a.kind);
    EXPECT_EQ(b.value, a.value);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
    // Never later than the frame that took it, and not as early as the frame before.
    EXPECT_LE(b.time, a.time + 1e-9);
    EXPECT_GT(b.time, a.time - frame / 2);
  }
  EXPECT_EQ(w.text().rfind("# a heading\n# of two lines\n", 0), 0u);
}

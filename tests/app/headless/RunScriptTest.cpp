/*
 * Checks in process how script text becomes a list of timed actions, and pins down the exact
 * message for each kind of bad line. The parser takes the text together with a name that it puts
 * into its messages, so no file is needed. The last test goes through the loader, which reads from
 * disk. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "app/headless/RunScript.h"

using namespace app;

TEST(RunScript, ParsesEveryAction) {
  auto actions = parseRunScript(R"(# a comment
0     throttle 1
0.5   lever 0.25   # held
1     lever release
2     press StopButton
2.5   release StopButton
3     tap CameraButton
4     key-down back
4.1   key-up back
5     type Ada Lovelace
6     pointer-down 640 360
6.2   pointer-up 700.5 360
)",
                                "demo.run");
  ASSERT_EQ(actions.size(), 11u);
  EXPECT_EQ(actions[0].kind, ActionKind::Throttle);
  EXPECT_FLOAT_EQ(actions[0].value, 1);
  EXPECT_EQ(actions[0].line, 2);
  EXPECT_EQ(actions[1].kind, ActionKind::Lever);
  EXPECT_FLOAT_EQ(actions[1].value, 0.25f);
  EXPECT_EQ(actions[2].kind, ActionKind::LeverRelease);
  EXPECT_EQ(actions[3].text, "StopButton");
  EXPECT_EQ(actions[5].kind, ActionKind::Tap);
  EXPECT_EQ(actions[6].kind, ActionKind::KeyDown);
  // `type` takes the rest of the line, space included, where `tap A B` is refused.
  EXPECT_EQ(actions[8].text, "Ada Lovelace");
  EXPECT_FLOAT_EQ(actions[10].x, 700.5f);
  EXPECT_DOUBLE_EQ(actions[10].time, 6.2);
}

TEST(RunScript, RefusesBadLinesNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"x throttle 1", "demo.run:1: expected a time in seconds at the start, got 'x'"},
      {"1 throttle", "demo.run:1: expected a number after throttle"},
      {"\n\n1 throttle 2", "demo.run:3: throttle value must lie in [0, 1]"},
      {"1 fly away", "demo.run:1: unknown action 'fly'"},
      {"1 key-down home", "demo.run:1: unknown key 'home' (only 'back')"},
      {"1 tap", "demo.run:1: expected an object name after tap"},
      {"1 tap A B", "demo.run:1: unexpected 'B' after tap"},
      {"2 tap A\n1 tap B", "demo.run:2: times must not go backwards"},
      {"1 pointer-down 3", "demo.run:1: expected <x> <y> after pointer-down"},
      {"-1 tap A", "demo.run:1: expected a time in seconds at the start, got '-1'"},
      {"1", "demo.run:1: expected an action after the time"},
  };
  for (const auto& c : cases) {
    try {
      parseRunScript(c.script, "demo.run");
      // Reached only when the parser threw nothing.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(RunScript, MissingFileIsAScriptError) {
  EXPECT_THROW(loadRunScript("/nonexistent/run.script"), ScriptError);
}

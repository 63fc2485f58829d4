#pragma once
// A running engine holding one built scene, with checks on its widgets: names against a
// table, which controls a player can see, whether a tap at a control's centre reaches it
// through the pointer path, and whether visible controls overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace menus_test {

enum class Kind { Button, Text, Slider, Scrollbar, InputField, CanvasGroup, Image, Object };
// Shown: active in the hierarchy. Hidden: its own flag is off. Inside: its own flag is on
// but something above it is hidden (it appears with its panel).
enum class At { Shown, Hidden, Inside };

struct Expect {
  const char* name;
  Kind kind;
  At at;
};

inline const char* kindName(Kind k) {
  constexpr const char* names[] = {"Button",     "Text",        "Slider", "Scrollbar",
                                   "InputField", "CanvasGroup", "Image",  "Object"};
  return names[static_cast<int>(k)];
}

inline bool hasKind(const vm::GameObject& o, Kind k) {
  switch (k) {
    case Kind::Button:
      return o.getComponent<vm::Button>() != nullptr;
    case Kind::Text:
      return o.getComponent<vm::Text>() != nullptr;
    case Kind::Slider:
      return o.getComponent<vm::Slider>() != nullptr;
    case Kind::Scrollbar:
      return o.getComponent<vm::Scrollbar>() != nullptr;
    case Kind::InputField:
      return o.getComponent<vm::InputField>() != nullptr;
    case Kind::CanvasGroup:
      return o.getComponent<vm::CanvasGroup>() != nullptr;
    case Kind::Image:
      return o.getComponent<vm::Image>() != nullptr;
    case Kind::Object:
      return true;
  }
  return false;
}

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : engine(config()) {}

  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    return c;
  }

  void build(const std::function<void(vm::World&)>& builder) {
    world.beginBuild();
    builder(world);
    world.activate();
    engine.step(1.0f / 60);
  }

  int count(const std::string& name) const {
    int n = 0;
    for (const auto& o : world.objects()) n += !o->isDestroyed() && o->name() == name;
    return n;
  }
  vm::GameObject& get(const std::string& name) const {
    vm::GameObject* o = world.findAny(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  template <class T>
  T& widget(const std::string& name) const {
    T* c = get(name).getComponent<T>();
    if (!c) ADD_FAILURE() << name << " has no such widget";
    return *c;
  }
  void show(const std::string& name, bool on = true) { get(name).setActive(on); }

  void expectTable(std::span<const Expect> table) const {
    for (const Expect& e : table) {
      SCOPED_TRACE(e.name);
      ASSERT_EQ(count(e.name), 1) << "objects named " << e.name;
      const vm::GameObject& o = *world.findAny(e.name);
      EXPECT_TRUE(hasKind(o, e.kind)) << e.name << " is not a " << kindName(e.kind);
      switch (e.at) {
        case At::Shown:
          EXPECT_TRUE(o.activeInHierarchy()) << e.name << " hidden at load";
          break;
        case At::Hidden:
          EXPECT_FALSE(o.activeSelf()) << e.name << " shown at load";
          break;
        case At::Inside:
          EXPECT_TRUE(o.activeSelf()) << e.name << " switched off itself";
          EXPECT_FALSE(o.activeInHierarchy()) << e.name << " visible at load";
          break;
      }
    }
  }

  void expectUniqueNames() const {
    std::map<std::string, int> seen;
    for (const auto& o : world.objects()) ++seen[o->name()];
    for (const auto& [name, n] : seen) EXPECT_EQ(n, 1) << "objects named \"" << name << "\"";
  }

  vm::Rect rectOf(const std::string& name) const {
    return widget<vm::RectTransform>(name).screenRect();
  }
  static bool onScreen(const vm::Rect& r) {
    return r.xMax() > 0.5f && r.yMax() > 0.5f && r.xMin() < 1279.5f && r.yMin() < 719.5f;
  }
  static bool wholeOnScreen(const vm::Rect& r) {
    return r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 1280 && r.yMax() <= 720;
  }

  // Every label's text, line by line, fits its box and the screen: no text runs off. The
  // width is judged at 0.45 em a character, a little wider than the UI font's average.
  void expectTextsFit() const {
    for (const auto& o : world.objects()) {
      const auto* t = o->getComponent<vm::Text>();
      if (!t || t->text.empty()) continue;
      SCOPED_TRACE(o->name());
      const vm::Rect r = t->rectTransform()->screenRect();
      int lines = 0;
      for (std::string_view rest = t->text; !rest.empty() || lines == 0;) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        ++lines;
        float chars = 0;
        for (char c : line) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(chars * 0.45f * static_cast<float>(t->fontSize), std::min(r.width, 1280.0f))
            << "\"" << line << "\" runs out of its box";
      }
      EXPECT_LE(static_cast<float>(lines * t->fontSize), r.height) << lines << " lines";
    }
  }

  // Controls a player can see: active, enabled and at least partly on screen; only those
  // under `root` when given.
  std::vector<vm::Selectable*> visibleControls(const vm::GameObject* root = nullptr) const {
    std::vector<vm::Selectable*> out;
    for (const auto& o : world.objects()) {
      if (!o->activeInHierarchy()) continue;
      if (root && !under(*o, *root)) continue;
      std::vector<vm::Selectable*> own;
      o->getComponents(own);
      for (vm::Selectable* s : own)
        if (s->enabled && onScreen(s->rectTransform()->screenRect())) out.push_back(s);
    }
    return out;
  }
  static bool under(const vm::GameObject& o, const vm::GameObject& root) {
    for (const vm::Transform* t = &o.transform(); t; t = t->parent())
      if (&t->gameObject() == &root) return true;
    return false;
  }
  static std::vector<std::string> namesOf(const std::vector<vm::Selectable*>& controls) {
    std::vector<std::string> names;
    for (vm::Selectable* s : controls) names.push_back(s->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }

  // A press and release at the centre of each control, through the engine's input. An
  // interactable control must get the press (and a button its click); one that is not
  // must still be the control under the pointer. No other control may react.
  void expectReachable(const std::vector<vm::Selectable*>& controls) {
    std::map<vm::Selectable*, int> downs;
    std::map<vm::Selectable*, int> clicks;
    for (vm::Selectable* s : visibleControls()) {
      s->onPointerDown.addListener([&downs, s] { ++downs[s]; });
      if (auto* b = dynamic_cast<vm::Button*>(s))
        b->onClick.addListener([&clicks, s] { ++clicks[s]; });
    }
    for (vm::Selectable* s : controls) {
      const std::string name = s->gameObject().name();
      SCOPED_TRACE(name);
      const vm::Rect r = s->rectTransform()->screenRect();
      EXPECT_TRUE(wholeOnScreen(r)) << name << " runs off the screen";
      const vm::Vec2 p = vm::ui::screenPointOf(*s->rectTransform());
      EXPECT_EQ(engine.ui().raycast(p).selectable, s) << "a tap at " << name << " lands elsewhere";
      downs.clear();
      clicks.clear();
      engine.input().pointerDown(p);
      engine.step(1.0f / 60);
      engine.input().pointerUp(p);
      engine.step(1.0f / 60);
      if (s->interactable) {
        EXPECT_EQ(downs[s], 1) << name << " did not take the press";
        if (dynamic_cast<vm::Button*>(s)) {
          EXPECT_EQ(clicks[s], 1) << name << " did not click";
        }
      }
      for (auto [other, n] : downs) {
        if (other != s && n) ADD_FAILURE() << other->gameObject().name() << " reacted too";
      }
    }
    for (vm::Selectable* s : visibleControls()) {
      s->onPointerDown.removeAllListeners();
      if (auto* b = dynamic_cast<vm::Button*>(s)) b->onClick.removeAllListeners();
    }
  }

  // Taps at these controls' centres do not reach them (something lies over them).
  void expectCovered(const std::vector<vm::Selectable*>& controls) {
    for (vm::Selectable* s : controls) {
      const vm::Vec2 p = vm::ui::screenPointOf(*s->rectTransform());
      EXPECT_NE(engine.ui().raycast(p).selectable, s) << s->gameObject().name() << " uncovered";
    }
  }

  static void expectNoOverlap(const std::vector<vm::Selectable*>& controls) {
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const vm::Rect a = controls[i]->rectTransform()->screenRect();
        const vm::Rect b = controls[j]->rectTransform()->screenRect();
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        EXPECT_FALSE(w > 0.5f && h > 0.5f)
            << controls[i]->gameObject().name() << " and " << controls[j]->gameObject().name()
            << " overlap by " << w << " x " << h << " px";
      }
  }

  vm::Engine engine;
  vm::World& world = engine.world();
};

}  // namespace menus_test

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Engine;
class World;

using SceneBuilder = std::function<void(World&)>;

// A load in progress. Progress stops at 0.9 until activation is allowed.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Scenes by build index (and by name, for scenes outside the build such as test tracks).
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);

  static void registerScene(int buildIndex, std::string name, SceneBuilder builder);
  static void registerScene(std::string name, SceneBuilder builder);  // no build index
  static std::optional<int> indexOf(std::string_view name);
  static bool has(std::string_view name);
  static std::vector<std::string> sceneNames();

  // Deferred to the end of the current frame.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  // Builds over the next frames; the scene replaces the current one once activation is allowed.
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
  // At once: for start-up and tests, outside a frame.
  void loadNow(std::string_view name);
  void loadNow(int buildIndex);

  int activeSceneIndex() const { return activeIndex_; }  // -1 for a scene outside the build
  const std::string& activeSceneName() const { return activeName_; }
  long loadCount() const { return loads_; }

  // Frame phase: carries out a requested load.
  void endOfFrame();

 private:
  struct Entry {
    int index;
    std::string name;
    SceneBuilder builder;
  };
  static std::vector<Entry>& registry();
  static const Entry* lookup(int index);
  static const Entry* lookup(std::string_view name);
  void build(const Entry& e);

  Engine& engine_;
  const Entry* pending_ = nullptr;
  const Entry* asyncEntry_ = nullptr;
  std::shared_ptr<AsyncOperation> async_;
  int activeIndex_ = -1;
  std::string activeName_;
  long loads_ = 0;
};

}  // namespace vm

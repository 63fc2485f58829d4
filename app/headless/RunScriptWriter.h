#pragma once
// Writes actions as run-script lines that parseRunScript reads back to the same actions, run in
// the same frames: times are written down to the microsecond (never later than the frame that
// took them), values in the shortest form that reads back to the same float.
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless/RunScript.h"

namespace app {

// "<t> <action> [args]" without a newline.
std::string formatScriptAction(const ScriptAction& a);

class RunScriptWriter {
 public:
  explicit RunScriptWriter(std::string heading = {}) : heading_(std::move(heading)) {}
  void add(ScriptAction a) { actions_.push_back(std::move(a)); }
  const std::vector<ScriptAction>& actions() const { return actions_; }
  ScriptAction& action(size_t i) { return actions_[i]; }
  std::string text() const;
  // Throws ScriptError when the file cannot be written.
  void save(const std::filesystem::path& file) const;
  // Before a run: throws ScriptError when `file` could not be written at its end.
  static void checkWritable(const std::filesystem::path& file);

 private:
  std::string heading_;  // written as comment lines first
  std::vector<ScriptAction> actions_;
};

}  // namespace app

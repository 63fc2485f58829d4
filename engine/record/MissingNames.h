#pragma once
// Names that a lookup allowed to fail did not find. Play goes on without them; tests and the
// headless summary show them. Each name is noted once, in the order first missed.
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class MissingNames {
 public:
  void note(std::string_view name);
  const std::vector<std::string>& names() const { return names_; }
  void clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
};

}  // namespace vm

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/Shapes.h"

namespace vm::physics {

// A bounding-volume tree of boxes that is kept balanced by rotations as leaves come and go.
// Insert, remove and update cost O(log n); a query visits only the branches it touches.
class AabbTree {
 public:
  // Returns the leaf; `payload` is handed back by queries.
  int insert(const Aabb& box, int payload);
  void remove(int leaf);
  void update(int leaf, const Aabb& box);
  void setPayload(int leaf, int payload) {
    nodes_[static_cast<size_t>(leaf)].payload = payload;
    ++version_;
  }
  const Aabb& box(int leaf) const { return nodes_[static_cast<size_t>(leaf)].box; }

  std::size_t leafCount() const { return leaves_; }
  int height() const { return root_ < 0 ? -1 : nodes_[static_cast<size_t>(root_)].height; }
  // Structure check for tests: links, heights, balance, and boxes that hold their children.
  bool valid() const;

  // Calls visit(payload) for every leaf whose box overlaps `box`. The tree must not change
  // while a query runs.
  template <class F>
  void query(const Aabb& box, F&& visit) {
    walk(box, [&](const Node& leaf) { visit(leaf.payload); });
  }

  // The leaves near a box that moves a little at a time: those overlapping a margin around it,
  // gathered again only once the box leaves the margin or the tree changes.
  struct Neighbourhood {
    Aabb reach;
    std::uint64_t version = 0;  // of the tree when gathered; 0: never
    std::vector<int> leaves;
  };
  // As query(), for the same leaves in the same order, from `near`: every box contains its
  // children's, so a leaf overlapping `box` is one the walk over the wider reach met too.
  template <class F>
  void query(const Aabb& box, float margin, Neighbourhood& near, F&& visit) {
    if (near.version != version_ || !near.reach.contains(box)) {
      near.reach = {box.min - Vec3(margin), box.max + Vec3(margin)};
      near.version = version_;
      near.leaves.clear();
      walk(near.reach, [&](const Node& leaf) {
        near.leaves.push_back(static_cast<int>(&leaf - nodes_.data()));
      });
    }
    for (int leaf : near.leaves)
      if (const Node& n = nodes_[static_cast<size_t>(leaf)]; n.box.overlaps(box)) visit(n.payload);
  }

 private:
  struct Node {
    Aabb box;
    int parent = -1;
    int left = -1;  // -1 for a leaf
    int right = -1;
    int height = 0;  // leaves 0; -1 marks a free node
    int payload = -1;
    int nextFree = -1;
  };

  // Depth first, right branch before left, every leaf whose box and whose ancestors' boxes
  // overlap `box`.
  template <class F>
  void walk(const Aabb& box, F&& visit) {
    if (root_ < 0) return;
    // A balanced tree is shallow: the stack never holds more than its height plus one.
    const size_t depth = static_cast<size_t>(nodes_[static_cast<size_t>(root_)].height) + 2;
    if (stack_.size() < depth) stack_.resize(depth);
    int* stack = stack_.data();
    size_t top = 0;
    stack[top++] = root_;
    while (top > 0) {
      const Node& n = nodes_[static_cast<size_t>(stack[--top])];
      if (!n.box.overlaps(box)) continue;
      if (n.left < 0) {
        visit(n);
      } else {
        stack[top++] = n.left;
        stack[top++] = n.right;
      }
    }
  }

  Node& at(int i) { return nodes_[static_cast<size_t>(i)]; }
  const Node& at(int i) const { return nodes_[static_cast<size_t>(i)]; }
  int allocate();
  void release(int i);
  void link(int leaf);
  void unlink(int leaf);
  void refit(int from);
  int balance(int a);
  int check(int i, int parent, bool& ok) const;

  std::vector<Node> nodes_;
  std::vector<int> stack_;
  std::uint64_t version_ = 1;  // grows with every change of the tree
  int root_ = -1;
  int free_ = -1;
  std::size_t leaves_ = 0;
};

}  // namespace vm::physics

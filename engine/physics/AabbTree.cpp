/*
 * Keeps boxes in a binary tree stored in one vector, where nodes refer to each other by index and
 * freed slots form a list for reuse. Insert, remove and update work through link and unlink, which
 * change the tree at one spot and have refit climb from there, rebalancing and recomputing heights
 * and boxes. All three raise the version, which makes gathered neighbourhoods stale.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>
#include <cstdlib>

namespace vm::physics {

int AabbTree::allocate() {
  if (free_ >= 0) {
    int i = free_;
    // Read the next free index before the reset below wipes it.
    free_ = at(i).nextFree;
    at(i) = Node{};
    return i;
  }
  nodes_.push_back(Node{});
  return static_cast<int>(nodes_.size()) - 1;
}

void AabbTree::release(int i) {
  at(i) = Node{};
  at(i).height = -1;
  at(i).nextFree = free_;
  free_ = i;
}

int AabbTree::insert(const Aabb& box, int payload) {
  ++version_;
  int leaf = allocate();
  at(leaf).box = box;
  at(leaf).payload = payload;
  link(leaf);
  ++leaves_;
  return leaf;
}

void AabbTree::remove(int leaf) {
  ++version_;
  // Unlinking comes first, since release wipes the parent index it needs.
  unlink(leaf);
  release(leaf);
  --leaves_;
}

// The leaf keeps its index, so a caller's handle stays valid; a parent slot freed by unlink is the
// one link takes again.
void AabbTree::update(int leaf, const Aabb& box) {
  ++version_;
  unlink(leaf);
  at(leaf).box = box;
  link(leaf);
}

void AabbTree::link(int leaf) {
  if (root_ < 0) {
    root_ = leaf;
    at(leaf).parent = -1;
    return;
  }
  // Walk down to the sibling that grows the tree's total surface area least.
  const Aabb box = at(leaf).box;
  int i = root_;
  while (at(i).left >= 0) {
    const Node& n = at(i);
    float area = n.box.area();
    float combined = n.box.merged(box).area();
    // With area 10 and combined 12, pairing here costs 24 and deeper choices inherit 4: a leaf
    // child grown to 8 costs 12, an inner child growing from 6 to 8 costs 6.
    float here = 2.0f * combined;                // pair with this node
    float inherited = 2.0f * (combined - area);  // what every deeper choice adds above
    auto descend = [&](int c) {
      float grown = at(c).box.merged(box).area();
      return (at(c).left < 0 ? grown : grown - at(c).box.area()) + inherited;
    };
    float costLeft = descend(n.left);
    float costRight = descend(n.right);
    if (here < costLeft && here < costRight) break;
    i = costLeft < costRight ? n.left : n.right;
  }
  int sibling = i;
  int oldParent = at(sibling).parent;
  // Allocation can move the nodes, so only indices and the copied box are held across it.
  int parent = allocate();
  at(parent).parent = oldParent;
  at(parent).box = at(sibling).box.merged(box);
  // Needed before refit, because balance skips heights below 2: pairing with a subtree of height 2
  // gives 3, so it gets rotated.
  at(parent).height = at(sibling).height + 1;
  at(parent).left = sibling;
  at(parent).right = leaf;
  at(sibling).parent = parent;
  at(leaf).parent = parent;
  if (oldParent < 0) {
    root_ = parent;
  } else if (at(oldParent).left == sibling) {
    at(oldParent).left = parent;
  } else {
    at(oldParent).right = parent;
  }
  refit(at(leaf).parent);
}

void AabbTree::unlink(int leaf) {
  if (leaf == root_) {
    root_ = -1;
    return;
  }
  int parent = at(leaf).parent;
  int grand = at(parent).parent;
  int sibling = at(parent).left == leaf ? at(parent).right : at(parent).left;
  if (grand < 0) {
    // The sibling's subtree is unchanged and has no ancestors left, so no refit is needed.
    root_ = sibling;
    at(sibling).parent = -1;
    release(parent);
    return;
  }
  if (at(grand).left == parent)
    at(grand).left = sibling;
  else
    at(grand).right = sibling;
  at(sibling).parent = grand;
  release(parent);
  refit(grand);
}

void AabbTree::refit(int from) {
  for (int i = from; i >= 0; i = at(i).parent) {
    // The children are already up to date here; balance may put another node on top, and the climb
    // goes on from that one.
    i = balance(i);
    Node& n = at(i);
    n.height = 1 + std::max(at(n.left).height, at(n.right).height);
    n.box = at(n.left).box.merged(at(n.right).box);
  }
}

// One rotation if the children's heights differ by more than one: the taller child takes
// a's place and a adopts the taller grandchild's smaller sibling. Returns the subtree's root.
int AabbTree::balance(int ia) {
  Node& a = at(ia);
  if (a.left < 0 || a.height < 2) return ia;
  int ib = a.left;
  int ic = a.right;
  int diff = at(ic).height - at(ib).height;
  if (diff > 1 || diff < -1) {
    bool rightTall = diff > 1;
    int iup = rightTall ? ic : ib;    // rises to a's place
    int ikeep = rightTall ? ib : ic;  // stays under a
    Node& up = at(iup);
    int i1 = up.left;
    int i2 = up.right;
    up.parent = a.parent;
    a.parent = iup;
    if (up.parent < 0) {
      root_ = iup;
    } else if (at(up.parent).left == ia) {
      at(up.parent).left = iup;
    } else {
      at(up.parent).right = iup;
    }
    // The taller grandchild stays with `up`; the other moves under a.
    int stay = at(i1).height > at(i2).height ? i1 : i2;
    int move = stay == i1 ? i2 : i1;
    up.left = ia;
    up.right = stay;
    if (rightTall)
      a.right = move;
    else
      a.left = move;
    at(move).parent = ia;
    // Now a is a child of up, so it is computed first. With a kept leaf and grandchildren of
    // heights 1 and 0, a gets height 1 and up 2.
    a.box = at(ikeep).box.merged(at(move).box);
    a.height = 1 + std::max(at(ikeep).height, at(move).height);
    up.box = a.box.merged(at(stay).box);
    up.height = 1 + std::max(a.height, at(stay).height);
    return iup;
  }
  return ia;
}

// Returns the number of leaves under i; ok is only ever cleared, so one failure anywhere lasts.
int AabbTree::check(int i, int parent, bool& ok) const {
  const Node& n = at(i);
  if (n.parent != parent || n.height < 0) ok = false;
  if (n.left < 0) {
    if (n.right >= 0 || n.height != 0) ok = false;
    return 1;
  }
  const Node& l = at(n.left);
  const Node& r = at(n.right);
  if (n.height != 1 + std::max(l.height, r.height)) ok = false;
  if (std::abs(l.height - r.height) > 1) ok = false;
  if (!n.box.contains(l.box) || !n.box.contains(r.box)) ok = false;
  return check(n.left, i, ok) + check(n.right, i, ok);
}

bool AabbTree::valid() const {
  if (root_ < 0) return leaves_ == 0;
  bool ok = true;
  int count = check(root_, -1, ok);
  return ok && static_cast<std::size_t>(count) == leaves_;
}

}  // namespace vm::physics

/*
 * Predicts when cells will burn and finds walks that dodge the flames. After reset(), the add
 * calls collect obstacles, bombs and flames, computeDanger() turns them into one burning interval
 * per cell, and search() tests its steps against those intervals, so it needs them up to date. The
 * result of a search stays in shared buffers, which pathTo() and latestBurning() read until the
 * next search or reset. escapeAfterBomb() runs the same chain with a trial bomb added.
 */
#include "game/arenas/bomber/DangerMap.h"

#include <algorithm>

namespace game::bomber {

void DangerMap::reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  cells_.assign(n, Cell{});
  steps_.assign(n, -1);
  parent_.assign(n, -1);
  order_.clear();
  bombs_.clear();
  flames_.clear();
  for (int z = 0; z < height_; ++z)
    for (int x = 0; x < width_; ++x)
      if (fixed(x, z)) cells_[static_cast<size_t>(index(x, z))].flags = kFixed;
}

bool DangerMap::fixed(int x, int z) const {
  if (x <= 0 || z <= 0 || x >= width_ - 1 || z >= height_ - 1) return true;
  return x % 2 == 0 && z % 2 == 0;
}

void DangerMap::addBlock(int x, int z) {
  if (inside(x, z) && !fixed(x, z)) cells_[static_cast<size_t>(index(x, z))].flags |= kBlock;
}

void DangerMap::addItem(int x, int z) {
  if (inside(x, z) && !fixed(x, z)) cells_[static_cast<size_t>(index(x, z))].flags |= kItem;
}

void DangerMap::addBody(int x, int z) {
  if (inside(x, z) && !fixed(x, z)) cells_[static_cast<size_t>(index(x, z))].flags |= kBody;
}

void DangerMap::addBomb(int x, int z, int magnitude, float fuse) {
  if (!inside(x, z) || fixed(x, z)) return;
  cells_[static_cast<size_t>(index(x, z))].flags |= kBomb;
  bombs_.push_back({x, z, magnitude, std::max(fuse, 0.0f)});
}

void DangerMap::addFlame(int x, int z, float left) {
  if (inside(x, z)) flames_.push_back({index(x, z), std::max(left, 0.0f)});
}

// Keeps one interval per cell that spans all its flames: burning at 0 to 0.5 s and again at 2 to
// 2.5 s counts as 0 to 2.5 s, the gap included.
void DangerMap::burn(int i, float from, float until) {
  Cell& c = cells_[static_cast<size_t>(i)];
  c.from = std::min(c.from, from);
  c.until = std::max(c.until, until);
}

void DangerMap::computeDanger() {
  for (Cell& c : cells_) c.from = kNever, c.until = -kNever, c.blockGone = kNever;
  for (const Flame& f : flames_) burn(f.cell, 0.0f, f.left);
  // Earliest fuse first, so that each blast sees the blocks the earlier ones left.
  std::sort(bombs_.begin(), bombs_.end(), [](const Bomb& a, const Bomb& b) { return a.fuse < b.fuse; });
  for (const Bomb& b : bombs_) explode(b);
}

void DangerMap::explode(const Bomb& b) {
  const float until = b.fuse + kFlameSeconds;
  burn(index(b.x, b.z), b.fuse, until);
  arms(b.x, b.z, b.magnitude, [&](int i) {
    burn(i, b.fuse, until);
    Cell& c = cells_[static_cast<size_t>(i)];
    // With fuses of 1 s and 2 s, the first blast sets blockGone to 1 and stops; the second finds 1
    // < 2 and passes. Equal fuses fail the strict test, so both stop at the block.
    if (!(c.flags & kBlock) || c.blockGone < b.fuse) return false;  // open, or burnt away before
    c.blockGone = b.fuse;  // this blast takes the block (or shares it): it stops here
    return true;
  });
}

// Breadth-first, so a cell is timed by its fewest steps, with no waiting on the way. The start is
// accepted unchecked, even when it burns or holds a bomb.
int DangerMap::search(int x, int z, float margin) {
  for (int i : order_) steps_[static_cast<size_t>(i)] = -1, parent_[static_cast<size_t>(i)] = -1;
  order_.clear();
  if (!inside(x, z)) return -1;
  const int start = index(x, z);
  steps_[static_cast<size_t>(start)] = 0;
  order_.push_back(start);
  int safest = -1;
  const int offsets[4] = {width_, -width_, 1, -1};
  for (size_t head = 0; head < order_.size(); ++head) {
    const int at = order_[head];
    if (safest < 0 && !threatened(at)) safest = at;
    const int next = steps_[static_cast<size_t>(at)] + 1;
    const float t = static_cast<float>(next) * kCellSeconds;
    for (int off : offsets) {
      const int n = at + off;  // the ring keeps every neighbour of an open cell on the stage
      if (n < 0 || n >= static_cast<int>(cells_.size()) || steps_[static_cast<size_t>(n)] >= 0 || closed(n)) continue;
      const Cell& c = cells_[static_cast<size_t>(n)];
      // For the first step t is 0.33 s; with no margin the cell is refused if its interval meets
      // 0.06 to 0.60 s.
      if (c.from <= t + kTouchSeconds + margin && c.until >= t - kTouchSeconds - margin) continue;
      steps_[static_cast<size_t>(n)] = next;
      parent_[static_cast<size_t>(n)] = at;
      order_.push_back(n);
    }
  }
  return safest;
}

// A goal equal to the start, unreached or negative gives an empty path.
void DangerMap::pathTo(int goal, std::vector<int>& out) const {
  out.clear();
  if (goal < 0 || steps_[static_cast<size_t>(goal)] < 0) return;
  for (int at = goal; parent_[static_cast<size_t>(at)] >= 0; at = parent_[static_cast<size_t>(at)]) out.push_back(at);
  std::reverse(out.begin(), out.end());
}

int DangerMap::latestBurning() const {
  int best = -1;
  for (int i : order_)
    if (best < 0 || burnsFrom(i) > burnsFrom(best)) best = i;
  return best;
}

int DangerMap::escapeAfterBomb(int x, int z, int magnitude, float fuse, float margin, int fromX, int fromZ) {
  if (!inside(x, z) || fixed(x, z)) return -1;
  Cell& cell = cells_[static_cast<size_t>(index(x, z))];
  const std::uint8_t flags = cell.flags;
  cell.flags |= kBomb;
  bombs_.push_back({x, z, magnitude, std::max(fuse, 0.0f)});
  computeDanger();
  const int out = search(fromX, fromZ, margin);
  // Back to the map without the extra bomb (the search stays: pathTo() gives the way out).
  const auto it = std::find_if(bombs_.begin(), bombs_.end(), [&](const Bomb& b) {
    return b.x == x && b.z == z && b.magnitude == magnitude && b.fuse == std::max(fuse, 0.0f);
  });
  if (it != bombs_.end()) bombs_.erase(it);
  cells_[static_cast<size_t>(index(x, z))].flags = flags;
  // Restores the burning times without touching the search buffers.
  computeDanger();
  return out;
}

}  // namespace game::bomber

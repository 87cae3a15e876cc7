#pragma once
// The bomber stage as the computer players see it: which cells are solid, where bombs,
// pick-ups and flames are, when each cell will burn, and a walking search over the cells
// that never steps into a flame.
//
// Cells are (x, z) with centres at world (x, 0, z), as on the stage; the wall ring and the
// pillars (x and z both even) come from the stage size. A blast is the stage's rule: a
// centre flame and four arms of `magnitude` cells that stop before the ring and pillars and
// end in the first block. Bombs go off in fuse order; a block that an earlier blast burns
// away no longer stops a later one. A flame burns kFlameSeconds.
//
// The search walks at kCellSeconds per cell. A bomber overlaps a cell's flame while its
// centre is within kTouchSeconds of the cell's centre, so a cell may be walked through only
// when it burns neither during that window (widened by a caller's margin) nor ever for the
// cell the bomber stops on. Everything is kept in buffers that grow with the stage only.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace game::bomber {

class DangerMap {
 public:
  /// seconds a flame burns
  static constexpr float kFlameSeconds = 0.5f;
  /// seconds to walk one cell (3 units/s)
  static constexpr float kCellSeconds = 1.0f / 3.0f;
  /// seconds either side of a cell's centre in which a walking bomber (radius 0.32) touches
  /// a flame box of half size 0.4 on that cell, with the contact slack of the physics:
  /// (0.4 + 0.32 + 0.1) / 3
  static constexpr float kTouchSeconds = 0.27f;
  /// "never burns"
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  /// An empty stage of `width` × `height` cells (odd sizes): ring and pillars only.
  void reset(int width, int height);
  void addBlock(int x, int z);
  void addItem(int x, int z);
  /// Another bomber stands on (x, z): no way through for a walk (a blast passes).
  void addBody(int x, int z);
  /// A bomb on (x, z) with reach `magnitude` that goes off in `fuse` seconds.
  void addBomb(int x, int z, int magnitude, float fuse);
  /// A flame burning on (x, z) now, for at most `left` more seconds.
  void addFlame(int x, int z, float left);
  /// When every cell burns, from the bombs and flames added since reset (again after each add).
  void computeDanger();

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }
  int index(int x, int z) const { return z * width_ + x; }
  int cellX(int i) const { return i % width_; }
  int cellZ(int i) const { return i / width_; }
  /// Wall ring or pillar.
  bool fixed(int x, int z) const;
  bool block(int i) const { return (cells_[static_cast<std::size_t>(i)].flags & kBlock) != 0; }
  bool bomb(int i) const { return (cells_[static_cast<std::size_t>(i)].flags & kBomb) != 0; }
  bool item(int i) const { return (cells_[static_cast<std::size_t>(i)].flags & kItem) != 0; }
  /// A bomber cannot enter it: ring, pillar, block, bomb or another bomber.
  bool closed(int i) const {
    return (cells_[static_cast<std::size_t>(i)].flags & (kFixed | kBlock | kBomb | kBody)) != 0;
  }
  /// Seconds from now until the cell first burns (0 when it burns now), kNever when it does not.
  float burnsFrom(int i) const { return cells_[static_cast<std::size_t>(i)].from; }
  /// Seconds from now until the cell's last flame is out.
  float burnsUntil(int i) const { return cells_[static_cast<std::size_t>(i)].until; }
  bool threatened(int i) const { return burnsFrom(i) != kNever; }

  /// Calls `f(cellIndex, isBlock)` for every cell a bomb on (x, z) with reach `magnitude`
  /// would burn with the blocks as they are now, its own cell first.
  template <class F>
  void blast(int x, int z, int magnitude, F&& f) const {
    f(index(x, z), false);
    arms(x, z, magnitude, [&](int i) {
      f(i, block(i));
      return block(i);
    });
  }

  /// Walks from (x, z): every cell reachable without touching a flame (`margin` seconds of
  /// slack on each side of a pass), in order of steps. Returns the nearest reached cell that
  /// never burns, or −1. Read the result with reached(), steps() and pathTo().
  int search(int x, int z, float margin);
  /// The cells the last search reached, nearest first (the start first).
  const std::vector<int>& reached() const { return order_; }
  /// Steps from the start of the last search to cell i, −1 when it was not reached.
  int steps(int i) const { return steps_[static_cast<std::size_t>(i)]; }
  /// The walk of the last search from its start to reached cell `goal`, start excluded, into
  /// `out` (cleared first).
  void pathTo(int goal, std::vector<int>& out) const;
  /// Of the cells the last search reached, the one that burns latest (a last resort).
  int latestBurning() const;

  /// A bomb of reach `magnitude` dropped now on (x, z) with a fuse of `fuse` seconds would
  /// leave a bomber standing there a way out: a never-burning cell it reaches in time. The
  /// map is left as it was, except that the last search is the one from (x, z) with that
  /// bomb, so pathTo() gives the way out. Returns the way out's cell, or −1.
  int escapeAfterBomb(int x, int z, int magnitude, float fuse, float margin) {
    return escapeAfterBomb(x, z, magnitude, fuse, margin, x, z);
  }
  /// The same for a bomber standing on (fromX, fromZ) while the bomb drops on (x, z): −1
  /// tells that the bomb would catch it, however well it walks.
  int escapeAfterBomb(int x, int z, int magnitude, float fuse, float margin, int fromX, int fromZ);

 private:
  enum Flag : std::uint8_t { kFixed = 1, kBlock = 2, kBomb = 4, kItem = 8, kBody = 16 };
  struct Cell {
    std::uint8_t flags = 0;
    float from = kNever, until = -kNever;
    float blockGone = kNever;  ///< seconds until a blast burns this cell's block away
  };
  struct Bomb {
    int x, z, magnitude;
    float fuse;
  };
  struct Flame {
    int cell;
    float left;
  };
  void burn(int i, float from, float until);
  /// Visits the arms' cells of a bomb on (x, z) with reach `magnitude`, outwards in the
  /// order +z, −z, +x, −x; an arm ends before the ring or a pillar, or after a cell for
  /// which `stop(cellIndex)` is true.
  template <class F>
  void arms(int x, int z, int magnitude, F&& stop) const {
    static constexpr int kDx[4] = {0, 0, 1, -1}, kDz[4] = {1, -1, 0, 0};
    for (int d = 0; d < 4; ++d)
      for (int step = 1; step <= magnitude; ++step) {
        const int cx = x + kDx[d] * step, cz = z + kDz[d] * step;
        if (!inside(cx, cz) || fixed(cx, cz) || stop(index(cx, cz))) break;
      }
  }
  /// A bomb's arms with the blocks that are still standing at its time; marks the blocks hit.
  void explode(const Bomb& b);

  int width_ = 0, height_ = 0;
  std::vector<Cell> cells_;
  std::vector<Bomb> bombs_;
  std::vector<Flame> flames_;
  std::vector<int> steps_, parent_, order_;
};

}  // namespace game::bomber

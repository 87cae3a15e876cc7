#pragma once
// Easing curves over k in 0 … 1: Linear, and for each family In (slow start), Out (slow
// end) and InOut (both; the two halves are the In and Out curves squeezed into half the
// time). In and Out start at 0 and end at 1; Elastic and Back overshoot on the way.
// The game-over panel slides with Quadratic::InOut.

namespace Pellwick::ArcadeGame::WingDrift {

class Easing {
 public:
  static float Linear(float k);

  class Quadratic {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Cubic {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Quartic {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Quintic {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Sinusoidal {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Exponential {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Circular {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Elastic {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Back {
   public:
    /// overshoot of In and Out
    static inline const float s = 1.70158f;
    /// overshoot of InOut (s × 1.525)
    static inline const float s2 = 2.5949095f;
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  class Bounce {
   public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
};

}  // namespace Pellwick::ArcadeGame::WingDrift

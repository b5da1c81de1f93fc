#pragma once
// What a network operation calls while it waits, so the desktop keeps handling the user's
// input (Skip and Cancel among it) during a transfer, on the one thread the program has.

namespace tavrisk {

class Pump {
 public:
  virtual ~Pump() = default;
  // Handles what is pending and returns at once.
  virtual void RunPending() = 0;
};

// For callers without anything to keep going.
class NoPump final : public Pump {
 public:
  void RunPending() override {}
};

}  // namespace tavrisk

#pragma once
// passengerMovement's shared statics (passengerMovement derives from BoardingFlags); components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct BoardingFlagValues {
  bool isPassMov = false;     // close step; creation, reset
  bool gotoNextSt = false;    // close step; creation, reset
  bool stopPass = false;      // close press; creation, reset
  bool isBabyBoarded = true;  // close press (false); creation, reset (true)
  bool isPassStop = false;    // nobody; the scene-level reset
  bool stopPas = false;       // nobody; reset
};

struct BoardingFlags {
  static inline BoardingFlagValues boardingFlags{};
  static inline bool& isPassMov =
      boardingFlags
          .isPassMov;  // the close sequence has run: movement ends, the departure camera runs
  // the route controller's departure step runs every frame while set
  static inline bool& gotoNextSt = boardingFlags.gotoNextSt;
  // the close button was pressed: passengers freeze where they are
  static inline bool& stopPass = boardingFlags.stopPass;
  // false when the doors closed while the child was away
  static inline bool& isBabyBoarded = boardingFlags.isBabyBoarded;
  static inline bool& isPassStop = boardingFlags.isPassStop;  // not read
  static inline bool& stopPas = boardingFlags.stopPas;        // not read

  static void resetBoardingFlags() { boardingFlags = {}; }
};

}  // namespace game

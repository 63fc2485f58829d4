#pragma once
// SoundController's shared statics (SoundController derives from AnnouncementFlags); components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct AnnouncementFlagValues {
  int MindGapIndex = 0;  // MindGapRand, at the signals; creation
  int TimeupIndex = 0;   // the time-up clips' draw; (never cleared)
};

struct AnnouncementFlags {
  static inline AnnouncementFlagValues announcementFlags{};
  // the mind-the-gap clip drawn last
  static inline int& MindGapIndex = announcementFlags.MindGapIndex;
  // the time-up clip drawn last, so the timer can stop it
  static inline int& TimeupIndex = announcementFlags.TimeupIndex;

  static void resetAnnouncementFlags() { announcementFlags = {}; }
};

}  // namespace game

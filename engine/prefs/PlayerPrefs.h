#pragma once
// Saved settings and progress of the current engine (its PrefsStore, in its data directory).
#include <string>
#include <string_view>

namespace vm {

class PrefsStore;

class PlayerPrefs {
 public:
  // The writes made while a Batch lives reach the file together or not at all. Batches nest
  // (the outermost commits). Leaving its scope by an exception drops the writes.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefsStore& store_;
    int exceptions_;  // uncaught exceptions when the batch began
  };

  static void setInt(std::string_view key, int value);
  static int getInt(std::string_view key, int def = 0);
  static void setFloat(std::string_view key, float value);
  static float getFloat(std::string_view key, float def = 0.0f);
  static void setString(std::string_view key, std::string_view value);
  static std::string getString(std::string_view key, std::string_view def = {});
  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static void deleteAll();
  // Writes are already durable; this folds the store's log into its file.
  static void save();
};

}  // namespace vm

/*
 * Forwards static calls to the preference store of the current engine, looked up anew on each
 * call; only a Batch holds on to its store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/Services.h"

namespace vm {

static PrefsStore& store() {
  return Engine::current().services().prefs();
}

// Keeping the reference makes the batch end on the store it began on, which must outlive it.
PlayerPrefs::Batch::Batch() : store_(store()), exceptions_(std::uncaught_exceptions()) {
  store_.begin();
}

PlayerPrefs::Batch::~Batch() {
  // Counts are compared, not tested against zero, so a batch begun during unwinding still commits:
  // 1 at the start and 1 at the end is no new exception.
  if (std::uncaught_exceptions() > exceptions_)
    store_.rollback();
  else
    store_.commit();
}

void PlayerPrefs::setInt(std::string_view key, int value) {
  store().setInt(key, value);
}
int PlayerPrefs::getInt(std::string_view key, int def) {
  return store().getInt(key, def);
}
void PlayerPrefs::setFloat(std::string_view key, float value) {
  store().setFloat(key, value);
}
float PlayerPrefs::getFloat(std::string_view key, float def) {
  return store().getFloat(key, def);
}
void PlayerPrefs::setString(std::string_view key, std::string_view value) {
  store().setString(key, value);
}
std::string PlayerPrefs::getString(std::string_view key, std::string_view def) {
  return store().getString(key, def);
}
bool PlayerPrefs::hasKey(std::string_view key) {
  return store().hasKey(key);
}
void PlayerPrefs::deleteKey(std::string_view key) {
  store().deleteKey(key);
}
void PlayerPrefs::deleteAll() {
  store().deleteAll();
}
void PlayerPrefs::save() {
  store().save();
}

}  // namespace vm

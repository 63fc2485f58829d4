/*
 * Carries out the platform requests of a game for the current engine: links, sharing, vibration,
 * quitting and network state. The static facades at the end forward to that engine's
 * PlatformServices, which records what was asked and acts on the desktop only when not headless.
 * Link openers run as child processes; their ids stay in children_ until tick() has collected
 * them.
 */
#include "engine/platform/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

extern char** environ;

namespace vm {

RuntimePlatform buildPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

namespace {

// An interface may carry no address, hence the null check. Any IPv4 address counts; other
// families, such as packet sockets, do not.
bool routable(const sockaddr* addr) {
  if (!addr) return false;
  if (addr->sa_family == AF_INET) return true;
  if (addr->sa_family == AF_INET6) {
    const auto* a6 = reinterpret_cast<const sockaddr_in6*>(addr);
    return !IN6_IS_ADDR_LINKLOCAL(&a6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&a6->sin6_addr);
  }
  return false;
}

}  // namespace

NetworkReachability reachabilityFrom(const ifaddrs* interfaces) {
  for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    // One interface can appear several times in the list, once per address, so a skipped entry
    // does not rule out a later one.
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    if (routable(i->ifa_addr)) return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability probeReachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability r = reachabilityFrom(list);
  freeifaddrs(list);
  return r;
}

PlatformServices::PlatformServices(bool headless) : headless_(headless) {}

PlatformServices::~PlatformServices() {
  // Collects the openers that have finished, without waiting for those still running.
  tick();
}

void PlatformServices::tick() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 on an
    // error. The last two both drop the entry, so an id that can no longer be waited for does not
    // stay in the list.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

void PlatformServices::vibrate() {
  ++vibrations_;
  if (vibrateHook_) vibrateHook_();
}

NetworkReachability PlatformServices::reachability() const {
  // The override comes first, so a test can make even a headless engine report no network.
  if (reachOverride_) return *reachOverride_;
  if (headless_) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return probeReachability();
}

bool PlatformServices::openUrl(std::string_view url) {
  // The opener takes a leading '-' for one of its options; a control character has no place
  // in a link.
  bool bad = url.empty() || url.front() == '-';
  // Read as unsigned char: as a signed char, the bytes of UTF-8 text would be negative and count
  // as control characters.
  for (unsigned char c : url) bad = bad || c < 0x20 || c == 0x7f;
  if (bad) {
    Debug::log("Not opening a malformed link.");
    return false;
  }
  std::string target(url);
  // With storeApp_ "app:" and storeWeb_ "web/", the link "app:x" is opened as "web/x". The
  // record's url keeps the link as given; only its argv shows the replacement.
  if (!storeApp_.empty() && platform() != RuntimePlatform::Android && url.starts_with(storeApp_))
    target = storeWeb_ + target.substr(storeApp_.size());
  OpenedUrl rec{std::string(url), {opener_, std::move(target)}, false};
  if (!headless_) {
    // These pointers lead into the strings of rec.argv, so `rec` is moved into opened_ only after
    // the spawn. The list must end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : rec.argv) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno. The program is looked up in PATH
    // and gets this process's environment.
    int err = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err == 0) {
      rec.spawned = true;
      children_.push_back(pid);
    } else {
      Debug::log(std::string("Cannot open the link: ") + opener_ + ": " + std::strerror(err));
    }
  }
  // A failed start is recorded too, with `spawned` false; a refused link is not.
  opened_.push_back(std::move(rec));
  tick();
  return headless_ || opened_.back().spawned;
}

bool PlatformServices::shareText(std::string_view subject, std::string_view text,
                                 std::string_view type, std::string_view title) {
  // Recorded before the hook runs, so shared() lists the text even when no clipboard takes it.
  shared_.push_back(
      {std::string(subject), std::string(text), std::string(type), std::string(title)});
  if (headless_) return true;
  const bool copied = clipboardHook_ && clipboardHook_(shared_.back().text);
  Debug::log(copied ? "Copied the text to share to the clipboard."
                    : "Could not copy the text to share: no clipboard.");
  return copied;
}

static PlatformServices& ps() {
  return Engine::current().services().platform();
}

void Handheld::vibrate() {
  ps().vibrate();
}

RuntimePlatform Application::platform() {
  return ps().platform();
}
NetworkReachability Application::internetReachability() {
  return ps().reachability();
}
bool Application::openURL(std::string_view url) {
  return ps().openUrl(url);
}
const std::vector<OpenedUrl>& Application::openedUrls() {
  return ps().openedUrls();
}
void Application::quit() {
  ps().requestQuit();
}
bool Application::quitRequested() {
  return ps().quitRequested();
}

bool Share::shareText(std::string_view subject, std::string_view text, std::string_view type,
                      std::string_view title) {
  return ps().shareText(subject, text, type, title);
}

}  // namespace vm

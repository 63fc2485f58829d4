#pragma once
// Platform services as a phone game sees them: vibration, which platform it runs on, network
// reachability, opening links, quitting and sharing text. The static facades act on the current
// engine; the state (and what tests inspect) is kept per engine in PlatformServices.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ifaddrs;

namespace vm {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// The platform this build runs on.
RuntimePlatform buildPlatform();

// Reachable through the local network when some interface other than loopback is up, running
// and holds an IPv4 or a non-link-local IPv6 address.
NetworkReachability reachabilityFrom(const ifaddrs* interfaces);
// The same over the machine's interfaces now.
NetworkReachability probeReachability();

struct OpenedUrl {
  std::string url;
  std::vector<std::string> argv;  // what was (or, headless, would have been) spawned
  bool spawned = false;
};

struct SharedText {
  std::string subject;
  std::string text;
  std::string type;   // the text's MIME type
  std::string title;  // the share sheet's title
};

class PlatformServices {
 public:
  // Headless engines record links and shares but spawn nothing, and report the network as
  // reachable (so that runs replay the same on any machine) unless a test says otherwise.
  explicit PlatformServices(bool headless);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // Reaps finished link openers; called once a frame.
  void tick();

  void vibrate();
  int vibrationCount() const { return vibrations_; }
  void setVibrateHook(std::function<void()> hook) { vibrateHook_ = std::move(hook); }

  RuntimePlatform platform() const { return platformOverride_.value_or(buildPlatform()); }
  // For tests of platform-dependent game code (iOS ids, iOS-only consent).
  void setPlatformOverride(std::optional<RuntimePlatform> p) { platformOverride_ = p; }

  NetworkReachability reachability() const;
  void setReachabilityOverride(std::optional<NetworkReachability> r) { reachOverride_ = r; }

  // Opens the link with the desktop's opener, passed as one argument and never through a
  // shell. Refuses empty links and links that the opener would take for an option.
  // Returns whether the opener was started (headless: whether the link was accepted).
  bool openUrl(std::string_view url);
  const std::vector<OpenedUrl>& openedUrls() const { return opened_; }
  // The program used to open links; tests point it at a stand-in.
  void setUrlOpener(std::string program) { opener_ = std::move(program); }
  // Off Android there is no store app: a link that starts with `storeApp` is opened as
  // `storeWeb` followed by the rest of it (the same page on the store's web site).
  void setStoreWebFallback(std::string storeApp, std::string storeWeb) {
    storeApp_ = std::move(storeApp);
    storeWeb_ = std::move(storeWeb);
  }

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void clearQuitRequest() { quitRequested_ = false; }

  // Desktop: hands the text to the clipboard hook of the front end and logs that it was
  // copied. Headless: only recorded. Returns whether the text got where it was sent.
  bool shareText(std::string_view subject, std::string_view text, std::string_view type,
                 std::string_view title);
  const std::vector<SharedText>& shared() const { return shared_; }
  // Returns whether the clipboard took the text.
  void setClipboardHook(std::function<bool(const std::string&)> hook) {
    clipboardHook_ = std::move(hook);
  }

  bool headless() const { return headless_; }

 private:
  bool headless_;
  int vibrations_ = 0;
  std::function<void()> vibrateHook_;
  std::optional<RuntimePlatform> platformOverride_;
  std::optional<NetworkReachability> reachOverride_;
  std::string opener_ = "xdg-open";
  std::string storeApp_, storeWeb_;
  std::vector<OpenedUrl> opened_;
  std::vector<int> children_;  // link openers not yet reaped
  bool quitRequested_ = false;
  std::vector<SharedText> shared_;
  std::function<bool(const std::string&)> clipboardHook_;
};

// Static facades over the current engine's PlatformServices.
class Handheld {
 public:
  static void vibrate();
};

class Application {
 public:
  static RuntimePlatform platform();
  static NetworkReachability internetReachability();
  // False when the link could not be handed to a browser (none here, or a malformed link).
  static bool openURL(std::string_view url);
  static const std::vector<OpenedUrl>& openedUrls();
  // Asks the front end (or the headless runner) to end the game after this frame.
  static void quit();
  static bool quitRequested();
};

class Share {
 public:
  static bool shareText(std::string_view subject, std::string_view text, std::string_view type,
                        std::string_view title);
};

}  // namespace vm

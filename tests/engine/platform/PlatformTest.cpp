/*
 * Checks the engine's dealings with the system around it: network reachability, opening links,
 * sharing text, vibration and quitting. The static calls on Application, Share and Handheld act on
 * the current engine, and the tests read back what its platform services recorded. A headless
 * engine records links without starting a process, while a desktop one spawns the opener and hands
 * shared text to a clipboard hook. Reachability is judged from hand-built interface lists, so
 * those cases don't depend on the host's network.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"

using namespace vm;
using ::testing::ElementsAre;

namespace {

// One interface entry as getifaddrs lists it.
struct Iface {
  const char* name;
  unsigned flags;
  const char* address;  // IPv4 or IPv6 text; nullptr: a link-layer entry without an IP address
};

// Links the entries into a list shaped like the one getifaddrs returns and has it classified. The
// nodes point into the two local vectors, so the list is valid for the length of this call.
NetworkReachability reach(std::initializer_list<Iface> list) {
  // Both vectors get their full size up front: growing them later would move the elements and
  // break the ifa_next and ifa_addr pointers.
  std::vector<ifaddrs> nodes(list.size());
  std::vector<sockaddr_storage> addrs(list.size());
  std::size_t i = 0;
  for (const Iface& f : list) {
    ifaddrs& n = nodes[i];
    // Zeroing also leaves ifa_next null, so the last node ends the list.
    n = {};
    n.ifa_name = const_cast<char*>(f.name);
    n.ifa_flags = f.flags;
    sockaddr_storage& a = addrs[i];
    a = {};
    if (!f.address) {
      a.ss_family = AF_PACKET;
    } else if (std::string_view(f.address).find(':') != std::string_view::npos) {
      // A colon in the text marks IPv6. sockaddr_storage is large enough and aligned for either
      // address type, so the casts are allowed.
      auto* a6 = reinterpret_cast<sockaddr_in6*>(&a);
      a6->sin6_family = AF_INET6;
      inet_pton(AF_INET6, f.address, &a6->sin6_addr);
    } else {
      auto* a4 = reinterpret_cast<sockaddr_in*>(&a);
      a4->sin_family = AF_INET;
      inet_pton(AF_INET, f.address, &a4->sin_addr);
    }
    n.ifa_addr = reinterpret_cast<sockaddr*>(&a);
    if (i > 0) nodes[i - 1].ifa_next = &n;
    ++i;
  }
  // data() of an empty vector need not be null, so an empty list is passed as an explicit null.
  return reachabilityFrom(nodes.empty() ? nullptr : nodes.data());
}

TEST(Reachability, ANonLoopbackInterfaceUpWithAnAddress) {
  // Both flags together make an interface usable; the eth0 cases below drop one at a time and
  // expect none.
  constexpr unsigned up = IFF_UP | IFF_RUNNING;
  constexpr auto none = NetworkReachability::NotReachable;
  constexpr auto lan = NetworkReachability::ReachableViaLocalAreaNetwork;
  EXPECT_EQ(reach({}), none);
  EXPECT_EQ(reach({{"lo", up | IFF_LOOPBACK, "127.0.0.1"}, {"lo", up | IFF_LOOPBACK, "::1"}}),
            none);
  EXPECT_EQ(reach({{"eth0", up, "192.168.1.20"}}), lan);
  EXPECT_EQ(reach({{"eth0", IFF_RUNNING, "192.168.1.20"}}), none);  // administratively down
  EXPECT_EQ(reach({{"eth0", IFF_UP, "192.168.1.20"}}), none);       // no carrier
  EXPECT_EQ(reach({{"eth0", up, nullptr}}), none);                  // no IP address
  EXPECT_EQ(reach({{"wlan0", up, "fe80::1"}}), none);               // link-local only
  EXPECT_EQ(reach({{"wlan0", up, "2001:db8::5"}}), lan);
  // An entry without an address doesn't rule out its interface: the second eth0 entry brings one,
  // and that is enough.
  EXPECT_EQ(reach({{"lo", up | IFF_LOOPBACK, "127.0.0.1"},
                   {"eth0", up, nullptr},
                   {"eth0", up, "10.0.0.2"}}),
            lan);
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::resetStatics();
    Debug::setEcho(false);
  }
  void TearDown() override { Debug::resetStatics(); }

  std::unique_ptr<Engine> start(bool headless) {
    EngineConfig cfg;
    cfg.dataDir = dir.path();
    cfg.headless = headless;
    return std::make_unique<Engine>(cfg);
  }
  vmtest::ScratchDir dir;
};

// Spaces, quotes, separators and substitutions a shell would act on.
const std::string kHostileUrl =
    "https://example.org/store/apps/dev?id=Veldmark Games&hl=en;touch PWNED'$(touch PWNED2)\"`x`";

TEST_F(PlatformTest, HeadlessLinksAreRecordedWithTheirArgvAndNotOpened) {
  auto engine = start(true);
  vmtest::EnvVar path("PATH", dir.path().c_str());  // an opener found here would be a bug
  Application::openURL("market://details?id=org.veldmark.metro");
  Application::openURL(kHostileUrl);
  // Refused links: an empty one, two that an opener could read as options because of the leading
  // dash, and one with a line break. None of them is recorded, which leaves the two good links in
  // the list.
  for (const char* bad : {"", "--help", "-x", "https://a.org/\nrm"}) Application::openURL(bad);

  const auto& opened = Application::openedUrls();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].url, "market://details?id=org.veldmark.metro");
  // The argv is filled in even though nothing is spawned, and the URL stays a single element,
  // without quoting or splitting.
  EXPECT_THAT(opened[1].argv, ElementsAre("xdg-open", kHostileUrl));
  EXPECT_FALSE(opened[0].spawned);
  EXPECT_FALSE(opened[1].spawned);
  EXPECT_EQ(Debug::lines().size(), 4u);  // one line per refused link
}

// Off Android a store-app link opens the same page on the store's web site; on Android it is
// opened as it is.
TEST_F(PlatformTest, StoreAppLinksOpenOnTheStoresWebSiteOffAndroid) {
  auto engine = start(true);
  PlatformServices& p = engine->services().platform();
  p.setStoreWebFallback("market://", "https://store.example/store/apps/");
  // Set explicitly, so that the result doesn't hang on the platform the test runs on.
  p.setPlatformOverride(RuntimePlatform::LinuxPlayer);
  Application::openURL("market://details?id=org.veldmark.metro");
  p.setPlatformOverride(RuntimePlatform::Android);
  Application::openURL("market://details?id=org.veldmark.metro");
  const auto& opened = Application::openedUrls();
  ASSERT_EQ(opened.size(), 2u);
  // url keeps the link as it was asked for; the rewritten one shows in argv alone.
  EXPECT_EQ(opened[0].url, "market://details?id=org.veldmark.metro");
  EXPECT_THAT(
      opened[0].argv,
      ElementsAre("xdg-open", "https://store.example/store/apps/details?id=org.veldmark.metro"));
  EXPECT_THAT(opened[1].argv, ElementsAre("xdg-open", "market://details?id=org.veldmark.metro"));
}

TEST_F(PlatformTest, DesktopSpawnsTheOpenerWithTheUrlAsOneArgument) {
  auto engine = start(false);
  const auto out = dir / "args.txt";
  const auto opener = dir / "fake-opener";
  // The script writes its argument count and first argument to a .part file, then renames it. The
  // wait below looks for the final name, so it can't read a half-written file.
  vmtest::writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() +
                                ".part\" && mv \"" + out.string() + ".part\" \"" + out.string() +
                                "\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  engine->services().platform().setUrlOpener(opener.string());

  // Restores the working directory on leaving the test, also when an ASSERT returns early, and
  // before the fixture removes its scratch directory.
  struct Cwd {
    std::filesystem::path old = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(old); }
  } cwd;
  std::filesystem::current_path(dir.path());  // where a shell would have made PWNED
  Application::openURL(kHostileUrl);
  // The opener runs on its own: waited for as long as a loaded machine may take to start it.
  for (int i = 0; i < 3000 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  // The wait ends after about 30 s at the latest (3000 rounds of 10 ms), so the file may still be
  // absent here.
  ASSERT_TRUE(std::filesystem::exists(out));
  // A count of 1 proves that the space in the URL did not split it.
  EXPECT_EQ(vmtest::readFile(out), "1\n" + kHostileUrl + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "PWNED"));
  EXPECT_FALSE(std::filesystem::exists(dir / "PWNED2"));
  ASSERT_EQ(Application::openedUrls().size(), 1u);
  EXPECT_TRUE(Application::openedUrls()[0].spawned);

  // A missing opener is reported, not fatal.
  engine->services().platform().setUrlOpener("veldmark-no-such-opener");
  Application::openURL("https://example.org/");
  EXPECT_FALSE(Application::openedUrls().back().spawned);
  // The single line also shows that the successful open before it logged nothing.
  EXPECT_THAT(Debug::lines(), ElementsAre(::testing::HasSubstr("Cannot open the link")));
}

TEST_F(PlatformTest, ShareIsRecordedAndOnTheDesktopCopiedToTheClipboard) {
  {
    auto engine = start(true);
    EXPECT_TRUE(Share::shareText("Veldmark Metro", "Drive the metro!", "text/plain", "Share it"));
    const auto& shared = engine->services().platform().shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].subject, "Veldmark Metro");
    EXPECT_EQ(shared[0].text, "Drive the metro!");
    EXPECT_EQ(shared[0].type, "text/plain");
    EXPECT_EQ(shared[0].title, "Share it");
    EXPECT_TRUE(Debug::lines().empty());
  }
  auto engine = start(false);
  std::vector<std::string> clipboard;
  // Without a clipboard hook a desktop share returns false and logs "Could not copy", the first of
  // the two lines checked at the end.
  EXPECT_FALSE(Share::shareText("s", "no clipboard yet", "text/plain", "t"));
  engine->services().platform().setClipboardHook([&](const std::string& text) {
    clipboard.push_back(text);
    return true;
  });
  EXPECT_TRUE(Share::shareText("s", "Drive the metro!", "text/plain", "t"));
  // The hook receives the text alone, without subject or title.
  EXPECT_THAT(clipboard, ElementsAre("Drive the metro!"));
  EXPECT_THAT(Debug::lines(),
              ElementsAre(::testing::HasSubstr("Could not copy"), ::testing::HasSubstr("Copied")));
}

TEST_F(PlatformTest, QuitVibrateAndPlatformQueriesAreKeptPerEngine) {
  auto first = start(true);
  int buzz = 0;
  first->services().platform().setVibrateHook([&] { ++buzz; });
  Handheld::vibrate();
  Handheld::vibrate();
  // Quitting just sets a request on the current engine; the process and the test carry on.
  Application::quit();
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::internetReachability(),
            NetworkReachability::ReachableViaLocalAreaNetwork);  // headless runs replay alike

  auto second = start(false);  // current now
  EXPECT_FALSE(Application::quitRequested());
  // This engine isn't headless, so its answer depends on the host: it is compared with a fresh
  // probe instead of a fixed value.
  EXPECT_EQ(Application::internetReachability(), probeReachability());
  second->services().platform().setReachabilityOverride(NetworkReachability::NotReachable);
  second->services().platform().setPlatformOverride(RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);

  // Back on the first engine, its quit request and vibration count are still there, untouched by
  // what the second was told.
  first->makeCurrent();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(first->services().platform().vibrationCount(), 2);
  EXPECT_EQ(buzz, 2);
  EXPECT_EQ(second->services().platform().vibrationCount(), 0);
  EXPECT_TRUE(Debug::lines().empty());  // vibration logs nothing
}

}  // namespace

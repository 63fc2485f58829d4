// The scene's instances reach the vertex stage through a persistently mapped ring, or, on a GL
// without buffer storage, through a buffer uploaded every frame: both must draw the same picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "WindowShots.h"
#include "support/WindowDisplay.h"

namespace fs = std::filesystem;

namespace {

using namespace window_test;

class DrawPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(vmtest::displayAvailable(why)) << why;
    dir_ = fs::temp_directory_path() / ("veldmark-drawpaths-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // L1 at its first station, doors open among the crowd (many instances of few shapes), as a
  // snapshot at sim's fixed frames, so that two runs show the same moment. `env` goes before
  // the binary.
  Png station(const std::string& name, const std::string& env) {
    const fs::path script = fs::path(VELDMARK_SOURCE_DIR) / "scripts/l1-complete.run";
    const fs::path png = dir_ / (name + ".png");
    const std::string args =
        " --level 1 --seed 28 --width 1280 --height 720 --ads none" + std::string(" --input ") +
        script.string() + " --data-dir " + (dir_ / name).string() +
        " --fast-forward 60.5 --snapshot 60:" + png.string() +
        " --screenshot-after 0.05 --screenshot " + (dir_ / (name + "-end.png")).string();
    std::string cmd = vmtest::windowCommand(args);
    cmd.insert(cmd.find(VELDMARK_BINARY), env);
    const vmtest::CommandRun r = vmtest::runCommand(cmd);
    EXPECT_EQ(r.code, 0) << r.out;
    return readPng(png);
  }

  fs::path dir_;
};

TEST_F(DrawPaths, UploadedInstancesDrawTheSamePictureAsTheMappedRing) {
  const Png ring = station("ring", "");
  const Png upload = station(
      "upload", "MESA_GL_VERSION_OVERRIDE=3.3 MESA_EXTENSION_OVERRIDE=-GL_ARB_buffer_storage ");
  ASSERT_EQ(ring.width, 1280);
  ASSERT_EQ(upload.width, 1280);
  ASSERT_EQ(ring.px.size(), upload.px.size());
  long differing = 0;
  for (size_t i = 0; i < ring.px.size(); i += 3)
    differing += ring.px[i] != upload.px[i] || ring.px[i + 1] != upload.px[i + 1] ||
                 ring.px[i + 2] != upload.px[i + 2];
  EXPECT_EQ(differing, 0) << "pixels that differ between the two paths";
  // The moment shows a lit scene, not a cleared frame.
  const Rgb corner = ring.at(10, 10);
  int away = 0;
  for (int y = 0; y < ring.height; y += 16)
    for (int x = 0; x < ring.width; x += 16)
      away += ring.at(float(x), float(y)).distance(corner) > 60;
  EXPECT_GT(away, 200);
}

}  // namespace

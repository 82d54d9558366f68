/*
 * Checks the assets folder against the game's lists from both sides: what is listed must load, and
 * what lies in the folder must be listed. Pictures are also measured against the frames cut from
 * them. The last test removes a file, and so works in a temporary folder of links.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "common/paths.h"
#include "common/sounds.h"
#include "engine/desktop/bitmap.h"
#include "engine/desktop/mixer_speaker.h"
#include "engine/picture.h"
#include "shell/assets.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

std::filesystem::path assets() { return findPaths({}).assets; }

bool isBlank(const Bitmap& bitmap, const Picture& cut) {
  // Cuts are in units and bitmaps in pixels: at density 2, a left edge of 10 is pixel column 20.
  const auto pixels = [&](float units) { return static_cast<int>(units) * cut.density; };
  const Rect& area = cut.area;
  for (int y = pixels(area.top); y < pixels(area.bottom()); ++y) {
    for (int x = pixels(area.left); x < pixels(area.right()); ++x) {
      if (bitmap.row(y)[x].alpha > 0) return false;
    }
  }
  return true;
}

TEST(Assets, EveryPictureLoadsAndHoldsTheFramesCutFromIt) {
  for (const auto& [file, cuts] : namedPictures()) {
    SCOPED_TRACE(file);
    const Bitmap bitmap = Bitmap::load(assets() / file);
    if (cuts.front().area == Rect{}) continue;  // stretched whole to wherever it is drawn

    Size used;
    // Finds the furthest right and bottom edges: cuts that end at 40 and 90 give a used width of
    // 90.
    for (const Picture& cut : cuts) {
      ASSERT_EQ(cut.density, cuts.front().density) << "one file, one density";
      used = {std::max(used.width, cut.area.right()), std::max(used.height, cut.area.bottom())};
    }
    const float margin = file.ends_with("SHEET.png") ? 2 : 0;
    const Size size = bitmap.size().exact();
    const auto density = static_cast<float>(cuts.front().density);
    for (const float spare :
         {size.width / density - used.width, size.height / density - used.height}) {
      // Below 0 a cut reaches out of the picture; above the margin the picture has a strip that no
      // cut uses. At density 2, a sheet 200 pixels wide whose cuts end at 99 has 1 to spare. It
      // must stop the test here, because isBlank() reads pixels without checking the bounds.
      ASSERT_THAT(spare, testing::AllOf(testing::Ge(0), testing::Le(margin)));
    }
    for (const Picture& cut : cuts) EXPECT_FALSE(isBlank(bitmap, cut)) << "at " << cut.area.left;
  }
}

TEST(Assets, EverySoundDecodes) {
  // Set before the speaker is made, so that SDL needs no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerSpeaker speaker(assets());
  for (const SoundEffect& effect : soundEffects) EXPECT_NO_THROW(speaker.loadEffect(effect.file));
  for (const std::string_view tune : music::all) EXPECT_NO_THROW(speaker.playMusic(tune));
}

/// Also catches a picture that the game uses but that is missing from its lists.
TEST(Assets, NoFileIsLeftUnnamed) {
  const std::set<std::string_view> named = namedFiles();
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(assets())) {
    EXPECT_TRUE(file.extension() == ".toml" || named.contains(file.filename().string())) << file;
  }
}

TEST(Assets, AMissingOneIsNamedAtOnce) {
  const TemporaryDirectory copy;
  for (const std::string_view file : namedFiles())
    create_symlink(assets() / file, copy.path() / file);
  // The full folder has to pass first, so that the failure below can be due to nothing but the
  // removed link.
  EXPECT_NO_THROW(requireAssets(copy.path()));
  remove(copy.path() / "piki.png");
  EXPECT_THAT([&] { requireAssets(copy.path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("piki.png")));
}

}  // namespace
}  // namespace pellmire

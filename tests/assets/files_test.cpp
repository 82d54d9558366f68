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

bool isBlank(const Bitmap& bitmap, const Rect& area) {
  const auto pixels = [](float units) { return static_cast<int>(units) * pixelsPerUnit; };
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
    if (cuts.front() == Rect{}) continue;  // stretched whole to wherever it is drawn

    Size used;
    for (const Rect& cut : cuts) {
      used = {std::max(used.width, cut.right()), std::max(used.height, cut.bottom())};
    }
    const float margin = file.ends_with("SHEET.png") ? 2 : 0;
    const Size size = bitmap.size().exact();
    for (const float spare :
         {size.width / pixelsPerUnit - used.width, size.height / pixelsPerUnit - used.height}) {
      ASSERT_THAT(spare, testing::AllOf(testing::Ge(0), testing::Le(margin)));
    }
    for (const Rect& cut : cuts) EXPECT_FALSE(isBlank(bitmap, cut)) << "at " << cut.left;
  }
}

TEST(Assets, EverySoundDecodes) {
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
  EXPECT_NO_THROW(requireAssets(copy.path()));
  remove(copy.path() / "piki.png");
  EXPECT_THAT([&] { requireAssets(copy.path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("piki.png")));
}

}  // namespace
}  // namespace pellmire

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

#include "common/banner.h"
#include "common/paths.h"
#include "common/sounds.h"
#include "core/objects/kinds.h"
#include "engine/desktop/bitmap.h"
#include "engine/desktop/mixer_speaker.h"
#include "screens/pictures.h"
#include "shell/pictures.h"

namespace pellmire {
namespace {

std::filesystem::path assets() { return findPaths({}).assets; }

/// Every picture that the game names, each frame of a strip as one, by file.
std::map<std::string_view, std::vector<Rect>> namedPictures() {
  std::map<std::string_view, std::vector<Rect>> cuts;
  const auto add = [&](const auto& pictures) {
    for (const Picture& picture : pictures) cuts[picture.file].push_back(picture.area);
  };
  const auto addStrips = [&](const auto& strips) {
    for (const Strip& strip : strips) {
      for (int frame = 1; frame <= strip.frames; ++frame) add(std::array{strip[frame]});
    }
  };
  add(std::array{Banner::picture, Picture{"icon.png"}});
  add(imageSheetObjects::all);
  add(pictures::all);
  add(pictures::ofScreens);
  add(pictures::ofShell);
  add(pictures::worlds);
  add(pictures::screenshots);
  for (const WorldSheet& sheet : worldSheets) {
    add(std::array{sheet.firstTile, sheet.topLayer, sheet.secondTile, sheet.cloud, sheet.ground,
                   sheet.mountain});
  }
  addStrips(allStrips);
  addStrips(pictures::stripsOfScreens);
  addStrips(pictures::stripsOfShell);
  for (const MonsterKind& kind : monsterKinds) {
    addStrips(std::array{kind.set[Daytime::day], kind.set[Daytime::night]});
  }
  return cuts;
}

constexpr std::array tunes{music::mainMenu, music::komiks, music::light1, music::light2};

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
  for (const std::string_view tune : tunes) EXPECT_NO_THROW(speaker.playMusic(tune));
}

/// Also catches a picture that the game uses but that is missing from the lists above.
TEST(Assets, NoFileIsLeftUnnamed) {
  std::set<std::string_view> named{tunes.begin(), tunes.end()};
  for (const SoundEffect& effect : soundEffects) named.insert(effect.file);
  for (const auto& [file, cuts] : namedPictures()) named.insert(file);
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(assets())) {
    EXPECT_TRUE(file.extension() == ".toml" || named.contains(file.filename().string())) << file;
  }
}

}  // namespace
}  // namespace pellmire

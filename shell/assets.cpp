/*
 * Gathers the pictures, sounds and tunes that the game's tables name, and checks that their files
 * exist. `requireAssets` walks the set from `namedFiles`, which in turn takes the picture files
 * from `namedPictures`.
 */
#include "shell/assets.h"

#include <stdexcept>

#include "common/banner.h"
#include "common/notice.h"
#include "common/sounds.h"
#include "core/objects/kinds.h"
#include "screens/pictures.h"
#include "shell/pictures.h"

namespace pellmire {

// The keys are views, so the file names must outlive the map. A picture that is in two lists is
// entered twice.
std::map<std::string_view, std::vector<Picture>> namedPictures() {
  std::map<std::string_view, std::vector<Picture>> cuts;
  const auto add = [&](const auto& pictures) {
    for (const Picture& picture : pictures) cuts[picture.file].push_back(picture);
  };
  const auto addStrips = [&](const auto& strips) {
    for (const Strip& strip : strips) {
      // Frames count from 1: a strip of 23 gives 23 pictures under one file.
      for (int frame = 1; frame <= strip.frames; ++frame) add(std::array{strip[frame]});
    }
  };
  add(std::array{Banner::picture, Notice::plate, Picture{"icon.png"}});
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

std::set<std::string_view> namedFiles() {
  std::set<std::string_view> files{music::all.begin(), music::all.end()};
  for (const SoundEffect& effect : soundEffects) files.insert(effect.file);
  for (const auto& [file, cuts] : namedPictures()) files.insert(file);
  return files;
}

// The set is sorted, so the first missing name in that order is reported. A folder of that name
// counts as missing; the contents of a file are not checked.
void requireAssets(const std::filesystem::path& assets) {
  for (const std::string_view file : namedFiles()) {
    if (!is_regular_file(assets / file)) {
      throw std::runtime_error((assets / file).string() + ": the file is missing");
    }
  }
}

}  // namespace pellmire

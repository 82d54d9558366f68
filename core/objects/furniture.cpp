/*
 * Builds platforms, bridges, the camp, the hatch and the marker signs, each with the body or
 * sensor that contacts need. A factory places the object from its options, sets its scale or turn,
 * and then adds the shape. The camp and the hatch also register themselves in the level, and
 * `launchFromHatch` relies on the hatch stored there. The flag and the parachute are siblings of
 * their owners, not children, so moving or scaling the owner does not carry them along.
 */
#include "core/objects/furniture.h"

#include <array>
#include <cmath>

#include "core/defence/contacts.h"
#include "core/defence/weapon_bar.h"
#include "core/objects/monster.h"

namespace pellmire {
namespace {

constexpr Circle markerSensor{25};

/// Rows on the grid share one checkerboard across the level.
bool startsOnOddCell(const Level& level, Vec2 anchor) {
  // An anchor at 50 plus 3 pitches across and 50 plus 2 pitches down is cell (3, 2); the sum 5 is
  // odd. A fraction means that the row is off the grid, and it then starts with the first tile.
  // The bounds test also keeps out negative cells, for which `% 2` could give -1.
  const Vec2 cell = (anchor - Vec2{50, 50}) / PlatformRow::pitch;
  const bool onGrid = cell == Vec2{std::floor(cell.x), std::floor(cell.y)};
  return onGrid && level.bounds().contains(anchor) && static_cast<int>(cell.x + cell.y) % 2 == 1;
}

Image& addTile(Level& level, PlatformRow& row, const Picture& picture, Vec2 at) {
  Image& tile = row.add<Image>(picture, picture.area.size(), at);
  // By day each tile draws its own grey, from 225 to 254.
  tile.tint = level.night() ? nightTint::usual : grey(255 - level.app.RANDOM(30));
  return tile;
}

Sprite& newAnimatedMarker(Level& level, const Options& options, Name name, const Strip& strip) {
  auto& marker = newPlaced<Sprite>(level, options, name, nightTint::none, strip);
  marker.setScale(options.xScale, options.yScale);
  marker.play();
  return marker;
}

void raiseFlag(Level& level, Camp& camp) {
  // Reads the camp's scale, so `newExit` has to set that first. An `xScale` of -1 puts the flag 39
  // units to the left.
  camp.flagRest = camp.position() + Vec2{39 * camp.xScale, -125};
  camp.Flag = newObject<Sprite>(level, *camp.parent(), {}, nightTint::dark, FlagSet, camp.flagRest);
  camp.Flag->id = "Flag";
  camp.Flag->xScale = camp.xScale;
  camp.Flag->play();
}

/// In a level the frame loop alone lowers the hatch; in the editor it sinks a unit a tick.
void hangFromParachute(Level& level, Hatch& hatch) {
  level.physics.addBody(hatch, {.type = BodyType::dynamic,
                                .shape = Polygon{{0, -5}, {80, 85}, {-80, 85}},
                                .friction = 0,
                                .filter = CollisionFilter,
                                .linearDamping = level.inEditor() ? 20.0f : 50.0f,
                                .gravityScale = level.inEditor() ? 1.0f : 0.0f});
  // Outside the editor the hatch and its parachute both start hidden, so the code that starts the
  // descent has to show them.
  hatch.onContact = [&level, &hatch](Node& other) { OtherCollision(level, hatch, other); };
  hatch.parachute = newParachute(level, *hatch.parent(), hatch.position() - Vec2{0, 80});
  hatch.parachute->visible = false;
  hatch.visible = level.inEditor();
}

}  // namespace

// Given in the row's own coordinates, reaching 10 units past the body at either end.
Rect PlatformRow::extent() const {
  return {-60, -70, pitch * static_cast<float>(blocks) + 20, 130};
}

PlatformRow& newPlatform(Level& level, const Options& options) {
  auto& row = newPlaced<PlatformRow>(level, options, Name::platform, nightTint::none);
  row.size = {50, 50};
  row.blocks = options.blocks;
  row.plast = options.plast;
  row.animating = false;  // spares each tick a visit to every tile

  const WorldSheet& sheet = level.imageSheetLevel();
  bool odd = startsOnOddCell(level, row.position());
  for (int i = 0; i < row.blocks; ++i, odd = !odd) {
    const float x = PlatformRow::pitch * static_cast<float>(i);
    Image& tile = addTile(level, row, odd ? sheet.secondTile : sheet.firstTile, {x, 0});
    if (level.RANDOM(2) == 1) tile.xScale = -1;
    if (row.plast == 1) addTile(level, row, sheet.topLayer, {x, -50});
  }
  if (level.inEditor()) row.add<Rectangle>(row.size, white);

  // One box spans the whole row. Its x counts from the centre of the first tile, hence the 50
  // taken off. `blocks` has to be at least 1, or the box has no width.
  const float right = PlatformRow::pitch * static_cast<float>(row.blocks) - 50;
  level.physics.addBody(row, {.shape = box(-50, -53, right, 50)});
  return row;
}

Bridge& newBridge(Level& level, const Options& options) {
  auto& bridge = newPlaced<Bridge>(level, options, Name::bridge, nightTint::usual, pictures::bridge,
                                   Size{320, 70});
  level.physics.addBody(bridge, {.shape = box(-160, -28, 160, 40)});
  bridge.onContact = [&level, &bridge](Node& other) { OtherCollision(level, bridge, other); };
  // An alpha other than 1 marks a bridge still to be bought. The body has to exist by now, as
  // `putUpForSale` turns it into a sensor.
  if (options.alpha != 1) {
    putUpForSale(level, bridge, options.alpha);
    bridge.toFront();
  }
  return bridge;
}

void putUpForSale(Level& level, Bridge& bridge, float alpha) {
  bridge.alpha = alpha;
  // As a sensor the bridge holds nothing up until the flag is cleared again.
  bridge.body()->setSensor(true);
  newBtnBuyPlatform(level, bridge);
}

Sprite& newFaster(Level& level, const Options& options) {
  Sprite& faster = newAnimatedMarker(level, options, Name::Faster, FasterSet);
  if (level.defence()) {
    addSensor(level, faster, Circle{35});
  } else {
    // Outside defence the sensor is a strip reaching 150 units up, so a runner who passes above
    // the marker still touches it.
    addSensor(level, faster, box(-20, -150, 20, 40));
  }
  return faster;
}

Sprite& newGravityChanger(Level& level, const Options& options) {
  Sprite& changer = newAnimatedMarker(level, options, Name::GravityChanger, GravityChangerSet);
  addSensor(level, changer, box(changer.area()));
  return changer;
}

Camp& newExit(Level& level, const Options& options) {
  auto& camp = newPlaced<Camp>(level, options, Name::exit, nightTint::dark, imageSheetObjects::camp,
                               Size{300, 180});
  camp.setScale(options.xScale, options.yScale);
  camp.restScale = {options.xScale, options.yScale};
  if (!level.inEditor()) raiseFlag(level, camp);

  const float facing = std::copysign(1.0f, options.xScale);
  // In defence the sensor covers just 55 to 85 units in front of the centre; otherwise it starts
  // 135 behind. A camp facing left negates both numbers, so `box` gets the larger x first, such as
  // -55 and then -85.
  const float back = level.defence() ? 55 : -135;
  addSensor(level, camp, box(back * facing, -40, 85 * facing, 90));

  // A later camp takes over both the id and the handle, so the rules follow the newest one.
  if (level.Exit) level.Exit->id.clear();
  camp.id = "Exit";
  level.Exit = camp;
  return camp;
}

void pulse(Level& level, Camp& camp) {
  // Starting from the rest scale, not the current one, keeps repeated pulses from adding up. The
  // camp must have its flag, which `newExit` does not raise in the editor.
  const Vec2 rest = camp.restScale;
  camp.setScale(1.1f * rest.x, 1.1f * rest.y);
  level.schedule.tween(camp, {.time = 500, .xScale = rest.x, .yScale = rest.y});

  camp.Flag->setScale(camp.xScale, camp.yScale);
  camp.Flag->moveTo(camp.flagRest + Vec2{2 * rest.x, -9});
  level.schedule.tween(*camp.Flag, {.time = 500,
                                    .x = camp.flagRest.x,
                                    .y = camp.flagRest.y,
                                    .xScale = rest.x,
                                    .yScale = rest.y});
}

Hatch& newVihod(Level& level, const Options& options) {
  auto& hatch = newPlaced<Hatch>(level, options, Name::vihod, nightTint::darker, VihodSet);
  // `StartXScale` keeps the direction that launches use, even if `xScale` changes later.
  hatch.xScale = hatch.StartXScale = options.xScale;
  if (level.defence()) hangFromParachute(level, hatch);

  if (level.Vihod) level.Vihod->id.clear();
  hatch.id = "Vihod";
  level.Vihod = hatch;
  return hatch;
}

void launchFromHatch(Level& level, Monster& monster, Vec2 force) {
  const Hatch& hatch = *level.Vihod;
  // This comes first because the lines below read `facing`. `force` is given as forward and up:
  // with a facing of -1, {300, 500} becomes a push of {-300, -500}. The monster's `y` is left as
  // the caller set it.
  monster.face(hatch.StartXScale);
  monster.x = hatch.x + 20 * monster.facing();
  monster.status = Status::letit;
  monster.push({force.x * monster.facing(), -force.y});
  newSplash(level, hatch.position() + Vec2{25 * monster.facing(), -60}).xScale = monster.facing();
}

Boxer& newBoxer(Level& level, const Options& options) {
  auto& boxer = newPlaced<Boxer>(level, options, options.dir, nightTint::light, BoxerSet);
  boxer.xScale = boxer.facing();
  boxer.rotation = -45 * boxer.facing();
  addSensor(level, boxer, markerSensor);
  return boxer;
}

Sign& newUcaz(Level& level, const Options& options) {
  auto& sign = newPlaced<Sign>(level, options, Name::ucaz, nightTint::light,
                               imageSheetObjects::sign, Size{170, 150});
  sign.SCALE = static_cast<float>(options.SCALE);
  addSensor(level, sign, markerSensor);
  return sign;
}

Image& newArrow(Level& level, const Options& options) {
  auto& arrow = newPlaced<Image>(level, options, options.dir, nightTint::light,
                                 imageSheetObjects::arrow, Size{50, 50});
  arrow.visible = level.inEditor();
  if (options.dir == Name::left) arrow.rotation = 180;
  if (options.dir == Name::leftUp || options.dir == Name::rightUp) {
    // The unturned arrow points right, so both angles aim 35 degrees above the horizontal: -145 is
    // 35 short of -180.
    arrow.rotation = options.dir == Name::leftUp ? -145 : -35;
    arrow.setScale(1.5f);
  }
  addSensor(level, arrow, markerSensor);
  return arrow;
}

}  // namespace pellmire

/*
 * Plays a level's opening: the camera glides to the target, then the hatch pops in, comes down
 * under its parachute and opens. `Hatch::stop` carries it from stage to stage, but the step from
 * falling to landed is made by the terrain contact. Monsters wait for the open stage.
 */
#include "core/defence/opening.h"

#include "core/windows/hud.h"
#include "engine/clock.h"

namespace pellmire {
namespace {

constexpr int glideTicks = 100;
constexpr int growMilliseconds = 200;
constexpr int popTicks = 20;

void scaleWithParachute(Hatch& hatch, float scale) {
  // `StartXScale` is kept as a factor, so that the hatch's own width or mirroring survives the
  // scaling.
  hatch.setScale(scale * hatch.StartXScale, scale);
  hatch.parachute->setScale(scale);
}

void showHatch(Level& level, Hatch& hatch) {
  level.sounds.play(Sound::sndShowVihod);
  hatch.visible = true;
  if (hatch.stop != Hatch::Stop::hidden) return;  // a layout has stood it on the terrain
  hatch.stop = Hatch::Stop::popping;
  hatch.parachute->visible = true;
  scaleWithParachute(hatch, 0.1f);
  level.schedule.tween(hatch, {.time = growMilliseconds, .xScale = hatch.StartXScale, .yScale = 1});
  level.schedule.tween(*hatch.parachute, {.time = growMilliseconds, .scale = 1});
}

void pop(Hatch& hatch) {
  ++hatch.ticksPopping;
  // Once the tween has had its 200 milliseconds, the hatch is held 5% over full size until tick
  // 20; fall then sets it back to 1.
  if (hatch.ticksPopping >= ticksFor(growMilliseconds)) scaleWithParachute(hatch, 1.05f);
  if (hatch.ticksPopping == popTicks) hatch.stop = Hatch::Stop::falling;
}

void fall(Hatch& hatch) {
  scaleWithParachute(hatch, 1);
  hatch.y += 2;
  hatch.parachute->y = hatch.y - 80;
}

void open(Level& level, Hatch& hatch) {
  if (!hatch.onLastFrame()) return hatch.setFrame(hatch.frame() + 1);
  hatch.stop = Hatch::Stop::open;
  level.UI->visible = true;
  if (level.is(1, 1)) hidePanel(level);  // the next levels explain its counters
}

}  // namespace

void glideToHatch(Level& level) {
  if (level.scene.INTRO != 0 || !level.scene.target) return;
  Group& box = *level.levelBox;
  if (!level.glide) {
    // Worked out once, at the first tick: a way of 500 becomes 100 steps of 5.
    level.glide = Glide{(CENTRE - box.position() - level.scene.target->position()) / glideTicks};
  }
  box.moveTo(box.position() + level.glide->speed);
  if (++level.glide->count < glideTicks) return;
  // Without a target the glide does not start again, and the hatch is shown once.
  level.scene.target = {};
  showHatch(level, *level.Vihod);
}

void updateHatch(Level& level, Hatch& hatch) {
  switch (hatch.stop) {
    case Hatch::Stop::hidden: break;
    case Hatch::Stop::popping: pop(hatch); break;
    case Hatch::Stop::falling: fall(hatch); break;
    case Hatch::Stop::landed: open(level, hatch); break;
    // updateFurniture looks for `vihod`, so the new name ends these ticks for the hatch.
    case Hatch::Stop::open: hatch.name = Name::vihodOFF; break;
  }
}

void updateParachute(Parachute& parachute) {
  if (!parachute.KILL) return;
  // It narrows three times as fast as it shortens; from full alpha it is gone in about 18 ticks.
  parachute.setScale(parachute.xScale - 0.03f, parachute.yScale - 0.01f);
  parachute.y += 2;
  parachute.alpha -= 0.05f;
  if (parachute.alpha <= 0.1f) parachute.removeSelf();
}

}  // namespace pellmire

/*
 * Sends touches through a dispatcher to square pads and compares who heard them, in order. A pad
 * writes its letter and the finger into the shared notes, which send() returns and empties, so "c1
 * b1 " means that c heard finger 1 before b.
 */
#include "engine/touch.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/group.h"

namespace engine {
namespace {

enum class Manner { passes, takes, focuses };

class Touches : public testing::Test {
 protected:
  /// A square of 100 units that notes its letter and the finger for each event, and '!' for a tap.
  Node& addPad(Group& group, char letter, Vec2 at, Manner manner) {
    Node& pad = group.add<Node>();
    pad.size = {100, 100};
    pad.moveTo(at);
    pad.onTouch = [=, this](Touch& touch) {
      notes += letter + std::to_string(touch.id) + ' ';
      // Focus is asked for at the press, so that later events of this finger come here wherever it
      // moves.
      if (manner == Manner::focuses && touch.phase == Phase::began) touch.takeFocus();
      return manner != Manner::passes;
    };
    pad.onTap = [=, this] { notes += letter + std::string("! "); };
    return pad;
  }

  /// Who heard of the event.
  std::string send(int finger, Phase phase, Vec2 at) {
    fingers.dispatch({finger, phase, at});
    return std::exchange(notes, {});
  }

  Group view;
  TouchDispatcher fingers{view};
  std::string notes;
};

TEST_F(Touches, GoFromTheTopmostVisibleListenerDownUntilOneTakesThem) {
  addPad(view, 'a', {}, Manner::takes);
  addPad(view, 'b', {}, Manner::takes);
  addPad(view.addGroup(), 'c', {}, Manner::passes);
  Group& hidden = view.addGroup();
  addPad(hidden, 'd', {}, Manner::takes);
  hidden.visible = false;
  EXPECT_EQ(send(1, Phase::began, {}), "c1 b1 ");
}

TEST_F(Touches, FindAnObjectThroughScaledAndTurnedGroups) {
  Group& group = view.addGroup();
  group.rotation = 90;
  group.setScale(-2, 1);
  addPad(group, 'a', {200, 0}, Manner::takes);
  // The group maps (x, y) to (-y, -2x). The pad, 150 to 250 along x, thus covers y from -500 to
  // -300: -490 is inside, while x = 60 in the next check is beyond its half width of 50.
  EXPECT_EQ(send(1, Phase::began, {0, -490}), "a1 ");
  EXPECT_EQ(send(1, Phase::moved, {60, -400}), "");
}

TEST_F(Touches, EachFingerKeepsItsOwnFocus) {
  const Vec2 left{0, 0};
  const Vec2 right{300, 0};
  Node& a = addPad(view, 'a', left, Manner::focuses);
  addPad(view, 'b', right, Manner::focuses);
  fingers.multitouch = true;

  EXPECT_EQ(send(1, Phase::began, left), "a1 ");
  EXPECT_EQ(send(2, Phase::began, right), "b2 ");
  EXPECT_EQ(send(1, Phase::moved, right), "a1 ");
  EXPECT_EQ(send(2, Phase::ended, left), "b2 ");
  EXPECT_EQ(send(1, Phase::moved, right), "a1 ");

  a.removeSelf();
  view.advance();
  // With a gone its focus lapses, and the finger reaches what lies under it.
  EXPECT_EQ(send(1, Phase::moved, right), "b1 ");
}

TEST_F(Touches, ASecondFingerIsIgnoredWithoutMultitouch) {
  addPad(view, 'a', {}, Manner::takes);
  send(1, Phase::began, {});
  EXPECT_EQ(send(2, Phase::began, {}), "");
  send(1, Phase::cancelled, {});
  // Finger 2 went down while finger 1 was still pressed, so its release is ignored too.
  EXPECT_EQ(send(2, Phase::ended, {}), "");
}

TEST_F(Touches, OnlyAReleaseCloseToItsPressIsATap) {
  addPad(view, 'a', {}, Manner::takes);
  const auto pressThen = [&](Phase phase, Vec2 at) {
    send(1, Phase::began, {});
    return send(1, phase, at);
  };
  EXPECT_EQ(pressThen(Phase::ended, {10, 10}), "a1 a! ");
  // Still on the pad, which reaches to 50, but too far from the press; (10, 10) is about 14 units
  // away.
  EXPECT_EQ(pressThen(Phase::ended, {40, 0}), "a1 ");
  EXPECT_EQ(pressThen(Phase::cancelled, {}), "a1 ");
}

}  // namespace
}  // namespace engine

/*
 * Drives a stage with touches, keys, ticks and scene changes, and compares the notes that its
 * scenes write with an expected list. The factory builds a Witness for each name but one, and the
 * witnesses share one list of events owned by the fixture. news() empties that list, so a check
 * covers what happened since the last one.
 */
#include "engine/stage.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>

namespace engine {
namespace {

using Events = std::vector<std::string>;

/// Writes down all that happens to it.
class Witness : public Scene {
 public:
  Witness(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

  bool takesKeys = false;
  std::function<void()> eachFrame = [] {};

  void note(const std::string& event) { events_.push_back(name_ + ' ' + event); }
  using Scene::createPhysics;

 private:
  void create() override {
    note("create");
    Node& pad = view.add<Node>();
    pad.size = {100, 100};
    pad.onTouch = [this](Touch& touch) {
      note(touch.phase == Phase::cancelled ? "cancel" : "touch");
      return true;
    };
  }
  void enter() override { note("enter"); }
  void exit() override { note("exit"); }
  void destroy() override { note("destroy"); }
  void onFrame() override { eachFrame(); }
  bool onKey(const KeyEvent& /*event*/) override { return takesKeys; }
  void onSystem(SystemEvent event) override {
    // Relies on the order suspend, resume, quit of SystemEvent's values.
    note(std::array{"suspend", "resume", "quit"}[static_cast<std::size_t>(event)]);
  }

  std::string name_;
  Events& events_;
};

/// Starts in scene "a".
class Scenes : public testing::Test {
 protected:
  Scenes() {
    director.setFactory([this](const std::string& name) {
      return name == "nowhere" ? nullptr : std::make_unique<Witness>(name, events_);
    });
    director.gotoScene("a", Effect::none);
    EXPECT_EQ(news(), (Events{"a create", "a enter"}));
  }

  Witness& scene() { return static_cast<Witness&>(*director.current()); }
  Events news() { return std::exchange(events_, {}); }
  void wait(int ticks) {
    for (; ticks > 0; --ticks) stage.tick();
  }

  // Declared before stage and so destroyed after it, since the scenes hold a reference to this
  // list.
  Events events_;
  Stage stage{{0, 0, 960, 640}};
  Director& director = stage.director;
};

TEST_F(Scenes, AChangeCreatesThenExitsAndEntersHalfASecondLater) {
  director.gotoScene("b", Effect::fade);
  // Half a second is 15 ticks; b enters with the last of them.
  wait(14);
  EXPECT_EQ(news(), (Events{"b create", "a exit"}));
  wait(1);
  EXPECT_EQ(news(), Events{"b enter"});

  // b is the current scene and stays: no "b destroy" follows. a, kept after its exit, is destroyed
  // and then created anew.
  director.removeScene("b");
  director.removePrevious();
  director.gotoScene("a", Effect::slideUp);
  EXPECT_EQ(news(), (Events{"a destroy", "a create", "b exit"}));
}

TEST_F(Scenes, AChangeShutsOutInputFurtherChangesAndTheOldScenesTimers) {
  EXPECT_FALSE(director.gotoScene("nowhere", Effect::fade));
  // Due after three ticks, but the change takes 15 and the clock of the scene left behind stands
  // still.
  scene().schedule.after(100, [&] { scene().note("timer"); });
  stage.touch({1, Phase::began, {}});
  director.gotoScene("b", Effect::fade);
  news();

  EXPECT_FALSE(director.gotoScene("c", Effect::fade));
  stage.touch({2, Phase::began, {}});
  stage.key({Key::back, false});
  wait(15);
  // Neither finger went down in b, so its pad hears nothing of their release.
  stage.touch({1, Phase::ended, {}});
  stage.touch({2, Phase::ended, {}});
  EXPECT_EQ(news(), Events{"b enter"});
  EXPECT_FALSE(stage.ended());
}

TEST_F(Scenes, ATickRunsTimersTweensContactsAndTheFrameInThatOrder) {
  Witness& a = scene();
  PhysicsWorld& world = a.createPhysics({});
  Node& ball = a.view.add<Node>();
  world.addBody(ball, {.type = BodyType::dynamic, .shape = Circle{10}});
  world.addBody(a.view.add<Node>(), {.shape = Circle{10}, .sensor = true});

  a.eachFrame = [&] { a.note("frame"); };
  ball.onContact = [&](Node&) { a.note("contact"); };
  // Registered before the timer, and both are due on the first tick, so the order of the notes
  // does not come from the order of these calls.
  a.schedule.tween(ball, {.time = 1, .onComplete = [&] { a.note("tween"); }});
  a.schedule.after(1, [&] { a.note("timer"); });
  wait(1);
  EXPECT_EQ(news(), (Events{"a timer", "a tween", "a contact", "a frame"}));
}

TEST_F(Scenes, SuspendingCancelsTouchesAndStopsTheClock) {
  stage.touch({1, Phase::began, {}});
  stage.suspend();
  stage.suspend();
  stage.touch({2, Phase::began, {}});
  // These 30 ticks do not count: the 100 milliseconds come from the three after resume().
  wait(30);
  stage.resume();
  wait(3);
  EXPECT_EQ(news(), (Events{"a touch", "a cancel", "a suspend", "a resume"}));
  EXPECT_EQ(stage.milliseconds(), 100);
}

TEST_F(Scenes, OnlyAReleaseOfTheBackKeyThatNobodyTakesEndsTheApplication) {
  stage.key({Key::back, true});
  stage.key({Key::space, false});
  scene().takesKeys = true;
  stage.key({Key::back, false});
  EXPECT_FALSE(stage.ended());

  scene().takesKeys = false;
  stage.key({Key::back, false});
  // The stage has ended already, so this adds no second "a quit".
  stage.quit();
  EXPECT_TRUE(stage.ended());
  EXPECT_EQ(news(), Events{"a quit"});
}

}  // namespace
}  // namespace engine

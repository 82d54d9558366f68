/*
 * Shows monsters and weapons as two grids of cells in one panel, with a detail window beside it.
 * Both kinds are first turned into an `Entry`, so that the cells, the locks and the detail window
 * work alike for either. Both grids are built at once in `create`, and the tabs only switch which
 * of them is visible. A tap on a cell hands its entry to `show`, which replaces the large picture
 * and the two texts.
 */
#include <algorithm>
#include <string>

#include "core/objects/kinds.h"
#include "core/objects/weapon_kinds.h"
#include "screens/scenes.h"
#include "screens/screen_scene.h"
#include "screens/widgets.h"

namespace pellmire {
namespace {

// The tabs stand on the grid panel's top edge, and the panel fills the height below them.
constexpr float tabY = 47;  ///< A tab is drawn 3 units inside its frame: from the top edge down.
constexpr Size panelSize{460, 550};
constexpr Vec2 panelCentre{243, HEIGHT - panelSize.height / 2};

constexpr Vec2 detailCentre{717, 326};
constexpr Vec2 portraitCentre{detailCentre.x, 194};
/// Where the name's box and the description's box begin; each text hangs from the top of its
/// box, so a short description stays under the name.
constexpr float nameTop = 349;
constexpr float descriptionTop = 426;

constexpr float backScale = 0.8f;

/// What a cell stands for.
struct Entry {
  // Counted from 1; it picks the place in the grid, the cell's id and the texts.
  int number;
  // The settings row that tells whether the player has met it; 0 keeps it locked.
  Setting met;
  Strip strip;
  int frame = 1;
  bool animated = false;
  Txt names;
  Txt descriptions;
  float portraitScale;
};

// The day strip stands for the monster, and its kind's number also decides its cell. `Kind::rip`
// is shown as a still picture.
Entry entryOf(const MonsterKind& kind) {
  return {.number = static_cast<int>(kind.kind),
          .met = kind.met,
          .strip = kind.set.day,
          .animated = kind.kind != Kind::rip,
          .names = Txt::txtMonsterName,
          .descriptions = Txt::txtMonsterDescription,
          .portraitScale = 1.2f};
}

// The bridge has a strip of its own and uses its first frame; the other weapons share one strip,
// in which the weapon's number is the frame.
Entry entryOf(Weapon weapon) {
  const int number = static_cast<int>(weapon);
  return {.number = number,
          .met = weaponKind(weapon).met,
          .strip = weapon == Weapon::bridge ? ButtonsBuyBridgeSet : ButtonWeaponSet,
          .frame = weapon == Weapon::bridge ? 1 : number,
          .names = Txt::txtWeaponName,
          .descriptions = Txt::txtWeaponDescription,
          .portraitScale = 2};
}

/// Cells numbered row by row, in the middle of the panel.
struct Grid {
  int columns;
  int rows;
  Vec2 pitch;

  // Monster 6 of the 4 by 5 grid has column 1 and row 1, counted from 0, so its offsets are -0.5
  // and -1: it stands 50 left of the panel's centre and 100 above it. Numbers must start at 1.
  Vec2 place(int number) const {
    const auto offset = [](int index, int count) {
      // Converted before the division, since an even count gives halves: four columns lie at -1.5,
      // -0.5, 0.5 and 1.5, which whole numbers would cut short.
      return static_cast<float>(2 * index + 1 - count) / 2;
    };
    return panelCentre + Vec2{pitch.x * offset((number - 1) % columns, columns),
                              pitch.y * offset((number - 1) / columns, rows)};
  }
};

constexpr Grid monsterGrid{.columns = 4, .rows = 5, .pitch = {100, 100}};
constexpr Grid weaponGrid{.columns = 2, .rows = 3, .pitch = {180, 165}};

class Help : public ScreenScene {
 public:
  using ScreenScene::ScreenScene;

 private:
  struct Tab {
    Handle<Group> cells;
    Handle<> button;
  };

  void create() override {
    addBackground(view, app.screen);
    addDetailWindow();
    withId("window", view.add<Image>(pictures::window, panelSize, panelCentre));
    monsters.cells = view.addGroup("MonstersGroup");
    for (const MonsterKind& kind : monsterKinds) addMonsterCell(entryOf(kind));
    weapons.cells = view.addGroup("WeaponsGroup");
    // Relies on the weapons being numbered from 1 without gaps.
    for (int number = 1; number <= std::ssize(weaponKinds); ++number) {
      addWeaponCell(entryOf(static_cast<Weapon>(number)));
    }
    const Vec2 back{app.screen.LEFT + 52, app.screen.TOP + 45};
    // At the panel's left, but clear of the back button on a screen as narrow as the content.
    const float tabsLeft = std::max(panelCentre.x - panelSize.width / 2,
                                    back.x + ButtonsSet.frameSize.width * backScale / 2);
    const float tabWidth = pictures::btnHelp.frameSize.width;
    // The tabs stand side by side: with the left edge at 13 and frames 130 wide, their centres are
    // at 78 and 208.
    addTabButton(monsters, "btnHelpMonsters", "monsters", 1, tabsLeft + tabWidth / 2);
    addTabButton(weapons, "btnHelpWeapons", "weapons", 2, tabsLeft + tabWidth * 3 / 2);
    // Must follow both `addTabButton` calls, because `select` touches the cells and the button of
    // each tab.
    select(monsters);
    addBackButton(app, view, back,
                  {.look = scales(backScale, 1),
                   .action = [this] { app.gotoScene("menu", Effect::zoomOutInFade); }})
        .setScale(backScale);
  }

  // The texts are created empty and filled by `show`, so the window has no name, description or
  // picture until the first tap.
  void addDetailWindow() {
    withId("window2", view.add<Image>(pictures::window, Size{460, 620}, detailCentre));
    withId("activeUnit", view.add<Image>(pictures::btnLevel, Size{280, 280}, portraitCentre));
    const auto addText = [this](float size, float top) -> Text& {
      const TextStyle style{.size = size, .color = textBlue, .wrapWidth = 360};
      Text& text = view.add<Text>(app.font, "", style, Vec2{detailCentre.x, top});
      text.anchor = anchors::topCentre;
      return text;
    };
    textNameMONSTER = withId("textNameMONSTER", addText(35, nameTop));
    textMONSTER = withId("textMONSTER", addText(22, descriptionTop));
  }

  bool locked(const Entry& entry) const { return app.settings[entry.met] == 0; }

  // Gives the lock or the entry's own picture as a plain node, so that callers can scale either
  // one in the same way.
  Node& addPicture(Group& group, const Entry& entry, Vec2 at) {
    if (locked(entry)) return addLock(group, at);
    Sprite& picture = group.add<Sprite>(entry.strip, at, entry.frame);
    if (entry.animated) picture.play();
    return picture;
  }

  // The button is the frame, and the picture is a separate node over it, so a press enlarges the
  // frame alone, from 1 to 1.3. In a weapon's cell the picture or lock is itself the button.
  void addMonsterCell(const Entry& entry) {
    const Vec2 at = monsterGrid.place(entry.number);
    makeCell(monsters.cells->add<Image>(pictures::btnLevel, Size{100, 100}, at), entry, 1, 1.3f);
    addPicture(*monsters.cells, entry, at).setScale(0.5f);
  }

  void addWeaponCell(const Entry& entry) {
    makeCell(addPicture(*weapons.cells, entry, weaponGrid.place(entry.number)), entry, 1.7f, 2);
  }

  // Both grids number their cells from 1, so an id such as "cell1" occurs once in each group.
  void makeCell(Node& cell, const Entry& entry, float restScale, float pressedScale) {
    cell.id = "cell" + std::to_string(entry.number);
    cell.setScale(restScale);
    makeButton(app.sounds, cell,
               {.look = scales(restScale, pressedScale),
                .click = std::nullopt,
                .action = [this, entry] { show(entry); }});
  }

  void addTabButton(Tab& tab, std::string id, Tag name, int frame, float x) {
    tab.button = withId(std::move(id), view.add<Sprite>(pictures::btnHelp, Vec2{x, tabY}, frame));
    tab.button->name = name;
    // `tab` can be captured by reference because it is a member of this scene.
    makeButton(app.sounds, *tab.button,
               {.look = scales(1, 1.2f), .action = [this, &tab] { select(tab); }});
  }

  void enter() override {
    app.analytics.logEvent("Help room");
    app.banner.hide();
    app.stage.director.removePrevious();
  }

  void select(const Tab& chosen) {
    for (const Tab* tab : {&monsters, &weapons}) {
      tab->cells->visible = tab == &chosen;
      tab->button->alpha = tab == &chosen ? 1 : 0.5f;
    }
  }

  // The lock is tested here as well, so a tap on a locked cell shows the lock, the "not available"
  // text and no description. The former picture is removed first, or the new one would be added on
  // top of it.
  void show(const Entry& entry) {
    const Translate& translate = app.translate;
    MONSTER.remove();
    MONSTER = withId("MONSTER", addPicture(view, entry, portraitCentre));
    MONSTER->setScale(entry.portraitScale);
    textNameMONSTER->setText(locked(entry) ? translate(Txt::txtNotAvailable)
                                           : translate(entry.names, entry.number));
    textMONSTER->setText(locked(entry) ? "" : translate(entry.descriptions, entry.number));
  }

  Tab monsters;
  Tab weapons;
  Handle<Text> textNameMONSTER;
  Handle<Text> textMONSTER;
  Handle<> MONSTER;  ///< The picture in the detail window.
};

}  // namespace

std::unique_ptr<Scene> newHelp(App& app) { return std::make_unique<Help>(app); }

}  // namespace pellmire

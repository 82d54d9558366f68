/*
 * Draws small scenes into bitmaps and checks single pixels, then checks what the cache evicts. The
 * Rendering fixture writes test pictures as PNG files into a temporary directory, the tests add
 * nodes to its view, and draw() gathers these into a DrawList that the Snapshot paints. The view
 * keeps its nodes between draws, so a test can change one and draw again.
 */
#include <gmock/gmock.h>

#include <span>

#include "engine/desktop/snapshot.h"
#include "engine/group.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "tools/driver/temporary_directory.h"

namespace engine {

// Stays outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup.
// The unary plus prints the channels as numbers instead of characters.
void PrintTo(Pixel pixel, std::ostream* out) {
  *out << +pixel.red << ' ' << +pixel.green << ' ' << +pixel.blue;
}

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel bright{255, 255, 255, 255};
constexpr Pixel dark{0, 0, 0, 255};

/// Draws a view of 100 by 100 units.
class Rendering : public testing::Test {
 protected:
  /// Writes a picture of 20 by 20 units whose columns have these colours.
  Picture addFile(std::string_view file, const std::function<Pixel(int x)>& colorAt) {
    // Forty pixels for 20 units, so a picture has two pixels to the unit unless its density says
    // otherwise.
    Bitmap bitmap(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) bitmap.row(y)[x] = colorAt(x);
    }
    bitmap.savePng(assets.path() / file);
    return {file};
  }

  Picture addRedAndGreen() {
    return addFile("two.png", [](int x) { return x < 20 ? red : green; });
  }

  const Bitmap& draw(int width = 100, int height = 100) {
    DrawList list{.view = {0, 0, 100, 100}};
    view.draw(list, {});
    return snapshot.draw(list, width, height);
  }

  /// The pixels across the middle of a square screen.
  std::vector<Pixel> middleRow(int pixels = 100) {
    // The row is copied out of the bitmap, so the result does not depend on later draws.
    const Pixel* row = draw(pixels, pixels).row(pixels / 2);
    return {row, row + pixels};
  }

  // The picture directory and the font must come before snapshot, whose initializer uses both.
  pellmire::TemporaryDirectory assets;
  SystemFont font{"Andika"};
  Snapshot snapshot{assets.path(), font};
  Group view;
};

TEST_F(Rendering, FramesSideBySideShowNeitherSeamsNorTheirNeighboursInTheFile) {
  const Strip strip{addRedAndGreen().file, {10, 20}, 2};
  for (int i = -1; i < 15; ++i) {
    // Frame 2 is the green half, so red in the row would come from the neighbouring frame and a
    // dark pixel from a gap. Mirroring every third sprite brings other edges together.
    view.add<Sprite>(strip, Vec2{10.0f * static_cast<float>(i), 50}, 2).xScale = i % 3 ? 1 : -1;
  }
  for (const float shift : {0.0f, 0.3f, 0.5f}) {
    view.x = shift;
    for (const int pixels : {37, 100, 169, 500}) {
      EXPECT_THAT(middleRow(pixels), testing::Each(green)) << shift << " at " << pixels;
    }
  }
}

TEST_F(Rendering, ADenserStripIsCutAtItsOwnDensity) {
  // At density 4 a frame of 5 by 10 units is 20 by 40 pixels, again exactly one half of the file.
  // Scaled by ten it covers 25 to 75, and the test looks at 30 to 70.
  const Strip strip{.file = addRedAndGreen().file, .frameSize = {5, 10}, .frames = 2, .density = 4};
  view.add<Sprite>(strip, Vec2{50, 50}, 2).setScale(10);
  for (const int pixels : {100, 300}) {
    const std::vector<Pixel> row = middleRow(pixels);
    const auto inside = std::span(row).subspan(pixels * 3 / 10, pixels * 4 / 10);
    EXPECT_THAT(inside, testing::Each(green)) << pixels;
  }
}

TEST_F(Rendering, ClearPixelsLeaveNoDarkFringe) {
  view.add<Rectangle>(Rect{0, 0, 100, 100}, white);
  // The clear half has black colour channels. Blending them into the white edge without regard to
  // their alpha would leave grey pixels on the white ground.
  const Picture half = addFile("half.png", [](int x) { return x < 20 ? bright : Pixel{}; });
  view.add<Image>(half, Size{90, 90}, Vec2{50.3f, 50}).rotation = 20;
  for (const Pixel pixel : middleRow()) EXPECT_GE(pixel.red, 254);
}

TEST_F(Rendering, FineDetailDrawnSmallTurnsEvenInsteadOfShimmering) {
  const Picture stripes = addFile("stripes.png", [](int x) { return x % 2 ? bright : dark; });
  view.add<Image>(stripes, Size{13, 13}, Vec2{50.2f, 50});
  const std::vector<Pixel> row = middleRow();
  // Each screen pixel covers about three of the picture's columns, so black and white must average
  // to the middle value.
  for (int x = 45; x < 55; ++x) EXPECT_NEAR(row[x].red, 128, 2);
}

TEST_F(Rendering, PicturesMirrorTurnTintAndFade) {
  Image& image = view.add<Image>(addRedAndGreen(), Size{100, 100}, Vec2{50, 50});
  image.xScale = -1;
  EXPECT_EQ(middleRow()[10], green);
  image.rotation = 90;
  EXPECT_EQ(draw().row(90)[10], red);
  image.tint = grey(200);
  image.alpha = 0.5f;
  // Red at full strength, tinted to 200 and drawn at half alpha over black, gives 100.
  EXPECT_EQ(draw().row(90)[10], (Pixel{100, 0, 0, 255}));
}

TEST_F(Rendering, AScreenOfAnotherShapeGetsBlackBars) {
  view.add<Rectangle>(Rect{-500, 0, 1000, 100}, white).gradient = Gradient{white, black};
  // The square view fills columns 100 to 299 of the 400. The rectangle is far wider than the view,
  // so the bars must cut it off.
  const Bitmap& screen = draw(400, 200);
  EXPECT_EQ(screen.row(0)[99], dark);
  EXPECT_EQ(screen.row(0)[300], dark);
  EXPECT_GE(screen.row(0)[100].red, 254);
  EXPECT_NEAR(screen.row(100)[299].red, 127, 1);
}

TEST_F(Rendering, TextFillsItsMeasuredWidthAtAnyResolutionInEitherFace) {
  for (const Weight weight : {Weight::bold, Weight::regular}) {
    Text& text = view.add<Text>(font, "HЖH", TextStyle{.size = 30, .weight = weight}, Vec2{50, 50});
    for (const int scale : {1, 5}) {
      const std::vector<Pixel> row = middleRow(100 * scale);
      const auto first = std::ranges::find(row, bright) - row.begin();
      const auto last = std::find(row.rbegin(), row.rend(), bright) - row.rbegin();
      const float margin = 50 - text.size.width / 2;
      // The margin is what the measured width leaves on either side. The stem of the H may start
      // up to 4 units inside it, at both resolutions.
      EXPECT_NEAR(first / scale, margin + 2, 2);
      EXPECT_NEAR(last / scale, margin + 2, 2);
    }
    text.removeSelf();
  }
  EXPECT_LT(font.width("HЖH", 30, Weight::regular), font.width("HЖH", 30, Weight::bold))
      << "the family has no regular face of its own";
}

TEST_F(Rendering, AMissingPictureIsNamed) {
  view.add<Image>(Picture{"absent.png"}, Size{10, 10});
  EXPECT_THAT([&] { draw(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent.png")));
}

TEST(Cache, LetsGoOfWhatIsIdleOrOverBudgetButNeverOfWhatAFrameUses) {
  // The budget holds two one-pixel bitmaps. madeFor() plays one frame: it asks for the keys,
  // sweeps once and returns those that had to be made.
  Cache<char, Bitmap> cache({.bytes = 2 * sizeof(Pixel), .safeAge = 0, .oldAge = 2});
  const auto madeFor = [&](std::string_view keys) {
    std::string made;
    for (const char key : keys) {
      cache.get(key, [&] {
        made += key;
        return Bitmap(1, 1);
      });
    }
    cache.sweep();
    return made;
  };
  EXPECT_EQ(madeFor("abc"), "abc");
  // All three survived although they exceed the budget, because the last frame used them all. The
  // next frame uses a and b, so c is the one dropped.
  EXPECT_EQ(madeFor("abc"), "");
  madeFor("ab");
  EXPECT_EQ(madeFor("c"), "c");
  // Three frames without any use exceed the oldAge of 2, so even an entry within the budget is let
  // go.
  for (int frame = 0; frame < 3; ++frame) madeFor("");
  EXPECT_EQ(madeFor("c"), "c");
}

}  // namespace
}  // namespace engine

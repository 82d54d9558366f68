/*
 * Shows painted frames in an SDL window, either through a renderer on the graphics card or through
 * pixels kept in memory and copied to the window's surface. `WindowCanvas::of` tries the card and
 * settles the choice once. A frame then runs from `beginFrame` through clips and painted quads to
 * `present`. On the card, textures and vertex colours are both premultiplied by alpha and must
 * stay so together with the blend mode.
 */
#include "engine/desktop/window_canvas.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/desktop/memory_canvas.h"
#include "engine/desktop/sdl.h"

namespace engine {
namespace {

using SdlRenderer = sdl::Owned<SDL_Renderer, SDL_DestroyRenderer>;

// The result is source + target * (1 - source alpha). White at half opacity is stored as 128, 128,
// 128, 128 and adds 128 over black; SDL's ordinary blending would multiply by alpha once more and
// darken it to about 64.
SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// `corner` is in the unit square and doubles as the texture coordinate. An opacity of 0.5 turns a
// tint channel of 200 into 100 and the vertex alpha of 255 into 128. The colour has to fade with
// the alpha because it is premultiplied. `quad.alpha` must lie within 0 to 1, or the channels do
// not fit in a byte.
SDL_Vertex cornerOf(const Quad& quad, Vec2 corner) {
  const auto faded = [&](float channel) {
    return static_cast<Uint8>(std::lround(channel * quad.alpha));
  };
  // The exact comparison works because `paint` passes literal zeros and ones. SDL blends between
  // the corners, which makes the gradient from top to bottom.
  const Color tint = corner.y == 0 ? quad.tint.top : quad.tint.bottom;
  const Vec2 pixel = quad.place(corner);
  return {.position = {pixel.x, pixel.y},
          .color = {faded(tint.red), faded(tint.green), faded(tint.blue), faded(255)},
          .tex_coord = {corner.x, corner.y}};
}

// Refers to the renderer of its canvas, so it must be gone before that canvas is: destroying an
// SDL renderer frees its textures too.
class CardTexture : public Texture {
 public:
  CardTexture(SDL_Renderer& renderer, const Bitmap& bitmap)
      : renderer_(renderer),
        texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   bitmap.width(), bitmap.height())) {
    if (!texture_) sdl::fail("cannot make a texture");
    // SDL copies the pixels here, so the bitmap need not outlive the constructor.
    SDL_UpdateTexture(texture_.get(), nullptr, bitmap.row(0), bitmap.pitch());
    // Textured geometry takes its blend mode from the texture, not from the renderer, so each
    // texture needs it set.
    SDL_SetTextureBlendMode(texture_.get(), premultipliedBlending());
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
  }

  void paint(const Quad& quad) const override {
    // The corners run around the quad from its top left; the two triangles share the diagonal from
    // corner 0 to corner 2.
    constexpr std::array triangles{0, 1, 2, 2, 3, 0};
    const std::array corners{cornerOf(quad, {0, 0}), cornerOf(quad, {1, 0}), cornerOf(quad, {1, 1}),
                             cornerOf(quad, {0, 1})};
    SDL_RenderGeometry(&renderer_, texture_.get(), corners.data(), corners.size(), triangles.data(),
                       triangles.size());
  }

 private:
  SDL_Renderer& renderer_;
  sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

class CardCanvas : public WindowCanvas {
 public:
  explicit CardCanvas(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

  PixelSize beginFrame() override {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // SDL clears the whole target whatever the clip is, so one left by the last frame does no harm
    // here.
    SDL_RenderClear(renderer_.get());
    PixelSize size;
    // Measured in pixels, which on a dense screen outnumber the window's own units, and anew each
    // frame, so a resized window is followed.
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  void clip(const Rect& pixels) override {
    // The casts drop fractions rather than round: a left edge of 10.7 becomes 10.
    const SDL_Rect area{static_cast<int>(pixels.left), static_cast<int>(pixels.top),
                        static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    SDL_RenderSetClipRect(renderer_.get(), &area);
  }

  std::unique_ptr<Texture> makeTexture(Bitmap bitmap) override {
    return std::make_unique<CardTexture>(*renderer_, bitmap);
  }

  void present() override { SDL_RenderPresent(renderer_.get()); }

 private:
  SdlRenderer renderer_;
};

class FallbackCanvas : public WindowCanvas {
 public:
  explicit FallbackCanvas(SDL_Window& window) : window_(window) {}

  PixelSize beginFrame() override {
    // Must precede the painting, so that the memory matches the window's surface as it is now.
    memory_.resize({surface().w, surface().h});
    return memory_.beginFrame();
  }

  void clip(const Rect& pixels) override { memory_.clip(pixels); }

  std::unique_ptr<Texture> makeTexture(Bitmap bitmap) override {
    return memory_.makeTexture(std::move(bitmap));
  }

  void present() override {
    SDL_BlitSurface(sdl::surfaceOver(memory_.bitmap()).get(), nullptr, &surface(), nullptr);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  // Asked for at each use and never kept, because SDL invalidates the surface when the window is
  // resized.
  SDL_Surface& surface() {
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (!surface) sdl::fail("cannot draw in the window");
    return *surface;
  }

  // Not owned. `Window` declares its canvas after the native window, so the canvas is destroyed
  // first.
  SDL_Window& window_;
  MemoryCanvas memory_;
};

}  // namespace

std::unique_ptr<WindowCanvas> WindowCanvas::of(SDL_Window& window) {
  SdlRenderer renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Setting the mode on the renderer serves as a test: SDL reports an error if the driver cannot
  // do this custom blending, and the card is then passed over.
  if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) == 0) {
    return std::make_unique<CardCanvas>(std::move(renderer));
  }
  // The constructor does not touch the window's surface, which SDL does not let a window combine
  // with a renderer. The first `beginFrame` asks for it, when the rejected renderer is already
  // destroyed.
  return std::make_unique<FallbackCanvas>(window);
}

}  // namespace engine

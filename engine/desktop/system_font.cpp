#include "engine/desktop/system_font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/desktop/sdl.h"

namespace engine {
namespace {

/// Text is measured at this em, which is large enough for whole pixels not to matter.
constexpr int measuringSize = 1024;
constexpr std::size_t mostWidthsKept = 4096;
constexpr float outlineInEms = 0.07f;

using TtfFont = sdl::Owned<TTF_Font, TTF_CloseFont>;

struct TtfLibrary {
  TtfLibrary() {
    if (TTF_Init() != 0) sdl::fail("cannot start the font library");
  }
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  ~TtfLibrary() { TTF_Quit(); }
};

std::string fileOf(const std::string& family, Weight weight) {
  using Pattern = sdl::Owned<FcPattern, FcPatternDestroy>;
  const sdl::Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const int fcWeight = weight == Weight::bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT,
                                      FcTypeInteger, fcWeight, nullptr));
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("cannot find the font " + family);
  }
  return reinterpret_cast<const char*>(file);
}

/// A font's file in memory. An open file would share its position with every forked process.
class FontFile {
 public:
  explicit FontFile(const std::string& name)
      : name_(name), bytes_(SDL_LoadFile(name.c_str(), &size_)) {
    if (!bytes_) sdl::fail("cannot read the font " + name);
  }

  /// The font must not outlive the file.
  TtfFont open() const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.get(), static_cast<int>(size_));
    TtfFont font(TTF_OpenFontRW(stream, SDL_TRUE, measuringSize));
    if (!font) sdl::fail("cannot open the font " + name_);
    return font;
  }

 private:
  std::string name_;
  std::size_t size_ = 0;
  sdl::Owned<void, SDL_free> bytes_;
};

}  // namespace

class SystemFont::Face {
 public:
  explicit Face(const std::string& file) : file_(file), ruler_(file_.open()), pen_(file_.open()) {
    TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(pen_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }

  float widthInEms(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / measuringSize;
  }

  /// SDL_ttf takes whole points only; at 9 dots an inch a point is an eighth of a pixel.
  void setSize(float pixels) {
    const int eighths = std::max(8, static_cast<int>(std::lround(pixels * 8)));
    TTF_SetFontSizeDPI(pen_.get(), eighths, 9, 9);
  }

  /// The letters, or with a `stroke` their outline, which is larger by that much on every side.
  sdl::Surface write(const std::string& line, Color color, int stroke = 0) {
    TTF_SetFontOutline(pen_.get(), stroke);
    const SDL_Color ink{color.red, color.green, color.blue, SDL_ALPHA_OPAQUE};
    sdl::Surface surface(TTF_RenderUTF8_Blended(pen_.get(), line.c_str(), ink));
    if (!surface) sdl::fail("cannot render the text \"" + line + '"');
    return surface;
  }

  /// How far the middle of the capitals lies below the top of what `write` gives.
  int middle() {
    TTF_SetFontOutline(pen_.get(), 0);
    int capHeight = 0;
    TTF_GlyphMetrics(pen_.get(), 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    return TTF_FontAscent(pen_.get()) - capHeight / 2;
  }

 private:
  TtfLibrary library_;
  FontFile file_;
  TtfFont ruler_;
  TtfFont pen_;
};

SystemFont::SystemFont(std::string family) : family_(std::move(family)) {}

SystemFont::~SystemFont() = default;

float SystemFont::width(std::string_view line, float size, Weight weight) {
  auto& widthsInEms = widthsInEms_[static_cast<std::size_t>(weight)];
  auto known = widthsInEms.find(line);
  if (known == widthsInEms.end()) {
    if (widthsInEms.size() == mostWidthsKept) widthsInEms.clear();
    known = widthsInEms.emplace(line, face(weight).widthInEms(std::string(line))).first;
  }
  return known->second * size;
}

Bitmap SystemFont::render(std::string_view line, float size, Color color,
                          std::optional<Color> outline, Weight weight) {
  const std::string text(line);
  const int stroke = outline ? static_cast<int>(std::ceil(size * outlineInEms)) : 0;
  Face& face = this->face(weight);
  face.setSize(size);
  const sdl::Surface letters = face.write(text, color);
  const int middle = face.middle();

  // A clear pixel all round keeps the edges smooth when the line is scaled or turned.
  const int margin = stroke + 1;
  const int halfHeight = std::max(middle, letters->h - middle) + margin;
  Bitmap bitmap(letters->w + 2 * margin, 2 * halfHeight);
  const auto lay = [&](const sdl::Surface& layer, int overhang) {
    SDL_Rect place{margin - overhang, halfHeight - middle - overhang};
    SDL_BlitSurface(layer.get(), nullptr, sdl::surfaceOver(bitmap).get(), &place);
  };
  if (outline) lay(face.write(text, *outline, stroke), stroke);
  lay(letters, 0);
  return bitmap;
}

SystemFont::Face& SystemFont::face(Weight weight) {
  std::unique_ptr<Face>& face = faces_[static_cast<std::size_t>(weight)];
  if (!face) face = std::make_unique<Face>(fileOf(family_, weight));
  return *face;
}

}  // namespace engine

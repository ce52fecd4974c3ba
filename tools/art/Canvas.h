#pragma once
#include <cairo.h>

#include <string>

namespace art {

struct Color {
    double r, g, b, a = 1.0;
    Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The one palette of the whole game: warm cream, pastel pinks and mint, cocoa-brown text.
namespace palette {
constexpr Color cream{1.0, 0.965, 0.90};
constexpr Color creamDeep{0.98, 0.89, 0.76};
constexpr Color pink{0.97, 0.72, 0.79};
constexpr Color pinkDeep{0.89, 0.48, 0.60};
constexpr Color mint{0.74, 0.91, 0.83};
constexpr Color mintDeep{0.42, 0.74, 0.61};
constexpr Color cocoa{0.35, 0.22, 0.15};
constexpr Color rim{0.66, 0.44, 0.30};
constexpr Color butter{1.0, 0.87, 0.52};
constexpr Color sky{0.80, 0.91, 0.97};
constexpr Color skyDeep{0.45, 0.68, 0.88};
constexpr Color leaf{0.55, 0.78, 0.42};
constexpr Color soil{0.60, 0.42, 0.28};
constexpr Color white{1, 1, 1};
}  // namespace palette

// Drawing helpers over one cairo context: panels with a rim and a shadow, pills, gradients,
// outlined text in the game's fonts (with a CJK fallback) and emoji pictures.
class Canvas {
public:
    Canvas(cairo_t* cr, double width, double height) : cr_(cr), w_(width), h_(height) {}
    cairo_t* cr() const { return cr_; }
    double width() const { return w_; }
    double height() const { return h_; }

    void setColor(const Color& c);
    void roundedRect(double x, double y, double w, double h, double r);
    // A vertical gradient over the rectangle.
    void fillGradient(double x, double y, double w, double h, const Color& top, const Color& bottom);
    // A rounded panel: soft shadow below, a rim, a gradient face and a glossy top line.
    void panel(double x, double y, double w, double h, double radius, const Color& face, const Color& rimColor,
               bool shadow = true);
    void circle(double cx, double cy, double r, const Color& fill, const Color* outline = nullptr, double line = 0);
    // Text centred at (cx, cy), shrunk to fit maxWidth; outline 0 draws no outline.
    void text(const std::string& utf8, double cx, double cy, double size, const Color& fill, const Color& outline,
              double outlineWidth, double maxWidth);
    // The width text would take at `size`.
    double textWidth(const std::string& utf8, double size);
    // An emoji picture (hex code point sequence as the emoji set names its files, e.g. "1f370")
    // in the square of side `size` centred at (cx, cy); false when the set lacks it.
    bool emoji(const std::string& code, double cx, double cy, double size, double angle = 0);

private:
    cairo_t* cr_;
    double w_, h_;
};

// Where the emoji SVGs are (set once at start).
void setEmojiFolder(const std::string& folder);
bool emojiExists(const std::string& code);

}  // namespace art

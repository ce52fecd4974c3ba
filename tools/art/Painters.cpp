/*
 * Draws a picture for an image name. The name is sorted into a family by its words, and the
 * painter of that family draws on the canvas, taking emoji, labels, colours and product data from
 * the loaded sources. Everything that varies comes from ids or from a hash of the name, so the
 * same name, size and sources give the same picture. The order of the word tests matters
 * throughout, because many names contain several of the words. Painters draw from back to front
 * and reach for plain fallbacks when the sources have no entry.
 */
#include "Painters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace art {

namespace {

// Drops the folders and the last extension: "a/btn_ok.png" becomes "btn_ok". Callers that need the
// folder use the full name.
std::string baseName(const std::string& name) {
    size_t slash = name.find_last_of('/');
    std::string b = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = b.rfind('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

// A plain, case-sensitive substring test, so a short word also matches inside a longer one. Tests
// with short words therefore depend on their exclusions and their order.
bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// A reproducible sequence for placing things.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // The same seed gives the same sequence, so the number and order of calls fix what each one
    // returns. A limit of 0 or less returns 0 but still advances the state.
    int nextInt(int n) {
        // Unsigned arithmetic wraps on overflow, which this generator relies on.
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return n > 0 ? static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n)) : 0;
    }

private:
    uint32_t state_;
};

// This is the FNV-1a hash. Unlike std::hash, its result is fixed by the code, so colours and seeds
// taken from names do not change between standard libraries.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A pressed ("_on") or disabled look differs a little from the normal one.
enum class State { Normal, Pressed, Disabled };
State stateOf(const std::string& base) {
    // The word must be followed by "_" or the end: "btn_on" and "btn_on_2" are pressed,
    // "btn_online" is not. Pressed is tested first, so "btn_lock_on" counts as pressed.
    if (std::regex_search(base, std::regex("_(on|push|pressed|select|selected)(_|$)"))) return State::Pressed;
    if (std::regex_search(base, std::regex("_(dis|disable|disabled|gray|grey|lock)(_|$)"))) return State::Disabled;
    return State::Normal;
}

// One accent colour per word family, so that related controls share a colour.
Color accentFor(const std::string& base) {
    // The exclusions keep words that merely contain "no" out of this rule; "notice" passes on to
    // the tests below. The first matching family wins, so "btn_buy_ok" gets the butter of "buy"
    // and not the pink of "ok".
    if (has(base, "no") && !has(base, "notice") && !has(base, "now") && !has(base, "normal")) return palette::skyDeep;
    if (has(base, "close") || has(base, "exit") || has(base, "cancel") || has(base, "back")) return palette::skyDeep;
    if (has(base, "buy") || has(base, "coin") || has(base, "debt") || has(base, "repay")) return palette::butter.darker(0.08);
    if (has(base, "video") || has(base, "movie") || has(base, "ads") || has(base, "premium")) return palette::pinkDeep;
    if (has(base, "farm") || has(base, "harvest") || has(base, "field")) return palette::leaf;
    if (has(base, "town") || has(base, "share") || has(base, "mail")) return palette::mintDeep;
    if (has(base, "ok") || has(base, "yes") || has(base, "receive") || has(base, "develop") || has(base, "create"))
        return palette::pinkDeep;
    static const Color ring[] = {palette::pink, palette::mint, palette::butter, palette::sky, palette::pinkDeep,
                                 palette::mintDeep};
    // Names outside the families get a fixed colour by hash. The divisor must equal the number of
    // colours in `ring`.
    return ring[hashOf(base) % 6];
}

void shadeForState(Canvas& c, State s) {
    if (s == State::Normal) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // ATOP colours only what is already drawn and leaves clear pixels clear, so the corners of a
    // button stay transparent. For the same reason this has to run after the rest of the picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    if (s == State::Pressed)
        c.setColor(palette::cocoa.withAlpha(0.22));
    else
        c.setColor({0.55, 0.55, 0.55, 0.55});
    cairo_paint(cr);
    cairo_restore(cr);
}

// Short universal marks that read in every language.
std::string markFor(const std::string& base) {
    std::string b = base;
    // With the prefix removed, "btn_ok" and "ok_s" get the same mark. An empty result tells the
    // caller to draw an icon instead.
    if (startsWith(b, "btn_")) b = b.substr(4);
    if (startsWith(b, "ok")) return "OK";
    if (startsWith(b, "plus")) return "+";
    if (startsWith(b, "minus")) return "-";
    if (startsWith(b, "max")) return "MAX";
    return "";
}

// Declared early because drawIcon calls it before its definition.
std::string specificEmoji(const std::string& base, const ArtSources& src);

void drawIcon(Canvas& c, const std::string& base, const ArtSources& src, double cx, double cy, double size) {
    // A number in the name is more exact than a keyword, so it is tried first. The keyword table
    // is asked only when that gives nothing.
    std::string code = specificEmoji(base, src);
    if (code.empty()) code = src.emojiForName(base);
    // A code whose picture cannot be loaded also falls through to the drawn mark, so something is
    // always shown.
    if (!code.empty() && c.emoji(code, cx, cy, size)) return;
    // No emoji names this: a small sparkle keeps the control recognisable as a control.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    // Eight points alternate between radius 0.45 and 0.18 of the size in steps of 45 degrees,
    // starting at the top. That makes a star with four tips.
    for (int i = 0; i < 8; ++i) {
        double r = (i % 2 ? 0.18 : 0.45) * size;
        double a = i * M_PI / 4 - M_PI / 2;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    c.setColor(palette::white.withAlpha(0.9));
    cairo_fill(cr);
    cairo_restore(cr);
}


// The picture of each decoration (design id 1..35) and of each cook method (0..6).
const char* designEmoji(int id) {
    static const char* codes[] = {"1f33e", "1f3d8", "1f307", "1f30c", "1f306", "1f303", "1fab4", "1f6aa", "1f3c6",
                                  "1f4cb", "1f3aa", "1f570", "1f426", "1f338", "1f4a1", "1f341", "2744",  "1f382",
                                  "1f3b9", "1f31f", "1f452", "1f300", "1f41d", "1faa3", "1f33b", "1f383", "1f388",
                                  "26f2",  "1f3ee", "1f490", "1f3f0", "1f3a1", "1f3ab", "1f941", "2b50"};
    // The range must match the table length. Id 1 reads entry 0, and an id outside the range gets
    // a general picture.
    if (id < 1 || id > 35) return "1f380";
    return codes[id - 1];
}

const char* methodEmoji(int method) {
    static const char* codes[] = {"1f525", "1f963", "1f372", "1f373", "2615", "1f9ca", "2668"};
    // Here the table is read from 0, unlike the designs above. Callers with numbers that start at
    // 1 subtract one first.
    if (method < 0 || method > 6) return "1f944";
    return codes[method];
}

// The first number after `prefix` in `base` (-1 when none).
int numberAfter(const std::string& base, const char* prefix) {
    // Only the first place where `prefix` occurs is examined, and a digit must follow it directly.
    // With "bg_shop_", the name "bg_shop_07_2" gives 7 and "bg_shop_a1" gives -1.
    size_t at = base.find(prefix);
    if (at == std::string::npos) return -1;
    at += std::strlen(prefix);
    if (at >= base.size() || !std::isdigit(static_cast<unsigned char>(base[at]))) return -1;
    return std::atoi(base.c_str() + at);
}

// The emoji a button or icon shows when its name says which category, method or design it is.
std::string specificEmoji(const std::string& base, const ArtSources& src) {
    std::smatch m;
    if (std::regex_search(base, m, std::regex("ctg(\\d)_sub(\\d+)"))) {
        // Converting the second number drops leading zeros, so "ctg2_sub03" looks up "2-3", the
        // form ArtSources::load stores. When the pair is unknown, the main category below still
        // applies.
        auto it = src.subCategoryEmoji.find(m[1].str() + "-" + std::to_string(std::atoi(m[2].str().c_str())));
        if (it != src.subCategoryEmoji.end()) return it->second;
    }
    int n = numberAfter(base, "category");
    // The spelling with an underscore needs its own try, because "category_3" has no digit
    // directly after "category".
    if (n < 0) n = numberAfter(base, "category_");
    if (n < 0) n = numberAfter(base, "ctg");
    if (n >= 1 && n <= 5) {
        static const char* mains[] = {"1f370", "1f36e", "1f367", "1f375", "1f361"};
        return mains[n - 1];
    }
    n = numberAfter(base, "method");
    // Names count methods from 1 and the table from 0, so "method3" reads entry 2. Both 0 and 1
    // show the first entry.
    if (n >= 0 && n <= 7) return methodEmoji(n >= 1 ? n - 1 : 0);
    n = numberAfter(base, "shop_design_img_");
    if (n > 0) return designEmoji(n);
    n = numberAfter(base, "brunch_shop_img_");
    if (n > 0) {
        static const char* shops[] = {"1f3ea", "1f375", "1f950", "1f366", "1f361"};
        // Numbers beyond the table wrap around: 6 shows the same picture as 1.
        return shops[(n - 1) % 5];
    }
    return "";
}

// --- Families --------------------------------------------------------------------------------

void paintSolid(Canvas& c, const std::string& base) {
    // Names without "white" are painted black. The paint covers the whole canvas and leaves
    // nothing transparent.
    Color col = has(base, "white") ? palette::white : Color{0, 0, 0};
    c.setColor(col);
    cairo_paint(c.cr());
}

void drawShelf(Canvas& c, double y, double w) {
    // A board 14 high with a shadow of 8 below it that fades to clear, so a shelf takes 22 units
    // downward from `y`.
    c.fillGradient(0, y, w, 14, {0.80, 0.60, 0.42}, {0.62, 0.42, 0.28});
    c.fillGradient(0, y + 14, w, 8, palette::cocoa.withAlpha(0.35), palette::cocoa.withAlpha(0.0));
}

void drawAwning(Canvas& c, double w, double h) {
    double stripe = w / 10;
    for (int i = 0; i < 10; ++i) {
        c.setColor(i % 2 ? palette::white : palette::pink);
        // The extra half unit lets neighbouring stripes overlap, which hides thin seams where a
        // stripe edge falls between pixels.
        cairo_rectangle(c.cr(), i * stripe, 0, stripe + 0.5, h);
        cairo_fill(c.cr());
        // Scalloped lower edge.
        cairo_new_path(c.cr());
        // With y pointing down, the arc from 0 to pi is the lower half circle. It reaches half a
        // stripe below `h`: at a width of 640 the stripes are 64 wide and the edge hangs 32 lower.
        cairo_arc(c.cr(), i * stripe + stripe / 2, h, stripe / 2, 0, M_PI);
        cairo_fill(c.cr());
    }
}

void paintShop(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    // Both spellings occur in names, and either one selects the mint look.
    bool branch = has(base, "brunch") || has(base, "branch");
    Color wall = branch ? palette::mint : palette::cream;
    c.fillGradient(0, 0, w, h, wall.lighter(0.2), wall.darker(0.05));
    // Wallpaper stripes.
    for (double x = 0; x < w; x += 40) {
        c.setColor((branch ? palette::mintDeep : palette::pink).withAlpha(0.18));
        cairo_rectangle(c.cr(), x, 0, 14, h);
        cairo_fill(c.cr());
    }
    // The awning takes 9% of the height up to 110: a height of 1000 gives 90, and 1400 gives 110
    // instead of 126.
    drawAwning(c, w, std::min(110.0, h * 0.09));
    // Shelves in the upper two thirds, a counter and a tiled floor below.
    for (int i = 1; i <= 4; ++i) drawShelf(c, h * (0.18 + 0.13 * i), w);
    // The shelves stand at 0.31, 0.44, 0.57 and 0.70 of the height, so the floor at 0.82 stays
    // clear of the lowest one.
    double floorY = h * 0.82;
    c.fillGradient(0, floorY, w, h - floorY, {0.86, 0.72, 0.56}, {0.72, 0.55, 0.40});
    for (double x = 0; x < w; x += 64) {
        c.setColor(palette::cocoa.withAlpha(0.12));
        cairo_rectangle(c.cr(), x, floorY, 2, h - floorY);
        cairo_fill(c.cr());
    }
}

void paintShowWindow(Canvas& c) {
    double w = c.width(), h = c.height();
    // Glass: mostly clear with a frame and diagonal glints, so the shelves show through.
    c.setColor(palette::sky.withAlpha(0.10));
    cairo_paint(c.cr());
    c.setColor(palette::white.withAlpha(0.16));
    // Bands lean to the right by half the height on their way up. Starting at -h lets bands whose
    // foot lies outside the canvas still cross the upper left part.
    for (double x = -h; x < w; x += 220) {
        cairo_move_to(c.cr(), x, h);
        cairo_line_to(c.cr(), x + 60, h);
        cairo_line_to(c.cr(), x + 60 + h * 0.5, 0);
        cairo_line_to(c.cr(), x + h * 0.5, 0);
        cairo_close_path(c.cr());
        cairo_fill(c.cr());
    }
    // A pen of 12 centred 6 inside the edge keeps the whole frame on the canvas.
    cairo_set_line_width(c.cr(), 12);
    c.setColor(palette::rim);
    cairo_rectangle(c.cr(), 6, 6, w - 12, h - 12);
    cairo_stroke(c.cr());
}

void paintFarm(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    Color skyTop = palette::sky, skyBottom = palette::sky.lighter(0.4);
    Color grass = palette::leaf;
    // The night test comes after this one and replaces the sky, so a name with both words shows a
    // night sky. The grass changes add up.
    if (has(base, "sunset")) skyTop = {0.98, 0.62, 0.45}, skyBottom = {1.0, 0.84, 0.62}, grass = grass.mix({0.9, 0.6, 0.3}, 0.3);
    if (has(base, "night")) skyTop = {0.12, 0.16, 0.35}, skyBottom = {0.30, 0.33, 0.55}, grass = grass.darker(0.45);
    // This has to return before the opaque sky and ground are painted, because the picture beneath
    // must show through. The tint uses the sky colour chosen above and fades to clear at the
    // bottom.
    if (has(base, "filter")) {
        // A tint laid over the whole picture.
        c.fillGradient(0, 0, w, h, skyTop.withAlpha(0.45), skyTop.withAlpha(0.0));
        return;
    }
    double horizon = h * 0.22;
    c.fillGradient(0, 0, w, horizon, skyTop, skyBottom);
    c.fillGradient(0, horizon, w, h - horizon, grass.lighter(0.15), grass.darker(0.1));
    // Rolling hills on the horizon.
    for (int i = 0; i < 6; ++i) {
        // Hill centres are w/6 apart and the radius is w/8, so neighbours overlap and leave no gap
        // in the ridge. The arc from pi to 2 pi is the upper half, and alternate hills are
        // slightly darker.
        c.setColor(grass.darker(0.12 + 0.04 * (i % 2)));
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), w * (i + 0.5) / 6, horizon + 40, w / 8, M_PI, 2 * M_PI);
        cairo_fill(c.cr());
    }
    // Fields: soil beds spread across the width.
    int beds = std::max(1, static_cast<int>(w / 320));
    for (int b = 0; b < beds; ++b) {
        double bx = b * w / beds + 30, bw = w / beds - 60;
        for (int r = 0; r < 3; ++r) {
            // The three rows lie at 0.40, 0.56 and 0.72 of the height.
            double by = h * (0.40 + r * 0.16);
            c.roundedRect(bx, by, bw, 70, 24);
            c.setColor(palette::soil);
            cairo_fill(c.cr());
            for (double x = bx + 20; x < bx + bw - 10; x += 36) {
                c.setColor(palette::soil.darker(0.25));
                cairo_rectangle(c.cr(), x, by + 12, 8, 46);
                cairo_fill(c.cr());
            }
        }
    }
    // A white fence at the front.
    for (double x = 0; x < w; x += 28) {
        c.setColor(palette::white);
        cairo_rectangle(c.cr(), x, h - 90, 14, 60);
        cairo_fill(c.cr());
    }
    // The rail takes the white that the posts left as the current colour, so it must follow that
    // loop directly.
    cairo_rectangle(c.cr(), 0, h - 76, w, 10);
    cairo_fill(c.cr());
}

void drawHouse(Canvas& c, double x, double y, double s, const Color& roof) {
    // (x, y) is the top left corner of the wall. The roof rises 0.45 of `s` above it and sticks
    // out 0.1 of `s` on both sides, so callers must leave room there.
    c.roundedRect(x, y, s, s * 0.75, 6);
    c.setColor(palette::cream);
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), x - s * 0.1, y + 4);
    cairo_line_to(c.cr(), x + s / 2, y - s * 0.45);
    cairo_line_to(c.cr(), x + s * 1.1, y + 4);
    cairo_close_path(c.cr());
    c.setColor(roof);
    cairo_fill(c.cr());
    c.roundedRect(x + s * 0.38, y + s * 0.35, s * 0.24, s * 0.4, 3);
    c.setColor(palette::rim);
    cairo_fill(c.cr());
}

void paintTown(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    Color ground = palette::mint.lighter(0.1);
    // The snow test below runs later and replaces the colour, so a snowy night still has white
    // ground.
    if (has(base, "night")) ground = ground.mix({0.15, 0.2, 0.4}, 0.6);
    if (has(base, "snow") || has(base, "winter")) ground = palette::white;
    c.fillGradient(0, 0, w, h, ground.lighter(0.1), ground.darker(0.08));
    // Roads: a cross of warm paths.
    c.setColor(palette::creamDeep);
    cairo_rectangle(c.cr(), 0, h * 0.48, w, 60);
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), w * 0.46, 0, 60, h);
    cairo_fill(c.cr());
    static const Color roofs[] = {palette::pinkDeep, palette::skyDeep, palette::mintDeep, {0.85, 0.55, 0.35}};
    // Counts the houses that are drawn and not the grid places, so the four roof colours follow in
    // turn even where places are skipped.
    int n = 0;
    for (double y = 60; y < h - 80; y += 230)
        for (double x = 40; x < w - 80; x += 200) {
            // Leaves out places near the roads, measured from about the middle of the house. At w
            // = 1000 the place at x = 440 has distance 0 and is skipped, while x = 240 has
            // distance 200 and passes this half of the test.
            if (std::fabs(x + 50 - w * 0.49) < 90 || std::fabs(y + 40 - h * 0.5) < 100) continue;
            // The house starts 50 below the grid point because its roof needs about 40 of that at
            // size 90.
            drawHouse(c, x, y + 50, 90, roofs[n++ % 4]);
        }
    // Trees between the houses.
    for (double y = 150; y < h; y += 230)
        for (double x = 150; x < w; x += 200) c.circle(x, y, 18, palette::leaf.darker(0.1));
}

void paintOffice(Canvas& c) {
    double w = c.width(), h = c.height();
    c.fillGradient(0, 0, w, h, {0.93, 0.84, 0.72}, {0.83, 0.70, 0.55});
    // Thin lines every 80 units divide the wall into boards.
    for (double x = 0; x < w; x += 80) {
        c.setColor(palette::rim.withAlpha(0.16));
        cairo_rectangle(c.cr(), x, 0, 3, h);
        cairo_fill(c.cr());
    }
    // A window with sky at the top.
    c.panel(w * 0.25, h * 0.06, w * 0.5, h * 0.16, 10, palette::sky, palette::rim, false);
    c.fillGradient(0, h * 0.85, w, h * 0.15, {0.62, 0.42, 0.30}, {0.50, 0.33, 0.22});
}

void paintKitchen(Canvas& c) {
    double w = c.width(), h = c.height();
    c.fillGradient(0, 0, w, h, palette::cream, palette::creamDeep);
    // Tiles on the upper wall.
    for (double y = 0; y < h * 0.55; y += 48)
        for (double x = ((static_cast<int>(y / 48) % 2) ? 24 : 0); x < w; x += 48) {
            // A tile of 44 in a grid of 48 leaves joints of 4. Odd rows begin half a step to the
            // right, as in brickwork.
            c.roundedRect(x + 2, y + 2, 44, 44, 6);
            c.setColor(palette::mint.withAlpha(0.45));
            cairo_fill(c.cr());
        }
    c.fillGradient(0, h * 0.55, w, 40, {0.75, 0.56, 0.40}, {0.62, 0.44, 0.30});
    // The last part takes exactly the height that remains below the 40 high edge, so the wall, the
    // edge and this part together fill the canvas.
    c.fillGradient(0, h * 0.55 + 40, w, h * 0.45 - 40, {0.96, 0.90, 0.82}, {0.88, 0.80, 0.70});
}

void paintBackground(Canvas& c, const std::string& name, const std::string& base) {
    // Including the folders lets a picture with a neutral file name take the scene of its folder.
    std::string where = name + "/" + base;
    if (has(where, "showwindow")) return paintShowWindow(c);
    // Kitchen words in the file name are tested before the folder words, so a cooking picture
    // inside a shop folder is still a kitchen. Kitchen words in the folder count only at the end.
    if (has(base, "makesweets") || has(base, "cook") || has(base, "kitchen")) return paintKitchen(c);
    if (has(where, "shop") || has(where, "brunch") || has(where, "1_Shop")) return paintShop(c, base);
    if (has(where, "farm")) return paintFarm(c, base);
    if (has(where, "town")) return paintTown(c, base);
    if (has(where, "office") || has(where, "Myoffice")) return paintOffice(c);
    if (has(where, "cook") || has(where, "kitchen") || has(where, "Kitchen")) return paintKitchen(c);
    // No scene word matched, so the picture becomes a pale gradient with dots, where every second
    // row is moved by half a step.
    double w = c.width(), h = c.height();
    c.fillGradient(0, 0, w, h, palette::cream.lighter(0.3), palette::pink.lighter(0.4));
    for (double y = 20; y < h; y += 60)
        for (double x = (static_cast<int>(y / 60) % 2) * 30 + 20; x < w; x += 60)
            c.circle(x, y, 5, palette::white.withAlpha(0.5));
}


// A decoration over a whole scene picture: clear but for the decoration itself, placed by its id
// so that decorations of one place do not cover each other; falling petals, leaves and snow fill
// the picture.
void paintDecoration(Canvas& c, const std::string& base, int id) {
    double w = c.width(), h = c.height();
    std::string code = designEmoji(id);
    // The seed depends on the id alone, so all frames of one decoration land in the same place and
    // do not jump when shown in turn.
    Noise rng(static_cast<uint32_t>(id * 7919 + 17));
    bool falling = has(base, "flow") || has(base, "snow") || has(base, "reaf") || has(base, "leaf");
    if (falling) {
        // The prefix has to fit the word that matched, since the frame number follows it. A name
        // without such a number counts as frame 1.
        int frame = std::max(1, numberAfter(base, has(base, "flow") ? "flow_" : has(base, "snow") ? "snow_" : "reaf_"));
        // Here the frame is part of the seed, so the pieces lie elsewhere in each frame. Id 5 in
        // frame 2 gives 155 + 262 = 417.
        Noise fall(static_cast<uint32_t>(id * 31 + frame * 131));
        for (int i = 0; i < 26; ++i) {
            double x = fall.nextInt(static_cast<int>(w)), y = fall.nextInt(static_cast<int>(h));
            // Sizes run from 26 to 43, and the angle from 0 to 6.27 radians, almost a full turn.
            c.emoji(code, x, y, 26 + fall.nextInt(18), fall.nextInt(628) / 100.0);
        }
        return;
    }
    if (has(base, "_01") && has(base, "bg_shop_20")) {
        // The neon sign's lit frame: a soft glow around the sign's place.
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.2, 10, w / 2, h * 0.2, 160);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.5, 0.8, 0.6);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.5, 0.8, 0);
        cairo_set_source(c.cr(), glow);
        cairo_paint(c.cr());
        cairo_pattern_destroy(glow);
    }
    double size = std::min(w, h) * 0.28;
    // The middle stays between 0.20 and about 0.79 of the width, and on the next line between 0.25
    // and about 0.75 of the height. The horizontal position must be drawn first to keep the
    // placement.
    double x = w * (0.2 + 0.6 * rng.nextInt(100) / 100.0);
    double y = h * (0.25 + 0.5 * rng.nextInt(100) / 100.0);
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y + size * 0.45);
    // Squeezing the vertical axis to a quarter turns the circle into a flat ground shadow at the
    // foot of the picture. The saved state is restored before the emoji, which would otherwise be
    // flattened too.
    cairo_scale(c.cr(), 1, 0.25);
    c.circle(0, 0, size * 0.45, palette::cocoa.withAlpha(0.2));
    cairo_restore(c.cr());
    c.emoji(code, x, y, size);
}

// The photo table's pictures: each covers the whole table, clear but for its own thing.
void paintPhotoItem(Canvas& c, const std::string& name, const std::string& base) {
    double w = c.width(), h = c.height();
    // The full name is searched, because baseName would drop a number that stands in a folder.
    int mission = numberAfter(name, "photo_item_");
    Noise rng(hashOf(name));
    static const Color cloths[] = {palette::pink, palette::mint, palette::butter, palette::sky, palette::creamDeep};
    // A missing number, or 0, is treated as 1. The colours repeat after five, so 5 uses the first
    // one.
    Color cloth = cloths[(mission > 0 ? mission : 1) % 5];
    bool thumb = startsWith(base, "thumbnail");
    if (thumb) c.panel(1, 1, w - 2, h - 2, std::min(w, h) * 0.2, palette::cream, palette::rim);
    // A thumbnail centres its picture and makes it larger. The table version sits lower and leaves
    // room around it.
    double cx = w / 2, cy = h * (thumb ? 0.5 : 0.58), s = std::min(w, h) * (thumb ? 0.7 : 0.42);
    if (has(base, "mat")) {
        // The cast discards the bool from emoji, so the call can be returned from a void function.
        if (thumb) return (void)c.emoji("1f9fa", cx, cy, s);
        // Gingham cloth over the whole table.
        c.setColor(palette::white);
        cairo_paint(c.cr());
        // Two sets of translucent stripes make the check pattern. Where they cross, the cover
        // rises from 0.45 to 1 - 0.55 * 0.55, about 0.70, which gives the darker squares.
        for (double x = 0; x < w; x += 40) {
            c.setColor(cloth.withAlpha(0.45));
            cairo_rectangle(c.cr(), x, 0, 20, h);
            cairo_fill(c.cr());
        }
        for (double y = 0; y < h; y += 40) {
            c.setColor(cloth.withAlpha(0.45));
            cairo_rectangle(c.cr(), 0, y, w, 20);
            cairo_fill(c.cr());
        }
        return;
    }
    if (has(base, "back")) {
        if (thumb) return (void)c.emoji("1f5bc", cx, cy, s);
        // Only the upper 45% is painted, and the rest of the table stays clear.
        c.fillGradient(0, 0, w, h * 0.45, cloth.lighter(0.5), cloth.lighter(0.2));
        return;
    }
    // Names that also speak of sweets or decoration skip this branch and get an emoji below.
    if (has(base, "dishes") && !has(base, "sweets") && !has(base, "deco")) {
        bool front = has(base, "front"), back = has(base, "back");
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy + s * 0.3);
        // The circle is squeezed to 0.35 of its height so that the plate is seen at a slant. The
        // stroke is made under the same scale, so its 8 units shrink to 2.8 at the near and far
        // edges.
        cairo_scale(c.cr(), 1, 0.35);
        cairo_new_path(c.cr());
        // Angles from 0 to pi cover the lower half on screen, which is the near edge of the plate.
        if (front) cairo_arc(c.cr(), 0, 0, s * 0.9, 0, M_PI);
        else if (back) cairo_arc(c.cr(), 0, 0, s * 0.9, M_PI, 2 * M_PI);
        else cairo_arc(c.cr(), 0, 0, s * 0.9, 0, 2 * M_PI);
        c.setColor(palette::white);
        cairo_fill_preserve(c.cr());
        cairo_set_line_width(c.cr(), 8);
        c.setColor(cloth.darker(0.15));
        cairo_stroke(c.cr());
        cairo_restore(c.cr());
        return;
    }
    const char* code = "1f370";
    if (has(base, "cup")) code = has(base, "wide") ? "1fad6" : "2615";
    else if (has(base, "deco")) code = "1f490";
    else if (has(base, "sweets")) {
        static const char* sweets[] = {"1f370", "1f9c1", "1f36e", "1f369", "1f36a", "1f967", "1f382", "1f368"};
        // The mission moves the choice along, so the same sweet number differs between missions:
        // mission 2 with "sweets_3" reads entry 5. A missing number counts as -1, and since the
        // mission is at least 1, the index cannot become negative.
        code = sweets[(std::max(1, mission) + numberAfter(base, "sweets_")) % 8];
    }
    // The name picks a shift of -0.1, 0 or +0.1 of the size, so similar pictures do not line up
    // exactly.
    c.emoji(code, cx + (rng.nextInt(3) - 1) * s * 0.1, cy, s);
}

void paintButton(Canvas& c, const std::string& base, const ArtSources& src) {
    double w = c.width(), h = c.height();
    State st = stateOf(base);
    Color face = accentFor(base);
    // When the sides differ by less than 8 the button is a rounded square. Otherwise the radius of
    // 0.48 comes close to a pill.
    double r = std::min(w, h) * (std::fabs(w - h) < 8 ? 0.28 : 0.48);
    c.panel(1, 1, w - 2, h - 2, r, face, face.darker(0.35));
    std::string mark = markFor(base);
    // The state ending is cut off so that "btn_shop" and "btn_shop_on" share one label entry.
    std::string stem = std::regex_replace(base, std::regex("_(on|off|push|dis|select)$"), "");
    auto label = src.labels.find(stem);
    // A label from the table replaces the universal mark. With neither of them, the button shows
    // an icon.
    if (label != src.labels.end()) mark = label->second;
    double m = std::min(w, h);
    if (!mark.empty()) {
        c.text(mark, w / 2, h / 2 - 2, m * 0.42, palette::white, palette::cocoa, std::max(1.0, m * 0.05), w * 0.84);
    } else {
        drawIcon(c, base, src, w / 2, h / 2 - 1, m * 0.62);
    }
    // Comes last so that the label or icon is shaded together with the panel.
    shadeForState(c, st);
}

void paintTab(Canvas& c, const std::string& base, const ArtSources& src) {
    double w = c.width(), h = c.height();
    State st = stateOf(base);
    // The selected tab takes the cream that paintPanel uses by default, while the others show a
    // light accent colour.
    Color face = st == State::Pressed ? palette::cream : accentFor(base).lighter(0.2);
    c.setColor(palette::rim);
    // The shape runs 20 past the bottom of the image, so its lower round corners are cut off and
    // the tab ends in a straight edge.
    c.roundedRect(0, 0, w, h + 20, std::min(24.0, h * 0.4));
    cairo_fill(c.cr());
    c.setColor(face);
    // This inner face ends at h + 17, also below the image, so the rim of 3 shows at the top and
    // the sides but not along the bottom.
    c.roundedRect(3, 3, w - 6, h + 14, std::min(21.0, h * 0.35));
    cairo_fill(c.cr());
    drawIcon(c, base, src, w / 2, h / 2 + 2, std::min(w, h) * 0.6);
}

void paintPanel(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    Color face = palette::cream;
    // These tests are not exclusive and the last match wins: a name with both "notice" and "card"
    // becomes paper white.
    if (has(base, "green") || has(base, "mint")) face = palette::mint;
    if (has(base, "pink") || has(base, "notice")) face = palette::pink.lighter(0.3);
    if (has(base, "orange") || has(base, "coin")) face = palette::butter;
    if (has(base, "brw") || has(base, "brown")) face = palette::rim.lighter(0.2);
    if (has(base, "paper") || has(base, "memo") || has(base, "card")) face = palette::white.mix(palette::cream, 0.5);
    // Strips this thin have no room for a rim and a face, so they are filled with one flat colour.
    if (w <= 4 || h <= 4) {
        c.setColor(face.darker(0.1));
        cairo_paint(c.cr());
        return;
    }
    // 12% of the shorter side plus 4, so 200 x 100 gives 16. The next line keeps tiny panels from
    // asking for more than half a side.
    double r = std::min({w, h} ) * 0.12 + 4;
    r = std::min(r, std::min(w, h) / 2);
    c.panel(1, 1, w - 2, h - 2, r, face, palette::rim, h > 30);
    if (w > 120 && h > 120) {
        // A dotted inner border, as on a doily.
        cairo_set_line_width(c.cr(), 2);
        // Dashes of 2 with gaps of 6 read as dots at a line width of 2.
        double dash[] = {2, 6};
        cairo_set_dash(c.cr(), dash, 2, 0);
        c.setColor(palette::pinkDeep.withAlpha(0.5));
        c.roundedRect(14, 14, w - 28, h - 28 - 4, std::max(2.0, r - 10));
        cairo_stroke(c.cr());
        // The dash pattern belongs to the context and would carry over to later strokes, so it is
        // switched off again.
        cairo_set_dash(c.cr(), nullptr, 0, 0);
    }
}

void paintBadge(Canvas& c, const std::string& base, const ArtSources& src) {
    double w = c.width(), h = c.height();
    double r = std::min(w, h) / 2 - 1;
    Color face = has(base, "new") ? palette::pinkDeep : accentFor(base);
    // A named variable, because circle takes the outline colour by pointer and skips the outline
    // when it is null.
    Color out = palette::white;
    c.circle(w / 2, h / 2, r, face, &out, std::max(1.0, r * 0.12));
    if (has(base, "new"))
        c.text("NEW", w / 2, h / 2, r * 0.7, palette::white, palette::pinkDeep.darker(0.3), 1, r * 1.7);
    else
        drawIcon(c, base, src, w / 2, h / 2, r * 1.3);
}

void paintArrow(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Without any direction word the arrow points right, the direction in which it is built below.
    // Down is tested before up, and up before left.
    bool down = has(base, "down"), up = has(base, "up"), left = has(base, "left") || has(base, "_l");
    cairo_translate(cr, w / 2, h / 2);
    if (down) cairo_rotate(cr, M_PI / 2);
    else if (up) cairo_rotate(cr, -M_PI / 2);
    else if (left) cairo_rotate(cr, M_PI);
    double s = (down || up) ? std::min(w, h) : std::min(w, h);
    // After a quarter turn the length of the arrow lies along the height, so the sides are
    // swapped. A down arrow on 40 x 80 uses a length of 80, and its tip ends 33.6 below the
    // middle.
    double lw = (down || up) ? h : w, lh = (down || up) ? w : h;
    (void)s;
    cairo_move_to(cr, -lw * 0.35, -lh * 0.42);
    cairo_line_to(cr, lw * 0.42, 0);
    cairo_line_to(cr, -lw * 0.35, lh * 0.42);
    cairo_close_path(cr);
    c.setColor(palette::pinkDeep);
    // The path is kept so that the white edge follows the same triangle.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColor(palette::white);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintBar(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    // The first match decides the colour, from the pink words down to cream when none of them
    // occurs.
    Color face = has(base, "bgm") || has(base, "fill") || has(base, "gauge") ? palette::pinkDeep
                 : has(base, "se") ? palette::mintDeep
                 : has(base, "blank") ? palette::creamDeep
                                      : palette::cream;
    // A radius of half the height gives round ends. The second shape, 2 smaller on every side,
    // leaves the first one visible as a rim.
    c.roundedRect(0, 0, w, h, h / 2);
    c.setColor(palette::rim);
    cairo_fill(c.cr());
    c.roundedRect(2, 2, w - 4, h - 4, std::max(0.0, h / 2 - 2));
    c.setColor(face);
    cairo_fill(c.cr());
}

void paintEffect(Canvas& c, const std::string& base) {
    double w = c.width(), h = c.height();
    // The hash sets both the number of points and the rotation, so effects look different by name
    // but stay the same from run to run.
    uint32_t seed = hashOf(base);
    cairo_t* cr = c.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.9);
    // The glow reaches zero alpha at half the shorter side, so it ends without a hard edge inside
    // the picture.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Gives 4, 5 or 6 tips. Each tip needs an outer and an inner corner, so 5 tips make 10 corners
    // that lie 36 degrees apart.
    int points = 4 + static_cast<int>(seed % 3);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The turn is 0 to 89 whole degrees, converted to radians.
    cairo_rotate(cr, (seed % 90) * M_PI / 180);
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 ? 0.12 : 0.48) * std::min(w, h);
        double a = i * M_PI / points;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    c.setColor(palette::white.withAlpha(0.95));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The average colour of an emoji, to tint a sweet by its main ingredient.
Color emojiColor(const std::string& code) {
    // Each code is drawn and measured once per run; later products with the same ingredient take
    // the stored colour.
    static std::map<std::string, Color> cache;
    auto it = cache.find(code);
    if (it != cache.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 24, 24);
    cairo_t* cr = cairo_create(s);
    Canvas c(cr, 24, 24);
    c.emoji(code, 12, 12, 24);
    // Cairo may still hold back drawing, so the surface must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    // Rows may be longer than 24 * 4 bytes, so they are stepped through by the stride cairo
    // reports.
    int stride = cairo_image_surface_get_stride(s);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const unsigned char* p = d + y * stride + x * 4;
            double a = p[3] / 255.0;
            // Faint edge pixels are skipped, since dividing by a small alpha would magnify their
            // rounding errors.
            if (a < 0.5) continue;
            // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha. The
            // colours are already multiplied by alpha, so dividing restores them: a byte of 64
            // with alpha 128 is 0.5.
            b += p[0] / 255.0 / a, g += p[1] / 255.0 / a, r += p[2] / 255.0 / a, n += 1;
        }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // A picture that could not be drawn leaves no solid pixels, so the count is 0 and pink avoids
    // a division by zero.
    Color out = n > 0 ? Color{r / n, g / n, b / n} : palette::pink;
    cache[code] = out;
    return out;
}

void drawPlate(Canvas& c, int style, double w, double h) {
    double cx = w / 2, cy = h * 0.78;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // All plates are drawn as if seen from above and then squeezed to 0.32 of their height. The
    // square tray, for example, comes out 0.84 of the width wide and about 0.27 high.
    cairo_scale(cr, 1.0, 0.32);
    cairo_new_path(cr);
    switch (style) {
        case 0:  // round white plate
            cairo_arc(cr, 0, 0, w * 0.44, 0, 2 * M_PI);
            c.setColor({0.97, 0.97, 0.99});
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            c.setColor({0.78, 0.80, 0.86});
            cairo_stroke(cr);
            break;
        case 1:  // pink scalloped doily
            for (int i = 0; i < 16; ++i) {
                // Sixteen small circles at steps of pi / 8 stand on the rim, and the large circle
                // after the loop fills the middle.
                double a = i * M_PI / 8;
                cairo_arc(cr, w * 0.40 * std::cos(a), w * 0.40 * std::sin(a), w * 0.07, 0, 2 * M_PI);
                cairo_close_path(cr);
            }
            cairo_arc(cr, 0, 0, w * 0.41, 0, 2 * M_PI);
            c.setColor(palette::pink.lighter(0.3));
            cairo_fill(cr);
            break;
        case 2:  // mint square tray
            cairo_rectangle(cr, -w * 0.42, -w * 0.42, w * 0.84, w * 0.84);
            c.setColor(palette::mint);
            cairo_fill(cr);
            break;
        default:  // a soft shadow only
            cairo_arc(cr, 0, 0, w * 0.34, 0, 2 * M_PI);
            c.setColor(palette::cocoa.withAlpha(0.18));
            cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintProduct(Canvas& c, int id, const ArtSources& src) {
    double w = c.width(), h = c.height();
    auto it = src.products.find(id);
    // An unknown id still gets a picture, found through the keyword "sweets" or else the drawn
    // star.
    if (it == src.products.end()) return drawIcon(c, "sweets", src, w / 2, h / 2, std::min(w, h) * 0.8);
    const ProductLook& p = it->second;
    // Must be built exactly like the key in ArtSources::load, with plain numbers that start at 1.
    std::string key = std::to_string(p.mainCategory) + "-" + std::to_string(p.subCategory);
    auto e = src.subCategoryEmoji.find(key);
    std::string sweet = e == src.subCategoryEmoji.end() ? "1f370" : e->second;
    // These stay empty when the product has no such ingredient or the ingredient has no emoji, and
    // the tint and toppings that need them are then left out.
    std::string mainItem, secondItem;
    if (!p.items.empty()) {
        auto m = src.itemEmoji.find(p.items[0]);
        if (m != src.itemEmoji.end()) mainItem = m->second;
    }
    if (p.items.size() > 1) {
        auto m = src.itemEmoji.find(p.items[1]);
        if (m != src.itemEmoji.end()) secondItem = m->second;
    }
    // The id cycles through the three plates and the bare shadow. The plate goes on the canvas
    // before the layer is opened, which keeps it out of reach of the tint.
    drawPlate(c, id % 4, w, h);
    // The sweet, tinted toward its main ingredient's colour, drawn on its own layer so the
    // tint only touches the sweet.
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    double s = std::min(w, h) * 0.80;
    // The tilt runs from -10 to 10 degrees, so products of one sub-category differ. Id 5 gives 185
    // % 21 = 17, which is 7 degrees.
    c.emoji(sweet, w / 2, h * 0.50, s, ((id * 37) % 21 - 10) * M_PI / 180.0);
    if (!mainItem.empty()) {
        // Inside the layer only the sweet has pixels, so ATOP limits the tint to its shape. The
        // strength is 0.30, 0.35 or 0.40 depending on the id.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        c.setColor(emojiColor(mainItem).withAlpha(0.30 + 0.05 * (id % 3)));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Closes the layer and makes it the source, and the paint that follows lays the tinted sweet
    // over the plate.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Toppings: the main ingredient, and on every other product the second one too.
    if (!mainItem.empty()) c.emoji(mainItem, w * 0.76, h * 0.24, std::min(w, h) * 0.34);
    if (!secondItem.empty() && id % 2 == 0) c.emoji(secondItem, w * 0.24, h * 0.26, std::min(w, h) * 0.26);
}

void paintIngredient(Canvas& c, int id, const ArtSources& src) {
    double w = c.width(), h = c.height();
    static const Color typeColor[] = {palette::cream, {0.98, 0.90, 0.65}, {0.85, 0.93, 1.0}, {0.90, 0.80, 0.62},
                                      {1.0, 0.80, 0.82}, {0.80, 0.92, 0.76}};
    auto t = src.itemType.find(id);
    // The type is held within 0 to 5, the range of the colour table. Index 0, cream, also serves
    // items without a known type.
    int type = t == src.itemType.end() ? 0 : std::min(5, std::max(0, t->second));
    Color ring = typeColor[type].darker(0.25);
    double r = std::min(w, h) / 2 - 2;
    c.circle(w / 2, h / 2, r, typeColor[type], &ring, std::max(1.0, r * 0.08));
    auto e = src.itemEmoji.find(id);
    std::string code = e == src.itemEmoji.end() ? "1f33e" : e->second;
    // Ingredients that share a picture differ by the size and angle of it.
    double angle = ((id * 53) % 31 - 15) * M_PI / 180.0;
    // Sizes are 1.45, 1.55 or 1.65 times the radius, with a tilt from -15 to 15 degrees. Id 4
    // gives 212 % 31 = 26, which is 11 degrees.
    c.emoji(code, w / 2, h / 2, r * (1.45 + 0.1 * (id % 3)), angle);
}

void paintBird(Canvas& c, const std::string& base, const ArtSources& src) {
    double w = c.width(), h = c.height();
    bool yellow = has(base, "yellow") || has(base, "yel") || has(base, "chick");
    std::smatch m;
    int frame = 0;
    // The digits at the very end of the name are the frame number. A name without them is drawn as
    // frame 0, with no bob and no tilt.
    if (std::regex_search(base, m, std::regex("(\\d+)$"))) frame = std::atoi(m[1].str().c_str());
    // A few frames a status: bob up and down, tilt the wings' side.
    double bob = std::sin(frame * M_PI / 4) * h * 0.04;
    // The tilt repeats after 6 frames and the bob after 8. In frame 2 the bob is at its peak, 4%
    // of the height downward.
    double tilt = std::sin(frame * M_PI / 3) * 0.12;
    c.emoji(yellow ? "1f424" : "1f426", w / 2, h / 2 + bob, std::min(w, h) * 0.9, tilt);
    (void)src;
}

void paintDigits(Canvas& c, const std::string& name, const ArtSources& src) {
    double w = c.width(), h = c.height();
    AtlasLook look;
    auto it = src.atlases.find(name);
    if (it != src.atlases.end()) look = it->second;
    int cells = static_cast<int>(look.chars.size());
    // Without a cell size from the table, the glyphs share the width equally and take the full
    // height.
    double cw = look.cellWidth > 0 ? look.cellWidth : w / cells;
    double ch = look.cellHeight > 0 ? look.cellHeight : h;
    // Cells continue on the next row when the image is too narrow: 100 wide with cells of 20 holds
    // 5 per row, so the glyph at index 7 stands in row 1, column 2. Both count from 0.
    int perRow = std::max(1, static_cast<int>(w / cw));
    for (int i = 0; i < cells; ++i) {
        double x = (i % perRow) * cw, y = (i / perRow) * ch;
        // One byte makes one cell, so the atlas characters must be single-byte ones.
        std::string glyph(1, look.chars[static_cast<size_t>(i)]);
        c.text(glyph, x + cw / 2, y + ch / 2, ch * 0.82, look.fill, look.outline, std::max(1.0, ch * 0.07), cw * 0.92);
    }
}

// Words for a text picture in `language`: the source table's text, else the name's own words.
std::string textFor(const std::string& base, const ArtSources& src, int language) {
    std::smatch m;
    if (std::regex_match(base, m, std::regex("tx_s_foodstuff_mat_(\\d+)"))) {
        // Ingredient names come from the item data and not from the text table. The language is an
        // index into the names: a negative one uses the first, and one past the end uses the last.
        auto n = src.itemNames.find(std::atoi(m[1].str().c_str()));
        if (n != src.itemNames.end() && !n->second.empty())
            return n->second[std::min(static_cast<size_t>(std::max(0, language)), n->second.size() - 1)];
        return "";
    }
    auto it = src.texts.find(base);
    if (it != src.texts.end() && !it->second.empty()) {
        size_t i = static_cast<size_t>(std::max(0, language));
        // The same clamping applies here, so an image with one text shows it in every language.
        return it->second[std::min(i, it->second.size() - 1)];
    }
    return "";
}

void paintTextImage(Canvas& c, const std::string& base, const ArtSources& src, int language) {
    double w = c.width(), h = c.height();
    std::string text = textFor(base, src, language);
    // Text pictures are laid over the frames the screens draw themselves: letters only.
    if (text.empty()) return;
    // Up to three lines split at "\n".
    std::vector<std::string> lines;
    size_t at = 0;
    // Runs once more after the last line break, so text without any break gives one line and a
    // break at the end adds an empty one.
    while (true) {
        size_t nl = text.find('\n', at);
        lines.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    // The lines share 80% of the height, but none is taller than 34. Three lines on a height of 60
    // get 16 each.
    double lineH = std::min(h * 0.8 / lines.size(), 34.0);
    // This is the middle of the first line, chosen so that the block is centred. In the same
    // example the lines lie at 14, 30 and 46.
    double top = h / 2 - lineH * (lines.size() - 1) / 2.0;
    for (size_t i = 0; i < lines.size(); ++i)
        c.text(lines[i], w / 2, top + i * lineH, lineH * 0.8, palette::cocoa, palette::white, std::max(1.5, lineH * 0.08),
               w * 0.92);
}

void paintIconTile(Canvas& c, const std::string& base, const ArtSources& src) {
    double w = c.width(), h = c.height();
    std::string code = specificEmoji(base, src);
    if (code.empty()) code = src.emojiForName(base);
    // When an emoji is found and can be drawn, it fills the tile without any panel behind it.
    if (!code.empty() && c.emoji(code, w / 2, h / 2, std::min(w, h) * 0.9)) return;
    Color face = accentFor(base);
    c.panel(1, 1, w - 2, h - 2, std::min(w, h) * 0.25, face.lighter(0.3), face.darker(0.3), h > 24);
    // drawIcon repeats the failed lookups and ends in its star. On tiles smaller than 24 the star
    // would be too small to read, so the panel stays plain.
    if (w >= 24 && h >= 24) drawIcon(c, base, src, w / 2, h / 2, std::min(w, h) * 0.55);
}

int numberIn(const std::string& base, const char* prefix) {
    std::smatch m;
    // The whole name must match and `prefix` is a regular expression, unlike in numberAfter. With
    // "sweets_[sml]_", the name "sweets_m_012" gives 12 and "sweets_m_012_on" gives -1.
    if (std::regex_match(base, m, std::regex(std::string(prefix) + "(\\d+)"))) return std::atoi(m[1].str().c_str());
    return -1;
}

}  // namespace

std::string familyOf(const std::string& name, const ArtSources& src) {
    std::string base = baseName(name);
    // The tests run from the most exact to the loosest, and the first match decides. The id must
    // be above 0, so a name numbered 000 is not treated as a product.
    if (numberIn(base, "sweets_[sml]_") > 0) return "product";
    if (numberIn(base, "mat_[sml]_") > 0) return "ingredient";
    // Atlases are listed by their full image name with folder and extension, so `name` is compared
    // here and not `base`.
    if (src.atlases.count(name)) return "digits";
    // Has to come before the background test, which would accept these names because they begin
    // with "bg".
    if (startsWith(base, "bg_black") || startsWith(base, "bg_white")) return "solid";
    if (startsWith(base, "tx_")) return "text";
    if (has(name, "photo_item_")) return "photo";
    // "bg_shop_1" is left to the background test as the shop itself, and higher numbers are
    // decorations laid over it. This too must run before the general "bg" test.
    if (numberAfter(base, "bg_shop_") > 1 || (numberAfter(base, "shop_design_") > 6 && !has(base, "img")))
        return "decoration";
    if (startsWith(base, "bg") || has(base, "_bg") || has(base, "showwindow") || has(base, "brunch_store"))
        return "background";
    if (has(base, "bird")) return "bird";
    // Controls are recognised by their prefix before the looser words below, so "btn_arrow" is a
    // button and not an arrow.
    if (startsWith(base, "btn")) return "button";
    if (startsWith(base, "tab")) return "tab";
    if (has(base, "arrow") || has(base, "arrrow")) return "arrow";
    if (has(base, "bar") || has(base, "gauge")) return "bar";
    if (has(base, "new") || has(base, "badge") || startsWith(base, "icon")) return "badge";
    if (startsWith(base, "ef_") || has(base, "_ef_") || has(base, "effect") || has(base, "star") || has(base, "light") ||
        has(base, "sparkle") || has(base, "kira"))
        return "effect";
    // These general words come late, because names of the families above often contain them as
    // well.
    if (has(base, "frame") || has(base, "dialog") || has(base, "base") || has(base, "list") || has(base, "field") ||
        has(base, "info") || has(base, "board") || has(base, "card") || has(base, "paper") || has(base, "plate") ||
        has(base, "header") || has(base, "footer") || has(base, "window") || has(base, "memo") || has(base, "select"))
        return "panel";
    // Names that match nothing get an icon tile, so familyOf never returns an empty family.
    return "icon";
}

void paintImage(Canvas& c, const std::string& name, const ArtSources& src, int language) {
    std::string base = baseName(name);
    // The strings compared below must stay the same as those familyOf returns. A family without a
    // branch here ends up as an icon tile.
    std::string family = familyOf(name, src);
    // The pattern is the one familyOf tested, so the id is known to be above 0 here.
    if (family == "product") return paintProduct(c, numberIn(base, "sweets_[sml]_"), src);
    if (family == "ingredient") return paintIngredient(c, numberIn(base, "mat_[sml]_"), src);
    if (family == "digits") return paintDigits(c, name, src);
    if (family == "solid") return paintSolid(c, base);
    // Text is the only family that uses `language`; the other pictures are the same for every
    // language.
    if (family == "text") return paintTextImage(c, base, src, language);
    if (family == "background") return paintBackground(c, name, base);
    if (family == "photo") return paintPhotoItem(c, name, base);
    // A prefix that is absent gives -1, so the larger value is the one that was found:
    // "bg_shop_12" gives max(12, -1) = 12.
    if (family == "decoration")
        return paintDecoration(c, base, std::max(numberAfter(base, "bg_shop_"), numberAfter(base, "shop_design_")));
    if (family == "bird") return paintBird(c, base, src);
    if (family == "button") return paintButton(c, base, src);
    if (family == "tab") return paintTab(c, base, src);
    if (family == "arrow") return paintArrow(c, base);
    if (family == "bar") return paintBar(c, base);
    if (family == "badge") return paintBadge(c, base, src);
    if (family == "effect") return paintEffect(c, base);
    if (family == "panel") return paintPanel(c, base);
    paintIconTile(c, base, src);
}

}  // namespace art

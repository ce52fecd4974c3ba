/*
 * Wraps a cairo context with shape, text and emoji drawing. Text is decoded to code points, laid
 * out in runs of one font each and then drawn as glyph paths, outline first and fill after. Emoji
 * are SVG files loaded through a cache that lasts for the whole run, as do the fonts. Both are
 * shared by all canvases and created on first use, so the emoji folder has to be set before the
 * first emoji is looked up.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace art {

namespace {

// While this is empty, lookups fail, and the cache remembers the failures. Setting the folder
// later does not bring those pictures back.
std::string gEmojiFolder;

// The fonts: a bold Latin face and a CJK fallback, opened once for the run.
struct Fonts {
    // The cairo faces refer to the FreeType faces without owning them, so the library and both
    // faces must stay open as long as text is drawn.
    FT_Library library = nullptr;
    FT_Face latin = nullptr, cjk = nullptr;
    cairo_font_face_t* latinFace = nullptr;
    cairo_font_face_t* cjkFace = nullptr;
    Fonts() {
        FT_Init_FreeType(&library);
        const char* latinPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        const char* cjkPaths[] = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
        // The first path that opens wins. A failed open resets the pointer to null so that the
        // next path is tried.
        for (const char* p : latinPaths)
            if (!latin && FT_New_Face(library, p, 0, &latin) != 0) latin = nullptr;
        for (const char* p : cjkPaths)
            if (!cjk && FT_New_Face(library, p, 0, &cjk) != 0) cjk = nullptr;
        if (latin) latinFace = cairo_ft_font_face_create_for_ft_face(latin, 0);
        if (cjk) cjkFace = cairo_ft_font_face_create_for_ft_face(cjk, 0);
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

// For example, the bytes C3 A9 give 0x03 from the first byte, then (0x03 << 6) | 0x29 = 0xE9. A
// sequence cut short by the end of the string yields the bits read so far.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        int extra = 0;
        // The largest lead byte is tested first, since a value of 0xF0 or more would pass the
        // smaller tests too.
        if (c >= 0xF0) cp = c & 0x07, extra = 3;
        else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

struct Run {
    cairo_font_face_t* face;
    std::vector<cairo_glyph_t> glyphs;
};

// Lays the text out in runs of one font each, from x = 0 on the baseline; returns the width.
double layout(cairo_t* cr, const std::string& utf8, double size, std::vector<Run>& runs) {
    Fonts& f = fonts();
    double x = 0;
    for (uint32_t cp : decodeUtf8(utf8)) {
        FT_Face face = f.latin;
        cairo_font_face_t* cface = f.latinFace;
        // Glyph index 0 means that the font lacks the character, so the choice of font is made per
        // character and not per string.
        if (!face || FT_Get_Char_Index(face, cp) == 0) {
            face = f.cjk;
            cface = f.cjkFace;
        }
        // With no usable font the character is skipped and takes up no width.
        if (!face || !cface) continue;
        unsigned long index = FT_Get_Char_Index(face, cp);
        // Glyph indices belong to one font, so a change of font starts a new run. Latin, CJK,
        // Latin gives three runs.
        if (runs.empty() || runs.back().face != cface) runs.push_back({cface, {}});
        cairo_set_font_face(cr, cface);
        cairo_set_font_size(cr, size);
        cairo_glyph_t g{index, x, 0};
        cairo_text_extents_t ext;
        cairo_glyph_extents(cr, &g, 1, &ext);
        runs.back().glyphs.push_back(g);
        x += ext.x_advance;
    }
    return x;
}

struct SvgCache {
    // The map owns the handles for the whole run, and callers must not release them. A failed load
    // is stored as null, so the file is tried only once.
    std::map<std::string, RsvgHandle*> handles;
    RsvgHandle* get(const std::string& code) {
        auto it = handles.find(code);
        if (it != handles.end()) return it->second;
        RsvgHandle* h = nullptr;
        if (!gEmojiFolder.empty()) {
            std::string path = gEmojiFolder + "/" + code + ".svg";
            GError* err = nullptr;
            h = rsvg_handle_new_from_file(path.c_str(), &err);
            if (err) g_error_free(err);
        }
        handles[code] = h;
        return h;
    }
};

SvgCache& svgs() {
    static SvgCache c;
    return c;
}

}  // namespace

void setEmojiFolder(const std::string& folder) { gEmojiFolder = folder; }
bool emojiExists(const std::string& code) { return svgs().get(code) != nullptr; }

void Canvas::setColor(const Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
    // Half the shorter side is the largest radius that fits. A 100 x 40 box with radius 48 gets
    // 20, which makes a pill.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Starting a sub-path keeps cairo from joining the first arc to an earlier point. The path is
    // only built here; the caller fills or strokes it.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::fillGradient(double x, double y, double w, double h, const Color& top, const Color& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::panel(double x, double y, double w, double h, double radius, const Color& face, const Color& rimColor,
                   bool shadow) {
    // The rim is 4.5% of the shorter side, held between 1 and 5: a side of 40 gives 1.8, and a
    // side of 200 gives 5 instead of 9.
    double line = std::max(1.0, std::min(w, h) * 0.045);
    line = std::min(line, 5.0);
    // The shadow takes its height from the panel, so both stay inside `h`. At h = 100 it is 4 and
    // the face is 96 high.
    double sh = shadow ? std::min(4.0, h * 0.06) : 0;
    if (shadow && sh >= 1) {
        roundedRect(x + 1, y + sh, w - 2, h - sh, radius);
        setColor(palette::cocoa.withAlpha(0.25));
        cairo_fill(cr_);
    }
    double fh = h - sh;
    // The rim is a full shape that the inset face then covers, which leaves a border of even
    // width.
    roundedRect(x, y, w, fh, radius);
    setColor(rimColor);
    cairo_fill(cr_);
    double inset = line;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + fh);
    Color top = face.lighter(0.35), bottom = face.darker(0.04);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 0.5, face.r, face.g, face.b, face.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    roundedRect(x + inset, y + inset, w - 2 * inset, fh - 2 * inset, std::max(0.0, radius - inset));
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    // Gloss along the top.
    if (fh > 12) {
        roundedRect(x + inset * 2, y + inset * 1.5, w - 4 * inset, std::max(2.0, fh * 0.18),
                    std::max(0.0, radius - inset * 2));
        setColor(palette::white.withAlpha(0.35));
        cairo_fill(cr_);
    }
}

void Canvas::circle(double cx, double cy, double r, const Color& fill, const Color* outline, double line) {
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    setColor(fill);
    if (outline && line > 0) {
        // Keeps the path for the stroke. The outline is centred on the edge, so half of `line`
        // lies outside the radius.
        cairo_fill_preserve(cr_);
        cairo_set_line_width(cr_, line);
        setColor(*outline);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

double Canvas::textWidth(const std::string& utf8, double size) {
    std::vector<Run> runs;
    return layout(cr_, utf8, size, runs);
}

void Canvas::text(const std::string& utf8, double cx, double cy, double size, const Color& fill, const Color& outline,
                  double outlineWidth, double maxWidth) {
    if (utf8.empty() || size <= 0) return;
    // Width grows in proportion to size, so one measurement is enough: 200 wide at size 20 with a
    // limit of 100 becomes size 10.
    double width = textWidth(utf8, size);
    if (maxWidth > 0 && width > maxWidth) {
        size *= maxWidth / width;
        width = maxWidth;
    }
    std::vector<Run> runs;
    layout(cr_, utf8, size, runs);
    // `cy` is the visual middle while glyphs stand on a baseline, so the baseline is moved down by
    // 0.36 of the size, or 18 at size 50.
    double ox = cx - width / 2, oy = cy + size * 0.36;
    // Outlines of all runs come before the fills, so no outline covers a neighbouring letter. The
    // pen is twice the outline width because the fill hides its inner half.
    for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
        for (auto& run : runs) {
            std::vector<cairo_glyph_t> g = run.glyphs;
            for (auto& gl : g) gl.x += ox, gl.y += oy;
            cairo_set_font_face(cr_, run.face);
            cairo_set_font_size(cr_, size);
            cairo_new_path(cr_);
            cairo_glyph_path(cr_, g.data(), static_cast<int>(g.size()));
            if (pass == 0) {
                cairo_set_line_width(cr_, outlineWidth * 2);
                cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
                setColor(outline);
                cairo_stroke(cr_);
            } else {
                setColor(fill);
                cairo_fill(cr_);
            }
        }
    }
}

bool Canvas::emoji(const std::string& code, double cx, double cy, double size, double angle) {
    RsvgHandle* h = svgs().get(code);
    if (!h) return false;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    if (angle != 0) cairo_rotate(cr_, angle);
    // The square is centred on the moved origin, so rotation turns the picture about its own
    // middle.
    RsvgRectangle viewport{-size / 2, -size / 2, size, size};
    GError* err = nullptr;
    rsvg_handle_render_document(h, cr_, &viewport, &err);
    if (err) g_error_free(err);
    cairo_restore(cr_);
    return true;
}

}  // namespace art

#pragma once
// Where the farm's pictures stand on the farm picture, as data: one row per kind of picture,
// three places each (one per slot or level), offsets from the picture's centre.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Vec2.h"

namespace farmlayout {

enum class Role { SLOT, CHICKEN, TREE, TRACK, LEVEL_THREE_FIELD };
enum class Motion { NONE, BREATHING, TREE_SWAY, FRUIT_BOUNCE };

struct Picture {
    const char* image;  // "%d" takes the slot's number (k + 1)
    Role role;
    int type;     // the farm of a slot row
    int levelOf;  // the farm whose level decides visibility (-1: none)
    engine::Vec2 anchor;
    engine::Vec2 positions[3];
    int z[3];
    Motion motion;
};

const engine::Vec2 kMiddleBottom(0.5f, 0.f);
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kChickenOffset(-570, 140);

// Action tags of a harvested picture's hop and fade, so that a regrowth can stop them.
const int kHopActionTag = 7101;
const int kFadeActionTag = 7102;

// In build order: a fruit row follows its tree row, so the fruit lies above its tree at one z.
const Picture kPictures[] = {
    {"flour_harvest.png", Role::SLOT, 0, -1, kMiddleBottom, {{380, 185}, {480, 195}, {580, 205}}, {2005, 2004, 2003},
     Motion::BREATHING},
    {"chiken_lv%d.png", Role::CHICKEN, 1, -1, kMiddleBottom, {kChickenOffset, kChickenOffset, kChickenOffset},
     {2000, 2001, 2002}, Motion::BREATHING},
    {"cow.png", Role::SLOT, 1, -1, kMiddleBottom, {{-375, 260}, {-200, 210}, {-365, 145}}, {2000, 2001, 2002},
     Motion::BREATHING},
    {"Field_harvest_lv%d.png", Role::SLOT, 2, -1, kMiddleBottom, {{-440, -110}, {-440, -110}, {-440, -250}},
     {2000, 2000, 2000}, Motion::BREATHING},
    {"tree_base_lv%d.png", Role::TREE, 3, 3, kCentre, {{-90, 90}, {120, 125}, {0, 255}}, {2015, 2014, 2013},
     Motion::TREE_SWAY},
    {"tree_fruits_lv%d.png", Role::SLOT, 3, -1, kCentre, {{-90, 90}, {140, 145}, {5, 285}}, {2015, 2014, 2013},
     Motion::FRUIT_BOUNCE},
    {"spices_harvest_lv%d.png", Role::SLOT, 4, -1, kMiddleBottom, {{280, -240}, {280, -240}, {280, -240}},
     {2000, 2001, 2002}, Motion::BREATHING},
    {"Track.png", Role::TRACK, 4, 4, kCentre, {{640, -220}, {550, -290}, {430, -375}}, {2000, 2001, 2002}, Motion::NONE},
    {"bg_farm_bg_lv3_field.png", Role::LEVEL_THREE_FIELD, 2, 2, kCentre, {{0, 0}, {0, 0}, {0, 0}}, {5, 5, 5},
     Motion::NONE},
};

// The default pictures of decoration places 2 to 5 (place 6 has none).
struct DefaultDecoration {
    int place;
    const char* image;
};
const DefaultDecoration kDefaultDecorations[] = {
    {2, "bg_farm_cat_0_00.png"},
    {3, "bg_farm_cat_1_00_00.png"},
    {4, "bg_farm_cat_1_01_00.png"},
    {5, "bg_farm_cat_4_00.png"},
};

// One cycle of a picture's endless motion (a fresh copy per picture), or null for none.
inline engine::ActionInterval* motionStep(Motion motion) {
    using engine::ScaleTo;
    using engine::Sequence;
    switch (motion) {
    case Motion::BREATHING:
        return Sequence::create(ScaleTo::create(0.5f, 1.0f, 0.95f), ScaleTo::create(0.5f, 1.0f, 1.0f));
    case Motion::TREE_SWAY:
        return Sequence::create(ScaleTo::create(2.5f, 0.98f, 1.0f), ScaleTo::create(2.5f, 1.0f, 1.0f));
    case Motion::FRUIT_BOUNCE:
        return Sequence::create(ScaleTo::create(0.5f, 1.0f, 0.9f), ScaleTo::create(0.5f, 1.0f, 1.0f));
    case Motion::NONE:
        break;
    }
    return nullptr;
}

}  // namespace farmlayout

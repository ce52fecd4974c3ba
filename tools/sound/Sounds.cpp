#include "Sounds.h"

namespace sound {

namespace {

// Notes as MIDI numbers; the three loops share the C major family (C, F and G).
constexpr int C4 = 60, E4 = 64, F4 = 65, G4 = 67, A4 = 69;
constexpr int C5 = 72, E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88;

double hz(int note) { return noteFrequency(note); }

Buffer finishEffect(Buffer b) {
    b.normalize(0.85f);
    b.fadeEdges(0.002);
    return b;
}

// A soft click for a plain button.
Buffer btnNormal() {
    Buffer b(0.09);
    addTone(b, 0.0, 0.08, 1250, 900, 0.8f, 0.001, 0.018);
    addNoise(b, 0.0, 0.02, 4000, 2000, 0.25f, 0.0005, 0.004, 11);
    return finishEffect(b);
}

// A lighter, higher tick for taps on the scene.
Buffer btnTap() {
    Buffer b(0.06);
    addTone(b, 0.0, 0.05, 1800, 1500, 0.8f, 0.0008, 0.012);
    return finishEffect(b);
}

// A coin: two bright bell strikes.
Buffer btnBuy() {
    Buffer b(0.7);
    addBell(b, 0.0, hz(E6 - 12 + 7), 0.6f, 0.09);
    addBell(b, 0.07, hz(E6), 0.7f, 0.12);
    return finishEffect(b);
}

// Coins dropped one after another onto a pile.
Buffer btnDebtRepay() {
    Buffer b(0.9);
    const int notes[] = {G5, C6, E6, C6, G5 + 12};
    for (int i = 0; i < 5; ++i) addBell(b, 0.06 * i, hz(notes[i]), 0.5f, 0.08);
    return finishEffect(b);
}

// A whisk's swirl rising into a pop.
Buffer btnDevelop() {
    Buffer b(0.55);
    addNoise(b, 0.0, 0.35, 500, 3500, 0.6f, 0.15, 0.3, 23);
    addTone(b, 0.33, 0.2, hz(C5), hz(G5), 0.7f, 0.002, 0.06);
    return finishEffect(b);
}

// A camera shutter: two short snaps.
Buffer btnShot() {
    Buffer b(0.25);
    addNoise(b, 0.0, 0.04, 6000, 3000, 0.9f, 0.0005, 0.008, 31);
    addNoise(b, 0.09, 0.05, 4000, 2500, 0.7f, 0.0005, 0.012, 37);
    addTone(b, 0.0, 0.03, 2200, 1800, 0.2f, 0.0005, 0.006);
    return finishEffect(b);
}

// A page swept aside.
Buffer btnSwipePage() {
    Buffer b(0.3);
    addNoise(b, 0.0, 0.28, 800, 5000, 0.8f, 0.08, 0.09, 41);
    return finishEffect(b);
}

// Two rising notes for a reward taken.
Buffer btnReceive() {
    Buffer b(0.7);
    addBell(b, 0.0, hz(E5), 0.6f, 0.15);
    addBell(b, 0.09, hz(A5), 0.7f, 0.2);
    return finishEffect(b);
}

// A book opened: a paper rustle and a soft note.
Buffer btnRecipe() {
    Buffer b(0.4);
    addNoise(b, 0.0, 0.18, 2500, 1200, 0.6f, 0.01, 0.05, 43);
    addTone(b, 0.05, 0.3, hz(G5), hz(G5), 0.35f, 0.005, 0.09);
    return finishEffect(b);
}

// The debt paid off: an arpeggio into a held major chord.
Buffer debtRepayDone() {
    Buffer b(2.0);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) addBell(b, 0.11 * i, hz(notes[i]), 0.55f, 0.25);
    for (int n : {C4, E4, G4, C5}) addPad(b, 0.44, 1.5, hz(n), 0.22f);
    addBell(b, 0.44, hz(E6), 0.4f, 0.4);
    return finishEffect(b);
}

// A failed recipe: three falling minor notes.
Buffer developFail() {
    Buffer b(0.8);
    const int notes[] = {G4, E4 - 1, C4};
    for (int i = 0; i < 3; ++i) addSoftSquare(b, 0.16 * i, 0.2, hz(notes[i]), 0.35f, 0.01, 0.08);
    return finishEffect(b);
}

// A new recipe: a rising major chime.
Buffer developSuccess() {
    Buffer b(1.2);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) addBell(b, 0.09 * i, hz(notes[i]), 0.6f, 0.2);
    addBell(b, 0.36, hz(E6), 0.35f, 0.3);
    return finishEffect(b);
}

// A cow's low call.
Buffer farmAnimal() {
    Buffer b(1.0);
    addCall(b, 0.0, 0.95, 150, 118, 0.9f, 5.0, 0.02, 700);
    return finishEffect(b);
}

// A hen's three clucks.
Buffer farmAnimalChicken() {
    Buffer b(0.6);
    const double starts[] = {0.0, 0.14, 0.26};
    const double pitch[] = {820, 760, 900};
    for (int i = 0; i < 3; ++i) addCall(b, starts[i], 0.09, pitch[i], pitch[i] * 0.7, 0.8f, 30.0, 0.04, 2500);
    return finishEffect(b);
}

// A crop picked: a plucked pop.
Buffer farmOther() {
    Buffer b(0.4);
    addPluck(b, 0.0, hz(A4 + 12), 0.8f, 0.38, 53);
    addTone(b, 0.0, 0.06, 500, 900, 0.3f, 0.001, 0.02);
    return finishEffect(b);
}

// A premium ticket: a quick glittering climb.
Buffer getPremiumTicket() {
    Buffer b(0.9);
    const int notes[] = {G5, C6, E6, G5 + 12, C6 + 12};
    for (int i = 0; i < 5; ++i) addBell(b, 0.05 * i, hz(notes[i]), 0.45f, 0.12);
    return finishEffect(b);
}

// The whole showcase sold: a shower of coins.
Buffer sellAll() {
    Buffer b(1.3);
    Noise pick(61);
    const int notes[] = {C6, E6, G5, A5, C6 + 12, E6 - 12};
    for (int i = 0; i < 12; ++i) {
        double t = 0.06 * i + 0.01 * pick.nextInt(3);
        addBell(b, t, hz(notes[pick.nextInt(6)]), 0.45f, 0.08);
    }
    return finishEffect(b);
}

// A rubber stamp pressed down.
Buffer stampGet() {
    Buffer b(0.35);
    addTone(b, 0.0, 0.3, 130, 55, 1.0f, 0.002, 0.07);
    addNoise(b, 0.0, 0.08, 1200, 400, 0.5f, 0.001, 0.02, 67);
    return finishEffect(b);
}

// A memo: a pencil scratch and two soft notes.
Buffer townMemo() {
    Buffer b(0.6);
    addNoise(b, 0.0, 0.15, 3500, 3000, 0.35f, 0.01, 0.05, 71);
    addBell(b, 0.1, hz(A5), 0.45f, 0.12);
    addBell(b, 0.2, hz(E5 + 12), 0.45f, 0.14);
    return finishEffect(b);
}

// A gentle loop of 16 bars at 96 beats a minute (40 s): a pad chord per bar, a bass on beats
// one and three, and a melody of bells or plucks picked from each chord's notes. Notes that
// ring past the end are folded onto the start, so the loop has no seam.
struct LoopStyle {
    int root;                    // key's root note (MIDI)
    std::vector<int> chords;     // scale degree offsets (semitones above root) of each bar's chord
    bool pluckMelody;            // plucked melody instead of bells
    uint32_t seed;
    int melodyEvery;             // melody note every n eighths
};

Buffer musicLoop(const LoopStyle& style) {
    const double beat = 60.0 / 96.0;
    const int bars = 16;
    const double loop = bars * 4 * beat;
    Buffer b(loop + 3.0);
    Noise pick(style.seed);
    for (int bar = 0; bar < bars; ++bar) {
        int offset = style.chords[static_cast<size_t>(bar) % style.chords.size()];
        int chordRoot = style.root + offset;
        // Major or minor third by the chord's place in the major scale.
        bool minor = offset == 2 || offset == 4 || offset == 9;
        int third = chordRoot + (minor ? 3 : 4);
        int fifth = chordRoot + 7;
        double t = bar * 4 * beat;
        for (int n : {chordRoot, third, fifth}) addPad(b, t, 4 * beat + 0.3, hz(n), 0.09f);
        addTone(b, t, 1.6 * beat, hz(chordRoot - 24), hz(chordRoot - 24), 0.35f, 0.01, 0.6);
        addTone(b, t + 2 * beat, 1.6 * beat, hz(chordRoot - 17), hz(chordRoot - 17), 0.25f, 0.01, 0.5);
        const int tones[] = {chordRoot + 12, third + 12, fifth + 12, chordRoot + 24, fifth};
        for (int e = 0; e < 8; e += style.melodyEvery) {
            if (pick.nextInt(4) == 0) continue;  // rests keep the line light
            int note = tones[pick.nextInt(5)];
            double at = t + e * beat / 2;
            if (style.pluckMelody)
                addPluck(b, at, hz(note), 0.22f, 1.2, style.seed + static_cast<uint32_t>(bar * 8 + e));
            else
                addBell(b, at, hz(note), 0.16f, 0.35);
        }
    }
    b.wrapTail(static_cast<int>(loop * SAMPLE_RATE));
    b.normalize(0.7f);
    return b;
}

}  // namespace

std::vector<SoundRecipe> allSounds() {
    return {
        {"bgm_opening.ogg", [] { return musicLoop({F4, {0, 7, 9, 5}, false, 101, 2}); }},
        {"bgm_main.ogg", [] { return musicLoop({C4, {0, 9, 5, 7}, true, 202, 1}); }},
        {"bgm_town.ogg", [] { return musicLoop({G4 - 12, {0, 5, 2, 7}, true, 303, 2}); }},
        {"sfx_btn_buy.ogg", btnBuy},
        {"sfx_btn_debt_repay.ogg", btnDebtRepay},
        {"sfx_btn_develop.ogg", btnDevelop},
        {"sfx_btn_shot.ogg", btnShot},
        {"sfx_btn_swipe_page.ogg", btnSwipePage},
        {"sfx_btn_normal.ogg", btnNormal},
        {"sfx_btn_receive.ogg", btnReceive},
        {"sfx_btn_recipe.ogg", btnRecipe},
        {"sfx_btn_tap.ogg", btnTap},
        {"sfx_debt_repay_done.ogg", debtRepayDone},
        {"sfx_develop_fail.ogg", developFail},
        {"sfx_develop_success.ogg", developSuccess},
        {"sfx_farm_animal.ogg", farmAnimal},
        {"sfx_farm_animal_chicken.ogg", farmAnimalChicken},
        {"sfx_farm_other.ogg", farmOther},
        {"sfx_get_premium_ticket.ogg", getPremiumTicket},
        {"sfx_sell_all.ogg", sellAll},
        {"sfx_stamp_get.ogg", stampGet},
        {"sfx_town_memo.ogg", townMemo},
    };
}

}  // namespace sound

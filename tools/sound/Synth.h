#pragma once
#include <cstdint>
#include <vector>

// A small deterministic synthesiser for the game's effects and music loops: every sound is a
// sum of simple voices (sines, soft squares, bells, plucks, filtered noise) written into one
// mono buffer. Nothing here reads the clock or a random device, so the same build always makes
// the same samples.
namespace sound {

constexpr int SAMPLE_RATE = 22050;

// A mono buffer of samples in -1..1 (sums may overshoot until normalize()).
class Buffer {
public:
    explicit Buffer(double seconds);

    int size() const { return static_cast<int>(samples_.size()); }
    float* data() { return samples_.data(); }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `s` at sample `i`; writes beyond the end are dropped.
    void add(int i, float s);

    // Folds everything after `loopLength` samples back onto the start and cuts the buffer to
    // that length, so a note ringing over the loop's end sounds on at the start of the next
    // round: the loop repeats without a seam.
    void wrapTail(int loopLength);

    // Scales the buffer so its loudest sample reaches `peak`.
    void normalize(float peak);

    // Short fades at both ends against clicks (not for loops).
    void fadeEdges(double seconds);

private:
    std::vector<float> samples_;
};

// A reproducible noise source (32-bit linear congruential generator).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // The next value in -1..1.
    float next();
    // The next value in 0..n-1.
    int nextInt(int n);

private:
    uint32_t state_;
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(int midiNote);

// Voices; each adds into `out` from `start` seconds on.
// A sine with an attack and an exponential decay, the pitch gliding from `freq` to `freqEnd`.
void addTone(Buffer& out, double start, double length, double freq, double freqEnd, float gain,
             double attack, double decay);
// A bell: a few inharmonic partials, each decaying at its own rate.
void addBell(Buffer& out, double start, double freq, float gain, double decay);
// A plucked string (Karplus-Strong) with a fixed noise seed.
void addPluck(Buffer& out, double start, double freq, float gain, double length, uint32_t seed);
// A soft square (odd harmonics, rolled off) under an attack-sustain-release envelope.
void addSoftSquare(Buffer& out, double start, double length, double freq, float gain, double attack,
                   double release);
// A pad chord note: detuned triangles with slow attack and release.
void addPad(Buffer& out, double start, double length, double freq, float gain);
// A band of noise (one-pole low-pass whose corner glides from `cutoff` to `cutoffEnd` Hz),
// under an attack and an exponential decay.
void addNoise(Buffer& out, double start, double length, double cutoff, double cutoffEnd, float gain,
              double attack, double decay, uint32_t seed);
// A sawtooth with vibrato through a low-pass (animal calls).
void addCall(Buffer& out, double start, double length, double freq, double freqEnd, float gain,
             double vibratoHz, double vibratoDepth, double cutoff);

}  // namespace sound

/*
 * Each voice turns its start and length into sample counts, computes one sample per step and mixes
 * it in through Buffer::add, so voices overlap by plain summing. The voices keep their phase,
 * filter and noise state in locals, so one call never affects the next except through the buffer.
 * wrapTail, normalize and fadeEdges rework what is already in the buffer and therefore belong
 * after the last voice. Folding the tail adds samples together and can raise the peak, so wrapTail
 * has to come before normalize.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {
constexpr double TWO_PI = 6.283185307179586;

int toSample(double seconds) { return static_cast<int>(std::lround(seconds * SAMPLE_RATE)); }

// Attack ramp then exponential decay with time constant `decay`.
float envelope(double t, double attack, double decay) {
    // An attack of 0 never gets here for t >= 0, which avoids dividing by zero.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}
}  // namespace

Buffer::Buffer(double seconds) : samples_(static_cast<size_t>(toSample(seconds)), 0.0f) {}

void Buffer::add(int i, float s) {
    // Negative positions are dropped too, so voices can run over either end without checking
    // bounds themselves.
    if (i >= 0 && i < size()) samples_[static_cast<size_t>(i)] += s;
}

void Buffer::wrapTail(int loopLength) {
    if (loopLength <= 0 || loopLength >= size()) return;
    // The modulo lets a tail longer than the loop wrap several times: with a loop of 100, samples
    // 130 and 230 both land on 30.
    for (int i = loopLength; i < size(); ++i)
        samples_[static_cast<size_t>(i % loopLength)] += samples_[static_cast<size_t>(i)];
    samples_.resize(static_cast<size_t>(loopLength));
}

void Buffer::normalize(float peak) {
    float most = 0.0f;
    for (float s : samples_) most = std::max(most, std::fabs(s));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (most <= 0.0f) return;
    float k = peak / most;
    for (float& s : samples_) s *= k;
}

void Buffer::fadeEdges(double seconds) {
    // Capping at half the size keeps the two fades from overlapping in a short buffer.
    int n = std::min(toSample(seconds), size() / 2);
    for (int i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        samples_[static_cast<size_t>(i)] *= k;
        samples_[static_cast<size_t>(size() - 1 - i)] *= k;
    }
}

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so the lowest 8 are dropped; the remaining
    // 24 map 0 to -1 and 16777215 to 1.
    return static_cast<float>((state_ >> 8) & 0xFFFFFF) / 8388607.5f - 1.0f;
}

// Advances the same state as next(), so mixing the two calls changes both sequences. `n` must be
// above zero.
int Noise::nextInt(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
}

double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void addTone(Buffer& out, double start, double length, double freq, double freqEnd, float gain,
             double attack, double decay) {
    int first = toSample(start);
    int n = toSample(length);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = freq + (freqEnd - freq) * (static_cast<double>(i) / n);
        // Summing the phase step by step keeps the wave continuous while the pitch glides.
        phase += TWO_PI * f / SAMPLE_RATE;
        // The decay never quite reaches zero, so the last 64 samples ramp down to avoid a click.
        float release = i > n - 64 ? static_cast<float>(n - i) / 64.0f : 1.0f;
        out.add(first + i, gain * envelope(t, attack, decay) * release * static_cast<float>(std::sin(phase)));
    }
}

void addBell(Buffer& out, double start, double freq, float gain, double decay) {
    // Partials of a small bell: the fundamental and three inharmonic overtones.
    static const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    static const float levels[] = {1.0f, 0.45f, 0.22f, 0.10f};
    for (int p = 0; p < 4; ++p) {
        double f = freq * ratios[p];
        // Partials near or above half the sample rate would alias. The limit is 9922.5 Hz, so a
        // 2000 Hz bell keeps 2000 and 5520 but skips 10800 and 17860.
        if (f > SAMPLE_RATE * 0.45) continue;
        double d = decay / (1.0 + p * 0.8);
        // Six time constants bring a partial down to about 0.25% of its level. The fundamental
        // lasts longest, so the buffer needs about 6 * decay seconds after `start`.
        addTone(out, start, d * 6.0, f, f, gain * levels[p], 0.002, d);
    }
}

void addPluck(Buffer& out, double start, double freq, float gain, double length, uint32_t seed) {
    // The whole-sample period rounds the pitch: 440 Hz gives 50 samples, which sounds at 441 Hz.
    // At least 2 are needed so that `a` and `b` differ.
    int period = std::max(2, static_cast<int>(std::lround(SAMPLE_RATE / freq)));
    std::vector<float> line(static_cast<size_t>(period));
    Noise noise(seed);
    for (float& s : line) s = noise.next();
    int first = toSample(start);
    int n = toSample(length);
    for (int i = 0; i < n; ++i) {
        size_t a = static_cast<size_t>(i % period);
        size_t b = static_cast<size_t>((i + 1) % period);
        float s = line[a];
        // Averaging neighbours dulls the tone on each pass round the line, and 0.498 instead of
        // 0.5 makes even the lowest frequencies fade.
        line[a] = 0.498f * (line[a] + line[b]);
        float release = i > n - 128 ? static_cast<float>(n - i) / 128.0f : 1.0f;
        out.add(first + i, gain * s * release);
    }
}

void addSoftSquare(Buffer& out, double start, double length, double freq, float gain, double attack,
                   double release) {
    int first = toSample(start);
    int n = toSample(length);
    // At least 1, as it is a divisor below.
    int rel = std::max(1, toSample(release));
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double s = 0.0;
        // Harmonics 1, 3, 5 and 7 get weights of about 1, 0.17, 0.06 and 0.03.
        for (int h = 1; h <= 7; h += 2) s += std::sin(TWO_PI * freq * h * t) / (h * h * 0.6 + 0.4);
        float env = t < attack ? static_cast<float>(t / attack) : 1.0f;
        if (i > n - rel) env *= static_cast<float>(n - i) / static_cast<float>(rel);
        out.add(first + i, gain * env * static_cast<float>(s));
    }
}

void addPad(Buffer& out, double start, double length, double freq, float gain) {
    int first = toSample(start);
    int n = toSample(length);
    // Capping attack at a third and release at half of the length keeps them from overlapping in
    // short notes.
    double attack = std::min(0.4, length / 3);
    double release = std::min(0.8, length / 2);
    static const double detune[] = {-0.004, 0.0, 0.005};
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double s = 0.0;
        for (double d : detune) {
            double x = std::fmod(t * freq * (1.0 + d), 1.0);
            s += 1.0 - 4.0 * std::fabs(x - 0.5);  // triangle
        }
        double env = t < attack ? t / attack : 1.0;
        double left = length - t;
        if (left < release) env *= left / release;
        out.add(first + i, gain * static_cast<float>(env * s / 3.0));
    }
}

void addNoise(Buffer& out, double start, double length, double cutoff, double cutoffEnd, float gain,
              double attack, double decay, uint32_t seed) {
    Noise noise(seed);
    int first = toSample(start);
    int n = toSample(length);
    float low = 0.0f;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double c = cutoff + (cutoffEnd - cutoff) * (static_cast<double>(i) / n);
        // Smoothing factor for a corner of `c` Hz, recomputed per sample because the corner
        // glides; 1000 Hz gives about 0.25.
        float k = static_cast<float>(1.0 - std::exp(-TWO_PI * c / SAMPLE_RATE));
        low += k * (noise.next() - low);
        float release = i > n - 64 ? static_cast<float>(n - i) / 64.0f : 1.0f;
        out.add(first + i, gain * envelope(t, attack, decay) * release * low);
    }
}

void addCall(Buffer& out, double start, double length, double freq, double freqEnd, float gain,
             double vibratoHz, double vibratoDepth, double cutoff) {
    int first = toSample(start);
    int n = toSample(length);
    double phase = 0.0;
    float low = 0.0f;
    float k = static_cast<float>(1.0 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE));
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = freq + (freqEnd - freq) * (static_cast<double>(i) / n);
        f *= 1.0 + vibratoDepth * std::sin(TWO_PI * vibratoHz * t);
        // Phase counts cycles here, not radians, so its fractional part gives the sawtooth
        // directly.
        phase += f / SAMPLE_RATE;
        float saw = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
        low += k * (saw - low);
        // Fades in over 50 ms and out over 120 ms; in calls shorter than 170 ms the ramps overlap
        // and multiply, so full level is never reached.
        double env = std::min(1.0, t / 0.05) * std::min(1.0, (length - t) / 0.12);
        out.add(first + i, gain * static_cast<float>(env) * low);
    }
}

}  // namespace sound

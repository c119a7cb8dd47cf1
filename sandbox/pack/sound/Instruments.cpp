/*
 * Synthesizes each instrument as a list of samples from a pitch and a length in seconds. All of
 * them end in render, which calls a wave function once per sample in order of time and shapes its
 * ends. The waves may therefore carry state from one sample to the next: a running phase, a noise
 * filter, or the last two values of a partial. Struck sounds are lists of partials handed to
 * struck; the others bring their own wave.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;

// Pitch counts semitones from middle C: 0 gives 261.63 Hz and 12 gives 523.26 Hz.
double hertz(double pitch) {
    return 261.63 * std::exp2(pitch / 12);
}

/// Samples `wave` at each moment, and fades both ends so that they do not click.
template <class Wave>
Samples render(double length, double attack, double release, Wave wave) {
    Samples samples(size_t(length * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / sampleRate;
        // The smallest of three factors wins. With an attack of .07 and a release of .14, a sound
        // of 1 second is at half level after .035 and again at .93. The release lies within the
        // length and does not extend it.
        samples[i] = float(wave(time) * std::min({time / attack, (length - time) / release, 1.0}));
    }
    return samples;
}

/// White noise through a resonant band filter.
class Hiss {
public:
    // A state-variable filter: `low` has to move first, as `band` then uses its new value, which
    // keeps the loop stable while the centre lies well below the sample rate. Less damping gives a
    // narrower, louder band. The engine has its default seed, so a new Hiss repeats the same
    // noise.
    double next(double centre, double damping) {
        const double step = turn * centre / sampleRate;
        low += step * band;
        band += step * (double(engine()) / double(engine.max()) * 2 - 1 - low - damping * band);
        return band;
    }

private:
    std::minstd_rand engine;
    double low = 0, band = 0;
};

// The frequency as a multiple of the base, the starting amplitude, and the rate of decay: after
// one second e^-decay of the level is left.
struct Partial {
    double ratio, level, decay;
};

/// Something struck: sine waves that die away, each at its own rate per second.
Samples struck(double pitch, double length, double attack, const std::vector<Partial>& partials) {
    struct Ringing {
        double now, before, feedback, loss;
    };
    std::vector<Ringing> ringing;
    for (const auto& [ratio, level, decay] : partials) {
        const double step = turn * hertz(pitch) * ratio / sampleRate, kept = std::exp(-decay / sampleRate);
        // Leaves out partials from about a quarter of the sample rate upwards (1.6 / 2π is about
        // .25).
        if (step < 1.6)
            ringing.push_back({0, -level * std::sin(step), 2 * kept * std::cos(step), kept * kept});
    }
    return render(length, attack, length * .3, [&](double) {
        double sum = 0;
        for (auto& [now, before, feedback, loss] : ringing) {
            // The next value of a fading sine follows from the last two, which saves a call of sin
            // per partial and sample. `before` has to take over `now` before that changes.
            const double next = feedback * now - loss * before;
            before = now;
            sum += now = next;
        }
        return sum;
    });
}

} // namespace

Samples pluck(double pitch, double length) {
    std::vector<Partial> partials;
    // Plucked near the bridge, and stiff enough to stretch its overtones.
    for (int n = 1; n <= 12; ++n)
        partials.push_back({n * (1 + .0002 * n * n), std::sin(n * .55) / std::pow(n, 1.35), 1.3 + .75 * n});
    // The string rings on for 1.1 seconds beyond the note.
    return struck(pitch, length + 1.1, .002, partials);
}

Samples flute(double pitch, double length) {
    Hiss breath;
    double phase = 0;
    const double base = hertz(pitch);
    return render(length + .06, .07, .14, [&](double time) {
        // The vibrato, 5.2 times a second, grows to .7 % within the first .625 seconds.
        const double vibrato = .007 * std::min(time * 1.6, 1.0) * std::sin(turn * 5.2 * time);
        // The phase is summed up because the frequency changes; time multiplied by a changing
        // frequency would make the wave jump. The note starts 3 % flat and slides up to pitch.
        phase += turn * base * (1 + vibrato - .03 * std::exp(-time * 28)) / sampleRate;
        const double tone = std::sin(phase) + .28 * std::sin(2 * phase) + .12 * std::sin(3 * phase);
        return (.42 * tone + .03 * breath.next(base * 2, .3)) * (.8 + .2 * std::exp(-time * 2));
    });
}

Samples drone(double pitch, double length) {
    const double speed = turn * hertz(pitch);
    // The overtones miss 2 and 3 by a little, so the shape of the wave keeps drifting slowly.
    return render(length + .5, .6, .8, [&](double time) {
        return .3 * std::sin(speed * time) + .14 * std::sin(speed * 2.004 * time) +
               .08 * std::sin(speed * 2.995 * time);
    });
}

Samples bell(double pitch, double length) {
    // Scaled to the length: the base tone is down to e^-4, about 2 %, at the end.
    const double decay = 4 / length;
    return struck(pitch, length, .001,
                  {{1, .6, decay}, {2, .18, decay * 1.5}, {2.76, .2, decay * 2}, {5.4, .08, decay * 4}});
}

Samples gong(double pitch, double length) {
    std::vector<Partial> partials;
    // Close ratios beat against each other: 1 and 1.02 on a base of 100 Hz swell twice a second.
    for (double ratio : {1., 1.02, 1.52, 2.03, 2.41, 2.98, 3.61, 4.27, 5.19, 6.4, 7.9})
        partials.push_back({ratio, .26 / std::pow(ratio, .8), (2.4 + ratio * .5) / length});
    return struck(pitch, length, .012, partials);
}

Samples drum(double pitch, double length) {
    Hiss skin;
    double phase = 0;
    const double base = hertz(pitch);
    return render(length, .002, length * .3, [&](double time) {
        // Starts at 1.9 times the pitch and drops fast: after .05 seconds it is at about 1.16
        // times.
        phase += turn * base * (1 + .9 * std::exp(-time * 34)) / sampleRate;
        const double body = std::sin(phase) + .35 * std::sin(phase * 2.3) * std::exp(-time * 18);
        return body * std::exp(-time * 4.5 / length) + 1.2 * skin.next(700, 1) * std::exp(-time * 55);
    });
}

Samples woodBlock(double pitch, double length) {
    // These decays do not depend on the length: after .1 seconds the base tone is below 1 %.
    return struck(pitch, length, .0006, {{1, .7, 55}, {1.58, .3, 85}, {2.9, .15, 150}});
}

Samples swish(double fromHertz, double toHertz, double length) {
    Hiss air;
    // Attack and release add up to the whole length, so the sound peaks at 60 % of it with no
    // level stretch.
    return render(length, length * .6, length * .4, [&](double time) {
        // Glides by equal ratios, so both frequencies have to be above zero: from 400 to 1600 Hz
        // it passes 800 halfway.
        return 1.6 * air.next(fromHertz * std::pow(toHertz / fromHertz, time / length), .55);
    });
}

} // namespace sound

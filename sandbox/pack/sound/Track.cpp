/*
 * Mixes mono sounds into two float channels and turns the mix into an MP3 held in a string. play()
 * reads notation, has a voice's instrument render each note and hands it to add(), which pans it
 * and sums it into both channels. mp3() leaves the mix as it is: it echoes copies, scales them by
 * one factor and encodes them. A looping track wraps notes and echo round to its start; any other
 * cuts them off at its end.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace sound {
namespace {

/// Damped feedback delays. A loop goes round twice, so that its end echoes into its beginning.
Samples withEcho(const Samples& dry, double level, size_t detune, bool loops) {
    Samples wet = dry;
    for (size_t delay : {1687, 1931, 2203, 2549, 2857, 3253}) {
        Samples memory(delay + detune);
        float damped = 0;
        size_t at = 0;
        // Round 0 has a weight of 0, so it only fills the delay memory; round 1 is the one heard.
        // `at` and `memory` carry over between the rounds, which is what joins the end to the
        // beginning.
        for (int round = loops ? 0 : 1; round < 2; ++round)
            for (size_t i = 0; i < dry.size(); ++i, at = at + 1 == memory.size() ? 0 : at + 1) {
                damped += .45f * (memory[at] - damped);
                // The feedback must stay below 1, or the echo would grow instead of dying away.
                memory[at] = dry[i] + .76f * damped;
                wet[i] += float(round * level / 6) * damped;
            }
    }
    // Without a loop the echo would break off, so the last quarter fades linearly down to 0 at the
    // final sample.
    if (!loops)
        for (size_t i = 0, tail = wet.size() / 4; i < tail; ++i)
            wet[wet.size() - 1 - i] *= float(i) / float(tail);
    return wet;
}

std::string encoded(const Samples& left, const Samples& right) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 7);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");

    // LAME's worst case is 1.25 bytes a sample plus 7200; the second 7200 leaves room for the
    // flush.
    std::string file(left.size() * 5 / 4 + 14400, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int room = int(file.size());
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), int(left.size()), bytes, room);
    // The flush has to come before the tag frame is fetched, since the tag describes the finished
    // stream.
    const int rest = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes + body, room - body);
    if (rest < 0)
        throw std::runtime_error("cannot encode an MP3");
    // The first frame tells players how much padding to skip, which keeps a loop seamless.
    lame_get_lametag_frame(lame.get(), bytes, file.size());
    file.resize(size_t(body + rest));
    return file;
}

} // namespace

// `right` copies `left`, so `left` must stay declared first.
Track::Track(double length, bool loops) : left(size_t(length * sampleRate)), right(left), loops(loops) {}

void Track::add(double time, const Samples& samples, double level, double pan) {
    // Equal-power panning: the squares of both gains add up to level², so a centred sound gets
    // about .71 of its level on each side.
    const auto toLeft = float(level * std::sqrt((1 - pan) / 2)), toRight = float(level * std::sqrt((1 + pan) / 2));
    auto at = size_t(time * sampleRate);
    for (float sample : samples) {
        if (at >= left.size() && !loops)
            return;
        at %= left.size();
        left[at] += sample * toLeft;
        right[at++] += sample * toRight;
    }
}

double Track::play(double time, double step, const Voice& voice, const std::string& notes) {
    constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    // A note runs from its digit up to the next one, so signs after a blank or bar line still
    // belong to it: "2--- --00" is one note of six steps and two rests.
    for (size_t at = notes.find_first_of("01234567"); at != std::string::npos;) {
        const size_t next = notes.find_first_of("01234567", at + 1);
        const std::string note = notes.substr(at, next - at);
        const auto signs = [&](char sign) { return double(std::ranges::count(note, sign)); };
        const double length = step * (1 + signs('-'));
        if (note[0] != '0') {
            // With a key of 14, "1'" gives 14 + 0 + 12 = 26, and "6," gives 14 + 9 - 12 = 11.
            const double pitch = voice.key + semitones[note[0] - '1'] + 12 * (signs('\'') - signs(','));
            add(time, voice.instrument(pitch, length), voice.level, voice.pan);
        }
        time += length;
        at = next;
    }
    return time;
}

std::string Track::mp3(double echo, double peak) const {
    // The right channel's delays are 67 samples longer, so the two echoes differ and the hall
    // sounds wide.
    Samples channels[] = {withEcho(left, echo, 0, loops), withEcho(right, echo, 67, loops)};
    float loudest = 0;
    for (const Samples& channel : channels)
        for (float sample : channel)
            loudest = std::max(loudest, std::abs(sample));
    // Both channels share one factor, which keeps the balance between left and right.
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= float(peak) / loudest;
    return encoded(channels[0], channels[1]);
}

} // namespace sound

/*
 * Synthesises a set of music loops and sound effects and writes each as an MP3 into the folder
 * named on the command line. The table `sounds` pairs an id, which becomes the file name, with a
 * function that builds its own Track and returns the encoded bytes. main() runs save() for each
 * entry on a thread of its own; the makers share no mutable state, so they need no locking.
 */
#include "Track.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>

using namespace sound;

namespace {

// `times` counts down to 0, so it must not be negative.
std::string repeated(const std::string& notes, int times) {
    return times == 0 ? "" : notes + repeated(notes, times - 1);
}

/// The town: a zither states the tune, and a flute answers it.
std::string intro() {
    // A bar is eight steps, so the loop lasts 16 * 3.12 = 49.92 s. Each part below has to fill
    // whole bars, or it would drift against the others.
    constexpr double step = .39, bar = 8 * step, key = 2;
    Track track(16 * bar, true);
    const std::string call =
        "3-56 1'-65 | 6-53 2--- | 3-23 5-6,1 | 2--- --00 | 3-56 1'-2'1' | 6-56 3--2 | 1-23 2-6,5, | 1--- --00";
    const std::string answer =
        "6-1'6 5-35 | 6--- 1'-2'- | 3'-2'1' 6-56 | 5--- ---0 | 6-1'2' 3'-2'1' | 6-53 5--6 | 3-21 2-32 | 1--- ---0";
    track.play(0, step, {pluck, key + 12, .75, .2}, call);
    track.play(8 * bar, step, {flute, key + 12, .62, .15}, answer);
    // Each figure fills one bar with eight notes. The sixteen in the sum below follow the same
    // degrees as the drone, which plays one sign to a bar, so a change of harmony has to be made
    // in both.
    const std::string one = "1,5,1 2 3 2 1 5, ", six = "6,,3,6,1 3 1 6,3, ", five = "5,,2,5,6,2 6,5,2, ",
                      two = "2,6,2 3 5 3 2 6, ";
    track.play(0, step, {pluck, key, .3, -.4},
               one + six + one + five + one + six + two + one + six + six + one + five + six + one + five + one);
    track.play(0, bar, {drone, key - 12, .28}, "1 6, 1 5, 1 6, 2 1 6,- 1 5, 6, 1 5, 1");
    // Eight notes of a quarter step take two steps, so each run ends just as its phrase begins:
    // the first goes from 11.70 s to 12.48 s. The last ends with the track and rings on into the
    // loop's beginning.
    for (int phrase : {4, 8, 12, 16})
        track.play(phrase * bar - 2 * step, step / 4, {pluck, key, .16, .5}, "5 6 1'2'3'5'6'1''");
    // A sign lasts four bars here, so the lambda ignores that length and strikes a bell of 3 s.
    track.play(0, 4 * bar, {[](double pitch, double) { return bell(pitch, 3); }, key + 24, .1, -.2}, "1 5, 6, 3");
    return track.mp3(.8, .42);
}

/// The story: slow, and in the minor mode.
std::string drama() {
    // The loop lasts 8 * 4.16 = 33.28 s, and the tune rests on degree 6, which makes it minor.
    constexpr double step = .52, bar = 8 * step, key = 5;
    Track track(8 * bar, true);
    track.play(0, step, {flute, key, .7, .15},
               "6,--1 2-3- | 5-32 3--- | 2--3 1-6,5, | 6,--- ---0 | 3--5 6-1'- | 6-53 2--- | 3-21 2-15, | 6,--- ---0");
    // In "6 -3" the dash still holds the 6 across the blank, so each figure adds up to eight
    // steps.
    const std::string six = "6,-3 6 -3 1'- ", one = "1-5 1'-5 3- ", two = "2-6 2'-6 3- ";
    track.play(0, step, {pluck, key - 12, .4, -.4}, six + one + two + six + six + two + one + six);
    track.play(0, bar, {drone, key - 12, .35}, "6, 1 2 6,- 2 1 6,");
    for (int phrase : {0, 4})
        track.add(phrase * bar, gong(key - 27, 5), .4);
    return track.mp3(1, .36);
}

/// The fight: war drums under a driving lute.
std::string battle() {
    // At .205 s a step, a bar takes 1.64 s and the loop 26.24 s.
    constexpr double step = .205, bar = 8 * step, key = 5;
    Track track(16 * bar, true);
    const std::string opening =
        "6,-6,1 2-3- | 5-32 3--- | 6-65 3-53 | 2-12 3--- | 6,-6,1 2-3- | 5-35 6--- | 5-32 1-21 | 6,--- 6,-00";
    const std::string climax =
        "6--5 6-1'- | 2'-1'6 1'--- | 2'--1' 6-56 | 3--- ---0 | 6--5 6-1'- | 2'-3'2' 1'-6- | 5-35 2'-1'- | 6--- ---0";
    track.play(0, step, {pluck, key, .75, .25}, opening + climax);
    // The flute joins in the second half only, doubling the zither's climax.
    track.play(8 * bar, step, {flute, key, .6, -.1}, climax);
    const std::string six = "6,6,3 6,6,3 5 3 ", one = "1 1 5 1 1 5 6 5 ", two = "2 2 6 2 2 6 5 3 ";
    track.play(0, step, {pluck, key - 12, .3, -.4}, repeated(six + one + six + two + six + one + two + six, 2));
    // For the drum, degrees are just two heights: 1 is -24 and 5 is -24 + 7 = -17. The pattern is
    // four bars long, hence four times; the wood block's is one bar, hence sixteen.
    track.play(0, step, {drum, -24, .8}, repeated("1--1 1-5- 1--1 1-5- 1--1 1-5- 1-55 1155 ", 4));
    track.play(0, step, {woodBlock, 19, .16, .5}, repeated("0010 0011 ", 16));
    for (int phrase : {0, 8})
        track.add(phrase * bar, gong(key - 15, 3), .5);
    return track.mp3(.45, .5);
}

struct Hit {
    double time;
    Samples samples;
    double level = 1;
};

// `length` cuts off whatever still sounds, and the last quarter of the track fades out, so hits
// should have died down by then.
std::string effect(double length, double peak, const std::vector<Hit>& hits) {
    Track track(length, false);
    for (const Hit& hit : hits)
        track.add(hit.time, hit.samples, hit.level);
    return track.mp3(.3, peak);
}

/// A quick run of notes that ends on a bell.
std::string flourish(const Voice& voice, double step, const std::string& notes, double lastPitch) {
    Track track(1.6, false);
    // play() returns the end of the run, which is where the bell falls: five notes of .07 s put it
    // at .35 s.
    track.add(track.play(0, step, voice, notes), bell(lastPitch, 1), .9);
    return track.mp3(.6, .4);
}

std::string coins() {
    std::vector<Hit> hits;
    // The remainders give a fixed but uneven scatter: the delay cycles through 0, .012 and .024 s,
    // and the pitches go 33, 38, 35, 40, 37 and so on. The level falls from 1 to .4, and the last
    // coin starts at .562 s.
    for (int i = 0; i < 11; ++i)
        hits.push_back({i * .055 + i * 7 % 3 * .012, bell(33 + i * 5 % 8, .22), 1 - i * .06});
    return effect(1, .3, hits);
}

const std::map<std::string, std::string (*)()> sounds{
    {"intro", intro},
    {"drama", drama},
    {"battle", battle},
    {"btn",
     [] {
         return effect(.16, .28, {{0, woodBlock(19, .12)}});
     }},
    {"attack",
     [] {
         // The blow lands at .17 s, just before the swish ends at .2 s, so that no gap parts them.
         return effect(.65, .5, {{0, swish(600, 3200, .2)}, {.17, drum(-17, .25)}, {.17, gong(26, .3), .8}});
     }},
    {"skill",
     [] {
         return effect(
             1.1, .5,
             {{0, swish(300, 3600, .36)}, {.3, drum(-21, .5)}, {.3, bell(21, .7), .5}, {.3, swish(3000, 700, .4), .5}});
     }},
    {"superskill",
     [] {
         return effect(
             2, .6, {{0, swish(200, 4000, .3)}, {.24, drum(-26, .9)}, {.24, gong(-8, 1.7)}, {.42, drum(-22, .6), .7}});
     }},
    {"dead",
     [] {
         // A length of 0 leaves just the ringing of the string.
         return effect(
             1.2, .45,
             {{0, drum(-25, .7)}, {0, swish(1800, 200, .6), .6}, {.08, pluck(-8, 0), .5}, {.26, pluck(-15, 0), .5}});
     }},
    {"itembox",
     [] {
         return flourish({pluck, 14, .6}, .07, "1 2 3 5 6", 26);
     }},
    {"skillbox",
     [] {
         return flourish({[](double pitch, double) { return bell(pitch, .6); }, 14, .6}, .09, "5 3 6", 28);
     }},
    {"upgrade",
     [] {
         return effect(1.2, .42,
                       {{0, gong(19, .35)}, {.14, bell(14, .6), .6}, {.24, bell(21, .6), .6}, {.34, bell(26, .8), .7}});
     }},
    {"money", coins},
    {"star",
     [] {
         return effect(.8, .38, {{0, drum(-10, .15), .6}, {0, bell(26, .6)}, {.05, bell(33, .6), .5}});
     }},
};

// Flushing inside the condition brings write errors to light here; the stream's destructor would
// swallow them.
void save(const std::filesystem::path& path, std::string (*make)()) {
    if (!(std::ofstream(path, std::ios::binary) << make() << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: pack-synth FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    // std::async copies the path and the pointer, so the temporaries may go. get() rethrows what a
    // job threw, and the remaining futures wait for their threads as they are destroyed, before
    // the handler reports the error.
    for (const auto& [id, make] : sounds)
        jobs.push_back(std::async(std::launch::async, save, folder / (id + ".mp3"), make));
    for (auto& job : jobs)
        job.get();
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
}

#pragma once

#include "Instruments.h"

#include <string>

namespace sound {

struct Voice {
    Samples (*instrument)(double pitch, double length);
    /// The pitch of degree 1.
    double key = 0;
    double level = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// A stereo mix.
class Track {
public:
    /// What sounds past the end of a loop is heard at its beginning.
    Track(double length, bool loops);

    void add(double time, const Samples& samples, double level = 1, double pan = 0);
    /// Plays numbered notation, a sign to a step: 1 to 7 are degrees, followed by ' or , for an octave up or down;
    /// - holds the note, 0 rests, and blanks and bar lines are for the reader. Returns the time at which it ends.
    double play(double time, double step, const Voice& voice, const std::string& notes);
    /// Adds a hall's echo, scales the loudest sample to `peak` and encodes.
    std::string mp3(double echo, double peak) const;

private:
    Samples left, right;
    bool loops;
};

} // namespace sound

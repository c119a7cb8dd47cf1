#pragma once

#include <vector>

/// Mono sounds that start and end in silence. Pitches are semitones above middle C; times are seconds.
namespace sound {

constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

/// A zither's string; it rings on for a while after `length`.
Samples pluck(double pitch, double length);
Samples flute(double pitch, double length);
/// A soft, swelling tone for held chords.
Samples drone(double pitch, double length);
Samples bell(double pitch, double length);
Samples gong(double pitch, double length);
Samples drum(double pitch, double length);
Samples woodBlock(double pitch, double length);
/// Rushing air whose band moves between two frequencies.
Samples swish(double fromHertz, double toHertz, double length);

} // namespace sound

#pragma once
#include <string>
#include <vector>

namespace sound {

// Encodes mono samples (-1..1) as Ogg Vorbis at `quality` (-0.1..1) into `path`. The stream's
// serial number is fixed, so the same samples always give the same bytes. False (with
// `error`) when the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate,
                    float quality, std::string& error);

}  // namespace sound

/*
 * Writes the generator's files, making their folders first, and builds waves of soft sine tones,
 * one note after another, as 16-bit samples wrapped by BuildWave.
 */
#include "tools/placeholder/placeholder_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/file_util.h"

bool WritePlaceholderFile(const std::string& path, const ByteBuffer& bytes) {
    std::error_code ec;
    // The error code keeps create_directories from throwing; its result is not checked, so only
    // the write below decides success.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "placeholder: %s cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

void BuildToneSequence(const double* notes, int count, int note_samples, int rate, double loudness, ByteBuffer* out) {
    const double pi = 3.14159265358979;
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(count) * note_samples);
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < note_samples; ++i) {
            // Half a sine: 0 at a note's first sample and 1 at its middle, so each note fades in
            // and out.
            const double env = std::sin(pi * i / note_samples);
            samples.push_back(static_cast<int16_t>(loudness * env * std::sin(2 * pi * notes[n] * i / rate)));
        }
    }
    BuildWave(samples.data(), samples.size(), rate, out);
}

#pragma once

#include <filesystem>

/// Writes a Matroska movie of 32 x 18 pictures at 30 a second with the libraries' encoders of the given names, as a
/// package might bring one: frame n (from 1) has luma 16 + n and the colour differences 128, in studio range; with a
/// sound encoder, a second of a quiet tone in mono at 48 kHz goes with each 30 frames.
void WriteForeignMovie(const std::filesystem::path& hostPath, const char* pictureEncoder, int frames,
                       const char* soundEncoder = nullptr);

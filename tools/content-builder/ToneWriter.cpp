/*
 * Turns a JSON note list into the bytes of a complete WAV file held in memory. The settings are
 * read and checked first, then the notes are rendered one after another into a single sample
 * buffer. The header is written after that, because its two size fields depend on the finished
 * sample count.
 */
#include "ToneWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace content {

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double VOLUME = 0.25;
constexpr double FADE_SECONDS = 0.01;

void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
  for (const char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// Emits the low byte first and drops whatever lies above the requested count: 22050 (0x5622) in 2
// bytes becomes 22 56.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> writeTone(const nlohmann::json& tone) {
  const auto notes = tone.at("notes").get<std::vector<double>>();
  const double noteSeconds = tone.value("noteSeconds", 0.12);
  // Any wave name other than "square" gives a sine.
  const bool square = tone.value("wave", "sine") == "square";
  if (notes.empty() || noteSeconds <= 0) throw std::runtime_error("a tone needs notes and a note length");

  const int noteSamples = static_cast<int>(noteSeconds * SAMPLE_RATE);
  // Capped at half the note so the two ramps never overlap. A 0.12 s note has 2646 samples and
  // ramps of 220.
  const int fadeSamples = std::min(static_cast<int>(FADE_SECONDS * SAMPLE_RATE), noteSamples / 2);
  std::vector<std::int16_t> samples;
  samples.reserve(notes.size() * noteSamples);
  for (const double frequency : notes) {
    for (int i = 0; i < noteSamples; ++i) {
      double value = 0;
      // Zero and negative frequencies leave the value at 0 but still fill the note's full length,
      // which keeps the timing.
      if (frequency > 0) {
        value = std::sin(2 * std::numbers::pi * frequency * i / SAMPLE_RATE);
        if (square) value = value >= 0 ? 0.5 : -0.5;
      }
      // The lowest of full level, rise and fall wins, so a note's first and last samples are 0.
      // The phase restarts with each note, and these zeros hide the jump.
      const double envelope = std::min({1.0, static_cast<double>(i) / fadeSamples,
                                        static_cast<double>(noteSamples - 1 - i) / fadeSamples});
      // A sine peaks at 8191, a square at 4095.
      samples.push_back(static_cast<std::int16_t>(value * envelope * VOLUME * 32767));
    }
  }

  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::vector<std::uint8_t> wav;
  appendText(wav, "RIFF");
  // Counts everything after this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data chunk
  // header, then the samples.
  appendLittleEndian(wav, 36 + dataBytes, 4);
  appendText(wav, "WAVEfmt ");
  appendLittleEndian(wav, 16, 4);               // format chunk size
  appendLittleEndian(wav, 1, 2);                // PCM
  appendLittleEndian(wav, 1, 2);                // mono
  appendLittleEndian(wav, SAMPLE_RATE, 4);
  appendLittleEndian(wav, SAMPLE_RATE * 2, 4);  // bytes per second
  appendLittleEndian(wav, 2, 2);                // bytes per frame
  appendLittleEndian(wav, 16, 2);               // bits per sample
  appendText(wav, "data");
  appendLittleEndian(wav, dataBytes, 4);
  for (const std::int16_t sample : samples) appendLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
  return wav;
}

}  // namespace content

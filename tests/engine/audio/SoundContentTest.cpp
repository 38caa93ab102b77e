/*
 * Checks the packaged sound files themselves for level, offset and clicks, without playing them.
 * Each file is opened and read as 16-bit samples. Loops must join end to start, while other sounds
 * must begin and end near zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <set>

#include "engine/audio/AudioClip.h"
#include "platform/Resources.h"

namespace {

// Must match the files exactly: the test collects the loops it meets, so a name without a file
// fails at the end.
const std::set<std::string> kLoops = {"Dig",      "Fire",     "Music", "RollSand",
                                      "RollWall", "RollWood", "Suck"};

std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
  const std::vector<char> bytes = clip.ReadSamples();
  // Two bytes make one sample, so the byte count must be even for the copy to fit.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

// A seam is no rougher than the few milliseconds before it.
void ExpectSeamless(const std::vector<std::int16_t>& samples) {
  int largestStep = 0;
  // Looks back one sample from each position, so a loop needs more than 200 samples. With a
  // largest step of 150, a jump of up to 300 at the seam passes.
  for (auto sample = samples.end() - 200; sample != samples.end(); ++sample) {
    largestStep = std::max(largestStep, std::abs(sample[0] - sample[-1]));
  }
  EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * largestStep);
}

TEST(SoundContentTest, EverySoundIsAudibleUnclippedAndFreeOfClicks) {
  std::set<std::string> loopsFound;
  for (const auto& file :
       std::filesystem::directory_iterator(Resources::PackagedFolder() / "Sounds")) {
    const std::string name = file.path().stem();
    SCOPED_TRACE(name);
    const auto clip = AudioClip::Open(file);
    ASSERT_TRUE(clip);
    const auto samples = SamplesOf(*clip);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // As int, the lowest 16-bit value can be negated without overflow. The upper limit stays clear
    // of 32767, where samples clip.
    EXPECT_GT(std::max<int>(highest, -lowest), 3000);
    EXPECT_LT(std::max<int>(highest, -lowest), 30000);
    // An average away from zero is a constant offset, which clicks when a sound starts or stops.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0.0, 10.0);

    if (kLoops.contains(name)) {
      loopsFound.insert(name);
      EXPECT_EQ(clip->length(), std::round(clip->length())) << "a loop lasts whole seconds";
      ExpectSeamless(samples);
    } else {
      EXPECT_NEAR(samples.front(), 0, 2);
      EXPECT_NEAR(samples.back(), 0, 2);
    }
  }
  EXPECT_EQ(loopsFound, kLoops);
}

}  // namespace

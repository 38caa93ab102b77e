/*
 * Follows audio sources on scene objects through an engine with a virtual clock and no window.
 * Play starts a sound, frames move it on, and playing() tells whether it is still going. RunFor
 * turns seconds into whole frames of a sixtieth, so the checks leave a margin around the moment a
 * clip ends. Changing the clip or switching the object off ends the sound early.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/TestEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/LogCapture.h"
#include "util/TQRandom.h"

namespace {

class AudioSourceTest : public testing::Test, public TestEngine {
 protected:
  // Runs one frame first, so tests do not start inside the engine's very first one.
  AudioSourceTest() { RunFrames(); }

  AudioSource& Add(AudioSourceDef def) { return scene.Create("Speaker").Add<AudioSource>(def); }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitch) {
  for (const float pitch : {0.5f, 1.0f, 2.0f}) {
    AudioSource& source = Add({.clip = "Coin", .pitch = pitch});
    EXPECT_FALSE(source.playing());
    source.Play();
    // Checks 0.05 seconds before and after the expected end. A clip of one second at pitch 2 would
    // still play at 0.45 and be over at 0.55.
    RunFor(source.length() / pitch - 0.05);
    EXPECT_TRUE(source.playing()) << pitch;
    RunFor(0.1);
    EXPECT_FALSE(source.playing()) << pitch;
  }
}

TEST_F(AudioSourceTest, ASlowFrameDoesNotSwallowASoundStartedInIt) {
  AudioSource& source = Add({.clip = "Click"});
  // The two seconds pass before Play but belong to the same frame. Counted against the new sound,
  // they would end it before it was heard.
  platform.clock.Advance(std::chrono::duration<double>(2.0));
  source.Play();
  RunFrames();
  EXPECT_TRUE(source.playing());
}

TEST_F(AudioSourceTest, ALoopWrapsUntilItsClipIsChanged) {
  AudioSource& source = Add({.clip = "RollWood", .loop = true});
  source.PlayFrom(source.length() - 0.25f);
  RunFor(1.0);
  // One second from a quarter before the end: 0.25 finishes the round and 0.75 lies in the next.
  EXPECT_NEAR(source.position(), 0.75, 0.03);
  // Setting the clip it already has must not interrupt the loop; only a different one does.
  source.SetClip("RollWood");
  EXPECT_TRUE(source.playing());
  source.SetClip("RollSand");
  EXPECT_FALSE(source.playing());
}

TEST_F(AudioSourceTest, StopsAndStaysSilentWhileInactive) {
  // Even a source that may outlive its object falls silent when the object is switched off.
  for (const bool outlives : {false, true}) {
    AudioSource& source = Add({.clip = "Coin", .outlivesObject = outlives});
    source.Play();
    source.object().SetActive(false);
    EXPECT_FALSE(source.playing());
    // This call is lost and not postponed, so switching the object on again starts nothing.
    source.Play();
    source.object().SetActive(true);
    EXPECT_FALSE(source.playing());
  }
}

TEST_F(AudioSourceTest, TamesWildVolumesAndPitches) {
  AudioSource& source = Add({.clip = "Click", .volume = 3.0f, .pitch = 0.0f});
  EXPECT_EQ(source.volume(), 1.0f);
  source.SetVolume(std::numeric_limits<float>::quiet_NaN());
  // NaN fails every comparison and can slip through a plain clamp, so it has to end up as silence.
  EXPECT_EQ(source.volume(), 0.0f);
  source.Play();
  RunFor(2.0);
  // At pitch 0 the clip would never end. The source has to use something higher, fast enough to
  // finish the click within two seconds.
  EXPECT_FALSE(source.playing());
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
  const LogCapture log;
  AudioSource& source = Add({.clip = "Nothing"});
  source.Play();
  source.PlayAnother(engine.audio().LoadClipSet("Nothing"));
  engine.audio().PlayOnce("Nothing");
  RunFrames();
  EXPECT_FALSE(source.playing());
  // Four calls ask for the missing name, but the log must not fill up with repeats.
  EXPECT_EQ(log.problems().size(), 1u);
}

TEST_F(AudioSourceTest, PlayAnotherUsesTheWholeSetButNeverRepeats) {
  const ClipSet& wood = engine.audio().LoadClipSet("HitWood");
  AudioSource& source = Add({.clip = "HitSand1"});
  EXPECT_FALSE(wood.Contains(source.clip()));
  // A fixed seed makes the picks the same in each run, so thirty of them reliably reach all three
  // clips.
  TQRandom::SetSeed(7);
  std::set<const AudioClip*> heard;
  for (int i = 0; i < 30; ++i) {
    const AudioClip* last = source.clip();
    source.PlayAnother(wood);
    EXPECT_NE(source.clip(), last);
    heard.insert(source.clip());
  }
  EXPECT_EQ(heard.size(), 3u);

  // Asking twice for the "Coin" set must still leave a clip playing, even where avoiding a repeat
  // is not possible.
  for (int i = 0; i < 2; ++i) source.PlayAnother(engine.audio().LoadClipSet("Coin"));
  EXPECT_EQ(source.clip(), engine.audio().LoadClip("Coin"));
  EXPECT_TRUE(source.playing());
}

}  // namespace

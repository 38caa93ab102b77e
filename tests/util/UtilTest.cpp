/*
 * Pins the helpers in util to exact values, many of them at the edge of a range. The random
 * generator's state is global, so each test that draws from it sets the seed first. SeedToDraw
 * works backwards from a wanted draw to such a seed.
 */
#include <gmock/gmock.h>

#include "util/Dates.h"
#include "util/Event.h"
#include "util/IntExtensions.h"
#include "util/TQLerp.h"
#include "util/TQMath.h"
#include "util/TQRandom.h"

namespace {

// Seeds the generator so that its second value from now is `target`: SetSeed uses up the first.
void SeedToDraw(std::uint32_t target) {
  constexpr std::uint32_t kInverseMultiplier = 0x4c345617;  // of 16807, modulo 2^32
  static_assert(kInverseMultiplier * 16807u == 1);
  // The two inverse factors undo the multiplication in SetSeed and the one in the next draw. The
  // check fails if the first product was reduced on the way, and the next lower value is tried.
  for (std::uint32_t wanted = target;; --wanted) {
    TQRandom::SetSeed(wanted * kInverseMultiplier * kInverseMultiplier);
    if (TQRandom::GetSeed() * 16807u == wanted) return;
  }
}

TEST(TQRandom, KeepsTheSequenceThatStoredLevelsRelyOn) {
  TQRandom::SetSeed(0);
  // 282475249 is 16807 squared, so a seed of 0 counts as 1.
  for (const std::uint32_t expected : {282475249u, 1622647863u, 947787490u}) {
    EXPECT_EQ(TQRandom::Generate(), expected);
  }
  TQRandom::SetSeed(1000);
  EXPECT_EQ(TQRandom::GetSeed(), 16807000u);
  // 16807000 * 16807 wraps at 2^32 to 3302374760, and taking off 2147483647 leaves 1154891113. A
  // 64-bit product would give 1154891243 and change the sequence.
  EXPECT_EQ(TQRandom::Generate(), 1154891113u);
}

TEST(TQRandom, ADrawOfOneOvershootsARangeButNotAList) {
  SeedToDraw(2147483646);
  EXPECT_EQ(TQRandom::Range(0, 3, false), 3);
  SeedToDraw(2147483646);
  EXPECT_EQ(TQRandom::Index(3), 2u);
}

TEST(TQRandom, FindsAnotherIndexEvenWhenStuckAtZero) {
  // SetSeed's product wraps to 2147483647, which reduces to 0, and multiplying 0 again never
  // leaves it.
  TQRandom::SetSeed(2147483647u * 0x4c345617u);
  ASSERT_EQ(TQRandom::GetSeed(), 0u);
  EXPECT_EQ(TQRandom::IndexOtherThan(0, 3), 1u);
  EXPECT_EQ(TQRandom::IndexOtherThan(0, 1), 0u);
}

TEST(TQLerp, CurvesPassThroughTheirKnownPoints) {
  const struct {
    float (*curve)(float, float, float, float);
    float atQuarter, atThreeQuarters;
  } cases[] = {
      {TQLerp::LinearTween, 0.25f, 0.75f},           {TQLerp::EaseInOut, 0.125f, 0.875f},
      {TQLerp::EaseInCubic, 0.015625f, 0.421875f},   {TQLerp::EaseOutQuad, 0.4375f, 0.9375f},
      {TQLerp::EaseOutCubic, 0.578125f, 0.984375f},  {TQLerp::EaseInOutCubic, 0.0625f, 0.9375f},
      {TQLerp::EaseOutBounce, 0.472656f, 0.972656f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve(2, 3, 0, 4), 2, 1e-5);
    EXPECT_NEAR(c.curve(2, 3, 1, 4), 2 + c.atQuarter, 1e-5);
    EXPECT_NEAR(c.curve(2, 3, 3, 4), 2 + c.atThreeQuarters, 1e-5);
    EXPECT_NEAR(c.curve(2, 3, 4, 4), 3, 1e-5);
  }
  // Past its duration LinearTween stays at the end value, but EaseOutCubic runs on: at time 8 of 4
  // it gives 10 * ((2 - 1)^3 + 1) = 20.
  EXPECT_EQ(TQLerp::LinearTween(0, 10, 12, 4), 10);
  EXPECT_EQ(TQLerp::EaseOutCubic(0, 10, 8, 4), 20);
}

TEST(TQMath, AnglesLandInTheirRanges) {
  // With false, angles run counterclockwise from +x; with true, clockwise from +y.
  EXPECT_EQ(TQMath::GetAngle(0, 0, false), 270);
  EXPECT_EQ(TQMath::GetAngle(1, 0, true), 90);
  EXPECT_EQ(TQMath::GetAngle(0, 1, true), 0);
  EXPECT_EQ(TQMath::GetAngle(-1, 0, false), 180);
  EXPECT_FLOAT_EQ(TQMath::GetAngle(1, -1, false), 315);
  // The range includes 180 but not -180, so all three half turns give the same number.
  for (const float angle : {540.0f, -180.0f, -540.0f}) EXPECT_EQ(TQMath::FixAngle(angle), 180);
  EXPECT_EQ(TQMath::FixAngle(350), -10);
}

TEST(Dates, ReadsWhatItWritesAndNothingElse) {
  EXPECT_EQ(Dates::Format(*Dates::Parse("2020-01-10 10:30:00")), "2020-01-10 10:30:00");
  EXPECT_EQ(Dates::Parse("1970-01-02", Dates::Zone::Utc), WallTime(std::chrono::days(1)));
  for (const char* text : {"", "soon", "2020-02-30", "2020-01-10 10:30", "9999-01-01"}) {
    EXPECT_EQ(Dates::Parse(text), std::nullopt) << text;
  }
}

TEST(IntExtensions, ALongCountdownBecomesADate) {
  const WallTime now = *Dates::Parse("2020-01-10 10:30:00");
  EXPECT_EQ(IntExtensions::ToTimeLeft(3725, now), "01:02:05");
  EXPECT_EQ(IntExtensions::ToTimeLeft(266399, now), "73:59:59");
  // 266400 seconds are 74 hours, which lead from 10 January 10:30 to 13 January 12:30.
  EXPECT_EQ(IntExtensions::ToTimeLeft(266400, now), Dates::ShortDate(*Dates::Parse("2020-01-13")));
}

TEST(Event, AListenerDroppedDuringARaiseIsNotCalled) {
  Event<int> event;
  std::vector<int> heard;
  Subscription second;
  const Subscription first = event.Subscribe([&](int value) {
    heard.push_back(value);
    second.reset();
  });
  second = event.Subscribe([&](int value) { heard.push_back(-value); });
  event.Raise(7);
  // If the drop took effect only after the raise, -7 would follow.
  EXPECT_THAT(heard, testing::ElementsAre(7));
}

}  // namespace

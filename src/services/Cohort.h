/*
 * Names the test cohorts as text constants and gathers them, with the name for no test, in one
 * array to choose from. The analytics manager compares a player's cohort with some of these names
 * to pick interstitial timing and to decide on the default skip button. Comparison is by exact
 * text, so a changed spelling no longer matches a cohort stored under the old one. A new cohort
 * has to be added to the array by hand as well.
 */
#pragma once

#include <array>
#include <string_view>

// The cohorts of the A/B tests that the game takes part in.
namespace Cohort {

// The cohort of a run for which none is given or stored, according to ServicesDef.
inline constexpr std::string_view kFreeSkins = "FreeSkins";
inline constexpr std::string_view kVideoSkins = "VideoSkins";
// This cohort and the next three lose the default skip button in
// TQAnalyticsManager::HasADefaultSkipButton.
inline constexpr std::string_view kSkip1 = "Skip1";
inline constexpr std::string_view kSkip2 = "Skip2";
inline constexpr std::string_view kSolution1 = "Solution1";
inline constexpr std::string_view kSolution2 = "Solution2";
inline constexpr std::string_view kSolutionsFromStart1 = "SolutionsFromStart1";
inline constexpr std::string_view kSolutionsFromStart2 = "SolutionsFromStart2";
inline constexpr std::string_view kDailyReward1 = "DailyReward1";
inline constexpr std::string_view kDailyReward2 = "DailyReward2";
inline constexpr std::string_view kDailyPuzzle1 = "DailyPuzzle1";
inline constexpr std::string_view kDailyPuzzle2 = "DailyPuzzle2";
inline constexpr std::string_view kDailyPuzzle3 = "DailyPuzzle3";
inline constexpr std::string_view kDailyPuzzleE1 = "DailyPuzzleE1";
inline constexpr std::string_view kDailyPuzzleE2 = "DailyPuzzleE2";
// The three ad frequency cohorts each have a row in the analytics manager's kAdTests; without one,
// a cohort changes no ad timing.
inline constexpr std::string_view kAdFrequencyTest6 = "AdFrequencyTest6";
inline constexpr std::string_view kAdFrequencyTest7 = "AdFrequencyTest7";
inline constexpr std::string_view kAdFrequencyTest8 = "AdFrequencyTest8";
inline constexpr std::string_view kNoBannerAd = "NoBannerAd";
inline constexpr std::string_view kDisableRVDisabled = "DisableRVDisabled";
// The value is spelled unlike the constant, so compare with the constant and don't retype the
// name.
inline constexpr std::string_view kGpgsLater = "gpgs_later";

// Said of a player who is in no test, wherever a name is needed.
inline constexpr std::string_view kNone = "none";

// Everything that can be chosen.
inline constexpr std::array kChoices = {kNone,
                                        kFreeSkins,
                                        kVideoSkins,
                                        kSkip1,
                                        kSkip2,
                                        kSolution1,
                                        kSolution2,
                                        kSolutionsFromStart1,
                                        kSolutionsFromStart2,
                                        kDailyReward1,
                                        kDailyReward2,
                                        kDailyPuzzle1,
                                        kDailyPuzzle2,
                                        kDailyPuzzle3,
                                        kDailyPuzzleE1,
                                        kDailyPuzzleE2,
                                        kAdFrequencyTest6,
                                        kAdFrequencyTest7,
                                        kAdFrequencyTest8,
                                        kNoBannerAd,
                                        kDisableRVDisabled,
                                        kGpgsLater};

}  // namespace Cohort

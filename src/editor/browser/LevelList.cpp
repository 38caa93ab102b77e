/*
 * Turns the database's levels into lines of text for the browser, according to the chosen tab.
 * Choosing a tab, track, stage or search text just stores the choice and marks the list stale; the
 * next Refresh() loads the matching levels, formats them into rows and, for a stage, counts its
 * solutions. Callers therefore draw rows() after Refresh(), not right after a change. Open() comes
 * before the first Refresh(), as it sets the days that titles are compared with.
 */
#include "editor/browser/LevelList.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/LocalDB.h"
#include "editor/Difficulty.h"
#include "records/LevelData.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

constexpr int kLevelsInAStage = 20;
constexpr int kDailyStage = -2;
// Stands in for a change time that does not parse. It must parse itself, as LastChangeOf() uses
// the result unchecked.
constexpr std::string_view kUnknownChange = "2020-10-07 00:00:00";

// Designers who are listed by another name than the one in their levels.
struct FeaturedCreator {
  int user_id;
  std::string_view name;
};
constexpr std::array kFeaturedCreators{
    // The levels that ship with the game belong to no account.
    FeaturedCreator{0, "Pobrix"},
};

struct LocalTime {
  std::string day;   // "yyyy-MM-dd"
  std::string time;  // "HH:mm"
};

// Cuts off the seconds: "2020-10-07 08:05:30" has its space at 10 and its last colon at 16, so
// five characters from 11 on give "08:05".
LocalTime Split(WallTime time) {
  const std::string text = Dates::Format(time);
  const std::size_t space = text.find(' ');
  return {text.substr(0, space), text.substr(space + 1, text.rfind(':') - space - 1)};
}

LocalTime LastChangeOf(const Rows::Level& level) {
  const std::optional<WallTime> time = Dates::Parse(level.last_change, Dates::Zone::Utc);
  return Split(time ? *time : *Dates::Parse(kUnknownChange, Dates::Zone::Utc));
}

}  // namespace

void LevelList::Open(WallTime now) {
  today_ = Split(now).day;
  yesterday_ = Split(now - std::chrono::days(1)).day;
  // The other two tabs are offered to admins alone, so a tab kept from an admin's session must not
  // stay open.
  if (!db_.isAdmin && tab_ != SearchSelection::showRoom) tab_ = SearchSelection::myLevels;
  Invalidate();
}

bool LevelList::Refresh() {
  // Cleared before loading, so that an Invalidate() during the load still counts for the next
  // call.
  if (!std::exchange(stale_, false)) return false;
  const std::vector<Rows::Level> levels = LoadLevels();
  ParseLevels(levels);
  if (tab_ == SearchSelection::stages) {
    stageSolutions_ = static_cast<int>(std::ranges::count_if(levels, [this](const auto& level) {
      return !db_.GetLevelSolution(level.id).value_or(Rows::LevelSolution{}).solution.empty();
    }));
  }
  return true;
}

std::string_view LevelList::EmptyMessage() const {
  if (tab_ == SearchSelection::myLevels) {
    return "Welcome to the Level Editor.\n\n"
           "Start creating your first level by tapping 'New Level' below.";
  }
  const bool waiting = (tab_ == SearchSelection::stages && !picker_id_) ||
                       (tab_ == SearchSelection::advanced && !searchText_);
  return waiting ? "" : "No levels found.";
}

std::vector<LevelList::Tab> LevelList::Tabs() const {
  // In the order of SearchSelection, with the admin's tabs last: MenuWindow turns an index in this
  // list into that enum and back.
  std::vector<Tab> tabs{{SearchSelection::myLevels, "My Levels"},
                        {SearchSelection::showRoom, "Showroom"}};
  if (db_.isAdmin) {
    tabs.push_back({SearchSelection::stages, "All Stages"});
    tabs.push_back({SearchSelection::advanced, "Admin"});
  }
  return tabs;
}

void LevelList::SelectTab(SearchSelection tab) {
  tab_ = tab;
  searchText_.reset();
  Invalidate();
}

void LevelList::SelectPicker(int picker_id) {
  picker_id_ = picker_id;
  stageList_ = db_.GetStages(picker_id);
  stage_index_ = 0;
  Invalidate();
}

void LevelList::MoveStage(int step) {
  // With 25 stages and index 18 there are 6 after it, so a step of 10 moves by 6, to the last.
  // With no stages, both bounds are 0.
  stage_index_ += std::clamp(step, -stagesBefore(), stagesAfter());
  Invalidate();
}

int LevelList::stagesAfter() const {
  return std::max(static_cast<int>(stageList_.size()) - 1 - stage_index_, 0);
}

std::optional<std::string> LevelList::StageTitle() const {
  if (!stage()) return std::nullopt;
  return fmt::format("{}. {}", stage_index_ + 1, stage()->title);
}

bool LevelList::LacksSolutions() const { return stage() && stageSolutions_ < kLevelsInAStage; }

void LevelList::DownloadSolutions() {
  if (stage()) db_.DownloadSolutionsForStage(stage()->id);
}

std::optional<int> LevelList::Search(std::string_view text) {
  // Kept even if it is not a number, so that the list says nothing was found instead of staying
  // blank.
  searchText_ = text;
  Invalidate();
  const std::optional<int> id = Parsing::ToNumber<int>(text);
  return id && !db_.GetLevelForID(*id) ? id : std::nullopt;
}

const Rows::Stage* LevelList::stage() const {
  return stageList_.empty() ? nullptr : &stageList_[stage_index_];
}

std::vector<Rows::Level> LevelList::LoadLevels() const {
  switch (tab_) {
    case SearchSelection::myLevels:
      return db_.GetLevelsByCreator(db_.user_id);
    case SearchSelection::showRoom:
      return db_.GetShowroomLevels();
    case SearchSelection::stages:
      if (stage()) return db_.GetStageLevels(stage()->id);
      break;
    case SearchSelection::advanced:
      if (const auto id = Parsing::ToNumber<int>(searchText_.value_or(""))) {
        return db_.GetLevelsForID(*id);
      }
      break;
  }
  return {};
}

void LevelList::ParseLevels(const std::vector<Rows::Level>& levels) {
  rows_.clear();
  std::string day;
  for (const Rows::Level& level : levels) {
    LevelInfo row{.level_id = level.id,
                  .solved = db_.IsLevelSolved(level.id),
                  .unreadFeedback = db_.HasUnreadFeedback(level.id)};
    if (tab_ == SearchSelection::showRoom) {
      const LocalTime change = LastChangeOf(level);
      // A title goes in where the day differs from the previous level's. Levels of one day must
      // come in succession, or that day gets several titles.
      if (std::exchange(day, change.day) != change.day) rows_.push_back({.text = DayTitle(day)});
      row.text = fmt::format("{} • {}", change.time, CreatorOf(level));
    } else if (tab_ == SearchSelection::stages) {
      row.numberField = fmt::format("{}.", rows_.size() + 1);
      row.text = CreatorOf(level);
    } else {
      row.text = StateOf(level);
    }
    rows_.push_back(std::move(row));
  }
}

std::string LevelList::DayTitle(const std::string& day) const {
  if (day == today_) return "Today";
  return day == yesterday_ ? "Yesterday" : day;
}

std::string LevelList::StateOf(const Rows::Level& level) const {
  switch (level.state) {
    case Rows::LevelState::New:
      return "Editing";
    case Rows::LevelState::InReview:
      return "In review";
    case Rows::LevelState::Live:
      if (level.stage_id != kDailyStage) return db_.GetNameOfLevel(level.id);
      return "Daily puzzle • " + NameOf(static_cast<Difficulty>(level.difficulty));
    case Rows::LevelState::Removed:
      return "Not qualified";
    case Rows::LevelState::Ready:
      return "Ready";
  }
  // A number that matches no state is shown as it is.
  return std::to_string(static_cast<int>(level.state));
}

std::string LevelList::CreatorOf(const Rows::Level& level) const {
  for (const FeaturedCreator& creator : kFeaturedCreators) {
    if (creator.user_id == level.creator) return std::string(creator.name);
  }
  // An id that differs is just logged; the name in the record is used all the same, or the
  // creator's number if the name is blank.
  const LevelData record = LevelData::FromJson(level.leveldata).value_or(LevelData());
  if (record.level_id != level.id) {
    Log::Debug("ParseLevels -level_id mismatch  {} : {}", level.id, record.level_id);
  }
  return record.creator.empty() ? std::to_string(level.creator) : record.creator;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Rows.h"
#include "util/Dates.h"

class LocalDB;

enum class SearchSelection { myLevels, showRoom, stages, advanced };

// One line of the browser's list: a level, or the day of the levels below it.
struct LevelInfo {
  bool isTitle() const { return !level_id; }

  std::optional<int> level_id;
  std::string numberField;  // "3.", in a stage only
  std::string text;
  bool solved = false;
  bool unreadFeedback = false;
};

// What the level browser lists, in either of its forms. It reads the database only after a change.
class LevelList {
 public:
  struct Tab {
    SearchSelection selection;
    const char* title;
  };

  static constexpr int kFastForward = 10;  // stages

  explicit LevelList(LocalDB& db) : db_(db) {}

  // Starts afresh on the tab that was shown last. Days are named as seen from `now`.
  void Open(WallTime now);
  void Invalidate() { stale_ = true; }
  // Returns whether the rows had to be read again.
  bool Refresh();

  const std::vector<LevelInfo>& rows() const { return rows_; }
  // What stands in for the rows when there are none; empty before a search or a choice of track.
  std::string_view EmptyMessage() const;

  std::vector<Tab> Tabs() const;
  SearchSelection tab() const { return tab_; }
  void SelectTab(SearchSelection tab);

  // ---- The stages tab

  std::optional<int> picker_id() const { return picker_id_; }
  void SelectPicker(int picker_id);
  void MoveStage(int step);  // as far as there are stages
  int stagesBefore() const { return stage_index_; }
  int stagesAfter() const;
  std::optional<std::string> StageTitle() const;
  int stageSolutions() const { return stageSolutions_; }
  bool LacksSolutions() const;
  void DownloadSolutions();

  // ---- The admin's tab

  // Returns the id, if that is what the text is, and the database does not have the level.
  std::optional<int> Search(std::string_view text);

 private:
  const Rows::Stage* stage() const;
  std::vector<Rows::Level> LoadLevels() const;
  void ParseLevels(const std::vector<Rows::Level>& levels);
  std::string DayTitle(const std::string& day) const;
  std::string StateOf(const Rows::Level& level) const;
  std::string CreatorOf(const Rows::Level& level) const;

  LocalDB& db_;
  SearchSelection tab_ = SearchSelection::myLevels;
  std::vector<LevelInfo> rows_;
  bool stale_ = true;
  std::string today_;
  std::string yesterday_;

  std::optional<int> picker_id_;
  std::vector<Rows::Stage> stageList_;
  int stage_index_ = 0;
  int stageSolutions_ = 0;

  std::optional<std::string> searchText_;
};

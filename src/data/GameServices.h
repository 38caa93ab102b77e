#pragma once

#include <functional>
#include <string>
#include <string_view>

class Preferences;

enum class SignInInteractivity { CanPromptAlways, NoPrompt, CanPromptOnce };

// This machine's stand-in for a platform's game services: one player, who has the same id after a
// reinstall, and their best scores.
class GameServices {
 public:
  enum class SignInStatus { Success, UiSignInRequired, Canceled };

  // Asks the player whether to sign in, and passes on the answer.
  using Prompt = std::function<void(std::function<void(bool accepted)>)>;

  GameServices(Preferences& preferences, std::string_view machineId, Prompt prompt);

  // A player who has agreed once is signed in without being asked again.
  void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done);

  bool authenticated() const { return authenticated_; }
  const std::string& userId() const { return userId_; }
  std::string userName() const;

  // False unless signed in.
  bool ReportScore(int score, std::string_view leaderboard);
  int BestScore(std::string_view leaderboard) const;

 private:
  Preferences& preferences_;
  std::string userId_;
  Prompt prompt_;
  bool authenticated_ = false;
};

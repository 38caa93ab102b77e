#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ViewScript.h"

struct PopupDef {
  std::string title;
  std::string body;
  std::string acceptText;
  std::optional<std::string> declineText;  // without one there is only the accept button
  std::function<void()> acceptAction;
  std::function<void()> declineAction;
  std::string illustration;  // below "Illustrations/", or a texture's full name
  bool animated = true;
};

// The one modal popup.
class PopupView : public ViewScript, public Singleton<PopupView> {
 public:
  void Setup(PopupDef /*popup*/) {}
};

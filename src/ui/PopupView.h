#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ViewScript.h"

class Image;
class PushButton;
class Text;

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

// The one modal popup. Its buttons are named "OK", or "Accept" and "Decline".
class PopupView : public ViewScript, public Singleton<PopupView> {
 public:
  // Takes the place of a popup that is already up.
  void Setup(PopupDef popup);

  void OKButtonTapped() { Answer(acceptAction_); }
  void CancelButtonTapped() { Answer(declineAction_); }

 private:
  void Build(SceneObject& container) override;
  void ShowIllustration(const std::string& name);
  void Answer(std::function<void()> action);
  Routine Bounce();

  Handle<UiRect> scaleObject_;
  Handle<Text> title_;
  Handle<Text> body_;
  Handle<Image> illustrationImage_;
  Handle<PushButton> okButton_;
  Handle<PushButton> acceptButton_;
  Handle<PushButton> declineButton_;
  std::function<void()> acceptAction_;
  std::function<void()> declineAction_;
};

#pragma once

// Where designers talk about a level. Both open in the browser.
namespace Discussion {

// Its comments count as read from then on.
void OpenFeedbackPage(int level_id);
void OpenChat(int level_id);

}  // namespace Discussion

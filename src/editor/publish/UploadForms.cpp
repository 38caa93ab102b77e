/*
 * Fills the forms for level and screenshot uploads. Begin writes the sender's fields and End the
 * closing ones, so a form's own fields must be added between the two calls. AddScreenshot then
 * attaches the picture to a finished form.
 */
#include "editor/publish/UploadForms.h"

#include "records/LevelData.h"
#include "records/Solution.h"
#include "records/StringCompressor.h"

namespace UploadForms {
namespace {

WebForm Begin(const Sender& sender) {
  WebForm form;
  form.AddField("frameCount", std::to_string(sender.frameCount));
  form.AddField("user_id", sender.user_id);
  return form;
}

WebForm End(WebForm form, const Sender& sender, int level_id) {
  form.AddField("level_id", level_id);
  form.AddField("user_id", sender.user_id);  // twice, as the protocol has it
  return form;
}

}  // namespace

WebForm Level(const Sender& sender, const LevelData& level, const Solution& solution) {
  // Serialized once, so that the plain and the compressed field hold the same text.
  const std::string hint = solution.ToJson();
  WebForm form = Begin(sender);
  form.AddField("leveldata", level.ToJson());
  form.AddField("solution", hint);
  form.AddField("solution_zip", StringCompressor::CompressString(hint));
  return End(std::move(form), sender, level.level_id);
}

WebForm Screenshot(const Sender& sender, int level_id) {
  // Has no fields of its own; the picture follows through AddScreenshot.
  return End(Begin(sender), sender, level_id);
}

void AddScreenshot(WebForm& form, std::string jpeg) {
  form.AddFile({.name = "screenshot",
                .bytes = std::move(jpeg),
                .fileName = "level.jpg",
                .mimeType = "image/jpg"});
}

}  // namespace UploadForms

/*
 * Builds the pages once and then shows the one that the menu's state demands. On each frame
 * Refresh() compares the menu's page with the one on screen, switches if they differ, and copies
 * state such as the failure text into the widgets. On the levels page it also lets the list
 * reload, and ShowTab() lays the page out again when that happened or the failure changed. Buttons
 * change just the menu or the list, and a later Refresh() shows the result.
 */
#include "editor/browser/MenuPages.h"

#include <cstring>
#include <numeric>

#include "editor/browser/LevelListView.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"

namespace {

// Canvas units.
constexpr float kPanelWidth = 351.0f;
constexpr float kPanelTop = 80.0f;  // below the back button
constexpr float kMargin = 12.0f;
constexpr float kInnerWidth = kPanelWidth - 2.0f * kMargin;
constexpr float kGap = 6.0f;
constexpr float kLine = 40.0f;  // the height of a line of controls
constexpr float kFooter = 52.0f;
constexpr float kFooterMargin = 18.0f;  // clear of the panel's lip
constexpr float kFailureHeight = 36.0f;
constexpr float kRadius = 12.0f;

constexpr float kTabPadding = 4.0f;  // letters

float TopOfLine(int line) { return kMargin + static_cast<float>(line) * (kLine + kGap); }

SceneObject& AddLine(SceneObject& parent, int line) {
  return AddWidget<LayoutGroup>(parent, "Line", Place::TopBar(kLine, {.top = TopOfLine(line)}),
                                {.flow = Flow::Row, .spacing = Vec2(kGap)})
      .object();
}

Place HalfLine() { return Kit::Sized({(kInnerWidth - kGap) / 2.0f, kLine}); }

Place FooterPlace() { return Place::BottomBar(kFooter, {kMargin, kMargin, 0.0f, kFooterMargin}); }

PushButton& AddChoice(SceneObject& line, const std::string& label, const Place& place,
                      Kit::Action choose) {
  return Kit::AddButton(line, label, place,
                        {.label = label, .radius = kRadius, .onClick = std::move(choose)});
}

template <class Key>
void MarkChosen(const std::map<Key, PushButton*>& buttons, Key chosen) {
  for (const auto& [key, button] : buttons) {
    button->SetColor(key == chosen ? Palette::kOrange : Palette::kBiscuit);
  }
}

// Tags in stage names and failures are to appear as written, not to change the look.
TextStyle Literal(const TextStyle& style) { return style.With(&TextStyle::tags, false); }
TextStyle FailureStyle() {
  return Literal(TextStyles::kCaption.WithColor(Palette::Darker(Palette::kRed)));
}

}  // namespace

// Builds all pages up front, because ShowPage() writes to widgets of several pages whichever one
// it shows.
void MenuPages::OnCreate() {
  BuildUpdatePage();
  BuildDisclaimerPage();
  BuildLoginPage();
  BuildLevelMenuPage();
}

void MenuPages::OnEnable() {
  Log::Debug("LevelEditorUI");
  // Makes Refresh() set the page up again even if it is the one shown before: the switch and
  // password are cleared, and the levels page reads its list anew.
  shown_.reset();
  Refresh();
}

void MenuPages::OnFrame() { Refresh(); }

void MenuPages::BuildUpdatePage() {
  const Kit::Dialog dialog = Kit::AddDialog(object(), {.title = "Level Menu"});
  pages_[Page::Update] = &dialog.panel;
  updateLabel_ = &Kit::AddParagraph(dialog.panel, "", dialog.innerWidth);
}

void MenuPages::BuildDisclaimerPage() {
  const Kit::Dialog dialog = Kit::AddDialog(object(), {.title = "Disclaimer"});
  pages_[Page::Disclaimer] = &dialog.panel;
  Kit::AddParagraph(dialog.panel, LevelEditorMenu::DisclaimerText(), dialog.innerWidth);
  // Has no callback; Refresh() reads the switch on each frame to enable the OK button.
  disclaimerButton_ = &Kit::AddSwitchRow(dialog, "Accept", "Icons/Shield", "I accept", {}).toggle;
  const auto accept = [this] {
    menu_.AcceptDisclaimer();
    menu_.CloseDisclaimer();
  };
  acceptButton_ = &Kit::AddButton(dialog.panel, "OK", Kit::Sized(Metrics::kButton),
                                  {.label = "OK", .onClick = accept});
}

void MenuPages::BuildLoginPage() {
  const Kit::Dialog dialog = Kit::AddDialog(object(), {.title = "Level Menu"});
  pages_[Page::Login] = &dialog.panel;
  const Place field = Kit::Sized({dialog.innerWidth, 46.0f});
  InputField& name = Kit::AddField(
      dialog.panel, "Name", field,
      {.placeholder = "Name", .onSubmit = [this](const auto&) { passwordField_->Focus(); }});
  // The capture refers to the field itself, not to the local name, so it holds for as long as the
  // field does. The password field does not exist yet and is looked up when this runs.
  const auto submit = [this, &name] { menu_.SubmitLogin(name.text(), passwordField_->text()); };
  passwordField_ = &Kit::AddField(
      dialog.panel, "Password", field,
      {.placeholder = "Password", .masked = true, .onSubmit = [submit](const auto&) { submit(); }});
  loginButton_ =
      &Kit::AddButton(dialog.panel, "Login", Kit::Sized(Metrics::kButton), {.onClick = submit});
  loginFailure_ = &Kit::AddParagraph(dialog.panel, "", dialog.innerWidth, FailureStyle());
  loginDescription_ =
      &Kit::AddParagraph(dialog.panel, "", dialog.innerWidth, Literal(TextStyles::kCaption));
}

void MenuPages::BuildLevelMenuPage() {
  SceneObject& page = AddRect(object(), "LevelMenuPage").object();
  pages_[Page::Levels] = &page;
  Kit::AddTitle(page, "Level Menu", Place::Inside(Anchor::kTop, {210.0f, 44.0f}, {0.0f, 18.0f}));

  // Negative, because the panel is stretched between the screen's bottom and top. The shift by
  // half the difference of the two margins then puts its top 80 below the screen's and its bottom
  // Metrics::kMargin above the lower edge.
  const float height = -kPanelTop - Metrics::kMargin;  // added to the screen's
  const Place place{.anchorMin = Anchor::kBottom,
                    .anchorMax = Anchor::kTop,
                    .position = {0.0f, (Metrics::kMargin - kPanelTop) / 2.0f},
                    .size = {kPanelWidth, height}};
  SceneObject& panel = Kit::AddPanel(page, "Panel", place).object();
  tabs_ = &AddLine(panel, 0);
  listView_ =
      &Kit::AddWell(panel, "List", Place::Fill()).object().Add<LevelListView>([this](int level_id) {
        menu_.OpenLevel(level_id);
      });
  newLevelButton_ = &Kit::AddButton(panel, "New Level", FooterPlace(),
                                    {.label = "New Level", .icon = "Icons/Plus", .onClick = [this] {
                                       menu_.NewLevelButtonTapped();
                                     }});
  // Its bottom is at 18 + 52 + 6 = 76, just above the footer. ShowTab() makes the list give way
  // when there is a text to show.
  newLevelFailure_ = &Kit::AddLabel(
      panel, "",
      Place::BottomBar(kFailureHeight, {kMargin, kMargin, 0.0f, kFooterMargin + kFooter + kGap}),
      FailureStyle());
  BuildStagePage(panel);
  BuildAdminPage(panel);
}

void MenuPages::BuildStagePage(SceneObject& panel) {
  allStagesPage_ = &AddRect(panel, "AllStagesPage").object();
  SceneObject& pickers = AddLine(*allStagesPage_, 1);
  const auto addPicker = [&](const char* label, int id) {
    pickerButtons_[id] =
        &AddChoice(pickers, label, HalfLine(), FromTheTop([this, id] { list_.SelectPicker(id); }));
  };
  addPicker("Default", Rows::kMainTrack);
  addPicker("Insane", Rows::kInsaneTrack);

  SceneObject& line = AddLine(*allStagesPage_, 2);
  const auto addArrow = [&](const char* name, const char* icon, int step) {
    Kit::AddSecondaryButton(line, name, Kit::Sized(Vec2(kLine)),
                            {.icon = icon, .radius = kRadius, .onClick = FromTheTop([this, step] {
                                                                list_.MoveStage(step);
                                                              })});
  };
  addArrow("<", "Icons/Left", -1);
  stageNameLabel_ =
      &Kit::AddLabel(line, "", Kit::Sized({kInnerWidth - 3.0f * (kLine + kGap), kLine}),
                     Literal(TextStyles::kBody));
  addArrow(">", "Icons/Right", 1);
  addArrow(">>", "Icons/Skip", LevelList::kFastForward);

  downloadButton_ = &Kit::AddSecondaryButton(*allStagesPage_, "Download", FooterPlace(),
                                             {.onClick = [this] { list_.DownloadSolutions(); }});
}

void MenuPages::BuildAdminPage(SceneObject& panel) {
  adminPage_ = &AddLine(panel, 1);
  const auto search = [this](const std::string& text) { list_.Search(text); };
  InputField& field = Kit::AddField(*adminPage_, "LevelID", HalfLine(),
                                    {.placeholder = "Enter level ID:", .onSubmit = search});
  Kit::AddSecondaryButton(*adminPage_, "Search", HalfLine(),
                          {.label = "Search", .radius = kRadius, .onClick = [search, &field] {
                             search(field.text());
                           }});
}

void MenuPages::Refresh() {
  const Page page = menu_.page();
  if (std::exchange(shown_, page) != page) ShowPage(page);

  const std::string& failure = menu_.failure();
  if (page == Page::Disclaimer) acceptButton_->SetInteractable(disclaimerButton_->on());
  if (page == Page::Login) {
    loginButton_->SetInteractable(!menu_.loggingIn());
    loginButton_->label().SetText(menu_.loggingIn() ? "Logging in... " : "Login");
    loginFailure_->SetText(failure);
    loginFailure_->object().SetActive(!failure.empty());
    loginDescription_->SetText(menu_.LoginText());
  }
  if (page == Page::Levels) {
    // A first track is chosen before the list is refreshed, so that its stage loads in the same
    // frame. UpdateStagePage() relies on there being a choice.
    if (list_.tab() == SearchSelection::stages && !list_.picker_id()) {
      list_.SelectPicker(Rows::kMainTrack);
    }
    newLevelButton_->SetInteractable(!menu_.creatingLevel());
    // Compared before the text is replaced, since a failure coming or going changes the space left
    // for the list.
    const bool failureChanged = newLevelFailure_->text() != failure;
    newLevelFailure_->SetText(failure);
    // Refresh() stands first so that it runs in any case; behind the other test it would be
    // skipped when the failure changed, and ShowTab() would draw old rows.
    if (list_.Refresh() || failureChanged) ShowTab();
  }
}

void MenuPages::ShowPage(Page page) {
  for (const auto& [each, object] : pages_) object->SetActive(each == page);
  updateLabel_->SetText(menu_.UpdateText());
  disclaimerButton_->SetOn(false);
  passwordField_->SetText("");
  if (page == Page::Login) Log::Debug("LevelEditorUI: ShowLoginPage");
  if (page == Page::Levels) {
    Log::Debug("LevelEditorUI: SetupLevelMenuPage");
    // A login may have changed which tabs are offered. The new buttons are not yet coloured for
    // the choice; marking the list stale makes Refresh() go on to ShowTab(), which does that.
    BuildTabs();
    list_.Invalidate();
  }
}

void MenuPages::BuildTabs() {
  tabs_->DestroyChildrenNow();
  tabButtons_.clear();
  const std::vector<LevelList::Tab> tabs = list_.Tabs();
  // Each is as wide as its title needs, so that all get the same lettering.
  const auto need = [](const LevelList::Tab& tab) { return std::strlen(tab.title) + kTabPadding; };
  // For "My Levels" and "Showroom" the needs are 13 and 12. Of the room of 327 - 6 = 321 they get
  // 166.9 and 154.1.
  const float needed = std::transform_reduce(tabs.begin(), tabs.end(), 0.0f, std::plus(), need);
  const float room = kInnerWidth - kGap * static_cast<float>(tabs.size() - 1);
  for (const LevelList::Tab& tab : tabs) {
    const auto select = [this, tab] {
      // Choosing the open tab again would drop its search text and reload, so it just scrolls to
      // the top.
      if (list_.tab() != tab.selection) list_.SelectTab(tab.selection);
    };
    const Place place = Kit::Sized({room * need(tab) / needed, kLine});
    PushButton& button = AddChoice(*tabs_, tab.title, place, FromTheTop(select));
    button.label().SetStyle(button.label().style().WithWrap(false));
    tabButtons_[tab.selection] = &button;
  }
}

void MenuPages::ShowTab() {
  const bool stages = list_.tab() == SearchSelection::stages;
  const bool admin = list_.tab() == SearchSelection::advanced;
  const bool creates = !stages && !admin;
  MarkChosen(tabButtons_, list_.tab());
  allStagesPage_->SetActive(stages);
  adminPage_->SetActive(admin);
  newLevelButton_->object().SetActive(creates);
  newLevelFailure_->object().SetActive(creates);
  if (stages) UpdateStagePage();

  // Lines of controls in use, the tabs included: below three of them the list starts at 150 + 3 =
  // 153.
  const int lines = stages ? 3 : admin ? 2 : 1;
  // 18 for the admin's tab, which has no footer, and 18 + 52 + 12 = 82 otherwise; a failure adds
  // 36, which makes 118 and clears the label's top at 112.
  float bottom = admin ? kFooterMargin : kFooterMargin + kFooter + 2.0f * kGap;
  if (creates && !menu_.failure().empty()) bottom += kFailureHeight;
  // The place comes first, as ShowLevels() fits the scroll offset to the view's height.
  listView_->rect().SetPlace(Place::Fill({kMargin, kMargin, TopOfLine(lines) + kGap / 2, bottom}));
  listView_->ShowLevels(list_);
}

void MenuPages::UpdateStagePage() {
  MarkChosen(pickerButtons_, *list_.picker_id());
  stageNameLabel_->SetText(list_.StageTitle().value_or(""));
  // Once no solutions are lacking, the button is just a label for their number.
  downloadButton_->SetInteractable(list_.LacksSolutions());
  downloadButton_->label().SetText(list_.LacksSolutions()
                                       ? "Download\nsolutions"
                                       : fmt::format("{} solutions", list_.stageSolutions()));
}

std::function<void()> MenuPages::FromTheTop(std::function<void()> change) {
  // The offset goes to 0 now and stays there when a later ShowLevels() brings the new rows.
  return [this, change = std::move(change)] {
    change();
    listView_->ScrollToTop();
  };
}

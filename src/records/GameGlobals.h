#pragma once

#include <string>

// The game's fixed numbers, and the settings of one run of it.
namespace GameGlobals {

inline constexpr int first_level_id = 1000;
inline constexpr int first_insane_level_id = 1814;
inline constexpr int mainMenuLevelID = 1177;

inline constexpr int soilColumns = 5;
inline constexpr int soilRows = 10;          // before a level's extra rows
inline constexpr int soilMultiple = 2;       // sand polygons along each side of a cell
inline constexpr float soilCellSize = 8.0f;  // world units

inline constexpr float cutRadius = 3.0f;  // of the finger's stroke, world units
inline constexpr float bombForce = 300.0f;
inline constexpr float tiltForce = 200.0f;

inline constexpr int solutionsFromStart = 3;

inline constexpr float showSkip1 = 1.0f;   // seconds until the skip button shows, early timing
inline constexpr float showSkip2 = 25.0f;  // the same, late timing
inline constexpr float popSkip = 15.0f;    // seconds until a shown skip button bounces

inline constexpr int showInsaneLimit = 180;      // score at which the insane button shows
inline constexpr int unlockInsaneLimit = 200;    // score at which it can be used
inline constexpr int insaneBadgeLevelLimit = 8;  // solved insane levels

inline constexpr bool cutHoleHeight = true;
inline constexpr bool editorHandles = true;
inline constexpr bool spikeDeath = true;

// The app sets the rest from its options. Each is empty or off until then.

inline bool server_backend = false;     // no request leaves the machine without it
inline std::string server_url_release;  // ends in "/"
inline std::string server_secret;       // signs the requests; never log it

inline std::string feedback_url;    // the page where designers discuss a level
inline std::string editorGuideUrl;  // the designers' handbook
inline std::string playStoreUrl;    // this game's store page
inline std::string offlineAdLink;   // store page of the game in the house ad
inline std::string contactAddress;  // the studio's e-mail address
inline std::string leaderboardID;
inline std::string campaignToken;  // names a campaign link's event to the attribution service

inline bool developmentBuild = false;
inline bool halloween = false;
inline bool levelEditorUI = false;

// Sets the three server settings. An empty address means playing offline.
void UseServer(std::string url, std::string secret);

void ResetSettings();

}  // namespace GameGlobals

#pragma once
// Names of the pictures and sound clips the window draws and plays. Scene
// builders put these in Image::sprite and AudioSource clips; the backend makes
// each of them from shapes and a small synthesiser, so no binary asset ships.
// Headless they are only names. An unknown picture name draws a plain panel;
// an unknown clip name plays nothing (the window logs it once).

namespace engine {

namespace sprites {
// Every picture is drawn into its rectangle, centred, keeping its own square
// proportions, and is multiplied by the Image's colour (white: as designed).
inline constexpr const char* Coin = "coin";                       // gold coin
inline constexpr const char* Video = "video";                     // rewarded-video badge: screen with a play mark
inline constexpr const char* PortraitPlayer = "portrait_player";  // bust in the player's blue
inline constexpr const char* PortraitEnemy = "portrait_enemy";    // bust in the opponent's red
inline constexpr const char* Heart = "heart";                     // health
inline constexpr const char* Bolt = "bolt";                       // power
inline constexpr const char* Star = "star";                       // rating, rewards
inline constexpr const char* Lock = "lock";                       // a locked level
inline constexpr const char* Play = "play";                       // play triangle
inline constexpr const char* Back = "back";                       // arrow pointing left
inline constexpr const char* Check = "check";                     // tick
inline constexpr const char* Close = "close";                     // cross
inline constexpr const char* Hand = "hand";                       // open slapping hand
inline constexpr const char* Circle = "circle";                   // a plain disc in the Image's colour
inline constexpr const char* Trophy = "trophy";                   // cup for a won level
}  // namespace sprites

namespace clips {
inline constexpr const char* Slap = "slap";                     // a landed blow
inline constexpr const char* Cry = "cry";                       // a fighter's cry after a blow
inline constexpr const char* Intro = "intro";                   // the opponent's challenge at the start
inline constexpr const char* Cheering = "cheering";             // the crowd at the end of a duel
inline constexpr const char* Click = "click";                   // a button
inline constexpr const char* Countdown = "countdown";           // the last-seconds warning (loops)
inline constexpr const char* LevelComplete = "level_complete";  // short fanfare
inline constexpr const char* LevelFailed = "level_failed";      // falling tones
inline constexpr const char* Music = "music";                   // the duel's background loop
inline constexpr const char* MenuMusic = "music_menu";          // the menus' calmer loop
}  // namespace clips

}  // namespace engine

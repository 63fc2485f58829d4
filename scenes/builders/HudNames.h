#pragma once
// Object names and fixed texts of the level HUD beyond the driving controls, the level panels,
// the main menu and the selection scene. Components, run scripts, tests and the autopilot find
// these objects by name; each name and text is written here once. The driving controls
// ("Throttle", "StopButton", "SwitchLever", "HornButton", ...) are in Names.h.
#include "game/GameConstants.h"
#include "game/frontend/Buttons.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MenuTexts.h"
#include "game/progress/BadgeTable.h"
#include "game/progress/ClockFace.h"
#include "game/progress/LanguageString.h"

namespace scenes::hud {

// Pause: the canvas group that the licence burn turns off, and the button inside it.
inline constexpr const char* kPauseGroup = game::constants::kPauseGroup;
inline constexpr const char* kPauseButton = "PauseButton";
inline constexpr const char* kSwitchLeverHandle = "SwitchLeverHandle";
inline constexpr const char* kThrottleHome = "AccBarPos";     // where the throttle rises to
inline constexpr const char* kThrottleHand = "ThrottleHand";  // points at the throttle at "GO!"
inline constexpr const char* kHideGoEvent = "hideGo";         // fired by the hand's clip at its end
inline constexpr const char* kHandSprite = "HandPoint";
inline constexpr float kHandHintSeconds = 4;
// In-game and menu sound toggles (one of the two is shown).
inline constexpr const char* kMuteButton = "MuteButton";
inline constexpr const char* kUnMuteButton = "UnMuteButton";

// Score: the running total, and the change panel that slides in after each judgement.
inline constexpr const char* kScorePanel = "ScorePanel";
inline constexpr const char* kXpWord = "XPWord";
inline constexpr const char* kScoreTotal = "ScoreTotal";
inline constexpr const char* kScoreChange = "ScoreChange";
inline constexpr const char* kScoreChangeAmount = "ScoreChangeAmount";
inline constexpr const char* kScoreChangeXp = "ScoreChangeXP";
inline constexpr const char* kScoreGainedLost = "ScoreGainedLost";
inline constexpr const char* kScoreReason = "ScoreReason";
inline constexpr const char* kScoreChangeShownPos = "ScoreChangeShownPos";
inline constexpr const char* kScoreChangeRestPos = "ScoreChangeRestPos";

// Speed: the limit sign, the word labels around the speedometer and the over-speed line.
inline constexpr const char* kLimitSign = "SpeedLimitSign";
inline constexpr const char* kLimitText = "SpeedLimitText";
inline constexpr const char* kMaxWord = "MaxWord";
inline constexpr const char* kSpeedWord = "SpeedWord";
inline constexpr const char* kKmphWord = "KmphWord";
inline constexpr const char* kOverSpeed = "OverSpeed";
inline constexpr const char* kBrakeWord = "BrakeWord";
inline constexpr const char* kRevWord = "RevWord";
inline constexpr const char* kStopBlink = "StopButtonBlink";

// Signals: the HUD lamp (red at a stop, green once departure is allowed) and the start signal
// of the opening show with its message line and five countdown steps.
inline constexpr const char* kSignalLamp = "SignalLamp";
// Sprites the route controller puts on the lamp: stopped, then free to leave.
inline constexpr const char* kLampRedSprite = "LampRed";
inline constexpr const char* kLampGreenSprite = "LampGreen";
inline constexpr const char* kStartSignal = "StartSignal";
inline constexpr const char* kSignalRed = "SignalRed";
inline constexpr const char* kSignalYellow = "SignalYellow";
inline constexpr const char* kSignalGreen = "SignalGreen";
inline constexpr const char* kSignalMessage = "SignalMessage";
inline constexpr const char* kCountdownSteps[] = {"Countdown1", "Countdown2", "Countdown3",
                                                  "Countdown4", "Countdown5"};
inline constexpr const char* kCountdownDigits[] = {"5", "4", "3", "2", "1"};

// Leg timer: the clock panel, a stand-in label shown during the opening show, and the large
// countdown of the last 30 seconds.
inline constexpr const char* kTimerPanel = "TimerPanel";
inline constexpr const char* kTimeWord = "TimeWord";
inline constexpr const char* kTimerText = "TimerText";
inline constexpr const char* kTimerStandby = "TimerStandby";
inline constexpr const char* kOnScreenTimer = "OnScreenTimer";

// Station and driver.
inline constexpr const char* kNextStation = "NextStation";  // holder of the panel
inline constexpr const char* kStationNamePanel = "StationNamePanel";
inline constexpr const char* kStationNameText = "StationNameText";
inline constexpr const char* kKeepEye = "KeepEyeHint";
inline constexpr const char* kDriverPanel = "DriverPanel";
inline constexpr const char* kDriverName = "DriverName";  // also on the main menu
inline constexpr const char* kSwitchTrackPrompt = "SwitchTrackPrompt";
inline constexpr const char* kWorkZoneHint = "WorkZoneHint";

// Doors: a backing frame, the holder whose clicks are switched, the two buttons and the
// door-close countdown.
inline constexpr const char* kDoorFrame = "DoorButtonsFrame";
inline constexpr const char* kDoorButtons = "DoorButtons";
inline constexpr const char* kDoorOpenButton = "DoorOpenButton";
inline constexpr const char* kDoorCloseButton = "DoorCloseButton";
inline constexpr const char* kDoorCountdown = "DoorCloseCountdown";

// The driving licence card, its five punch holes and its two slide positions.
inline constexpr const char* kLicence = "Licence";
inline constexpr const char* kLicenceTitle = "LicenceTitle";
inline constexpr const char* kLicenceHoles[] = {"LicenceHole1", "LicenceHole2", "LicenceHole3",
                                                "LicenceHole4", "LicenceHole5"};
inline constexpr const char* kLicenceInPos = "LicenceInPos";
inline constexpr const char* kLicenceOutPos = "LicenceOutPos";

// Overlays and small readouts.
inline constexpr const char* kCameraFlash = "CameraFlash";
inline constexpr const char* kTouchFlash = "TouchFlash";
inline constexpr const char* kBrokenGlass = "BrokenGlass";
inline constexpr const char* kErrorMsg = game::constants::kErrorMsg;
inline constexpr const char* kFpsCounter = "FpsCounter";
// The tools tray: its show and hide buttons, its backing and its two time-scale buttons; the
// frame counter comes and goes with it.
inline constexpr const char* kToolsButton = "ToolsButton";
inline constexpr const char* kToolsHideButton = "ToolsHideButton";
inline constexpr const char* kToolsTray = "ToolsTray";
inline constexpr const char* kSlowMotionButton = "SlowMotionButton";
inline constexpr const char* kNormalSpeedButton = "NormalSpeedButton";

}  // namespace scenes::hud

namespace scenes::panels {

inline constexpr const char* kPausePanel = "PausePanel";
inline constexpr const char* kPauseTitle = "PauseTitle";
inline constexpr const char* kPauseTip = "PauseTip";
inline constexpr const char* kResumeButton = "ResumeButton";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kLevelSelectButton = "LevelSelectButton";

// The failure panel of a crash or a derailment.
inline constexpr const char* kGameOverPanel = "GameOverPanel";
inline constexpr const char* kGameOverTitle = "GameOverTitle";
inline constexpr const char* kDerailExplanation = "DerailExplanation";
inline constexpr const char* kGameOverMessage = "GameOverMessage";
inline constexpr const char* kGameOverWatchVideo = "GameOverWatchVideoButton";
inline constexpr const char* kGameOverRetry = "GameOverRetryButton";
inline constexpr const char* kGameOverHome = "GameOverHomeButton";

// The offer to continue after watching a video.
inline constexpr const char* kSaveMePanel = "SaveMePanel";
inline constexpr const char* kSaveMeTitle = "SaveMeTitle";
inline constexpr const char* kSaveMeMessage = "SaveMeMessage";
inline constexpr const char* kWatchVideoButton = "WatchVideoButton";
inline constexpr const char* kRetryButton = "RetryButton";

inline constexpr const char* kTimeUpPanel = "TimeUpPanel";
inline constexpr const char* kTimeUpTitle = "TimeUpTitle";
inline constexpr const char* kTimeUpMessage = "TimeUpMessage";
inline constexpr const char* kTimeUpWatchVideo = "TimeUpWatchVideoButton";
inline constexpr const char* kTimeUpRetry = "TimeUpRetryButton";
inline constexpr const char* kTimeUpHome = "TimeUpHomeButton";

inline constexpr const char* kBurnedPanel = "LicenceBurnedPanel";
inline constexpr const char* kBurnedTitle = "LicenceBurnedTitle";
inline constexpr const char* kBurnedMessage = "LicenceBurnedMessage";
inline constexpr const char* kBurnedWatchVideo = "LicenceBurnedWatchVideoButton";
inline constexpr const char* kBurnedRetry = "LicenceBurnedRetryButton";
inline constexpr const char* kBurnedHome = "LicenceBurnedHomeButton";

inline constexpr const char* kLevelCompletePanel = "LevelCompletePanel";
inline constexpr const char* kLevelCompleteTitle = "LevelCompleteTitle";
inline constexpr const char* kLevelCompleteMessage = "LevelCompleteMessage";
inline constexpr const char* kLevelCompleteScore = "LevelCompleteScore";
inline constexpr const char* kNextLevelButton = "NextLevelButton";
inline constexpr const char* kLevelCompleteRetry = "LevelCompleteRetryButton";
inline constexpr const char* kLevelCompleteHome = "LevelCompleteHomeButton";

// "Report" on the panels a run ends on: the window shows the driving report of the run.
inline constexpr const char* kLevelCompleteReport = "LevelCompleteReportButton";
inline constexpr const char* kGameOverReport = "GameOverReportButton";
inline constexpr const char* kTimeUpReport = "TimeUpReportButton";
inline constexpr const char* kBurnedReport = "LicenceBurnedReportButton";
inline constexpr const char* kReportButtons[] = {kLevelCompleteReport, kGameOverReport,
                                                 kTimeUpReport, kBurnedReport};

inline constexpr const char* kLastStationPanel = "LastStationPanel";
inline constexpr const char* kLastStationText = "LastStationText";

inline constexpr const char* kLineErrorPanel = "LineErrorPanel";
inline constexpr const char* kLineErrorTitle = "LineErrorTitle";
inline constexpr const char* kLineErrorMessage = "LineErrorMessage";
inline constexpr const char* kLineErrorBack = "LineErrorBackButton";

// Holders of the badge, video-ad and ad-service components (no widgets of their own).
inline constexpr const char* kAchievementScript = game::constants::kAchievementScript;
inline constexpr const char* kVideoAdsObj = game::constants::kVideoAds;
inline constexpr const char* kVexaAdvertisement = game::constants::kAdService;

}  // namespace scenes::panels

namespace scenes::badges {

// The badge board, on the main menu and after the last level in Timer Mode.
inline constexpr const char* kBoard = "BadgeBoard";
inline constexpr const char* kTitle = "BadgeBoardTitle";
inline constexpr const char* kLineWords[] = {"PurpleUpWord", "GreenUpWord", "PurpleDownWord",
                                             "GreenDownWord"};
inline constexpr const char* kLineScores[] = {"PurpleUpScore", "GreenUpScore", "PurpleDownScore",
                                              "GreenDownScore"};
inline constexpr const char* kTotalWord = "TotalWord";
inline constexpr const char* kTotalScore = "TotalScore";
inline constexpr const char* kContainer = "BadgeContainer";
inline constexpr const char* kNoBadgeSprite = "BadgeNone";  // the picture before any badge
inline constexpr const char* kBadgeName = "BadgeName";
inline constexpr const char* kMessage = "BadgeMessage";
// Lowest first.
inline constexpr const char* kBadgeButtons[] = {"VeteranBadge", "RookieBadge", "PerfectionistBadge",
                                                "MasterBadge", "LegendaryBadge"};
inline constexpr const char* kMiniBadges[] = {"MiniBadge1", "MiniBadge2", "MiniBadge3"};
inline constexpr const char* kResetButton = "ResetGameButton";
inline constexpr const char* kCloseButton = "BadgeBoardCloseButton";

}  // namespace scenes::badges

namespace scenes::menu {

inline constexpr const char* kCanvas = "MenuCanvas";
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kSplashTitle = "SplashTitle";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGameTitle = "GameTitle";
inline constexpr const char* kGreeting = "Greeting";
inline constexpr const char* kDriverWord = "DriverWord";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kInfoBtn = game::MainMenu::kInfoBtnName;
inline constexpr const char* kAboutBtn = game::MainMenu::kAboutBtnName;
inline constexpr const char* kUserBtn = game::MainMenu::kUserBtnName;
inline constexpr const char* kAchievementsBtn = game::MainMenu::kAchievementsBtnName;

// Settings: the button and its highlighted twin, and the bar with its two slide positions.
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kSettingsButtonHighlight = "SettingsButtonHighlight";
inline constexpr const char* kSettingsBar = "SettingsBar";
inline constexpr const char* kSettingsBarOpenPos = "SettingsBarOpenPos";
inline constexpr const char* kSettingsBarClosedPos = "SettingsBarClosedPos";
inline constexpr const char* kShareButton = "ShareButton";
inline constexpr const char* kShareIosButton = "ShareIosButton";
inline constexpr const char* kRateButton = "RateButton";
inline constexpr const char* kMoreGamesButton = "MoreGamesButton";
inline constexpr const char* kShareNotice = "ShareNotice";  // says what a share or link did

inline constexpr const char* kInfoPanel = "InfoPanel";
inline constexpr const char* kInfoTitle = "InfoTitle";
inline constexpr const char* kInfoText = "InfoText";
inline constexpr const char* kInfoClose = "InfoCloseButton";
inline constexpr const char* kAboutPanel = "AboutPanel";
inline constexpr const char* kAboutTitle = "AboutTitle";
inline constexpr const char* kAboutText = "AboutText";
inline constexpr const char* kAboutClose = "AboutCloseButton";

// The driver-name panel.
inline constexpr const char* kNamePanel = "DriverNamePanel";
inline constexpr const char* kNamePanelTitle = "NamePanelTitle";
inline constexpr const char* kNamePanelHint = "NamePanelHint";
inline constexpr const char* kNameFieldLabel = "NameFieldLabel";
inline constexpr const char* kNameInput = "DriverNameInput";
inline constexpr const char* kNameInputText = "DriverNameInputText";
inline constexpr const char* kNameInputPlaceholder = "DriverNameInputPlaceholder";
inline constexpr const char* kSubmitName = "SubmitNameButton";
inline constexpr const char* kNamePanelClose = "NamePanelCloseButton";

// The quit confirmation.
inline constexpr const char* kExitPanel = "ExitPanel";
inline constexpr const char* kExitQuestion = "ExitQuestion";
inline constexpr const char* kExitYes = "ExitYesButton";
inline constexpr const char* kExitNo = "ExitNoButton";

}  // namespace scenes::menu

namespace scenes::selection {

inline constexpr const char* kCanvas = "SelectCanvas";
inline constexpr const char* kLevelSelect = "LevelSelect";
inline constexpr const char* kTitle = "SelectTitle";
inline constexpr const char* kModeCaption = "ModeCaption";
inline constexpr const char* kLevelButtons[] = {"Level1Button", "Level2Button", "Level3Button",
                                                "Level4Button"};
// Levels 2 to 4 start locked.
inline constexpr const char* kLevelLocks[] = {"Level2Lock", "Level3Lock", "Level4Lock"};
inline constexpr const char* kBackToMode = "BackToModeButton";

inline constexpr const char* kModeSelect = "ModeSelect";
inline constexpr const char* kModeTitle = "ModeTitle";
inline constexpr const char* kTimerModeButton = "TimerModeButton";
inline constexpr const char* kFreeModeButton = "FreeModeButton";
inline constexpr const char* kModeBack = "ModeBackButton";

// The loading screen and the pieces shown over it while a level loads.
inline constexpr const char* kLoadingScreen = "LoadingScreen";
inline constexpr const char* kLoadingCaption = "LoadingCaption";
inline constexpr const char* kLoadingProgress = "LoadingProgress";
inline constexpr const char* kLoadingProgressFill = "LoadingProgressFill";
inline constexpr const char* kLoadingProgressHandle = "LoadingProgressHandle";
inline constexpr const char* kLoadingPercent = "LoadingPercent";
inline constexpr const char* kLoadingTip = "LoadingTip";

}  // namespace scenes::selection

namespace scenes::scene_names {

// Registered scene names, at build indices 0 and 1.
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kSelect = "select";
inline constexpr int kMenuIndex = 0;
inline constexpr int kSelectIndex = 1;

}  // namespace scenes::scene_names

namespace scenes::texts {

inline constexpr const char* kGameName = "Veldmark Metro";

// The HUD words, as the word table of the driving scene has them.
inline constexpr const char* kSpeed = game::LanguageString::speedString.data();
inline constexpr const char* kTime = game::LanguageString::timeString.data();
inline constexpr const char* kXp = game::LanguageString::XPString.data();
inline constexpr const char* kMax = game::LanguageString::maxString.data();
inline constexpr const char* kKmph = game::LanguageString::kmphString.data();
inline constexpr const char* kBrake = game::LanguageString::stopString.data();
inline constexpr const char* kRev = game::LanguageString::revString.data();

inline constexpr const char* kStartLimit = "60";  // the sign before the first zone
inline constexpr const char* kNoTime = game::clock::kNoClock;
inline constexpr const char* kNoScore = "0";
inline constexpr const char* kKeepEye = game::Buttons::kKeepEye;
inline constexpr const char* kOneSpace = " ";  // a blanked line keeps its height
inline constexpr const char* kHorn = "Horn";
inline constexpr const char* kTools = "Tools";
inline constexpr const char* kHideTools = "Hide";
inline constexpr const char* kSlowMotion = "Slow";
inline constexpr const char* kNormalSpeed = "1x";
inline constexpr const char* kOpenDoors = "Open Doors";
inline constexpr const char* kCloseDoors = "Close Doors";
inline constexpr const char* kPause = "II";
inline constexpr const char* kSoundOn = "Sound On";
inline constexpr const char* kSoundOff = "Sound Off";
inline constexpr const char* kSwitchTrack = "Hold the lever to an end to switch track";
inline constexpr const char* kWorkZoneHint = "Work zone ahead: slow down, then tap here";
inline constexpr const char* kLicenceTitle = "Driving Licence";
inline constexpr const char* kLastStation = "Last station: all passengers leave the train here";

// Panels.
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kResume = "Resume";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kLevelSelect = "Level Select";
inline constexpr const char* kRetry = "Retry";
inline constexpr const char* kWatchVideo = "Watch Video";
inline constexpr const char* kNextLevel = "Next Level";
inline constexpr const char* kGameOver = "Game Over";
// Stands on the failure panel's explanation line until a derailment writes its own: a crash
// without a video to continue says why the run ended.
inline constexpr const char* kCrashExplanation = "Too fast at the platform: 5 km/h at most.";
inline constexpr const char* kContinue = "Continue?";
inline constexpr const char* kContinueOffer = "Watch a video to continue from here.";
inline constexpr const char* kTimeUp = "Time Up!";
inline constexpr const char* kLicenceBurned = "Licence Burned!";
inline constexpr const char* kLevelComplete = "Level Complete";
inline constexpr const char* kReport = "Report";
inline constexpr const char* kLineError = "This line could not be loaded";

// Tips shown while a level loads and on the pause panel.
inline constexpr const char* kTips[] = {
    "Watch the limit sign: the readout turns red when the train is too fast.",
    "Hold the lever at either end while the train passes a switch point.",
    "Arrive at the platform at 5 km/h or less, or the train crashes.",
    "Close the doors only when every passenger is on board.",
    "Six speed-camera punches burn your driving licence.",
};

// Main menu.
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kInfo = "Info";
inline constexpr const char* kAbout = "About";
inline constexpr const char* kChangeName = "Name";
inline constexpr const char* kBadges = "Badges";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kShare = "Share";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kMoreGames = "More";
inline constexpr const char* kClose = "Close";
inline constexpr const char* kSubmit = "Submit";
inline constexpr const char* kDriver = "Driver:";
inline constexpr const char* kNoName = game::menu_texts::kNoName.data();
inline constexpr const char* kSetName = game::menu_texts::kSetName.data();
inline constexpr const char* kEnterName = game::menu_texts::kEnterName.data();
inline constexpr const char* kYourName = game::menu_texts::kYourName.data();
inline constexpr const char* kNameHintFirst = game::menu_texts::kHintFirst.data();
inline constexpr const char* kNamePlaceholder = "Type your name";
inline constexpr const char* kQuitQuestion = "Quit the game?";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
// Broken into lines by hand: a label does not wrap.
inline constexpr const char* kInfoBody =
    "Drive the Veldmark metro from station to station.\n"
    "Push the throttle up to go faster and hold Brake to slow down.\n"
    "Keep to the speed limits and hold the lever at switch points.\n"
    "Stop at each platform, open the doors, and close them\n"
    "once everyone has boarded.\n"
    "\n"
    "Keys: W/S or Up/Down throttle, Space brake, A/D lever,\n"
    "O/K doors, H horn, C camera, P pause, Escape back.";
inline constexpr const char* kAboutBody =
    "Veldmark Metro: a metro-train driving game\n"
    "on the Purple and Green lines of Veldmark.";

// Badge board.
inline constexpr const char* kBadgeBoardTitle = "Driver Badges";
inline constexpr const char* kTotal = "Total";
// The board's empty state, as the badge table has it.
inline constexpr const char* kNoLevelScore = game::badge_table::kNoLevelScore.data();
inline constexpr const char* kNoTotal = game::badge_table::kNoTotal.data();
inline constexpr const char* kNoBadge = game::badge_table::kNoBadge.data();
inline constexpr const char* kObjective = game::badge_table::kObjective.data();
inline constexpr const char* kBadgeCaptions[] = {"Veteran", "Rookie", "Perfectionist", "Master",
                                                 "Legendary"};
inline constexpr const char* kReset = "Reset Game";

// Selection scene: the four levels in order, the modes and the loading screen.
inline constexpr const char* kLineTitles[] = {"Purple Line Up", "Green Line Up", "Purple Line Down",
                                              "Green Line Down"};
inline constexpr const char* kChooseLine = "Choose a line";
inline constexpr const char* kChooseMode = "Choose a mode";
inline constexpr const char* kTimerMode = game::menu_texts::kTimerMode.data();
inline constexpr const char* kFreeMode = game::menu_texts::kFreeMode.data();
inline constexpr const char* kBack = "Back";
inline constexpr const char* kModes = "Modes";
inline constexpr const char* kLoading = "Loading...";
inline constexpr const char* kNoProgress = "0%";

}  // namespace scenes::texts

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

enum class RuntimePlatform { Android = 11, IPhonePlayer = 8, LinuxPlayer = 13, WindowsEditor = 7 };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class SystemLanguage { ChineseSimplified = 40, English = 10, Russian = 30, German = 15, French = 14, Spanish = 34, Unknown = 42 };

/// Facts about the running application, with setters for the runner and for tests.
class Application {
public:
    /// The data folder: --data-dir, else $TAVRICK_DATA_DIR, else $XDG_DATA_HOME/tavrick (or
    /// ~/.local/share/tavrick). Created on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// The cache folder: "cache" inside the data folder.
    static std::string temporaryCachePath();

    static std::string version() { return state().version; }
    static void SetVersion(std::string v) { state().version = std::move(v); }
    static std::string identifier() { return state().identifier; }
    static std::string productName() { return state().productName; }
    static std::string companyName() { return state().companyName; }
    /// The phone platform the game targets.
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return true; }
    static bool isDevelopmentBuild() { return state().developmentBuild; }
    static void SetDevelopmentBuild(bool v) { state().developmentBuild = v; }
    static bool isPlaying() { return true; }
    static SystemLanguage systemLanguage() { return state().language; }
    static void SetSystemLanguage(SystemLanguage l) { state().language = l; }

    static NetworkReachability internetReachability() { return state().reachability; }
    static void SetInternetReachability(NetworkReachability r) { state().reachability = r; }

    /// Recorded and logged, never executed: this build opens no browser or mail client.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls() { return state().openedUrls; }

    /// Asks the runner to stop after this frame.
    static void Quit();
    static bool quitRequested() { return state().quitRequested; }

    static int targetFrameRate;

    /// Restores the defaults (tests).
    static void ResetState();

private:
    struct State {
        std::string dataPath;
        std::string version = "1.0.0";
        std::string identifier = "com.tavrick.game";
        std::string productName = "Tavrick";
        std::string companyName = "Tavrick";
        bool developmentBuild = false;
        SystemLanguage language = SystemLanguage::English;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        std::vector<std::string> openedUrls;
        bool quitRequested = false;
    };
    static State& state();
};

/// Device facts, with test setters.
class SystemInfo {
public:
    static inline std::string deviceModel = "Tavrick Headless";
    static inline std::string deviceName = "headless";
    static inline std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    static inline std::string operatingSystem = "Android OS 13 / API-33";
    static inline std::string processorType = "x86_64";
    static inline std::string graphicsDeviceName = "none";
    static inline int systemMemorySize = 4096;
    static inline int processorCount = 8;
    static inline float batteryLevel = 1.0f;
    /// Region of the device, "US" style.
    static inline std::string region = "US";
    static void ResetState();
};

class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420.0f;
    static inline int sleepTimeout = -1;
    /// Which orientations the screen may turn to on its own.
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
    /// The part of the screen clear of notches and system bars, in pixels; the whole screen
    /// unless a device (or a test) sets insets.
    static Rect safeArea() {
        return {safeAreaInsets.x, safeAreaInsets.y, width - safeAreaInsets.x - safeAreaInsets.z,
                height - safeAreaInsets.y - safeAreaInsets.w};
    }
    /// Insets of the safe area: left, bottom, right, top.
    static inline Vector4 safeAreaInsets{};
    static void ResetState() {
        width = 1080;
        height = 1920;
        dpi = 420.0f;
        safeAreaInsets = {};
        sleepTimeout = -1;
        autorotateToPortrait = autorotateToPortraitUpsideDown = true;
        autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    }
};

}  // namespace Engine

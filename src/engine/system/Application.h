#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Boxed.h"
#include "engine/system/Enum.h"

namespace starwake {

NAMED_ENUM(Platform, Android, IPhone, WindowsEditor, MacEditor, WindowsPlayer, MacPlayer, LinuxPlayer);
NAMED_ENUM(DeviceLanguage, Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41);

/// The app that hosts the game. Its answers come back through `Scene::send`, between frames.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Calls a method of the host and answers its result, or nothing. Throws when the host has no such
    /// method. A missing text among the arguments is an empty `Boxed`.
    virtual Boxed call(const std::string& method, const std::vector<Boxed>& arguments) = 0;
};

/// What the engine answers about the device, chosen when the program starts.
struct Application {
    Platform platform = Platform::Android;
    bool developmentBuild = false;
    DeviceLanguage language = DeviceLanguage::English;
    std::filesystem::path dataFolder;  // writable: the settings store and the host's files
    std::shared_ptr<HostBridge> host;
    bool quitRequested = false;  // the main loop ends, and calls `Scene::announceQuit`, after this frame

    bool isEditor() const { return platform == Platform::WindowsEditor || platform == Platform::MacEditor; }
};

Application& application();

/// One of two texts by the device's language, for what is said before the language tables load or after they
/// are gone.
inline std::string inDeviceLanguage(const std::string& english, const std::string& chinese) {
    return application().language == DeviceLanguage::ChineseSimplified ? chinese : english;
}

}  // namespace starwake

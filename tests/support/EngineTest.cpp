/*
 * Gives every test a fresh engine with a fixed random seed and clock and its own temporary data
 * folder, and drives it frame by frame. Logged errors are collected during the test and reported
 * as failures when it ends.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "BuildSettings.h"
#include "engine/system/Application.h"
#include "engine/system/DateTime.h"

namespace starwake {

EngineTest::EngineTest() {
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "starwake-test-XXXXXX";
    if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder");
    temporaryFolder = pattern;
    std::filesystem::create_directory(temporaryFolder / "data");

    resetEngine();
    Assets::setFolder(std::filesystem::path(build::sourceFolder) / "assets");
    application().dataFolder = temporaryFolder / "data";
    Random::seed(1);
    DateTime::setNow(DateTime::of(2026, 1, 15, 12));
    Log::setPrintLevel(LogLevel::Off);
    logListener_ = Log::addListener([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) warnings_.push_back(entry.text);
        if (entry.level >= LogLevel::Error) {
            errors_.push_back(entry.origin.empty() ? entry.text : entry.text + " (in " + entry.origin + ")");
        }
    });
}

EngineTest::~EngineTest() {
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
    // The listener captures this, so it has to go before the object does.
    Log::removeListener(logListener_);
    resetEngine();
    std::filesystem::remove_all(temporaryFolder);
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void EngineTest::runSeconds(float seconds) {
    // Rounds to the nearest frame: 0.34 seconds at 0.1 a frame runs three frames, not four.
    const float end = Time::real() + seconds;
    while (Time::real() + Time::realDelta() / 2 < end) runFrame();
}

void EngineTest::writeAsset(const std::string& path, std::string_view content) {
    const std::filesystem::path file = temporaryFolder / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    Assets::addFolder(temporaryFolder / "assets");
}

Handle<Node> EngineTest::spawnJson(std::string_view json, Handle<Node> parent) {
    // The counter gives each text its own path, so that several can be spawned in one test.
    const std::string path = formatText("Test/Spawned{0}", ++spawnedTexts_);
    writeAsset(path + ".json", json);
    return spawn(path, parent);
}

}  // namespace starwake

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace starwake {

/// A fresh engine on the real assets, with seed 1, a fixed date and an empty temporary data folder. The test
/// fails if an error or exception is logged that it has not taken with `takeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void runFrames(int count);
    /// Real time, so it also passes while the game is paused.
    static void runSeconds(float seconds);

    /// Adds a file to the assets for this test: `writeAsset("P/Ship.json", R"({...})")`.
    void writeAsset(const std::string& path, std::string_view content);
    /// Clones a template that is given as text.
    Handle<Node> spawnJson(std::string_view json, Handle<Node> parent = {});

    /// The errors and exceptions, or the warnings, logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    std::filesystem::path temporaryFolder;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    int logListener_;
    int spawnedTexts_ = 0;
};

}  // namespace starwake

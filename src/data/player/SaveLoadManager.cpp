/*
 * Keeps named texts in the settings store and turns a save into its encrypted text and back. The
 * entry methods put the section's name before the key and go straight to Settings; the cipher
 * functions share one key and vector, read at first use.
 */
#include "data/player/SaveLoadManager.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "engine/system/Crypto.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"

namespace starwake {
namespace {

crypto::Block readSetting(const char* name, const char* builtIn) {
    const char* fromEnvironment = std::getenv(name);
    try {
        return crypto::blockFromHex(fromEnvironment ? fromEnvironment : builtIn);
    } catch (const std::invalid_argument& error) {
        fail("{0}: {1}", name, error.what());
    }
}

struct Secrets {
    crypto::Block key = readSetting("STARWAKE_SAVE_KEY", build::saveKey);
    crypto::Block iv = readSetting("STARWAKE_SAVE_IV", build::saveIv);
};

const Secrets& secrets() {
    // Built on the first call, so later changes to the environment have no effect. When reading
    // throws, nothing is kept and the next call reads again.
    static const Secrets instance;
    return instance;
}

}  // namespace

void SaveLoadManager::SaveData(std::string_view key, std::string data) const {
    saveWithNext(key, std::move(data));
    // The flush also carries out what saveWithNext and removeWithNext left waiting.
    Settings::flush();
}

void SaveLoadManager::saveWithNext(std::string_view key, std::string data) const {
    Settings::setText(settingsKey(key), std::move(data));
}

std::string SaveLoadManager::LoadData(std::string_view key, std::string_view defData) const {
    return Settings::getText(settingsKey(key), defData);
}

void SaveLoadManager::removeWithNext(std::string_view key) const {
    Settings::remove(settingsKey(key));
}

std::string SaveLoadManager::settingsKey(std::string_view key) const {
    return formatText("{0}_{1}", name_, key);
}

std::string SaveEncryption::EncryptSave(std::string_view saveData) {
    return crypto::toBase64(crypto::aesEncrypt(saveData, secrets().key, secrets().iv));
}

std::string SaveEncryption::DecryptSave(std::string_view encryptedData) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text = crypto::aesDecrypt(crypto::fromBase64(encryptedData), secrets().key, secrets().iv);
    // The mark would otherwise stand before the first character that a parser expects.
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

void SaveEncryption::checkSettings() {
    // Called only for its reading, so that a malformed setting shows before any save is touched.
    secrets();
}

}  // namespace starwake

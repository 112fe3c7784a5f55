#pragma once

#include <string>
#include <string_view>

namespace starwake {

/// A named section of the settings store. Its entry `key` is the settings key "name_key".
class SaveLoadManager {
public:
    explicit SaveLoadManager(std::string name) : name_(std::move(name)) {}

    /// Stores the text and flushes the settings store.
    void SaveData(std::string_view key, std::string data) const;
    /// Stores the text with the next flush, so that a claim and the save that pays it are one transaction.
    void saveWithNext(std::string_view key, std::string data) const;
    std::string LoadData(std::string_view key, std::string_view defData = {}) const;
    /// Removes the entry with the next flush.
    void removeWithNext(std::string_view key) const;

private:
    std::string settingsKey(std::string_view key) const;

    std::string name_;
};

/// The cipher of the save: AES-128-CBC, then Base64. The same text is stored on the device and in the
/// cloud, so this is a storage format. Key and vector are the build settings STARWAKE_SAVE_KEY and
/// STARWAKE_SAVE_IV; environment variables of those names override them.
namespace SaveEncryption {

std::string EncryptSave(std::string_view saveData);
/// Throws for a text that is not Base64, is cut short or was made with another key.
std::string DecryptSave(std::string_view encryptedData);

/// Throws when the key or the vector is not 32 hexadecimal digits.
void checkSettings();

}  // namespace SaveEncryption

}  // namespace starwake

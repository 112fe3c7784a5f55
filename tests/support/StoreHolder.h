#pragma once

#include <sys/types.h>

#include <filesystem>

namespace starwake {

/// Another process that holds a settings store locked, as a backup tool might, until `release` or the end
/// of the holder. It runs the `hold-store` program that is built beside the tests.
class StoreHolder {
public:
    /// Returns once the lock is taken; throws when it cannot be.
    explicit StoreHolder(const std::filesystem::path& store);
    ~StoreHolder() { release(); }
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

    /// Lets go of the lock and waits until the other process has ended.
    void release();
    bool holds() const { return process_ > 0; }

private:
    pid_t process_ = -1;
    int input_ = -1;
};

}  // namespace starwake

// The steps that take the settings store away from the game for a while.
//   hold-store, release-store  another process holds the store locked, then lets it go
//   fill-disk, free-disk       the data folder's disk fills up, then is freed; for a small file system only
//   delete-store, empty-store, cut-store, replace-store
//                              the store's file is deleted, emptied, cut to one page, or replaced by another
//                              file that is no store, while the game has it open
//   expect owed, expect written  a write is owed to the store, or nothing is
//   crash                      the process ends at once with status 9, as if killed: nothing is written on
//                              the way out

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/system/Application.h"
#include "engine/system/Settings.h"
#include "playtest/Playtest.h"
#include "support/StoreHolder.h"

namespace starwake::playtest {
namespace {

constexpr std::size_t largestFiller = std::size_t{256} << 20;  // bytes: a real disk is never filled
constexpr std::size_t fillerChunk = std::size_t{64} << 10;

std::unique_ptr<StoreHolder> holder;

std::filesystem::path dataFile(std::string_view name) {
    return application().dataFolder / name;
}

void fillDisk(const Words&) {
    const std::filesystem::path filler = dataFile("filler");
    std::FILE* file = std::fopen(filler.c_str(), "ab");
    if (!file) fail("cannot make {0}", filler.string());
    const std::vector<char> zeros(fillerChunk, 0);
    std::size_t written = 0;
    int cause = 0;
    while (written < largestFiller) {
        const std::size_t wrote = std::fwrite(zeros.data(), 1, zeros.size(), file);
        written += wrote;
        if (wrote < zeros.size() || std::fflush(file) != 0) {
            cause = errno;
            break;
        }
    }
    std::fclose(file);
    if (cause != ENOSPC) {
        std::filesystem::remove(filler);
        fail("the disk was not full after {0} bytes ({1}); fill-disk is for a small file system", written,
             cause ? std::strerror(cause) : "no error");
    }
    // The last bytes may have gone into a partial block: fill what is left one byte at a time.
    for (std::FILE* tail = std::fopen(filler.c_str(), "ab"); tail;) {
        if (std::fputc(0, tail) == EOF || std::fflush(tail) != 0) {
            std::fclose(tail);
            break;
        }
    }
}

constexpr std::uintmax_t storePage = 4096;  // bytes

void replaceStore(const Words&) {
    const std::filesystem::path store = dataFile("settings.db"), other = dataFile("settings.db.other");
    std::ofstream(other, std::ios::binary) << std::string(2 * storePage, 'r');
    std::filesystem::rename(other, store);
}

const Step steps[] = {
    {"delete-store", [](const Words&) { std::filesystem::remove(dataFile("settings.db")); }},
    {"empty-store", [](const Words&) { std::filesystem::resize_file(dataFile("settings.db"), 0); }},
    {"cut-store", [](const Words&) { std::filesystem::resize_file(dataFile("settings.db"), storePage); }},
    {"replace-store", replaceStore},
    {"hold-store", [](const Words&) { holder = std::make_unique<StoreHolder>(dataFile("settings.db")); }},
    {"release-store",
     [](const Words&) {
         if (!holder) fail("the store is not held");
         holder.reset();
     }},
    {"fill-disk", fillDisk},
    {"free-disk", [](const Words&) { std::filesystem::remove(dataFile("filler")); }},
    {"expect owed",
     [](const Words&) {
         if (!Settings::owed()) fail("nothing is owed to the settings store");
     }},
    {"expect written",
     [](const Words&) {
         if (Settings::owed()) fail("a write is owed: {0}", Settings::failure());
     }},
    {"crash",
     [](const Words&) {
         constexpr int crashStatus = 9;
         std::fflush(nullptr);
         _exit(crashStatus);
     }},
};

const Extension releasing({.afterEnd = [] { holder.reset(); }});

}  // namespace
}  // namespace starwake::playtest

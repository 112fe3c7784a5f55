/*
 * Checks the services that reach outside the process: the settings store, the folder lock,
 * cryptography and HTTP. The settings tests work on a real file, which they damage, replace, lock
 * or leave half written by killing a process, and then reopen to see what survived. Settings and
 * FolderLock hold one state for the whole process, so tests must close or release them, and a
 * second contender has to be a forked child. The HTTP tests talk to servers on the local machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/system/Crypto.h"
#include "engine/system/FolderLock.h"
#include "engine/system/Frame.h"
#include "engine/system/Http.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "support/LocalHttpServer.h"
#include "support/StoreHolder.h"

namespace starwake {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder, named by process so that test programs running side by side do
// not share one.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        // The store is closed before its file is deleted.
        Settings::close();
        fs::remove_all(folder);
    }

    std::string fileBytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    const fs::path folder = fs::temp_directory_path() / ("starwake-settings-" + std::to_string(getpid()));
    // Built from `folder`, which must therefore stay declared above it.
    const fs::path file = folder / "settings.db";
};

/// Reads the file as the next run of the game would.
std::string storedText(const fs::path& file, const std::string& key) {
    // Opening again drops changes that were not flushed, and the store is closed afterwards, so a
    // test that goes on must open it once more.
    Settings::open(file);
    std::string text = Settings::getText(key, "(none)");
    Settings::close();
    return text;
}

TEST_F(SettingsTest, OnlyFlushedChangesOutliveTheRun) {
    // The length is given because a plain literal would end at the zero byte: three characters,
    // the zero and the three bytes of the last sign make 7.
    const std::string awkward("a'b\0星", 7);
    Settings::open(file);
    Settings::setText("text", awkward);
    Settings::setText("digits", "12");
    Settings::setText("empty", "");
    Settings::setInt("number", -3);
    Settings::setInt("gone", 1);
    Settings::flush();
    Settings::remove("gone");
    Settings::flush();
    Settings::setInt("unflushed", 1);

    Settings::open(file);
    EXPECT_EQ(Settings::getText("text"), awkward);
    EXPECT_EQ(Settings::getText("digits"), "12");
    // Text that looks like a number is still text, so the fallback is returned.
    EXPECT_EQ(Settings::getInt("digits", 7), 7);
    // An empty text counts as a value and does not bring up the fallback.
    EXPECT_EQ(Settings::getText("empty", "fallback"), "");
    EXPECT_EQ(Settings::getInt("number"), -3);
    EXPECT_FALSE(Settings::has("gone"));
    EXPECT_FALSE(Settings::has("unflushed"));

    Settings::removeAll();
    Settings::flush();
    // Looks at the raw bytes: removed entries must be gone from the file and not just unreachable.
    EXPECT_EQ(fileBytes().find("digits"), std::string::npos);
}

TEST_F(SettingsTest, DamagedStoreIsKeptAsideAndAFreshOneMade) {
    Settings::open(file);
    Settings::setText("save", std::string(20000, 'x'));
    Settings::flush();
    Settings::close();
    const std::string sound = fileBytes();

    for (const std::string& damaged : {std::string("?"), std::string(5000, 'z'), sound.substr(0, 6000),
                                       sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')}) {
        // The stream is a temporary, so the bytes are written and the file closed before the store
        // opens it.
        std::ofstream(file, std::ios::binary) << damaged;
        Settings::open(file);
        const fs::path aside = Settings::setAside();
        EXPECT_THAT(aside.filename().string(), testing::StartsWith("settings.db.damaged-"));
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
        EXPECT_FALSE(Settings::has("save"));
        Settings::setText("fresh", "1");
        EXPECT_TRUE(Settings::flush());
        EXPECT_EQ(storedText(file, "fresh"), "1");
    }
    // One fresh store and four set aside, so no damaged file may take the name of an earlier one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1 + 4);

    // What cannot be read or written is left as it is.
    EXPECT_THROW(Settings::open(folder), std::runtime_error);
    EXPECT_THROW(Settings::open(folder / "absent" / "settings.db"), std::runtime_error);
    // After a failed open there is no file set aside to report.
    EXPECT_EQ(Settings::setAside(), fs::path());
}

TEST_F(SettingsTest, FileChangedUnderTheStoreGetsTheWholeRecord) {
    const fs::path stranger = folder / "stranger.db";
    Settings::open(stranger);
    Settings::setText("stranger", "1");
    Settings::flush();
    // Closed so that the file can be copied whole later.
    Settings::close();
    const auto swapIn = [&](const std::function<void(const fs::path&)>& make) {
        const fs::path other = folder / "other.db";
        make(other);
        // The rename puts a different file under the name, while the store may still have the old
        // one open.
        fs::rename(other, file);
    };
    // Each is found before a write, so the quit's message can say what is true; and the next write, or the
    // quit's with nothing owed, gives the file the whole record again.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"deleted", [&] { fs::remove(file); }},
        {"renamed away", [&] { fs::rename(file, folder / "moved.db"); }},
        {"emptied", [&] { fs::resize_file(file, 0); }},
        {"cut short", [&] { fs::resize_file(file, 4096); }},
        {"replaced by another store",
         [&] { swapIn([&](const fs::path& other) { fs::copy_file(stranger, other); }); }},
        {"replaced by garbage",
         [&] {
             swapIn([](const fs::path& other) {
                 std::ofstream(other, std::ios::binary) << std::string(8192, 'g');
             });
         }},
    };
    for (const auto& [name, change] : changes) {
        for (const bool atQuit : {false, true}) {
            SCOPED_TRACE(name + (atQuit ? ", nothing owed at the quit" : ", then a write"));
            Settings::open(file);
            // 40 texts of 300 characters make 12,000 bytes, so cutting the file to 4,096 is
            // certain to lose some of them.
            for (int key = 0; key < 40; ++key)
                Settings::setText(std::to_string(key), std::string(300, static_cast<char>('a' + key % 26)));
            Settings::setText("level", "1");
            ASSERT_TRUE(Settings::flush());
            EXPECT_TRUE(Settings::earlierKept());
            change();
            // The loss is noticed as soon as it is asked about, before anything is written.
            EXPECT_FALSE(Settings::earlierKept());
            if (!atQuit) Settings::setText("level", "2");
            // At the quit nothing is owed, yet the flush must still restore the file. In the other
            // case a single changed key must bring all the rest back with it.
            EXPECT_TRUE(atQuit ? Settings::flushWithin(1) : Settings::flush());
            EXPECT_TRUE(Settings::earlierKept());
            Settings::close();
            EXPECT_EQ(storedText(file, "level"), atQuit ? "1" : "2");
            EXPECT_EQ(storedText(file, "39"), std::string(300, 'a' + 39 % 26));
            // The record replaces the other store's contents and is not mixed with them.
            EXPECT_EQ(storedText(file, "stranger"), "(none)");
            fs::remove(file);
        }
    }
}

TEST_F(SettingsTest, KilledFlushLeavesTheOldValuesOrTheNew) {
    constexpr int keyCount = 20;
    // Every key ends with its generation, so a mixture of two flushes shows as a mismatch. With 20
    // texts of 8,000 characters a flush has much to write and can be caught midway.
    const auto payload = [](int generation) { return std::string(8000, 'x') + std::to_string(generation); };
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Settings::open(file);
            for (int generation = 1;; ++generation) {
                Settings::setInt("generation", generation);
                for (int key = 0; key < keyCount; ++key)
                    Settings::setText(std::to_string(key), payload(generation));
                Settings::flush();
                // Closing the pipe tells the parent that one whole generation is stored; the child
                // then writes on until it is killed.
                if (generation == 1) close(started[1]);
            }
        }
        // The parent's own end must be closed first, or the read below would not see the end of
        // the pipe and would wait for ever.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to about 7 milliseconds, so that the kill strikes at a different moment in each
        // round.
        std::this_thread::sleep_for(std::chrono::microseconds(370 * round));
        kill(writer, SIGKILL);
        // The writer must be gone before its file is opened here.
        waitpid(writer, nullptr, 0);

        Settings::open(file);
        // The stored generation decides what is expected; whether it is the old or the new one
        // does not matter.
        const std::string expected = payload(Settings::getInt("generation"));
        for (int key = 0; key < keyCount; ++key)
            ASSERT_TRUE(Settings::getText(std::to_string(key)) == expected);
        Settings::close();
    }
}

// Runs frames instead of sleeping, as owed changes are retried while frames run. The end is fixed
// once, at the start.
void runRealSeconds(float seconds) {
    for (const float end = Time::real() + seconds; Time::real() < end;) runFrame();
}

TEST_F(SettingsTest, HeldStoreOwesTheNewestChangesUntilItTakesWritesAgain) {
    Settings::open(file);
    Settings::setText("save", "1");
    ASSERT_TRUE(Settings::flush());
    StoreHolder holder(file);
    Settings::setText("save", "2");
    EXPECT_FALSE(Settings::flush());
    EXPECT_TRUE(Settings::owed());
    EXPECT_THAT(Settings::failure(), testing::HasSubstr("locked"));
    Settings::setText("save", "3");  // a later save joins what is owed
    Settings::setText("order", "paid");
    Settings::remove("gone");
    EXPECT_FALSE(Settings::flush());
    // Reading gives the newest value even though it has not reached the file.
    EXPECT_EQ(Settings::getText("save"), "3");

    runRealSeconds(6);  // retries while held change nothing
    EXPECT_TRUE(Settings::owed());
    holder.release();
    runRealSeconds(6);  // with no save asked for, the retry writes it
    EXPECT_FALSE(Settings::owed());
    EXPECT_EQ(Settings::failure(), "");
    EXPECT_EQ(storedText(file, "save"), "3");
    EXPECT_EQ(storedText(file, "order"), "paid");
}

TEST_F(SettingsTest, FinalFlushWaitsABoundedTimeForTheStore) {
    Settings::open(file);
    Settings::setText("save", "1");
    auto holder = std::make_unique<StoreHolder>(file);
    // Nothing has been flushed before, so a failure here must leave the very first save owed.
    EXPECT_FALSE(Settings::flushWithin(0.6f));
    EXPECT_TRUE(Settings::owed());

    std::thread releasing([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        holder->release();
    });
    // The limit is far above the 0.4 seconds needed, so success shows that the flush waits for the
    // holder.
    EXPECT_TRUE(Settings::flushWithin(30));
    // No assertion between the start of the thread and this line may leave the test, as destroying
    // a thread that was not joined ends the program.
    releasing.join();
    EXPECT_FALSE(Settings::owed());
    EXPECT_EQ(storedText(file, "save"), "1");
}

TEST_F(SettingsTest, WriteThatTheFileSystemRefusesIsOwedAndWrittenLater) {
    Settings::open(file);
    Settings::setText("small", "x");
    ASSERT_TRUE(Settings::flush());
    // Files of this process may not grow past their size now, as on a disk that is full.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // Only the soft limit is lowered, so the process may raise it again itself.
    limit.rlim_cur = fs::file_size(file);
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the store can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Settings::setText("save", std::string(50000, 's'));
    const bool written = Settings::flush();
    // The limit and the handler are put back before anything is checked, so that a failed
    // expectation does not leave them changed.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(Settings::owed());

    EXPECT_TRUE(Settings::flush());
    EXPECT_EQ(storedText(file, "save"), std::string(50000, 's'));
}

TEST(FolderLockTest, OneProcessAtATimeAndNoneAfterItDies) {
    const fs::path folder = fs::temp_directory_path() / ("starwake-lock-" + std::to_string(getpid()));
    const fs::path other = folder / "other";
    fs::create_directories(other);
    ASSERT_TRUE(FolderLock::take(folder));
    EXPECT_TRUE(FolderLock::take(folder));  // the same process again

    // Runs the function in a forked child and answers its exit code, or -1 if it did not exit by
    // itself. In the calls below 1 means that the child got the lock.
    const auto inChild = [](const std::function<int()>& run) {
        const pid_t child = fork();
        if (child == 0) {
            FolderLock::release();  // only this copy of the parent's lock file
            // Leaves without running destructors or the rest of the test, which belong to the
            // parent.
            _exit(run());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The parent still holds the folder, although the child has let go of the copy it inherited.
    EXPECT_EQ(inChild([&] { return FolderLock::take(folder) ? 1 : 0; }), 0);
    // Whatever happens to the files in the folder, it stays held.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path() != other) fs::remove_all(entry.path());
    EXPECT_EQ(inChild([&] { return FolderLock::take(folder) ? 1 : 0; }), 0);

    // A process that holds the other folder is killed; the folder is free at once.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FolderLock::release();
        // Writes only once the lock is held, so the parent's read doubles as the wait for it.
        if (FolderLock::take(other)) write(ready[1], "y", 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(inChild([&] { return FolderLock::take(other) ? 1 : 0; }), 0);
    kill(holder, SIGKILL);
    // Waits until the process is really gone, as its lock goes with it.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(inChild([&] { return FolderLock::take(other) ? 1 : 0; }), 1);

    FolderLock::release();
    // The child's exit frees the folder again, so it can be taken once more below.
    EXPECT_EQ(inChild([&] { return FolderLock::take(folder) ? 1 : 0; }), 1);

    // The folder itself is deleted and made anew: the new one is held once the game notices.
    ASSERT_TRUE(FolderLock::take(folder));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The old lock went with the deleted folder, so this must take one in the new folder, as the
    // child's failure then confirms.
    EXPECT_TRUE(FolderLock::keep());
    EXPECT_EQ(inChild([&] { return FolderLock::take(folder) ? 1 : 0; }), 0);
    FolderLock::release();
    close(ready[0]);
    close(ready[1]);
    fs::remove_all(folder);
}

TEST(CryptoTest, MatchesPublishedVectors) {
    // Also covers Base64 with no, one and two padding signs, and hex digits in either case, as the
    // initial vector is written in capitals.
    EXPECT_EQ(crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(crypto::toBase64(bytes), text);
        EXPECT_EQ(crypto::fromBase64(text), bytes);
    }
    const auto bytes = [](const char* hex) {
        const crypto::Block block = crypto::blockFromHex(hex);
        return std::string(block.begin(), block.end());
    };
    const crypto::Block key = crypto::blockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const crypto::Block iv = crypto::blockFromHex("000102030405060708090A0B0C0D0E0F");
    const std::string cipher = crypto::aesEncrypt(bytes("6bc1bee22e409f96e93d7e117393172a"), key, iv);
    // The input fills its block exactly, so padding adds a whole second one. The published value
    // covers the first 16 bytes, and decrypting must take the padding off again.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16), bytes("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(crypto::aesDecrypt(cipher, key, iv), bytes("6bc1bee22e409f96e93d7e117393172a"));
}

TEST(CryptoTest, RefusesMalformedInput) {
    // A length that is no multiple of 4, too much padding, padding in the middle, a sign outside
    // the alphabet, and padding alone.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "===="}) {
        EXPECT_THROW(crypto::fromBase64(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(crypto::blockFromHex("00"), std::invalid_argument);
    // The right length of 32, so only the last digit can be the reason.
    EXPECT_THROW(crypto::blockFromHex(std::string(31, '0') + "g"), std::invalid_argument);
    for (const int length : {0, 15, 16}) {
        EXPECT_THROW(crypto::aesDecrypt(std::string(length, 'x'), {}, {}), std::runtime_error) << length;
    }
}

// Polls until the request has ended in any way, so callers must still ask whether it succeeded.
HttpRequest fetch(const std::string& url, float timeout = HttpRequest::defaultTimeout) {
    HttpRequest request(url, timeout);
    while (!request.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

TEST(HttpTest, ReportsBodyErrorStatusAndTimeOut) {
    LocalHttpServer server;
    server.serve("/text", "hello");
    server.stall("/slow");

    const HttpRequest found = fetch(server.url("/text?q=" + urlEscape("a b&星")));
    EXPECT_TRUE(found.succeeded());
    EXPECT_EQ(found.body(), "hello");
    // The server sees the query as it was sent: the space, the ampersand and the three bytes of
    // the last sign are all escaped.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/text?q=a%20b%26%E6%98%9F"});

    const HttpRequest missing = fetch(server.url("/missing"));
    // An answer did arrive, but a status of 404 does not count as success.
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.status(), 404);

    // A single poll returns at once while the server stalls, and the request is then dropped
    // unfinished.
    EXPECT_FALSE(HttpRequest(server.url("/slow")).poll());
    EXPECT_NE(fetch(server.url("/slow"), 0.05f).error(), "");
    // The file exists and can be read, so it is the kind of address that must be refused.
    EXPECT_FALSE(fetch("file:///dev/null").succeeded());
}

TEST(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    // The certificate is right in every other way. The server names its port and ends after one connection.
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(R"(
        exec 2>/dev/null
        folder=$(mktemp -d)
        openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
            -keyout "$folder/key" -out "$folder/certificate"
        timeout 60 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www \
            -key "$folder/key" -cert "$folder/certificate"
        rm -r "$folder")",
                                                             "r"),
                                                       pclose);
    int port = 0;
    // Reads until the line that names the port, or until the output ends, which leaves 0 and fails
    // the check below.
    for (char line[256]; port == 0 && std::fgets(line, sizeof line, server.get());) {
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    }
    ASSERT_NE(port, 0);

    const HttpRequest request = fetch("https://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(request.succeeded());
    // Any other failure, such as a refused connection, would also count as no success, so the
    // message must name the certificate.
    EXPECT_NE(request.error().find("certificate"), std::string::npos) << request.error();
}

}  // namespace
}  // namespace starwake

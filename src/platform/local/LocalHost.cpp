#include "platform/local/LocalHost.h"

#include <fstream>

#include "BuildSettings.h"
#include "data/player/PayOrder.h"
#include "engine/Core.h"
#include "engine/system/Files.h"
#include "engine/system/FolderLock.h"
#include "framework/events/Evts.h"

namespace starwake {
namespace {

// The boot scene's nodes that callbacks are addressed to
constexpr std::string_view busNode = "EventBus";
constexpr std::string_view platformNode = "Platform";
/// Far more than a player's save grows to: a larger cloud copy is no save, and is not read whole.
constexpr std::size_t largestCloudCopy = 16 * 1024 * 1024;  // bytes

const FrameHook delivering(FramePhase::Deliver, 30, [] {
    if (LocalHost::current) LocalHost::current->deliverCallbacks();
});

std::string textPair(std::string first, std::string second) {
    return toJson(std::vector{std::move(first), std::move(second)});
}

}  // namespace

LocalHost::LocalHost(const std::filesystem::path& dataFolder)
    : cloudFile_(dataFolder / "cloud-save.txt"),
      answers_{{"channel", "desktop"},  {"versionCode", 1},         {"versionName", build::version},
               {"GetAgeLimitNo", "12"}, {"getLanguageUriRoot", ""}, {"getRegion", "IO"},
               {"hasCloudSave", true},  {"hasIAP", false},          {"hasMoreGames", false},
               {"isCN", false},         {"isDebug", false},         {"manual", false}} {
    current = this;
}

void LocalHost::overrideAnswers(const Json& answers) {
    if (!answers.isObject()) fail("expected a JSON object");
    for (const auto& [method, value] : answers.members()) {
        const auto found = answers_.find(method);
        if (found == answers_.end()) fail("the host has no answer named \"{0}\"", method);
        Boxed& known = found->second;
        if (known.is<bool>() && value.isBool()) {
            known = value.asBool();
        } else if (known.is<int>() && value.isInteger()) {
            known = value.asInt();
        } else if (known.is<std::string>() && (value.isString() || value.isNull())) {
            known = value.isNull() ? Boxed() : Boxed(value.asString());
        } else {
            fail("\"{0}\" has a value of the wrong kind", method);
        }
    }
}

Boxed LocalHost::call(const std::string& method, const std::vector<Boxed>& arguments) {
    if (const auto known = answers_.find(method); known != answers_.end()) return known->second;

    if (method == "GetMsgFromRvm") {
        receive(arguments);
    } else if (method == "StartPvActivity") {
        const std::string folder = cloudFile_.parent_path().string();
        tell("Starwake sends nothing over the network. Your progress is kept in\n" + folder,
             "本游戏不会通过网络发送任何数据。你的进度保存在\n" + folder);
    } else if (method == "StartUsrActivity") {
        tell("Starwake is free to play on this computer and takes no money.",
             "本游戏在此电脑上免费游玩，不收取任何费用。");
    } else if (method == "StartMoreGames" || method == "openGameInfoPageImm") {
        tell("There is no store page on this computer. Thank you for playing!",
             "此电脑上没有商店页面。感谢游玩！");
    } else if (method == "StartDelAccount") {
        tell("You can delete your account in the main menu's settings.", "你可以在主菜单的设置中注销账号。");
    } else if (method != "consumeOrder" && method != "rvm_msgFromRvm") {
        fail("The host has no method {0}", method);
    }
    return {};
}

void LocalHost::receive(const std::vector<Boxed>& message) {
    const auto text = [&message](std::size_t place) { return message.at(place + 1).text(); };
    switch (message.at(0).as<Evts>()) {
        case Evts::Login_Start:
        case Evts::Login_StartWithLoaded: logIn(); break;
        case Evts::Save2Cloud:
            if (text(0) == userId) upload(text(3));
            break;
        case Evts::ClearAndDelAcc:
            if (holdsFolder()) std::filesystem::remove(cloudFile_);
            answer("Exit_AndroidFunc");
            break;
        case Evts::Show_R_AD_Start: answer("OnRewardVerify_AndroidFunc", text(0)); break;
        case Evts::IAP_PayStart: sell(text(0), text(1), text(2)); break;
        case Evts::MsgStr_Status_Load_Game: pastLogin_ = false; break;
        case Evts::MsgStr_Status_MainMenu: pastLogin_ = true; break;
        case Evts::ErrReport: reportError(text(0)); break;
        default: break;
    }
}

/// A cloud copy that cannot be read is no reason to keep the player out: the login goes on with the local
/// save, the player is told, and the copy is left as it is rather than overwritten by the next upload.
void LocalHost::logIn() {
    lastError_.clear();  // each attempt that fails deserves its explanation
    std::optional<std::string> save;
    try {
        save = cloudCopy();
        cloudUnreadable_ = false;
    } catch (const std::exception& error) {
        cloudUnreadable_ = true;
        logWarning("{0}; logging in with the save on this computer", error.what());
        const std::string details = formatText("\n\n{0}", cloudFile_.string());
        tell(
            "The cloud save cannot be read, so you play on with the progress saved on this computer. "
            "Nothing is lost, and the cloud save is left as it is." +
                details,
            "无法读取云存档，你将继续使用此电脑上保存的进度。没有任何进度丢失，云存档也保持原样。" + details);
    }
    if (save) {
        answer("LoginOKWithGameSave_AndroidFunc", textPair(userId, *save));
    } else {
        answer("LoginOK_AndroidFunc", userId);
    }
}

void LocalHost::sell(const std::string& productId, const std::string& orderId, const std::string& nonce) {
    if (!answers_.at("hasIAP").as<bool>()) return answer("OnQueryOrderCannel_AndroidFunc");
    const PayOrderVo order{.iap_item_id = productId,
                           .id = "sandbox-" + orderId,
                           .rvmOrderId = orderId,
                           .state = "paid",
                           .token = Random::guid()};
    answer("OnQueryOrderFinish_AndroidFunc", textPair(toJson(order), nonce));
}

/// Before the main menu an error leaves the player stuck, so it is shown. One error may be reported twice.
void LocalHost::reportError(const std::string& report) {
    const std::string error = split(report, '\n').front();
    if (pastLogin_ || std::exchange(lastError_, error) == error) return;
    const std::string folder = cloudFile_.parent_path().string();
    // The error is the log's, in English; the Chinese text says so rather than pass it off as its own.
    tell(formatText("The game cannot go on. Your files are left as they are.\n\n{0}\n\n{1}", error, folder),
         formatText("游戏无法继续，你的文件未被改动。\n\n问题所在（英文原文）：\n{0}\n\n{1}", error, folder));
}

void LocalHost::tell(const std::string& english, const std::string& chinese) const {
    if (showMessage) showMessage(inDeviceLanguage(english, chinese));
}

void LocalHost::answer(std::string method, std::string text) {
    if (answers_.at("manual").as<bool>()) return;
    // Two fingers can ask for two adverts in one frame, and the game waits only for the later one.
    std::erase_if(callbacks_, [&method](const Callback& waiting) { return waiting.method == method; });
    post(std::move(method), std::move(text));
}

void LocalHost::post(std::string method, std::string text) {
    callbacks_.push_back({std::move(method), std::move(text)});
}

void LocalHost::deliverCallbacks() {
    for (const Callback& callback : std::exchange(callbacks_, {})) {
        Scene::send(callback.method == "OnAndroidMsg" ? busNode : platformNode, callback.method,
                    callback.text);
    }
}

std::optional<std::string> LocalHost::cloudCopy() const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(cloudFile_, error);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (status.type() != std::filesystem::file_type::regular)
        fail("The cloud copy {0} is not a file that can be read", cloudFile_.string());
    try {
        return readFileWithin(cloudFile_, largestCloudCopy);
    } catch (const std::exception& error) {
        fail("The cloud copy cannot be read: {0}", error.what());
    }
}

/// Like a phone's host, a copy that cannot be stored now (a full disk, say) costs nothing but that copy: the
/// local save is the game's own, and the next upload brings the cloud up to date.
void LocalHost::upload(const std::string& save) {
    if (!holdsFolder()) return;
    try {
        if (cloudUnreadable_) {
            cloudCopy();  // throws while the copy still cannot be read
            cloudUnreadable_ = false;
        }
        storeCloudCopy(save);
        uploadFailure_.clear();
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(cloudFile_.string() + ".new", ignored);
        if (uploadFailure_ == error.what()) return;  // every save uploads: one line for a lasting fault
        uploadFailure_ = error.what();
        logWarning("{0}; the cloud copy stays as it was until the next upload", error.what());
    }
}

/// The data folder may have been removed or moved while the game idled, and another copy started on its
/// path: what this copy would write there now would overwrite that copy's files. The settings store keeps
/// the same rule.
bool LocalHost::holdsFolder() {
    if (FolderLock::keep()) {
        lostFolder_ = false;
        return true;
    }
    if (!std::exchange(lostFolder_, true))
        logWarning("Another copy of the game holds the data folder {0}; this copy writes nothing there",
                   cloudFile_.parent_path().string());
    return false;
}

void LocalHost::storeCloudCopy(const std::string& save) const {
    // Written beside the old copy and then swapped in, so that a crash leaves one of the two whole.
    const std::filesystem::path draft = cloudFile_.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << save;
    out.close();
    if (!out) fail("Cannot write {0}", draft.string());
    std::error_code error;
    std::filesystem::rename(draft, cloudFile_, error);
    if (error) fail("Cannot store the cloud copy in {0}: {1}", cloudFile_.string(), error.message());
}

}  // namespace starwake

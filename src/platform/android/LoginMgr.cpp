/*
 * Asks the Android host for a user id, or answers at once with a fixed one in the editor and on an
 * iPhone. A non-empty LastGUID marks an open request: requestLogin fills it, completeLogin and
 * deleteAccount clear it, and acceptsAnswer refuses an answer while it is empty. A cloud save has
 * to be stored before completeLogin runs, since that call announces the login.
 */
#include "platform/android/LoginMgr.h"

#include "data/player/PlayerData.h"
#include "engine/system/Application.h"
#include "engine/system/Settings.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

constexpr std::size_t longestLoggedId = 48;
/// Far more than any store's account id; a longer one would go into every save and every settings key.
constexpr std::size_t longestUserId = 256;  // bytes

/// The id goes into the save, which could not be read again if it held bytes that are not UTF-8.
bool survivesJson(const std::string& text) {
    try {
        // Comparing the result also catches bytes that the JSON code replaces instead of refusing.
        return fromJson<std::string>(toJson(text)) == text;
    } catch (const std::exception&) {
        return false;
    }
}

bool isUserId(const std::string& id) {
    return !id.empty() && id.find_first_of("\"[]") == std::string::npos && survivesJson(id);
}

}  // namespace

void LoginMgr::describe(Schema<LoginMgr>& s) {
    s.method("LoginOK_AndroidFunc", &LoginMgr::LoginOK_AndroidFunc);
    s.method("LoginOKWithGameSave_AndroidFunc", &LoginMgr::LoginOKWithGameSave_AndroidFunc);
    s.method("Exit_AndroidFunc", &LoginMgr::Exit_AndroidFunc);
}

REGISTER_COMPONENT(LoginMgr);

void LoginMgr::rememberUser(const std::string& userId) {
    Settings::setText(lastUserKey, userId);
    Settings::flush();
}

void LoginMgr::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::Login_Start:
        case Evts::Login_StartWithLoaded: requestLogin(msg); break;
        case Evts::Save2Cloud: upload(msg); break;
        case Evts::ClearAndDelAcc: deleteAccount(); break;
        default: break;
    }
}

void LoginMgr::requestLogin(const RvmMsg& msg) {
    logInfo("Evts.Login_Start:{0}", msg.name);
    if (Utils::IsAndroidPhone()) {
        // Set before the message goes out, so that even an answer during the send finds the
        // request open.
        LastGUID = Random::guid();
        LastActionFunc = msg.actionStr;
        SendPlatformMsg(msg.name, {LastGUID});
    } else if (!Utils::isEditor() && !Utils::IsiPhone()) {
        fail("未知平台");
    } else if (msg.actionStr) {
        // This path does not pass through completeLogin, so here the user is not remembered and
        // LoginOK is not broadcast.
        msg.actionStr(Utils::isEditor() ? editorUserId : iPhoneUserId);
    }
}

void LoginMgr::upload(const RvmMsg& msg) {
    // The request may have been queued behind the deletion of its account.
    if (PlayerData::curr && PlayerData::curr->isDetached()) return;
    SendPlatformMsg(msg.name,
                    {msg.dataObj_0.text(), msg.dataObj_1.text(), msg.dataObj_2.text(), msg.dataObj_3.text()});
}

void LoginMgr::deleteAccount() {
    // Detaching comes first: upload drops every request that it handles after this.
    if (PlayerData::curr) PlayerData::curr->detach();
    // A late login answer is now refused; accepted, it would write a user id into the emptied
    // settings.
    LastGUID.clear();
    Settings::removeAll();
    Settings::flush();
    SendPlatformMsg(Evts::ClearAndDelAcc, {});
}

void LoginMgr::LoginOK_AndroidFunc(const std::string& id) {
    if (!acceptsAnswer(id)) return;
    logInfo("LoginOK_AndroidFunc:{0}", id);
    completeLogin(id);
}

void LoginMgr::LoginOKWithGameSave_AndroidFunc(const std::string& json) {
    const auto answer = readTwoTexts("LoginOKWithGameSave_AndroidFunc", json);
    if (!answer || !acceptsAnswer(answer->first)) return;
    const auto& [id, save] = *answer;
    const std::string logLine = formatText("LoginOKWithGameSave_AndroidFunc:{0},{1}", id, withheld);
    logInfo("{0}", logLine);
    if (save.empty()) {
        logInfo("存档Str为空，将创建新存档");
    } else {
        PlayerData::OverrideSave(id, save);
    }
    logInfo("{0}", logLine);
    completeLogin(id);
}

bool LoginMgr::acceptsAnswer(const std::string& id) const {
    // Checked first, so the JSON round trip in isUserId handles at most 256 bytes.
    if (id.size() > longestUserId) {
        logError("The login failed: the host gave a user id of {0} bytes, and one may have at most {1}",
                 id.size(), longestUserId);
        return false;
    }
    // The log gets the text before the first comma, at most 48 bytes: for ["u1","save"] that is
    // ["u1" and nothing of the save.
    if (!isUserId(id)) {
        // The usual mistake is an array of id and save, and the save must stay out of the log.
        logError("LoginOK_AndroidFunc收到异常用户ID:{0}",
                 id.substr(0, std::min(id.find(','), longestLoggedId)));
        return false;
    }
    if (LastGUID.empty()) logWarning("A login answer came that nothing was waiting for");
    return !LastGUID.empty();
}

void LoginMgr::completeLogin(const std::string& id) {
    // Closes the request before anyone is told, so a repeated answer is refused.
    LastGUID.clear();
    rememberUser(id);
    broadcast({Evts::LoginOK});
    // The member is emptied before the call, so a requester that starts another login does not
    // lose its new callback.
    if (const auto requester = std::exchange(LastActionFunc, nullptr)) requester(id);
}

void LoginMgr::Exit_AndroidFunc() {
    application().quitRequested = true;
}

}  // namespace starwake

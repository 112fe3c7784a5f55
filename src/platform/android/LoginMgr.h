#pragma once

#include "platform/android/IPlatformInterface.h"

namespace starwake {

/// Gets the player's user id, and with it the cloud copy of the save, from the host; uploads the save; and
/// deletes the account. An answer counts only while a request is waiting for it, and once.
class LoginMgr : public IPlatformInterface {
public:
    /// The settings key of the user who last logged in.
    static constexpr std::string_view lastUserKey = "LastLoginUserId";
    // Who logs in on the platforms that have no host to ask
    static constexpr const char* editorUserId = "EditorUserId";
    static constexpr const char* iPhoneUserId = "iOSTmpId";

    static void describe(Schema<LoginMgr>& s);
    static void rememberUser(const std::string& userId);

    void OnEvt(RvmMsg& msg) override;
    void SetLastActionFunc(std::function<void(const std::string&)> action) {
        LastActionFunc = std::move(action);
    }

    // The host's callbacks
    void LoginOK_AndroidFunc(const std::string& id);
    /// `json` is an array of the user id and the cloud copy.
    void LoginOKWithGameSave_AndroidFunc(const std::string& json);
    void Exit_AndroidFunc();

private:
    void requestLogin(const RvmMsg& msg);
    void upload(const RvmMsg& msg);
    void deleteAccount();
    bool acceptsAnswer(const std::string& id) const;
    void completeLogin(const std::string& id);

    std::function<void(const std::string&)> LastActionFunc;
    std::string LastGUID;  // empty unless a request is waiting for the host
};

}  // namespace starwake

#include "engine/PlatformSdk.h"

#include "engine/Preferences.h"

namespace engine::login {
namespace {
// Where the stand-in keeps the logged-in account between runs, as the real service would.
constexpr const char* kAccountKey = "login.account";
std::unique_ptr<LoginSdk>& current() {
    static std::unique_ptr<LoginSdk> sdk = std::make_unique<StandInLoginSdk>();
    return sdk;
}
}  // namespace

LoginSdk& Sdk() { return *current(); }
// Replacing the object destroys the previous one, so references taken from Sdk() must not be kept
// across this call. A null argument changes nothing.
void InstallSdk(std::unique_ptr<LoginSdk> sdk) {
    if (sdk) current() = std::move(sdk);
}
StandInLoginSdk* StandIn() { return dynamic_cast<StandInLoginSdk*>(current().get()); }
void Reset() { current() = std::make_unique<StandInLoginSdk>(); }

void StandInLoginSdk::Initialise(const std::string& clientId, const Secret& clientToken,
                                 const ComplianceOptions& options) {
    ++initialiseCount_;
    clientId_ = clientId;
    clientToken_ = clientToken;
    options_ = options;
}

void StandInLoginSdk::StartCompliance(const std::string& userId) {
    checks_.push_back(userId);
    // With no script left the check passes with 500; otherwise each call uses up the front entry.
    int code = 500;
    if (!complianceScript.empty()) {
        code = complianceScript.front();
        complianceScript.pop_front();
    }
    if (callback_) callback_(code, code == 500 ? "通过" : "未通过");
}

void StandInLoginSdk::Login(const std::vector<std::string>& scopes, AccountAnswer answer) {
    lastScopes_ = scopes;
    LoginResult r;
    if (!loginScript.empty()) {
        r = loginScript.front();
        loginScript.pop_front();
    }
    // The account is stored and flushed before the answer runs, so a callback can already read it.
    // A cancelled or failed login leaves an earlier account in place.
    if (r.kind == LoginResult::Kind::Success) {
        storedAccount = Account{r.unionId};
        Preferences::SetString(kAccountKey, r.unionId);
        Preferences::Flush();
    }
    if (!answer) return;
    if (r.kind == LoginResult::Kind::Success)
        answer(storedAccount, "");
    else
        answer(std::nullopt, r.kind == LoginResult::Kind::Cancel ? "cancelled" : "login failed");
}

void StandInLoginSdk::CurrentAccount(AccountAnswer answer) {
    if (!answer) return;
    if (!storedAccount && Preferences::HasKey(kAccountKey)) storedAccount = Account{Preferences::GetString(kAccountKey)};
    if (accountRequestError) {
        // Copied and cleared before the callback, so the error is reported once and a new one set
        // inside the callback survives.
        const std::string error = *accountRequestError;
        accountRequestError.reset();
        answer(std::nullopt, error);
        return;
    }
    answer(storedAccount, "");
}

void StandInLoginSdk::Logout() {
    ++logouts_;
    // Both copies must go: with the key left behind, CurrentAccount would restore the account from
    // Preferences.
    storedAccount.reset();
    if (Preferences::HasKey(kAccountKey)) {
        Preferences::DeleteKey(kAccountKey);
        Preferences::Flush();
    }
}

}  // namespace engine::login

namespace engine::store {
namespace {
std::unique_ptr<StoreSdk>& current() {
    static std::unique_ptr<StoreSdk> sdk = std::make_unique<StandInStoreSdk>();
    return sdk;
}
}  // namespace

StoreSdk& Sdk() { return *current(); }
void InstallSdk(std::unique_ptr<StoreSdk> sdk) {
    if (sdk) current() = std::move(sdk);
}
StandInStoreSdk* StandIn() { return dynamic_cast<StandInStoreSdk*>(current().get()); }
void Reset() { current() = std::make_unique<StandInStoreSdk>(); }

void StandInStoreSdk::Initialise() {
    // Counted even when no result callback is set.
    ++initialiseCount_;
    if (onResult_) onResult_(scriptedLogin);
}

}  // namespace engine::store

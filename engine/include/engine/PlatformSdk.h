#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Secret.h"

// The login and age-compliance service and the store platform's service, each behind an
// interface, with stand-ins of our own that tests and the host script.
namespace engine::login {

struct Account {
    std::string unionId;  // the user id of the compliance check
};

struct ComplianceOptions {
    bool offerAccountSwitch = false;
    bool useAgeRanges = true;
};

using ComplianceCallback = std::function<void(int code, const std::string& message)>;
// An account, or none with the reason (empty reason: there simply is none).
using AccountAnswer = std::function<void(std::optional<Account> account, const std::string& error)>;

class LoginSdk {
public:
    virtual ~LoginSdk() = default;
    virtual void Initialise(const std::string& clientId, const Secret& clientToken, const ComplianceOptions& options) = 0;
    virtual void SetComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& userId) = 0;
    virtual void ExitCompliance() = 0;
    // Answers with the account, or none and an error when the player cancelled or it failed.
    virtual void Login(const std::vector<std::string>& scopes, AccountAnswer answer) = 0;
    // Answers with the stored account, none, or none with an error when the request failed.
    virtual void CurrentAccount(AccountAnswer answer) = 0;
    virtual void Logout() = 0;
};

// Our stand-in: an account stored while logged in (kept in the preferences between runs); logins and compliance results come from
// scripts (a login with nothing scripted succeeds with "player-1"; a check with nothing scripted
// passes with 500).
class StandInLoginSdk : public LoginSdk {
public:
    struct LoginResult {
        enum class Kind { Success, Cancel, Error } kind = Kind::Success;
        std::string unionId = "player-1";
    };
    std::optional<Account> storedAccount;
    std::deque<LoginResult> loginScript;
    std::deque<int> complianceScript;
    std::optional<std::string> accountRequestError;  // the next account request fails with it

    void Initialise(const std::string& clientId, const Secret& clientToken, const ComplianceOptions& options) override;
    void SetComplianceCallback(ComplianceCallback callback) override { callback_ = std::move(callback); }
    void StartCompliance(const std::string& userId) override;
    void ExitCompliance() override { ++complianceExits_; }
    void Login(const std::vector<std::string>& scopes, AccountAnswer answer) override;
    void CurrentAccount(AccountAnswer answer) override;
    void Logout() override;

    int initialiseCount() const { return initialiseCount_; }
    const std::string& clientId() const { return clientId_; }
    bool tokenGiven() const { return !clientToken_.empty(); }
    const ComplianceOptions& options() const { return options_; }
    const std::vector<std::string>& lastScopes() const { return lastScopes_; }
    const std::vector<std::string>& complianceChecks() const { return checks_; }
    int logoutCount() const { return logouts_; }
    int complianceExits() const { return complianceExits_; }

private:
    ComplianceCallback callback_;
    int initialiseCount_ = 0, logouts_ = 0, complianceExits_ = 0;
    std::string clientId_;
    Secret clientToken_;
    ComplianceOptions options_;
    std::vector<std::string> lastScopes_, checks_;
};

LoginSdk& Sdk();
void InstallSdk(std::unique_ptr<LoginSdk> sdk);
StandInLoginSdk* StandIn();
void Reset();

}  // namespace engine::login

namespace engine::store {

// The store platform: its SDK start and its login component, which reports the login result.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;
    virtual void EnableLogin(std::function<void(bool loggedIn)> onResult) = 0;
    virtual void Initialise() = 0;
};

// Our stand-in: the login result is whatever the script says, reported at initialisation.
class StandInStoreSdk : public StoreSdk {
public:
    bool scriptedLogin = true;
    void EnableLogin(std::function<void(bool)> onResult) override { onResult_ = std::move(onResult); ++enables_; }
    void Initialise() override;
    int initialiseCount() const { return initialiseCount_; }
    int enableCount() const { return enables_; }

private:
    std::function<void(bool)> onResult_;
    int initialiseCount_ = 0, enables_ = 0;
};

StoreSdk& Sdk();
void InstallSdk(std::unique_ptr<StoreSdk> sdk);
StandInStoreSdk* StandIn();
void Reset();

}  // namespace engine::store

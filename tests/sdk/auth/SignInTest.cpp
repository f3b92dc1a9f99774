/*
 * Scripts a device's sign-in behaviour and the remote settings for it, starts the game with them
 * and checks what the sign-in reported. The device and remote files must be written before the
 * start, and three seconds of game time then let the attempt play out. The outcome is read back
 * from the journal's tracked events, joined into one string that a table of cases can state. A
 * separate test calls the manager directly to check how overlapping attempts are answered.
 */
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "sdk/auth/ZorvanAuthManager.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace sdk;

class SignIn : public GameTest {
protected:
    /// In a first scene that leads nowhere.
    void StartWith(const std::string& signIn, const std::string& remote) {
        settings.options.device = WriteFile("device.json", R"({"signIn":)" + signIn + "}");
        settings.options.remoteConfig =
            WriteFile("remote.json", R"({"game_settings":{"zorvanAuthConfig":)" + remote + "}}");
        Provide("scenes/loading.yaml", "[]");
        Start();
        RunFor(3);
    }

    // Turns "pauth_started" into "started ", while a "pauth_failed" event is told by its cause and
    // code, as in "error:7 ". Each entry ends in a space, so expected strings need one at their
    // end too.
    static std::string Events() {
        std::string events;
        for (const Value& line : JournalLines("TrackEvent")) {
            const std::string& name = line["name"].AsText();
            if (name.starts_with("pauth_")) {
                events += name == "pauth_failed" ? fmt::format("{}:{} ", line["extra1"].AsText(),
                                                               line["param1"].AsInt())
                                                 : name.substr(name.find('_') + 1) + " ";
            }
        }
        return events;
    }
};

struct SignInCase {
    const char* device;
    const char* remote;
    const char* events;
};

class SignInOutcome : public SignIn, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInOutcome, IsReportedStepByStep) {
    StartWith(GetParam().device, GetParam().remote);

    EXPECT_EQ(Events(), GetParam().events);
    EXPECT_EQ(ZorvanAuthManager::IsAuthenticated(), Events().ends_with("success "));
    EXPECT_FALSE(Scenes::FindNode("ZorvanAuthAutoLogin"));
}

constexpr const char* mayAsk = R"({"interactive_enabled":1})";

// The remote text is pasted in unquoted, so the first row's own quotes make it a JSON string whose
// content does not parse, and sign-in still runs. In the last row the device takes 2 seconds
// against a timeout of 1: the timeout is reported, yet the success that follows still counts.
constexpr SignInCase signInCases[] = {
    {"{}", R"("not JSON")", "started success "},
    {"{}", R"({"enabled":0})", "disabled "},
    {R"({"outcome":"Interactive"})", mayAsk, "started ui_required success "},
    {R"({"outcome":"Interactive"})", "{}", "started silent_only:0 "},
    {R"({"outcome":"Cancels"})", mayAsk, "started ui_required cancelled:0 "},
    {R"({"outcome":"Fails","errorCode":7})", "{}", "started error:7 "},
    {R"({"outcome":"NoActivity"})", "{}", "started error:-110 "},
    {R"({"outcome":"Throws"})", "{}", "started error:-100 "},
    {R"({"seconds":2})", R"({"timeout":1})", "started timeout success "},
};

INSTANTIATE_TEST_SUITE_P(Each, SignInOutcome, testing::ValuesIn(signInCases));

TEST_F(SignIn, OneRunsAtATimeAndItsCallbackMayStartTheNext) {
    StartWith("{}", R"({"enabled":0})");
    std::vector<int> codes;
    const ZorvanAuthManager::OnComplete record{
        this, [&](const PlatformAuthResult& result) { codes.push_back(result.ErrorCode); }};

    // The second call comes while this attempt is pending, so its refusal is recorded first. The 0
    // comes later, from the attempt this callback starts, which works only if the manager is free
    // again by the time it calls back.
    ZorvanAuthManager::Authenticate({this, [&] { ZorvanAuthManager::ShowAuthUI(record); }}, false);
    ZorvanAuthManager::Authenticate(record, false);
    RunFor(1);
    EXPECT_THAT(codes, testing::ElementsAre(ZorvanAuthManager::alreadyInProgress, 0));
}

} // namespace

} // namespace testing_support

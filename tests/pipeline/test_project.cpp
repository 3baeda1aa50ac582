// The registry of project participants.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pipeline/chain/Project.h"

namespace {

// Every participant's calls, in the order they arrive. Each test clears it before it broadcasts.
std::vector<std::string> g_log;

// Logs each save or load call with its name, checks that only the matching one of the registry's
// saving and loading flags is set, and then runs the optional hook.
class Participant : public IProject {
public:
    // Each construction adds one participant to the registry, so the four below raise the count by
    // 4.
    Participant(std::string name, EOrder order = eInRegistrationOrder)
        : IProject(order), m_name(std::move(name)) {}
    void SaveProject(QSettings&, const QString&) override {
        g_log.push_back("save " + m_name);
        EXPECT_TRUE(IProject::IsSaving());
        EXPECT_FALSE(IProject::IsLoading());
        if (onCall) onCall();
    }
    void LoadProject(QSettings&, const QString&) override {
        g_log.push_back("load " + m_name);
        EXPECT_TRUE(IProject::IsLoading());
        EXPECT_FALSE(IProject::IsSaving());
        if (onCall) onCall();
    }
    std::function<void()> onCall;

private:
    std::string m_name;
};

}  // namespace

TEST(ProjectRegistry, RegistrationOrderSeriesLastAndParticipantsCreatedDuringABroadcast) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.quietraProject"), QSettings::IniFormat);
    const int before = IProject::ParticipantCount();
    g_log.clear();
    {
        // Constructed first but asked to come after the others, so it shows up last in both logs.
        Participant series("series", IProject::eAfterOthers);  // constructed first
        Participant a("A");
        auto b = std::make_unique<Participant>("B");
        Participant c("C");
        std::unique_ptr<Participant> late;
        // A participant created from inside a broadcast is still called in that same broadcast,
        // after C, and it stays registered for the load.
        a.onCall = [&] {
            if (!late) late = std::make_unique<Participant>("late");
        };
        EXPECT_EQ(IProject::ParticipantCount(), before + 4);
        IProject::SaveAll(settings, dir.path());
        EXPECT_EQ(g_log, (std::vector<std::string>{"save A", "save B", "save C", "save late", "save series"}));
        EXPECT_FALSE(IProject::IsSaving());

        g_log.clear();
        // Destroying a participant takes it out of the registry, so the load log has no B.
        b.reset();  // leaves the registry
        IProject::LoadAll(settings, dir.path());
        EXPECT_EQ(g_log, (std::vector<std::string>{"load A", "load C", "load late", "load series"}));
        EXPECT_FALSE(IProject::IsLoading());
    }
    // Leaving the scope destroys every participant it made, including the late one, so the count
    // is back where it started.
    EXPECT_EQ(IProject::ParticipantCount(), before);
}

TEST(ProjectRegistry, DestroyingOneLeavesTheOther) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.quietraProject"), QSettings::IniFormat);
    g_log.clear();
    auto a = std::make_unique<Participant>("A");
    Participant b("B");
    // The copy registers by itself, so one save broadcast logs "save B" twice.
    Participant copy(b);  // a copy is a participant of its own
    a.reset();
    IProject::SaveAll(settings, dir.path());
    EXPECT_EQ(g_log, (std::vector<std::string>{"save B", "save B"}));
}

// A failure reported during one save broadcast is seen after it and forgotten by the next.
TEST(ProjectRegistry, SaveFailureLastsOneBroadcast) {
    class Failing : public IProject {
    public:
        bool fail = true;
        void SaveProject(QSettings&, const QString&) override {
            if (fail) IProject::ReportSaveFailure();
        }
        void LoadProject(QSettings&, const QString&) override {}
    };
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.quietraProject"), QSettings::IniFormat);
    Failing f;
    IProject::SaveAll(settings, dir.path());
    EXPECT_TRUE(IProject::SaveFailed());
    f.fail = false;
    // This broadcast reports nothing, so SaveAll itself must clear the failure flag when it
    // starts.
    IProject::SaveAll(settings, dir.path());
    EXPECT_FALSE(IProject::SaveFailed());
}

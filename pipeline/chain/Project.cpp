/*
 * Keeps a process-wide registry of live IProject participants and drives the save and load
 * broadcasts over it. Constructors add the object and the destructor removes it; SaveAll and
 * LoadAll raise their flag, call each participant through Broadcast, and lower the flag again. The
 * save-failure flag, the two collection switches and the two work lists are shared statics: the
 * writer or reader switches collection on, participants append work while the broadcast runs, and
 * the Take functions hand the whole list over.
 */
#include "pipeline/chain/Project.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A function-local static, so the list exists on first use, even for a participant constructed
// during static initialisation.
std::vector<IProject*>& Participants() {
    static std::vector<IProject*> list;
    return list;
}

// True only while a broadcast runs; participants read them through IsSaving and IsLoading.
bool g_saving = false;
bool g_loading = false;
// Cleared when SaveAll starts and set by ReportSaveFailure, so SaveFailed after the broadcast
// tells whether any participant of that save failed.
bool g_saveFailed = false;
bool g_collectDataWork = false;
bool g_collectLoadWork = false;

std::vector<IProject::SLoadWork>& LoadWorkList() {
    static std::vector<IProject::SLoadWork> list;
    return list;
}

std::vector<IProject::DataWork>& DataWorkList() {
    static std::vector<IProject::DataWork> list;
    return list;
}

// A pointer already listed is not added again, so one broadcast never calls it twice.
void Register(IProject* p) {
    auto& list = Participants();
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

// Two passes over the live list (its length is read on every step, so a participant created by
// a call is reached): first the participants in registration order, then those that go last.
template <typename Call>
void Broadcast(Call call) {
    auto& list = Participants();
    for (int pass = 0; pass < 2; ++pass) {
        const IProject::EOrder wanted = pass == 0 ? IProject::eInRegistrationOrder
                                                  : IProject::eAfterOthers;
        for (size_t i = 0; i < list.size(); ++i) {
            IProject* p = list[i];
            if (p->Order() == wanted) call(p);
        }
    }
}

}  // namespace

IProject::IProject(EOrder order) : m_order(order) { Register(this); }

// A copy becomes a participant of its own with the source's order.
IProject::IProject(const IProject& other) : m_order(other.m_order) { Register(this); }

// Removes only this object's entry; an object not in the list leaves the list unchanged.
IProject::~IProject() {
    auto& list = Participants();
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

void IProject::SaveAll(QSettings& settings, const QString& folder) {
    g_saving = true;
    g_saveFailed = false;
    Broadcast([&](IProject* p) { p->SaveProject(settings, folder); });
    g_saving = false;
}

void IProject::LoadAll(QSettings& settings, const QString& folder) {
    g_loading = true;
    Broadcast([&](IProject* p) { p->LoadProject(settings, folder); });
    g_loading = false;
}

bool IProject::IsSaving() { return g_saving; }
bool IProject::IsLoading() { return g_loading; }
void IProject::ReportSaveFailure() { g_saveFailed = true; }
bool IProject::SaveFailed() { return g_saveFailed; }
int IProject::ParticipantCount() { return static_cast<int>(Participants().size()); }

void IProject::SetCollectDataWork(bool on) { g_collectDataWork = on; }
bool IProject::CollectsDataWork() { return g_collectDataWork; }
void IProject::AddDataWork(DataWork work) { DataWorkList().push_back(std::move(work)); }

std::vector<IProject::DataWork> IProject::TakeDataWork() {
    std::vector<DataWork> taken;
    // Swapping hands over every collected item and leaves the shared list empty, so each item is
    // taken once and the next collection starts from nothing.
    taken.swap(DataWorkList());
    return taken;
}

void IProject::SetCollectLoadWork(bool on) { g_collectLoadWork = on; }
bool IProject::CollectsLoadWork() { return g_collectLoadWork; }

void IProject::AddLoadWork(DataWork read, std::function<void(bool)> swapIn) {
    LoadWorkList().push_back({std::move(read), std::move(swapIn)});
}

// Same hand-over as TakeDataWork: the shared list is left empty.
std::vector<IProject::SLoadWork> IProject::TakeLoadWork() {
    std::vector<SLoadWork> taken;
    taken.swap(LoadWorkList());
    return taken;
}

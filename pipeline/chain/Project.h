// Objects that store state in a project file implement IProject. Each registers itself when it
// is constructed and leaves the registry when it is destroyed; saving or loading a project
// calls every registered object in registration order, and the series (registered with
// eAfterOthers) after all the others, whenever it was constructed. Registration and the two
// broadcasts happen on the interface thread; the registry has no lock.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QSettings;

class IProject {
public:
    enum EOrder {
        eInRegistrationOrder = 0,
        eAfterOthers = 1,  // the series: saved and loaded after every other participant
    };

    explicit IProject(EOrder order = eInRegistrationOrder);
    IProject(const IProject& other);
    IProject& operator=(const IProject&) { return *this; }
    virtual ~IProject();

    virtual void SaveProject(QSettings& settings, const QString& folder) = 0;
    virtual void LoadProject(QSettings& settings, const QString& folder) = 0;

    // Call every participant; one registered during the broadcast is called by it too.
    static void SaveAll(QSettings& settings, const QString& folder);
    static void LoadAll(QSettings& settings, const QString& folder);
    static bool IsSaving();
    static bool IsLoading();
    static int ParticipantCount();
    // A participant whose save failed says so; the project writer then keeps the old project.
    // Cleared when a save broadcast starts.
    static void ReportSaveFailure();
    static bool SaveFailed();

    // Bulk data of a save on a worker thread: while the writer collects data work, a
    // participant writes its keys during the broadcast as always and hands the writing of its
    // data files over as a function (true when written). That function runs later, off the
    // interface thread, while the participant stays unchanged; it must not touch a widget.
    // Without collection the participant writes its data at once.
    using DataWork = std::function<bool()>;
    static void SetCollectDataWork(bool on);
    static bool CollectsDataWork();
    static void AddDataWork(DataWork work);
    static std::vector<DataWork> TakeDataWork();

    // Bulk data of a load on a worker thread, likewise: while the reader collects load work, a
    // participant reads its keys during the broadcast and hands over the reading of its data
    // files (into storage of its own, not yet in use) together with the step that swaps the
    // result in. The reads run later off the interface thread; every swap then runs on the
    // interface thread in the order handed over, told whether all reads succeeded. Without
    // collection the participant reads and swaps in at once.
    struct SLoadWork {
        DataWork read;                      // worker thread; touches nothing in use
        std::function<void(bool)> swapIn;   // interface thread; argument: all reads succeeded
    };
    static void SetCollectLoadWork(bool on);
    static bool CollectsLoadWork();
    static void AddLoadWork(DataWork read, std::function<void(bool)> swapIn);
    static std::vector<SLoadWork> TakeLoadWork();

    EOrder Order() const { return m_order; }

private:
    EOrder m_order;
};

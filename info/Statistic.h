// ZyrStatistic: the program's usage counters. 102 named counters (add or max), kept in memory
// and in "statistic.ini" in the per-user folder; the file is read once at construction and
// rewritten completely after every AddValue. AddValue may be called from any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <mutex>

class ZyrStatistic {
public:
    static constexpr int kCounterCount = 102;

    // folder: the per-user folder ending in "/". Reads the file, then writes it complete.
    explicit ZyrStatistic(const QString& folder);
    virtual ~ZyrStatistic();
    ZyrStatistic(const ZyrStatistic&) = delete;
    ZyrStatistic& operator=(const ZyrStatistic&) = delete;

    // Adds n to an add counter or raises a max counter to n; both saturate at the 32-bit
    // limits. An unknown name changes nothing. The file is rewritten in every case.
    void AddValue(const QString& name, int n);
    // The counter's value (0 for an unknown name).
    int Value(const QString& name) const;
    void LoadFromFile();
    // Rewrites the whole file; false when it could not be written (the old file stays).
    bool SaveToFile();
    // The report page of the counters in memory (also kept as the last report).
    QString GetStatisticHtml();

    QString FilePath() const { return m_strFolder + QStringLiteral("statistic.ini"); }
    // The counter keys in file order, and whether one is a max counter.
    static const char* Key(int index);
    static bool IsMaxCounter(int index);
    static int IndexOf(const QString& name);

private:
    bool SaveLocked();
    static bool IsOwnKey(const QByteArray& key);
    int ValueLocked(const char* key) const;

    const QString m_strFolder;
    QString m_strReport;
    // Lines of the file that are not ours, kept for the next write: the general section's
    // and every other section's.
    QByteArray m_foreignGeneral, m_foreignSections;
    std::array<int32_t, kCounterCount> m_values{};
    mutable std::mutex m_mutex;
};

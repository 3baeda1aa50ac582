/*
 * The batch rules are plain functions of their arguments; only UniqueResultPath and CopyVerified
 * touch the file system. SearchIsoPreset drives CIsoSearchSteps with the caller's run function and
 * records which ISO steps actually produced a figure.
 */
#include "batch/run/BatchRunRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "docks/postprocessing/IsoSearch.h"
#include "mainwindow/export/ResultWriter.h"

namespace BatchRun {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CBatchProcessThread", text); }

// The search keeps no progress counter of its own.
class CNoProgress : public IIsoSearchProgress {
public:
    // Only stores the count the search sets, so the search can read it back.
    void SetSearchProgress(int steps) override { m_steps = steps; }
    int SearchProgress() const override { return m_steps; }

private:
    int m_steps = 0;
};

}  // namespace

bool PreviewComputed(int tileCount, int index, int first, int second) {
    if (tileCount >= kPreviewTileLimit) return false;
    return (first < 0 && second < 0) || index == first || index == second;
}

int PreviewProgress(int maximum, int index, int count) {
    // With no tiles the bar stands at its maximum.
    if (count <= 0) return maximum;
    const float share = 0.8f, rest = 1.0f - share;
    const float max = float(maximum);
    // Maximum 1000, index 1, count 4: 800 + 200 x 2 / 4 = 900.
    return int(max * share + max * rest * float(index + 1) / float(count));
}

float StrengthTarget(int strength) {
    return strength >= 0 && strength < int(DeNoiseIso::kLevelTargets.size()) ? DeNoiseIso::kLevelTargets[size_t(strength)]
                                                                              : 0.011f;
}

SIsoSearchRun SearchIsoPreset(float sourceIso, int strength, const std::function<std::optional<float>(int iso)>& run) {
    SIsoSearchRun out;
    CNoProgress progress;
    SIsoSearchRules rules;
    rules.startAtNearestStep = true;
    rules.measuredStepMovesIso = true;
    CIsoSearchSteps steps(sourceIso, StrengthTarget(strength), true, 0.0f, progress, rules);
    out.ran = steps.Outcome().ran;
    // Each round takes the pending ISO, runs it and answers its noise; a step without a preset
    // answers the last figure again, so the search walks on.
    while (!steps.Done()) {
        const int iso = steps.Pending();
        const std::optional<float> noise = run(iso);
        // Only steps that ran are listed, so finalIso is the last ISO that produced a picture.
        if (noise) {
            out.isos.push_back(iso);
            out.finalIso = iso;
        }
        steps.Answer(noise ? *noise : steps.LastFigure());
    }
    out.bestStep = steps.Outcome().best;
    return out;
}

int FusionReferenceIndex(const std::vector<float>& luminances, int masterIndex) {
    const int count = int(luminances.size());
    if (count == 0) return -1;
    // An out-of-range master is ignored, not clamped.
    if (masterIndex >= 0 && masterIndex < count) return masterIndex;
    int below = -1;
    for (int i = 0; i < count; ++i)
        if (luminances[size_t(i)] < 0.5f) below = i;
    return below >= 0 ? below : count / 2;
}

int64_t RemainingEstimateMs(double totalMs, int n, int finished) {
    // No estimate before the first tile or once all are done.
    if (finished <= 0 || n <= finished) return 0;
    return int64_t(totalMs * double(n - finished) / double(finished));
}

QString RemainingTimeText(int64_t estimateMs) {
    const int64_t minutes = estimateMs / 60000;
    const int64_t seconds = (estimateMs / 1000) % 60;
    // 90000 ms gives 1 minute and 30 seconds, shown as 1 Minute 30 Sekunden after the label; 999
    // ms gives an empty text.
    if (minutes <= 0 && seconds <= 0) return QString();
    QString text = " - " + Tr("geschätze Restzeit") + ": ";
    if (minutes > 1)
        text += QString::number(minutes) + ' ' + Tr("Minuten") + ' ';
    else if (minutes == 1)
        text += "1 " + Tr("Minute") + ' ';
    if (seconds > 1)
        text += QString::number(seconds) + ' ' + Tr("Sekunden");
    else if (seconds == 1)
        text += "1 " + Tr("Sekunde");
    return text;
}

QString ProgressText(int finished, int n, int64_t estimateMs) {
    return QStringLiteral("%1/%2 ").arg(finished).arg(n) + Tr("abgeschlossen") + RemainingTimeText(estimateMs);
}

QString UniqueResultPath(const QString& folder, const QString& title, const QString& extension) {
    const QString base = folder.endsWith('/') ? folder : folder + '/';
    QString path = base + title + extension;
    // The existence test looks at the file the save would write, not at the path itself; the first
    // clash tries title_0.
    for (int i = 0; QFileInfo::exists(Export::ResultTargetFile(path)); ++i)
        path = base + QStringLiteral("%1_%2%3").arg(title).arg(i).arg(extension);
    return path;
}

QString SanitizeRenameMask(const QString& mask) {
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");
    QString out = mask;
    // Characters outside the list are replaced one for one, so the length stays the same.
    for (QChar& c : out)
        if (!allowed.contains(c)) c = '_';
    return out;
}

QString FormatRenameMask(const QString& mask, int seriesNumber, int pictureNumber) {
    QString out;
    int runs = 0;
    // The width is a minimum: 1234 in a run of two # stays 1234.
    auto number = [&](int value, int digits) { out += QStringLiteral("%1").arg(value, digits, 10, QChar('0')); };
    for (int i = 0; i < mask.size();) {
        if (mask[i] != '#') {
            out += mask[i++];
            continue;
        }
        int n = 0;
        while (i < mask.size() && mask[i] == '#') ++n, ++i;
        number(runs == 0 ? seriesNumber : runs == 1 ? pictureNumber : 0, n);
        ++runs;
    }
    // IMG_## with series 7 and picture 3 gives IMG_07 from the run, then _03 for the missing
    // picture run: IMG_07_03.
    if (runs < 1) {
        out += '_';
        number(seriesNumber, 3);
    }
    if (runs < 2) {
        out += '_';
        number(pictureNumber, 2);
    }
    return out;
}

QString RenameTarget(const QString& folder, const QString& mask, int seriesNumber, int pictureNumber,
                     const QString& sourcePath) {
    const QString name = sourcePath.mid(sourcePath.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    // A name without a dot is appended whole after the mask.
    const QString tail = dot >= 0 ? name.mid(dot) : name;
    return folder + FormatRenameMask(mask, seriesNumber, pictureNumber) + tail;
}

bool CopyVerified(const QString& source, const QString& target) {
    // QFile::copy does not overwrite, so an existing target fails here and is left alone.
    if (!QFile::copy(source, target)) return false;
    QFile a(source), b(target);
    bool same = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.size() == b.size();
    while (same && !a.atEnd()) {
        const QByteArray x = a.read(1 << 20), y = b.read(1 << 20);
        // Compared in 1 MiB chunks; an empty read before the end counts as unequal.
        same = x == y && !x.isEmpty();
    }
    // The target is closed before it may be removed.
    b.close();
    if (!same) QFile::remove(target);
    return same;
}

}  // namespace BatchRun

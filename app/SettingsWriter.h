// Small settings files written off the GUI thread. Writing a settings file ends in a sync to
// disk, which may take tens of milliseconds on a busy disk; callers that store settings while
// the user works queue the write here instead. The writes run one after the other, in the order
// they were queued, on a thread of their own; each write function does the whole write itself
// (temporary file and rename) and says whether it succeeded.
#pragma once

#include <QString>
#include <functional>

class CSettingsWriter {
public:
    // Queues `write` for the file `path` (the path names the file in failure reports).
    static void Queue(const QString& path, std::function<bool()> write);
    // Waits until every write queued so far is done. Readers of a file that may have a write
    // queued call it first; the program calls it once more before it ends.
    static void Flush();
    // Called for each failed write with the file's path: on the GUI thread while an application
    // object exists (queued), otherwise on the writing thread. Without a handler a failure is
    // written to stderr. Returns the previous handler.
    using FailureHandler = std::function<void(const QString& path)>;
    static FailureHandler SetFailureHandler(FailureHandler handler);
};

// A URL opener that records what it was given; installed as the windows' opener while it
// lives (the information tests and the main window's tests use it).
#pragma once

#include <QList>
#include <QUrl>

#include "info/InfoPages.h"

class CRecordingOpener : public Info::IUrlOpener {
public:
    CRecordingOpener() { Info::SetUrlOpener(this); }
    ~CRecordingOpener() override { Info::SetUrlOpener(nullptr); }
    bool Open(const QUrl& url) override {
        urls << url;
        return true;
    }
    QList<QUrl> urls;
};

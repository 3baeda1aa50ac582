// The about dialog: program name, edition and version with the product text, the credits and
// the licences of the components used.
#pragma once

#include "app/DialogBases.h"

class QPushButton;

class ZyrAboutWindow : public ZyrInfoDialog {
    Q_OBJECT
public:
    explicit ZyrAboutWindow(QWidget* parent = nullptr);

    // The version line followed by the about text with the home-page address inserted.
    static QString VersionText(const QString& homepageUrl);

    QPushButton* OkButton() const { return m_pOkButton; }
    _QTextBrowser* VersionBrowser() const { return m_pVersion; }

public slots:
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pOkButton = nullptr;
    _QTextBrowser* m_pVersion = nullptr;
};

#pragma once

// TAboutForm: the program's picture, name, version and licence, and links to the maker's
// web page and mail address.

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutForm;
}

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent);
    ~TAboutForm() override;

    // "v" and the four parts of the program's version (major.minor.release.build);
    // empty when the build carries no version.
    static QString versionLabel();
    // The licence line, in the user's language; it names GPL-3.0-or-later as such.
    static QString licenceText();

private:
    void stVisitHomePageClick();
    void stSendMailClick();

    std::unique_ptr<Ui::TAboutForm> m_ui;
};

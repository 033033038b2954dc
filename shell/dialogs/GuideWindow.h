// The program's guide (帮助 → "使用说明", F1): HTML pages shipped with the
// program in its two languages, with pictures the program drew at build time.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

class CGuideWindow : public QDialog {
    Q_OBJECT

public:
    explicit CGuideWindow(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser; }

    // The folder that holds the guide: beside the program in the build, or in
    // the installed data folder; empty when neither has it.
    static QString Folder();

private:
    QTextBrowser* browser;
};

// The guide window: a text browser on the page of the program's language.
#include "dialogs/GuideWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The page in the program's language: the English translation names the English page.
QString PageName() { return CGuideWindow::tr("guide_zh.html"); }

}  // namespace

CGuideWindow::CGuideWindow(QWidget* parent) : QDialog(parent), browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(tr("Quorix 使用说明"));
    browser->setObjectName(QStringLiteral("guideBrowser"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(720, 640);
    const QString folder = Folder();
    if (folder.isEmpty()) {
        browser->setPlainText(tr("找不到使用说明：程序的安装不完整。"));
        return;
    }
    browser->setSearchPaths({folder});
    browser->setSource(QUrl::fromLocalFile(QDir(folder).filePath(PageName())));
}

QString CGuideWindow::Folder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {program.filePath(QStringLiteral("guide")),
                                     program.filePath(QStringLiteral("../share/quorix/guide"))}) {
        if (QFileInfo::exists(QDir(candidate).filePath(PageName())))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

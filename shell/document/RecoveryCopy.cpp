// Writing, finding and removing recovery copies.
#include "document/RecoveryCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include "GameApi.h"
#include "document/QuorixDoc.h"

namespace {

// A copy is this line, the document's file name (percent-encoded, so it holds
// no line break) on a line of its own, then the snapshot.
const QByteArray CopyHeader = QByteArrayLiteral("Quorix recovery copy 1\n");
const QString CopySuffix = QStringLiteral(".qrs");
const QString LockSuffix = QStringLiteral(".lock");

QString LockPathFor(const QString& copyPath) {
    return copyPath.left(copyPath.size() - CopySuffix.size()) + LockSuffix;
}

// The lock of a run that is still going is never stale, however old.
std::unique_ptr<QLockFile> LockFor(const QString& copyPath) {
    auto lock = std::make_unique<QLockFile>(LockPathFor(copyPath));
    lock->setStaleLockTime(0);
    return lock;
}

int IntervalFromEnvironment() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QUORIX_RECOVERY_INTERVAL_MS", &ok);
    return ok && ms > 0 ? ms : RecoveryCopy::DefaultIntervalMs;
}

bool ReadCopy(const QString& path, QString& documentPath, std::string& snapshot) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.readLine() != CopyHeader) return false;
    const QByteArray name = file.readLine();
    if (!name.endsWith('\n')) return false;
    documentPath = QUrl::fromPercentEncoding(name.chopped(1));
    const QByteArray rest = file.readAll();
    snapshot.assign(rest.constData(), static_cast<std::size_t>(rest.size()));
    return !snapshot.empty();
}

}  // namespace

QString RecoveryCopy::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryCopy::RecoveryCopy(CQuorixDoc* document, QObject* parent)
    : QObject(parent), document(document), intervalMs(IntervalFromEnvironment()) {
    QDir().mkpath(Folder());
    const QString run = QStringLiteral("%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QDateTime::currentMSecsSinceEpoch());
    copyPath = Folder() + QLatin1Char('/') + run + CopySuffix;
    lock = LockFor(copyPath);
    // Without its lock a copy would look left behind to every other program
    // while this one still runs: such a run keeps no copy.
    locked = lock->tryLock(0);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &RecoveryCopy::WriteIfChanged);
    connect(document, &CQuorixDoc::historyChanged, this, &RecoveryCopy::OnHistoryChanged);
    connect(document, &CQuorixDoc::modifiedChanged, this, &RecoveryCopy::OnModifiedChanged);
}

RecoveryCopy::~RecoveryCopy() { Remove(); }

void RecoveryCopy::OnHistoryChanged() {
    changed = true;
    if (timer.isActive()) return;
    // The first change after a quiet minute is copied at once, later ones
    // when the minute since the last copy is over.
    const qint64 since = sinceWrite.isValid() ? sinceWrite.elapsed() : intervalMs;
    timer.start(static_cast<int>(std::max<qint64>(0, intervalMs - since)));
}

void RecoveryCopy::OnModifiedChanged(bool modified) {
    // Saved, or back where the file is: the copy holds nothing the file lacks.
    if (!modified) Remove();
}

void RecoveryCopy::WriteIfChanged() {
    if (!document->IsModified()) {
        Remove();
        return;
    }
    if (!changed || !locked) return;
    std::string snapshot;
    if (!GetGame().SaveSnapshot(snapshot)) return;
    // Written beside the copy and renamed over it: a crash while writing
    // leaves the previous copy whole.
    QSaveFile file(copyPath);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(CopyHeader);
    file.write(QUrl::toPercentEncoding(document->PathName()) + '\n');
    file.write(snapshot.data(), static_cast<qint64>(snapshot.size()));
    if (!file.commit()) return;
    changed = false;
    sinceWrite.start();
}

void RecoveryCopy::Remove() {
    timer.stop();
    QFile::remove(copyPath);
}

std::vector<RecoveryCopy::LeftBehind> RecoveryCopy::FindLeftBehind() {
    std::vector<LeftBehind> found;
    const QFileInfoList copies = QDir(Folder()).entryInfoList(
        {QStringLiteral("*") + CopySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : copies) {
        LeftBehind copy;
        copy.copyPath = info.absoluteFilePath();
        copy.lock = LockFor(copy.copyPath);
        // Held: the run that wrote it is still going.
        if (!copy.lock->tryLock(0)) continue;
        if (!ReadCopy(copy.copyPath, copy.documentPath, copy.snapshot)) {
            Discard(copy);
            continue;
        }
        found.push_back(std::move(copy));
    }
    return found;
}

void RecoveryCopy::Discard(LeftBehind& copy) {
    QFile::remove(copy.copyPath);
    copy.lock.reset();
}

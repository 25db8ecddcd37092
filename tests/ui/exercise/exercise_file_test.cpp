// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files on disk: a failed save leaves the old file whole and says why; a file that
// cannot be read says why too.

#include "core/exercise/exercise_reader.h"
#include "ui/exercise/exercise_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

Exercise someTasks(int count) {
    Exercise exercise;
    exercise.durationMs = 250;
    for (int i = 0; i < count; ++i)
        exercise.tasks.push_back(
            {"Задача " + std::to_string(i), i, static_cast<std::int16_t>(i % 1000), i % 3 == 0});
    return exercise;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Writes beyond `bytes` fail for this process as on a full disk, until it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Past the limit the kernel would stop the process instead of failing the write.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

} // namespace

class ExerciseFileTest : public QObject {
    Q_OBJECT

private slots:
    void savedFileReadsBack() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("упражнение.toml"));
        const Exercise exercise = someTasks(50);
        QCOMPARE(saveExerciseFile(path, exercise), std::nullopt);
        const auto reading = readExerciseFile(path);
        QVERIFY(std::holds_alternative<Exercise>(reading));
        QVERIFY(std::get<Exercise>(reading) == exercise);
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the folder is a file") << "parent is a file";
        QTest::newRow("the file is a folder") << "target is a folder";
        QTest::newRow("the disk fills up") << "disk full";
        // A short text is written at once only when the file is closed.
        QTest::newRow("the disk takes a few bytes") << "disk nearly full";
        QTest::newRow("the folder is read-only") << "read-only folder";
    }

    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString old = folder.filePath(QStringLiteral("old.toml"));
        const Exercise before = someTasks(3);
        QCOMPARE(saveExerciseFile(old, before), std::nullopt);
        const QByteArray oldText = contents(old);

        QString target = old;
        std::optional<QString> reason;
        if (how == QLatin1String("parent is a file")) {
            target = old + QStringLiteral("/new.toml");
            reason = saveExerciseFile(target, someTasks(10));
        } else if (how == QLatin1String("target is a folder")) {
            target = folder.filePath(QStringLiteral("folder"));
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
            reason = saveExerciseFile(target, someTasks(10));
        } else if (how == QLatin1String("disk full")) {
            const FileSizeLimit limit(static_cast<rlim_t>(oldText.size()) + 100);
            reason = saveExerciseFile(old, someTasks(2000));
        } else if (how == QLatin1String("disk nearly full")) {
            const FileSizeLimit limit(16);
            reason = saveExerciseFile(old, someTasks(3));
        } else {
            if (geteuid() == 0)
                QSKIP("permissions do not bind the superuser");
            QVERIFY(QFile::setPermissions(folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            reason = saveExerciseFile(old, someTasks(10));
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        }

        QVERIFY(reason.has_value());
        QVERIFY2(!reason->isEmpty(), "the failure gives no reason");
        if (how.startsWith(QLatin1String("disk")))
            QCOMPARE(*reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(contents(old), oldText);
        // Nothing half-written is left beside it.
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("old.toml")});
    }

    void unreadableFileSaysWhy_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nonexistent/exercise.toml"
                                 << "No such file or directory";
        QTest::newRow("a folder") << QDir::tempPath() << "это папка, а не файл";
        // An endless device is read only as far as the limit.
        QTest::newRow("endless") << "/dev/zero"
                                 << "строка 1, столбец 16777217: файл больше 16 МиБ";
    }

    void unreadableFileSaysWhy() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const auto reading = readExerciseFile(path);
        QVERIFY(std::holds_alternative<QString>(reading));
        QCOMPARE(std::get<QString>(reading), reason);
    }
};

QTEST_GUILESS_MAIN(ExerciseFileTest)
#include "exercise_file_test.moc"

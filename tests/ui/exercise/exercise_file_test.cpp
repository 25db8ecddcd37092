// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files on disk: a failed save leaves the old file whole and says why; a file that
// cannot be read says why too.

#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"
#include "file_size_limit.h"
#include "ui/exercise/exercise_file.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <map>
#include <sys/stat.h>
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
        // Replaced by a plain file, a FIFO would be lost to whatever reads it.
        QTest::newRow("the file is a FIFO") << "target is a FIFO";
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
        } else if (how == QLatin1String("target is a FIFO")) {
            target = folder.filePath(QStringLiteral("fifo"));
            QVERIFY(mkfifo(qPrintable(target), 0600) == 0);
            reason = saveExerciseFile(target, someTasks(10));
            QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
        } else {
            QVERIFY(Unprivileged::giveAway(folder.path()));
            QVERIFY(QFile::setPermissions(folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            {
                const Unprivileged nobody;
                reason = saveExerciseFile(old, someTasks(10));
            }
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        }

        // Every reason in the program's own words.
        const std::map<QString, QString> reasons{
            {"parent is a file", "часть пути не папка"},
            {"target is a folder", "это папка"},
            {"disk full", "файл слишком велик"},
            {"disk nearly full", "файл слишком велик"},
            {"read-only folder", "нет прав доступа"},
            {"target is a FIFO", "это не обычный файл (канал или устройство)"}};
        QCOMPARE(reason, std::optional<QString>(reasons.at(how)));
        QCOMPARE(contents(old), oldText);
        // Nothing half-written is left beside it.
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("old.toml")});
    }

    void unreadableFileSaysWhy_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nonexistent/exercise.toml"
                                 << "нет такого файла или папки";
        QTest::newRow("a folder") << QDir::tempPath() << "это папка, а не файл";
        // Neither a device nor a FIFO is read: either may never end.
        QTest::newRow("endless") << "/dev/zero"
                                 << "это не обычный файл (канал или устройство)";
    }

    void unreadableFileSaysWhy() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const auto reading = readExerciseFile(path);
        QVERIFY(std::holds_alternative<QString>(reading));
        QCOMPARE(std::get<QString>(reading), reason);
    }

    // What the program saves, it opens again: up to the reader's limit the file reads back the
    // same; past it the save is refused before anything is written.
    void saveAgreesWithTheReadersLimit_data() {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<char>("filler");
        QTest::addColumn<int>("over");
        for (const int over : {0, 1}) {
            const char* size = over ? "one byte over" : "at the limit";
            QTest::addRow("one long name, %s", size) << 1 << 'x' << over;
            QTest::addRow("one name of tabs, %s", size) << 1 << '\t' << over;
            QTest::addRow("many tasks, %s", size) << 150000 << 'x' << over;
        }
    }

    void saveAgreesWithTheReadersLimit() {
        QFETCH(int, tasks);
        QFETCH(char, filler);
        QFETCH(int, over);
        Exercise exercise = someTasks(tasks);
        // The last name fills the file up to the limit, and `over` bytes past it. So large a
        // file is written in its shorter form, of tables or of a list: what the rest of it
        // takes there is what a name as long as the limit adds to it.
        exercise.tasks.back().name.assign(maxExerciseBytes, filler);
        const std::size_t rest = 2 * maxExerciseBytes - writeExercise(exercise).size();
        exercise.tasks.back().name.assign(rest + static_cast<std::size_t>(over), filler);
        QCOMPARE(writeExercise(exercise).size(), maxExerciseBytes + static_cast<std::size_t>(over));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("упражнение.toml"));
        const Exercise before = someTasks(3);
        QCOMPARE(saveExerciseFile(path, before), std::nullopt);
        const QByteArray oldText = contents(path);
        const std::optional<QString> reason = saveExerciseFile(path, exercise);
        if (over) {
            QCOMPARE(reason.value_or(QString()),
                     QStringLiteral("упражнение заняло бы 16777217 байт, а открыть можно "
                                    "файл не больше 16 МиБ"));
            QCOMPARE(contents(path), oldText);
            return;
        }
        QCOMPARE(reason, std::nullopt);
        const auto reading = readExerciseFile(path);
        QVERIFY(std::holds_alternative<Exercise>(reading));
        QVERIFY(std::get<Exercise>(reading) == exercise);
    }

    // A file of a few megabytes opens with hundreds of thousands of tasks; saved again, it
    // must not outgrow what opens. Tables of their own would take 19 MB here.
    void largeExerciseSavesAsItOpens_data() {
        QTest::addColumn<QByteArray>("text");
        QByteArray listed = "task = [";
        for (int i = 0; i < 280000; ++i)
            listed += "{name = \"T" + QByteArray::number(i) + "\"}, ";
        listed += "]\n";
        QTest::newRow("280 000 tasks of default keys") << listed;
        QByteArray changed = "duration_ms = 250\ntask = [";
        for (int i = 0; i < 200000; ++i)
            changed += "{name = \"Задача " + QByteArray::number(i) +
                       "\", actions = " + QByteArray::number(i % 5000) +
                       ", priority = " + QByteArray::number(i % 1000) +
                       (i % 3 ? "" : ", blocked = true") + "},\n";
        changed += "]\n[[event]]\ntick = 5\naction = \"stop\"\n";
        QTest::newRow("200 000 tasks of every key") << changed;
    }

    void largeExerciseSavesAsItOpens() {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("большое.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        const auto opened = readExerciseFile(path);
        QVERIFY(std::holds_alternative<Exercise>(opened));
        const QString saved = folder.filePath(QStringLiteral("сохранённое.toml"));
        QCOMPARE(saveExerciseFile(saved, std::get<Exercise>(opened)), std::nullopt);
        const auto reopened = readExerciseFile(saved);
        QVERIFY(std::holds_alternative<Exercise>(reopened));
        QVERIFY(std::get<Exercise>(reopened) == std::get<Exercise>(opened));
    }
};

QTEST_GUILESS_MAIN(ExerciseFileTest)
#include "exercise_file_test.moc"

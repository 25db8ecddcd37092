// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user starts it from a shell: exit codes, what goes to standard output
// and to standard error, and that a run needs no display.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <span>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the built program as a child process with a prepared environment and compares its exit
// code, standard output and standard error with what a shell user should get. Most tests are
// table-driven: a slot ending in _data lists command lines with expected results, and the slot of
// the same name without it runs once per row. The fixture files live in one temporary folder that
// initTestCase fills first, so rows can name them by path. Simple cases go through run(); those
// that need limits, signals, broken pipes or a shell set up their own QProcess.
struct Result {
    // Stands for a program that died by a signal as well. The system reports exit codes from 0 to
    // 255, so -1 cannot be mistaken for a code that a row expects.
    int exitCode = -1;
    // Raw bytes, not decoded: the CSV tests count CR LF pairs and other tests compare with stored
    // files byte for byte. A test that wants text decodes it as UTF-8 itself.
    QByteArray out;
    QByteArray errors;
};

// Blocks until the program ends, for at most a minute. The environment given replaces the child's
// whole environment, so a caller starts from withoutDisplay() and adds to it. A timeout is fatal
// to the whole test executable, not just to the current row.
Result run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // PROGRAM is a path set when the test is built. There is no separate wait for the start: if
    // the program cannot be started, waitForFinished returns false and the fatal message below is
    // what shows.
    process.start(QStringLiteral(PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        qFatal("the program did not finish");
    // QProcess's exit code means something only after a normal exit, so the status is asked first
    // and a crash becomes -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// No display of any kind, and either no platform chosen or one that does not exist: a
// program that made a window's application here would abort instead of running.
QProcessEnvironment withoutDisplay(const QString& platform = QString()) {
    // A copy of the test's own environment, so that search paths and the like survive; just the
    // variables that lead to a display or choose a platform are taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // An empty name leaves the variable unset, which is a different case for Qt from a variable
    // set to a name it cannot find.
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

// EXAMPLES is the folder of the checked-in examples, set when the test is built. Names go through
// Latin-1, so they must stay plain ASCII or Latin-1.
QString example(const char* name) {
    return QStringLiteral(EXAMPLES "/") + QLatin1String(name);
}

// The user who owns nothing, for faults that the superuser's rights would hide.
constexpr uid_t nobody = 65534;

// Opened without the text flag, so line ends come back as they are on disk. A file that cannot be
// read stops the whole test executable, which keeps a missing stored file from passing as an empty
// one.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

// QtTest finds the tests as private slots, so a test moved out of that section stops running
// without a word. The helpers and the folder below are private but not slots, and are therefore
// not taken for tests.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots, and a failure here keeps them from running. Several
    // fixtures serve more than one test, with expected lines, columns and tick counts worked out
    // from their text, so a change to one of them means checking the rows that name it.
    void initTestCase() {
        QVERIFY(files_.isValid());
        write("bad_priority.toml", "[[task]]\nname = \"A\"\npriority = 1001\n");
        // The stop comes before tick 3, so the five actions lose two, at ticks 1 and 2, and the
        // journal's last action line must say that 3 are left.
        write("stops.toml", "[[task]]\nname = \"A\"\nactions = 5\n"
                            "[[event]]\ntick = 3\naction = \"stop\"\n");
        // The name holds a comma, quotes and a line break, the three things that force quoting in
        // CSV and that could break a line of text output. With 1500 ms a tick, tick 1 falls at 1.5
        // s and tick 2 at 3 s, shown as 00:00:01 and 00:00:03.
        write("quoted.toml", "title = \"Кавычки, \\\"запятые\\\"\"\nduration_ms = 1500\n"
                             "[[task]]\nname = \"a,\\\"b\\\"\\nc\"\nactions = 1\n");
        write("empty.toml", "");
        // Answers to preemption.toml: Фон runs, Сеть preempts it at tick 3, Диск at tick 8.
        write("right.txt", "1 Фон\n2 Фон\n3 Сеть\n4 Сеть\n5 —\n6 Фон\n7 Фон\n8 Диск\n9 Диск\n"
                           "10 —\n11 Фон\n12 Фон\n13 —\nСредний оборот 7.67\n");
        // Right for ticks 1 and 2, wrong at tick 3 where Сеть should run, and silent from tick 4
        // on. That gives the check one wrong tick and one stretch of missing ones to report.
        write("wrong.csv", "такт,задача\r\n1,Фон\r\n2,Фон\r\n3,Фон\r\n");
        // As a textbook counts them: no removal ticks.
        write("textbook.txt", "1 Фон\n2 Фон\n3 Сеть\n4 Сеть\n5 Фон\n6 Фон\n7 Фон\n8 Диск\n"
                              "9 Диск\n10 Фон\n");
        // The second line spells its tick as a word, so the answer cannot be read at all. That is
        // a different outcome from a readable answer that is wrong: exit code 1, not 3.
        write("slip.txt", "1 Фон\nтри Сеть\n");
        write("two_faults.toml", "[[task]]\nname = 5\npriority = 1001\n");
        write("syntax.toml", "[[task]]\nname = \"A\"\nactions = = 1\n");
        write("far_event.toml", "[[task]]\nname = \"A\"\n[[event]]\ntick = 9223372036854775807\n"
                                "action = \"stop\"\n");
        // 200 tasks of a million actions make 200 million actions. A program that fails to notice
        // that its reader has gone would still be running when the test's minute is up.
        QByteArray endless;
        for (int i = 0; i < 200; ++i)
            endless += "[[task]]\nname = \"T" + QByteArray::number(i) + "\"\nactions = 1000000\n";
        write("endless.toml", endless);
        // The first four names begin with characters that a spreadsheet takes for the start of a
        // formula, the fifth with the apostrophe used to disarm them. The last two hold control
        // characters, written as TOML escapes so that the file itself stays valid.
        write("formulas.toml", "[[task]]\nname = \"=cmd|' /C calc'!A0\"\n"
                               "[[task]]\nname = \"+7\"\n[[task]]\nname = \"@SUM(A1)\"\n"
                               "[[task]]\nname = \"-1\"\n[[task]]\nname = \"'quoted\"\n"
                               "[[task]]\nname = \"\\ttab\"\n"
                               "[[task]]\nname = \"a\\u001B[31mb\\rc\"\n");
        // About 15 MB, within what a file may have: a run of these needs almost twice the memory
        // the out-of-memory rows below allow.
        QByteArray many;
        // One entry takes about 26 bytes, so 600000 of them come to roughly 15.6 million bytes.
        for (int i = 0; i < 600000; ++i)
            many += "[[task]]\nname = \"T" + QByteArray::number(i) + "\"\n";
        write("many.toml", many);
        // Nothing ever writes to this FIFO. A program that simply opened it for reading would
        // block until the test's timeout, so the rows that use it also prove that the kind of file
        // is looked at first.
        QVERIFY(mkfifo(qPrintable(path("fifo.toml")), 0600) == 0);
    }

    // Files written to hurt: each is refused with its place and reason, or, where it is a good
    // exercise in an odd spelling, runs.
    void hostileFilesAreRefused_data() {
        // The names and types given to addColumn must match the QFETCH lines of the test itself;
        // QtTest pairs them by name while running, not while compiling.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errors");
        // The 300 brackets are left open on purpose: the expected reason is the depth limit, so
        // the parser has to give up on depth before it reaches the missing ends.
        QTest::newRow("deep nesting") << QByteArray("a = ") + QByteArray(300, '[') << 1
                                      << "exceeded maximum nested value depth";
        // TOML allows nan as a float, so the syntax is good and the refusal is about the type.
        // Column 15 is where the value starts, after the fourteen characters of "duration_ms = ".
        QTest::newRow("NaN") << QByteArray("duration_ms = nan\n") << 1
                             << "строка 1, столбец 15: ключ «duration_ms»: ожидается целое число";
        // Twenty digits, one more than the largest signed 64-bit integer has.
        QTest::newRow("a huge integer") << QByteArray("duration_ms = 99999999999999999999\n") << 1
                                        << "число '99999999999999999999' не помещается в 64 бита";
        // The byte FF cannot occur in UTF-8. It is the tenth byte of the line, after nine of plain
        // ASCII, which is the column expected.
        QTest::newRow("not UTF-8") << QByteArray("title = \"\xFF\"\n") << 1
                                   << "строка 1, столбец 10: текст не в кодировке UTF-8";
        // The length is given because a NUL inside the literal would otherwise end the text after
        // "title". Twelve bytes take in the literal's own closing NUL too, after the line break.
        QTest::newRow("NUL bytes") << QByteArray("title\0 = 1\n", 12) << 1 << "строка 1";
        // The message must quote the key as it was written, with its tags intact.
        QTest::newRow("a key of markup")
            << QByteArray("\"<a href='x'>k</a>\" = 1\n") << 1 << "«<a href='x'>k</a>»";
        QTest::newRow("an arrival past the last tick")
            << QByteArray("[[task]]\nname = \"A\"\narrival = 9223372036854775807\n") << 1
            << "строка 3, столбец 11: ключ «arrival»: время поступления 9223372036854775807 "
               "позже последнего, 9999999";
        QTest::newRow("a byte-order mark and CR LF")
            << QByteArray("\xEF\xBB\xBF[[task]]\r\nname = \"A\"\r\nactions = 1\r\n") << 0 << "";
    }

    void hostileFilesAreRefused() {
        // An empty errors column marks a file that must run without a complaint; otherwise the
        // complaint has to start with the program's name and the file's path and hold the given
        // text somewhere after them.
        QFETCH(QByteArray, text);
        QFETCH(int, exitCode);
        QFETCH(QString, errors);
        // The same file is written anew for each row. The write truncates it, so nothing of a
        // longer earlier text is left behind a shorter one.
        write("hostile.toml", text);
        const Result result = run({"--run", path("hostile.toml")}, withoutDisplay());
        QCOMPARE(result.exitCode, exitCode);
        const QString complained = QString::fromUtf8(result.errors);
        if (errors.isEmpty())
            QCOMPARE(complained, QString());
        else
            QVERIFY2(complained.startsWith(QStringLiteral("task-scheduler: ") +
                                           path("hostile.toml") + QStringLiteral(": ")) &&
                         complained.contains(errors),
                     qPrintable(complained));
    }

    // A run larger than the memory there is ends with 1 and a word, not an abort.
    void outOfMemoryIsAnError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // The control row: it runs under the same limit and must succeed, which shows that the
        // limit leaves room for the program itself and that the failures below come from the size
        // of the exercise.
        QTest::newRow("a small run fits") << QStringList{"--run", example("preemption.toml")} << 0;
        // One tick is enough, because the memory goes into reading and listing 600000 tasks and
        // not into a long journal. It also keeps the row quick should the run fit after all.
        QTest::newRow("a large run")
            << QStringList{"--run", path("many.toml"), "--ticks", "1"} << 1;
        QTest::newRow("a large comparison")
            << QStringList{"--run", path("many.toml"), "--compare", "--ticks", "1"} << 1;
    }

    void outOfMemoryIsAnError() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A skip leaves the function, so nothing below runs in such a build.
        QSKIP("a sanitizer reserves more address space than the limit leaves");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        // Clang answers through __has_feature where GCC defines macros. The question stands in a
        // condition of its own, since a preprocessor without __has_feature cannot parse the call
        // even behind a defined() test on the same line.
        QSKIP("a sanitizer reserves more address space than the limit leaves");
#endif
#endif
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // Runs in the child between fork and exec, so the limit binds the program and not the
        // test. Little may be done at that point: only plain system calls, with no allocation.
        process.setChildProcessModifier([] {
            rlimit limit{};
            // The current limits are read first so that the hard limit is handed back unchanged
            // and just the soft one is lowered.
            getrlimit(RLIMIT_AS, &limit);
            // 157286400 bytes of address space, which counts mapped libraries as well as the heap.
            // The figure has to stay above what the small run needs and below what the large ones
            // need.
            limit.rlim_cur = 150 * 1024 * 1024;
            setrlimit(RLIMIT_AS, &limit);
        });
        process.start(QStringLiteral(PROGRAM), arguments);
        QVERIFY(process.waitForFinished(60000));
        // Checked before the code, because an allocation failure that nobody catches ends in an
        // abort, which is a crash and not an exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        if (exitCode != 0)
            QCOMPARE(process.readAllStandardError(),
                     QByteArray("task-scheduler: не хватило памяти\n"));
    }

    // Output that cannot be written ends the program at once with 1, saying what was lost
    // and why.
    void failedOutputSaysWhy_data() {
        // An empty output column stands for no file at all: the test then gives the program a pipe
        // without a reader. Otherwise the column names the file that standard output goes to.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        // A Linux device that opens for writing but refuses the write with ENOSPC, which gives a
        // full disk without having to fill one.
        const QString full = QStringLiteral("/dev/full");
        // The system's reasons in the program's words, whatever the locale.
        const QString noSpace = QStringLiteral("на устройстве не осталось места");
        const QString preemption = example("preemption.toml");
        QTest::newRow("help") << QStringList{"--help"} << full
                              << "не удалось вывести справку: " + noSpace;
        QTest::newRow("version") << QStringList{"--version"} << full
                                 << "не удалось вывести версию: " + noSpace;
        QTest::newRow("a run") << QStringList{"--run", preemption} << full
                               << "не удалось вывести журнал: " + noSpace;
        QTest::newRow("a comparison") << QStringList{"--run", preemption, "--compare"} << full
                                      << "не удалось вывести таблицу сравнения: " + noSpace;
        QTest::newRow("a problem") << QStringList{"--problem", preemption} << full
                                   << "не удалось вывести условие: " + noSpace;
        QTest::newRow("a check") << QStringList{"--check", preemption,
                                                example("preemption.expected.txt")}
                                 << full << "не удалось вывести проверку: " + noSpace;
        // With SIGPIPE ignored, a run of years would go on writing into nothing.
        QTest::newRow("the reader gone")
            << QStringList{"--run", path("endless.toml")} << QString()
            << "не удалось вывести журнал: читающая сторона канала закрыта";
        QTest::newRow("a run in English")
            << QStringList{"--language", "en", "--run", preemption} << full
            << "could not write the journal: no space left on the device";
        QTest::newRow("the reader gone, in English")
            << QStringList{"--language", "en", "--run", path("endless.toml")} << QString()
            << "could not write the journal: the reading end of the pipe is closed";
    }

    void failedOutputSaysWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        // No file: a pipe whose reader has gone before the program starts.
        int pipeEnds[2] = {-1, -1};
        if (output.isEmpty()) {
            // Close-on-exec keeps the original descriptor out of the started program. The copy
            // made later with dup2 does not inherit that flag, so standard output stays open
            // there.
            QVERIFY(pipe2(pipeEnds, O_CLOEXEC) == 0);
            // With the reading end closed before the program starts, its first write that reaches
            // the pipe fails, with no race against a reader that leaves midway.
            close(pipeEnds[0]);
        }
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // QProcess has already set up the child's standard channels when this runs, so dup2
        // replaces the pipe that QProcess made for standard output. A write end of -1 means that
        // the row uses a file and leaves the channel alone.
        process.setChildProcessModifier([writeEnd = pipeEnds[1]] {
            // An ignored signal stays ignored across exec. With SIGPIPE ignored, a write to the
            // broken pipe returns EPIPE to the program instead of killing it, so the program has
            // the chance to say why it stops.
            std::signal(SIGPIPE, SIG_IGN);
            if (writeEnd >= 0)
                dup2(writeEnd, STDOUT_FILENO);
        });
        if (!output.isEmpty())
            process.setStandardOutputFile(output);
        process.start(QStringLiteral(PROGRAM), arguments);
        // The result is kept instead of tested on the spot, so that the pipe's write end is closed
        // in the test's process whether or not the start worked.
        const bool started = process.waitForStarted();
        if (pipeEnds[1] >= 0)
            close(pipeEnds[1]);
        QVERIFY(started);
        // For the endless exercise this wait is the real test: a program that kept computing after
        // its output was lost would not end within the minute.
        QVERIFY2(process.waitForFinished(60000), "the program went on");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // Compared whole, so a second complaint, or Qt's own words beside the program's, would
        // fail the row too.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("task-scheduler: ") + errors + QLatin1Char('\n'));
    }

    // Every writer of the command line against every way its writing can fail, in both
    // languages: it says what failed with the reason in the program's own words, ends with 1,
    // and an old file stays as it was, with nothing half-written beside it. "OUT" stands for the
    // file a writer writes.
    void writersSayWhyAndKeepTheOldFile_data() {
        // The errors column holds what could not be done and the reason column why. They are apart
        // because the first may contain "OUT", which becomes a path once the test has made its
        // folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("reason");
        const QString preemption = example("preemption.toml");
        // The name is more than a label: it travels in the fault column, and the test compares it
        // with literal strings to choose what to break. Renaming a fault here without changing it
        // there would leave the fault unmade.
        struct Fault {
            const char* name;
            const char* russian;
            const char* english;
        };
        // The reason is that of EFBIG and not of a full device, because the test brings this fault
        // about with a limit on file size.
        const Fault fullDisk{"full disk", "файл слишком велик", "the file is too large"};
        const Fault outputFaults[] = {fullDisk,
                                      {"closed output", "файл не открыт", "the file is not open"},
                                      {"reader gone", "читающая сторона канала закрыта",
                                       "the reading end of the pipe is closed"}};
        const Fault fileFaults[] = {
            fullDisk,
            {"read-only folder", "нет прав доступа", "permission denied"},
            {"folder is a file", "часть пути не папка", "part of the path is not a folder"},
            // Replaced by a plain file, a FIFO or a device would be lost.
            {"a FIFO", "это не обычный файл (канал или устройство)",
             "this is not a regular file (a pipe or a device)"}};
        // The two nouns complete "не удалось вывести" and "could not write", so the Russian one
        // stands in the accusative case.
        struct Output {
            const char* name;
            QStringList arguments;
            const char* russian;
            const char* english;
        };
        const Output outputs[] = {
            {"--run", {"--run", preemption}, "журнал", "the journal"},
            {"--compare",
             {"--run", preemption, "--compare"},
             "таблицу сравнения",
             "the comparison table"},
            {"--generate", {"--generate", "--seed", "1"}, "упражнение", "the exercise"},
        };
        // The order matters twice. The last argument must be the file and the one before it its
        // option, since row names are built from those two; and the first two entries, one
        // exercise and one report, are the ones repeated in English.
        const QStringList files[] = {
            {"--generate", "--seed", "1", "--output", "OUT.toml"},
            {"--run", preemption, "--report", "OUT.pdf"},
            {"--run", preemption, "--report", "OUT.svg"},
            {"--run", preemption, "--report", "OUT.html"},
            {"--run", preemption, "--report", "OUT.png"},
        };
        // Standard output gives 3 writers by 3 faults in 2 languages, 18 rows. Files give 5 by 4
        // in Russian and 2 by 4 in English, 28 rows, so 46 in all.
        for (const bool english : {false, true}) {
            const QStringList language = english ? QStringList{"--language", "en"} : QStringList{};
            const auto said = [english](const char* russian, const char* inEnglish) {
                return QString::fromUtf8(english ? inEnglish : russian);
            };
            const char* languageName = english ? "en" : "ru";
            for (const Output& output : outputs) {
                for (const Fault& fault : outputFaults)
                    QTest::addRow("%s, %s, %s", output.name, fault.name, languageName)
                        << language + output.arguments << QString::fromLatin1(fault.name)
                        << said("не удалось вывести ", "could not write ") +
                               said(output.russian, output.english)
                        << said(fault.russian, fault.english);
            }
            // The reasons' words do not depend on the writer: two of them in English do.
            for (const QStringList& file : english ? std::span(files).first(2) : std::span(files)) {
                // A row comes out named, for example, "--output OUT.toml, full disk, ru". Its
                // errors text is just "OUT", because for a file the complaint names the path where
                // the other rows name what was being printed.
                for (const Fault& fault : fileFaults)
                    QTest::addRow("%s %s, %s, %s", qPrintable(file.at(file.size() - 2)),
                                  qPrintable(file.last()), fault.name, languageName)
                        << language + file << QString::fromLatin1(fault.name) << "OUT"
                        << said(fault.russian, fault.english);
            }
        }
    }

    void writersSayWhyAndKeepTheOldFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        QFETCH(QString, errors);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // Each row gets a fresh folder, so the listing at the end shows what this one run left
        // behind and nothing from another row.
        QVERIFY(folder.isValid());
        const QByteArray oldText = "старый файл\n";
        // Gives false on a short write as well as on a failed open, so the row cannot start from
        // an old file that is already damaged.
        const auto writeOld = [&oldText](const QString& path) {
            QFile old(path);
            return old.open(QIODevice::WriteOnly) && old.write(oldText) == oldText.size();
        };
        // The old file in the place written to; or, where the place is in a "folder" that is a
        // file, that file.
        QString output;
        // Stays empty for the rows that write to standard output; the later steps use that to tell
        // the two kinds of row apart.
        QString old;
        for (QString& argument : arguments) {
            if (!argument.startsWith(QLatin1String("OUT")))
                continue;
            // Changes the argument itself and copies the result: "OUT.pdf" becomes "old.pdf". The
            // extension stays, since it decides the kind of report.
            const QString name = argument.replace(QLatin1String("OUT"), QLatin1String("old"));
            old = folder.filePath(name);
            // For a folder that is a file the target is old.pdf/old.pdf, where the first old.pdf
            // is a plain file. For the other faults the target is the old file itself.
            output =
                fault == QLatin1String("folder is a file") ? old + QStringLiteral("/") + name : old;
            argument = output;
        }
        const bool fifo = fault == QLatin1String("a FIFO");
        if (fifo)
            QVERIFY(mkfifo(qPrintable(old), 0600) == 0);
        else if (!old.isEmpty())
            QVERIFY(writeOld(old));
        // Must come after the loop, which settles the path. For standard output the text has no
        // "OUT" in it and stays as it was.
        errors.replace(QLatin1String("OUT"), output);
        // The superuser is bound by no permission: the program then runs as nobody, in a
        // folder that nobody owns.
        const bool readOnly = fault == QLatin1String("read-only folder");
        // Permission bits do not hold the superuser back, so under root the fault would not happen
        // and the write would succeed.
        const bool asNobody = readOnly && geteuid() == 0;
        if (asNobody)
            QVERIFY(chown(qPrintable(folder.path()), nobody, nobody) == 0);
        // Read and search without write: the old file can still be reached, but no file can be
        // created, renamed or removed in the folder. The folder changes owner first, because these
        // bits speak for the owner alone.
        if (readOnly)
            QVERIFY(QFile::setPermissions(folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        int pipeEnds[2] = {-1, -1};
        if (fault == QLatin1String("reader gone")) {
            QVERIFY(pipe2(pipeEnds, O_CLOEXEC) == 0);
            close(pipeEnds[0]);
        }
        QProcess process;
        process.setProcessEnvironment(withoutDisplay(QStringLiteral("offscreen")));
        // A limit on file size acts on regular files and not on pipes, so standard output has to
        // be a file here for the fault to occur. This extra file does not disturb the listing at
        // the end, which is made just for rows with an old file.
        if (old.isEmpty() && fault == QLatin1String("full disk"))
            process.setStandardOutputFile(folder.filePath(QStringLiteral("output.txt")));
        const bool fullDisk = fault == QLatin1String("full disk");
        const bool closed = fault == QLatin1String("closed output");
        // The values are captured by copy, as the function runs in the child. Standard error stays
        // QProcess's pipe, so a complaint longer than 16 bytes still gets through under the file
        // limit.
        process.setChildProcessModifier([fullDisk, closed, asNobody, writeEnd = pipeEnds[1]] {
            std::signal(SIGPIPE, SIG_IGN);
            if (fullDisk) {
                // A file may grow to 16 bytes: a write beyond fails with EFBIG, as a full disk
                // fails with ENOSPC, rather than ending the program.
                std::signal(SIGXFSZ, SIG_IGN);
                // Only the soft limit changes. Sixteen bytes are fewer than any of these writers
                // needs, so the failure comes in the middle of writing and not at opening, which
                // is when a half-written file could be left behind.
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 16;
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            // The program then starts without descriptor 1, so a write there has no open file to
            // go to.
            if (closed)
                close(STDOUT_FILENO);
            if (writeEnd >= 0)
                dup2(writeEnd, STDOUT_FILENO);
            // The order counts: groups first, then the group, the user last, because once the user
            // is changed the process may no longer change its groups. A failure ends the child
            // with 99, which differs from the expected 1, and _exit skips the exit handlers copied
            // from the test's process.
            if (asNobody &&
                (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(99);
        });
        process.start(QStringLiteral(PROGRAM), arguments);
        const bool started = process.waitForStarted();
        if (pipeEnds[1] >= 0)
            close(pipeEnds[1]);
        QVERIFY(started);
        QVERIFY(process.waitForFinished(60000));
        // Done before the checks below, since a failed check returns at once and the temporary
        // folder could not be emptied while its write permission was missing.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // Qt may say something of its own before; the program's line is the last.
        const QString complained = QString::fromUtf8(process.readAllStandardError());
        // The full line reads program name, what failed, a colon and the reason. The check is on
        // the end of the output, so words printed before it do no harm.
        const QString told = QStringLiteral("task-scheduler: ") + errors + QStringLiteral(": ");
        QVERIFY2(complained.endsWith(told + reason + QLatin1Char('\n')), qPrintable(complained));
        if (fifo) {
            // Still there and still not a plain file, so it was not replaced. Its contents are not
            // read, because opening a FIFO that has no writer would block the test.
            QVERIFY(QFileInfo(old).exists() && !QFileInfo(old).isFile());
        } else if (!old.isEmpty()) {
            // Where a file stood in for a folder, this is that file, which must not have been
            // touched either.
            QCOMPARE(contents(old), oldText);
        }
        // One name and no other: a leftover part of the new file would appear in the list.
        // QDir::System is needed for the FIFO, which QDir::Files leaves out.
        if (!old.isEmpty())
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System),
                     QStringList{QFileInfo(old).fileName()});
    }

    // The codes across the rows: 0 for a run that did its work, 1 for a file or folder that cannot
    // be used, 2 for a command line that makes no sense, and 3 for an answer that was read and
    // found wrong.
    void exitCodesAndMessages_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // What standard output and standard error must contain; empty: must be empty.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errors");

        const QString preemption = example("preemption.toml");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--run <файл>"
                              << "";
        // Qt's own headings of the help follow the language, where Qt's translations are.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_ru.qm")))
            QTest::newRow("help's headings in Russian")
                << QStringList{"--help"} << 0 << "Параметры:"
                << "";
        QTest::newRow("help's headings in English")
            << QStringList{"--language", "en", "--help"} << 0 << "Options:"
            << "";
        // VERSION is set when the test is built. The line break belongs to the expected text, so
        // nothing may follow the number on its line.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("task-scheduler " VERSION "\n") << "";
        QTest::newRow("run without a file") << QStringList{"--run"} << 2 << ""
                                            << "task-scheduler: Missing value after '--run'";
        QTest::newRow("unknown format")
            << QStringList{"--run", preemption, "--format", "xml"} << 2 << ""
            << "--format: text или csv, а не «xml»";
        QTest::newRow("negative tick limit")
            << QStringList{"--run", preemption, "--ticks", "-1"} << 2 << ""
            << "--ticks: нужно целое число тактов от 0, а не «-1»";
        QTest::newRow("tick limit not a number")
            << QStringList{"--run", preemption, "--ticks", "ten"} << 2 << ""
            << "«ten»";
        // The digits must begin at once: a number parser that skips leading spaces would let this
        // one pass.
        QTest::newRow("a tick limit with a space")
            << QStringList{"--run", preemption, "--ticks", " 5"} << 2 << ""
            << "--ticks: нужно целое число тактов от 0, а не « 5»";
        QTest::newRow("an empty policy")
            << QStringList{"--run", preemption, "--policy", ""} << 2 << ""
            << "--policy: пустое имя политики";
        // A comma separates policy names, so a lone comma gives empty names and must be refused
        // like an empty value.
        QTest::newRow("a policy of commas")
            << QStringList{"--run", preemption, "--compare", "--policy", ","} << 2 << ""
            << "--policy: пустое имя политики";
        QTest::newRow("two runs") << QStringList{"--run", preemption, "--run", preemption} << 2
                                  << ""
                                  << "--run: выполняется только одно упражнение за раз";
        QTest::newRow("an empty file name") << QStringList{"--run", ""} << 2 << ""
                                            << "--run: пустое имя файла";
        QTest::newRow("an empty name to write")
            << QStringList{"--generate", "--output", ""} << 2 << ""
            << "--output: пустое имя файла";
        QTest::newRow("a second file") << QStringList{"--run", preemption, "other.toml"} << 2 << ""
                                       << "other.toml";
        QTest::newRow("an unknown option")
            << QStringList{"--run", preemption, "--tick", "3"} << 2 << ""
            << "Unknown option 'tick'";
        QTest::newRow("no such file") << QStringList{"--run", path("missing.toml")} << 1 << ""
                                      << path("missing.toml") + ": нет такого файла или папки";
        QTest::newRow("a folder") << QStringList{"--run", files_.path()} << 1 << ""
                                  << "это папка, а не файл";
        // Neither blocks waiting for a writer nor reads for ever.
        QTest::newRow("a FIFO") << QStringList{"--run", path("fifo.toml")} << 1 << ""
                                << "это не обычный файл (канал или устройство)";
        QTest::newRow("an endless device") << QStringList{"--run", "/dev/zero"} << 1 << ""
                                           << "это не обычный файл (канал или устройство)";
        // The file is well-formed and the fault is one of range, found while reading, so asking
        // for a comparison makes no difference to the complaint.
        QTest::newRow("an event past the last tick")
            << QStringList{"--run", path("far_event.toml"), "--compare"} << 1 << ""
            << "строка 4, столбец 8: ключ «tick»: такт 9223372036854775807 дальше последнего, "
               "10000000";
        QTest::newRow("a value out of range")
            << QStringList{"--run", path("bad_priority.toml")} << 1 << ""
            << path("bad_priority.toml") +
                   ": строка 3, столбец 12: ключ «priority»: значение 1001 вне диапазона 0–1000";
        // The blank line and the statistics' heading directly after tick 3 show that no fourth
        // tick was journaled.
        QTest::newRow("tick limit")
            << QStringList{"--run", preemption, "--ticks", "3"} << 0
            << "Такт 3: выполняется «Сеть» — вытеснила «Фон» (приоритет 500 > 100)\n\n"
               "Статистика по задачам"
            << "";
        QTest::newRow("tick limit ends the run")
            << QStringList{"--run", preemption, "--ticks=3"} << 0
            << "Конец                   предел в 3 тактов\n"
            << "";
        // With no ticks the journal still lists what the script does before the first one, and the
        // statistics follow directly.
        QTest::newRow("no ticks at all") << QStringList{"--run", preemption, "--ticks", "0"} << 0
                                         << "(по сценарию)\n\nСтатистика"
                                         << "";
        // The last action line leaves 3 of the 5 actions, and nothing of tick 3 appears between it
        // and the statistics.
        QTest::newRow("a stop event")
            << QStringList{"--run", path("stops.toml")} << 0
            << "Такт 2: выполняется «A», осталось действий: 3\n\nСтатистика"
            << "";
        QTest::newRow("a stop event ends the run") << QStringList{"--run", path("stops.toml")} << 0
                                                   << "остановка по сценарию перед тактом 3\n"
                                                   << "";
        // A lottery needs its seed, as in lottery:7, so the bare word counts as an unknown name,
        // and the complaint lists the forms that exist.
        QTest::newRow("unknown policy")
            << QStringList{"--run", preemption, "--policy", "lottery"} << 2 << ""
            << "--policy: нет политики «lottery»; есть priority, priority-np, fcfs, sjf, srtf, "
               "rr:Q, aging:K, stride, lottery:SEED";
        QTest::newRow("a quantum of 0")
            << QStringList{"--run", preemption, "--policy", "rr:0"} << 2 << ""
            << "нет политики «rr:0»";
        QTest::newRow("two policies without --compare")
            << QStringList{"--run", preemption, "--policy", "fcfs,sjf"} << 2 << ""
            << "без --compare — одна политика";
        QTest::newRow("unknown tick model")
            << QStringList{"--run", preemption, "--tick-model", "book"} << 2 << ""
            << "--tick-model: program или textbook, а не «book»";
        QTest::newRow("an unknown language")
            << QStringList{"--language", "de", "--run", preemption} << 2 << ""
            << "--language: ru или en, а не «de»";
        QTest::newRow("compare without --run") << QStringList{"--compare"} << 2 << ""
                                               << "нужны только вместе с --run";
        // First come, first served does not preempt, so Фон goes on at tick 3 where the default
        // policy hands over to Сеть. Three of its six actions are done by then and 3 are left.
        QTest::newRow("a policy's journal")
            << QStringList{"--run", preemption, "--policy", "fcfs"} << 0
            << "Такт 3: выполняется «Фон», осталось действий: 3\n"
            << "";
        // Time counts from 0 here and a removal takes no tick: Фон starts at 0, does 6 actions and
        // completes at 6, so its turnaround is 6 and its waiting 6 - 6 = 0.
        QTest::newRow("the textbook's figures")
            << QStringList{"--run", preemption, "--policy", "fcfs", "--tick-model", "textbook"} << 0
            << "Задача  Поступление  Первый запуск  Завершение  Действия  Время ожидания  Оборот  "
               "Отклик\n"
               "Фон               0              0           6         6               0       6   "
               "    "
               "0\n"
            << "";
        // rr:3: Фон 1-3, Диск 4-5 (gone at 6), Сеть 7-8 (gone at 9), Фон 10-12 (gone at 13).
        QTest::newRow("chosen policies compared")
            << QStringList{"--run", preemption, "--compare", "--policy", "rr:3", "--policy", "sjf"}
            << 0
            << "Политика  Среднее в очереди  Средний оборот  Средний отклик  Переключения "
               "контекста  Тактов  Фон  Диск  Сеть\n"
               "rr:3                   4.33            7.67            2.33                    "
               "   3      13   13     6     9\n"
               "sjf                    2.33            5.67            2.33                    "
               "   2      13   13     3     6\n"
            << "";
        // An exercise without tasks is a good one: the journal is a bare header and the exit code
        // is 0.
        QTest::newRow("nothing to run")
            << QStringList{"--run", path("empty.toml")} << 0 << "Время     Запись\n\nСтатистика"
            << "";

        // Command lines meant for the window are refused before it opens.
        QTest::newRow("an unknown option for the window") << QStringList{"--bogus"} << 2 << ""
                                                          << "Unknown option 'bogus'";
        QTest::newRow("a tick limit without --run")
            << QStringList{"--ticks", "5"} << 2 << ""
            << "--ticks, --format и --report нужны только вместе с --run";
        QTest::newRow("two files for the window")
            << QStringList{"a.toml", "b.toml"} << 2 << ""
            << "в окне открывается только один файл упражнения";
        QTest::newRow("the journal with --run")
            << QStringList{"--run", preemption, "--journal"} << 2 << ""
            << "--journal открывает окно, а с --run окна нет";
        // Qt's own options are the window's, set apart with their values before ours are read.
        QTest::newRow("Qt's option with its value")
            << QStringList{"-platform", "offscreen", "--bogus"} << 2 << ""
            << "Unknown option 'bogus'.";
        // The complaint is about --ticks and not about --style, which shows that Qt's option was
        // set aside before the program's own options were judged.
        QTest::newRow("Qt's option with its value after =")
            << QStringList{"--style=fusion", "--ticks", "5"} << 2 << ""
            << "--ticks, --format и --report нужны только вместе с --run";
        QTest::newRow("Qt's option without a value")
            << QStringList{"-reverse", "--compare"} << 2 << ""
            << "--policy, --compare и --tick-model нужны только вместе с --run";
        QTest::newRow("Qt's options beside a run")
            << QStringList{"-style", "fusion", "--run", preemption, "--ticks=3"} << 2 << ""
            << "-style: параметры окна Qt, а с --run, --generate, --problem и --check окна нет";
        // Each of Qt's options is named without its value, so -platform=offscreen appears as
        // -platform.
        QTest::newRow("Qt's options beside a generated exercise, named")
            << QStringList{"--generate", "-reverse", "-platform=offscreen"} << 2 << ""
            << "-reverse, -platform: параметры окна Qt";
        QTest::newRow("generate: reversed range")
            << QStringList{"--generate", "--actions", "5-2"} << 2 << ""
            << "--actions: действий от 1 до 1000000, и меньшее не больше большего";
        QTest::newRow("generate: a range of three")
            << QStringList{"--generate", "--priorities", "1-2-3"} << 2 << ""
            << "(МИН-МАКС)";
        QTest::newRow("generate: a signed seed")
            << QStringList{"--generate", "--seed", "-1"} << 2 << ""
            << "--seed: нужно целое число от 0";
        QTest::newRow("generate: tasks beyond any count")
            << QStringList{"--generate", "--tasks", "99999999999"} << 2 << ""
            << "--tasks";
        QTest::newRow("generate: unknown policy")
            << QStringList{"--generate", "--policy", "lottery"} << 2 << ""
            << "--policy: нет политики «lottery»";
        // Two tasks of one action each leave room for a single interrupt, so asking for two is
        // refused with that limit named.
        QTest::newRow("generate: more interrupts than ticks")
            << QStringList{"--generate", "--tasks", "2", "--actions", "1", "--interrupts", "2"} << 2
            << ""
            << "самое большее 1";
        QTest::newRow("generate: a file to read")
            << QStringList{"--generate", preemption} << 2 << ""
            << "--generate не читает файлов";
        QTest::newRow("seed without --generate") << QStringList{"--seed", "4"} << 2 << ""
                                                 << "нужны только вместе с --generate";
        QTest::newRow("output beside a run")
            << QStringList{"--run", preemption, "--output", "x"} << 2 << ""
            << "нужны только вместе с --generate";
        // The seed differs from run to run, so the row can pin just the text before it. The line
        // shows the command that would make the same file again.
        QTest::newRow("generate: a fresh seed, shown")
            << QStringList{"--generate"} << 0 << "#   task-scheduler --generate --seed "
            << "";
        QTest::newRow("generate: into a missing folder")
            << QStringList{"--generate", "--output", path("missing/x.toml")} << 1 << ""
            << "missing/x.toml: ";
        const QString right = path("right.txt");
        // The answer file has thirteen tick lines and one average, hence 13 of 13 and 1 of 1. Only
        // the figures that were given count: the row after this one gives ten.
        QTest::newRow("check: right") << QStringList{"--check", preemption, right} << 0
                                      << "Верно тактов: 13 из 13\nВерно показателей: 1 из 1\n"
                                         "Всё верно.\n"
                                      << "";
        QTest::newRow("check: the program's own output is right")
            << QStringList{"--check", preemption, example("preemption.expected.txt")} << 0
            << "Верно тактов: 13 из 13\nВерно показателей: 10 из 10\nВсё верно.\n"
            << "";
        // Two ticks are right, the third is wrong and 4 to 13 have no answer, so 2 of 13. The
        // wrong tick gets an explanation, the missing ones a single line for the whole stretch.
        QTest::newRow("check: wrong, with the reason")
            << QStringList{"--check", preemption, path("wrong.csv")} << 3
            << "Такт 3: в ответе «Фон», верно «Сеть»: выполняется «Сеть» — вытеснила «Фон» "
               "(приоритет 500 > 100)\n    у «Фон» приоритет ниже: 100 < 500\nТакты 4–13: нет "
               "ответа\nВерно тактов: 2 из 13\nЕсть ошибки.\n"
            << "";
        // The same file that is right for the exercise's own policy is wrong under another, so the
        // option has to reach the run that the answer is compared with.
        QTest::newRow("check: another policy's answer")
            << QStringList{"--check", preemption, right, "--policy", "fcfs"} << 3
            << "Такт 3: в ответе «Сеть», верно «Фон»"
            << "";
        QTest::newRow("check: a slip in the answer")
            << QStringList{"--check", preemption, path("slip.txt")} << 1 << ""
            << "slip.txt: строка 2: не понять строку";
        QTest::newRow("check: no answer file")
            << QStringList{"--check", preemption, path("missing.txt")} << 1 << ""
            << "missing.txt: ";
        QTest::newRow("check: a FIFO for the answer")
            << QStringList{"--check", preemption, path("fifo.toml")} << 1 << ""
            << "fifo.toml: это не обычный файл (канал или устройство)";
        QTest::newRow("check: a bad exercise")
            << QStringList{"--check", path("bad_priority.toml"), right} << 1 << ""
            << "bad_priority.toml: строка 3";
        QTest::newRow("check: no answer given") << QStringList{"--check", preemption} << 2 << ""
                                                << "нужен один файл ответа";
        // The thirteen ticks of the program's model lose the three on which a task is merely
        // removed, 5, 10 and 13, which leaves the ten lines of this answer.
        QTest::newRow("check: textbook ticks")
            << QStringList{"--check", preemption, path("textbook.txt"), "--tick-model", "textbook"}
            << 0 << "Верно тактов: 10 из 10\nВсё верно.\n"
            << "";
        // The dash at tick 5 is a removal tick of the program's model. The textbook model has
        // none, so the first difference is found there.
        QTest::newRow("check: the program's ticks against the textbook's")
            << QStringList{"--check", preemption, right, "--tick-model", "textbook"} << 3
            << "Такт 5: в ответе —, верно «Фон»: выполняется «Фон» — выбрана (приоритет 100)\n"
               "    такт не пустой: есть задача, которая может выполнить действие\n"
            << "";
        QTest::newRow("check: an unknown tick model")
            << QStringList{"--check", preemption, right, "--tick-model", "book"} << 2 << ""
            << "--tick-model: program или textbook, а не «book»";
        QTest::newRow("check: a tick limit")
            << QStringList{"--check", preemption, right, "--ticks", "3"} << 2 << ""
            << "--ticks";
        QTest::newRow("problem: no answer in it")
            << QStringList{"--problem", preemption, "--policy", "rr:2"} << 0
            << "Задачи\nЗадача  Поступление  Действий  Приоритет  Заблокирована\n"
            << "";
        // Сеть arrives at 2 because a problem counts time from 0; the journal shows the same
        // arrival at tick 3.
        QTest::newRow("problem: as CSV") << QStringList{"--problem", preemption, "--format", "csv"}
                                         << 0 << "\r\nзадача,Сеть,2,2,500,нет\r\n"
                                         << "";
        QTest::newRow("problem: a bad file")
            << QStringList{"--problem", path("missing.toml")} << 1 << ""
            << "missing.toml: ";
        // After "--" the word "--run" is a file name like the next one, so this is a command line
        // with two files for the window.
        QTest::newRow("after --, files only") << QStringList{"--", "--run", preemption} << 2 << ""
                                              << "в окне открывается только один файл упражнения";
    }

    void exitCodesAndMessages() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, errors);
        // Both environments must give the same result: one without a platform, one naming a
        // platform that does not exist. A program that made a window's application on the way
        // would fail in at least the second.
        for (const QString& platform : {QString(), QStringLiteral("nonesuch")}) {
            const Result result = run(arguments, withoutDisplay(platform));
            QCOMPARE(result.exitCode, exitCode);
            const QString printed = QString::fromUtf8(result.out);
            const QString complained = QString::fromUtf8(result.errors);
            if (out.isEmpty())
                QCOMPARE(printed, QString());
            else
                QVERIFY2(printed.contains(out), qPrintable(printed));
            if (errors.isEmpty())
                QCOMPARE(complained, QString());
            else
                QVERIFY2(complained.contains(errors), qPrintable(complained));
        }
    }

    // One header line, fields quoted by RFC 4180 where they hold a comma, a quote or a line
    // break, lines ended by CR LF, and the time counted by the duration.
    void csvForSpreadsheets() {
        const Result result =
            run({"--run", path("quoted.toml"), "--format", "csv"}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // A field's own quotes are doubled and the whole field is put in quotes; fields without
        // special characters stay bare. The comparison covers the beginning and, further down, the
        // end, and leaves the figures between them to the line count.
        const QByteArray expected =
            "раздел,такт,время,задача,показатель,значение\r\n"
            "упражнение,,,,название,\"Кавычки, \"\"запятые\"\"\"\r\n"
            "журнал,1,00:00:01,,запись,\"Перед тактом 1: добавлена «a,\"\"b\"\"\nc» (действий 1, "
            "приоритет 100) (по сценарию)\"\r\n"
            "журнал,1,00:00:01,,запись,\"Такт 1: выполняется «a,\"\"b\"\"\nc» — выбрана "
            "(приоритет 100)\"\r\n"
            "журнал,2,00:00:03,,запись,\"Такт 2: «a,\"\"b\"\"\nc» завершена и снята\"\r\n"
            "задача,,,\"a,\"\"b\"\"\nc\",Поступление,1\r\n";
        QVERIFY2(result.out.startsWith(expected), result.out.constData());
        QVERIFY(result.out.endsWith("итог,,,,Средний отклик,0.00\r\n"
                                    "итог,,,,Конец,задач и событий сценария не осталось\r\n"));
        // The header, the title, three journal entries, ten figures of the task, eleven of
        // the run: a line break inside a field ends no line.
        QCOMPARE(result.out.count("\r\n"), 2 + 3 + 10 + 11);
    }

    // A name a spreadsheet would take for a formula starts with an apostrophe, and control
    // characters show as spaces; the journal's lines start with their own words.
    void csvCannotTurnIntoFormulas() {
        const Result result =
            run({"--run", path("formulas.toml"), "--format", "csv"}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // The name is matched together with the empty fields before it and the arrival after it,
        // so it must be the whole task field. A name that already starts with an apostrophe gets a
        // second one, which keeps the two cases distinct.
        for (const QByteArray& name :
             {QByteArray("'=cmd|' /C calc'!A0"), QByteArray("'+7"), QByteArray("'@SUM(A1)"),
              QByteArray("'-1"), QByteArray("''quoted"), QByteArray("' tab"),
              QByteArray("a [31mb c")})
            QVERIFY2(result.out.contains(",,," + name + ",Поступление,1\r\n"), name.constData());
        // Holds for the whole output, the journal's lines included, so no escape sequence can
        // reach a terminal through a task's name.
        QVERIFY(!result.out.contains('\x1B'));
    }

    // The comparison as one CSV table: a header line with the task names, a line a policy.
    void comparisonAsCsv() {
        // Here the policies come as one list with a comma, where another row repeats the option.
        const Result result = run(
            {"--run", path("quoted.toml"), "--compare", "--policy", "fcfs,rr:1", "--format", "csv"},
            withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // The single task acts at tick 1 and is removed at tick 2: turnaround 2 - 1 = 1.00, two
        // ticks in all, and 2 in the task's own column. The whole output is compared, so no title
        // or section may appear around the table.
        QCOMPARE(result.out, QByteArray("Политика,Среднее в очереди,Средний оборот,Средний отклик,"
                                        "Переключения контекста,Тактов,\"a,\"\"b\"\"\nc\"\r\n"
                                        "fcfs,0.00,1.00,0.00,0,2,2\r\n"
                                        "rr:1,0.00,1.00,0.00,0,2,2\r\n"));
    }

    // Names keep to their line in the text output, whatever they hold.
    void textKeepsOneEntryPerLine() {
        const Result result = run({"--run", path("quoted.toml")}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // The line break in the name has become a space, while the quotes stay as they are, since
        // they harm nothing in plain text.
        QVERIFY2(result.out.contains("00:00:03  Такт 2: «a,\"b\" c» завершена и снята\n"),
                 result.out.constData());
    }

    // The task table lines up its columns by characters, not bytes: a name of 40 Cyrillic
    // letters stays whole, a longer one is cut with "…", and a tab or a line break in a name
    // shows as a space.
    void taskTableLinesUpNames() {
        write("names.toml",
              "[[task]]\nname = \"Ровно сорок знаков: абвгдеёжзийклмнопрст\"\n"
              "actions = 1\n[[task]]\nname = \"Сорок один знак здесь: абвгдеёжзийклмнопр\"\n"
              "actions = 12\n[[task]]\nname = \"таб\\tи\\nстрока\"\n");
        // Three ticks leave the tasks in different states: the first acts at tick 1 and is removed
        // at 2, the second acts first at 3, the third has not run. That puts dashes beside numbers
        // in the same columns.
        const Result result = run({"--run", path("names.toml"), "--ticks", "3"}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // The second task waited ticks 1 and 2, so its queue time is 2 and its response 3 - 1 = 2.
        // The third waited all three ticks and has no first run, so its response is a dash.
        const QByteArray table =
            "Задача                                     Поступление  Первый запуск  Окончание  "
            "Исход      Действия  В очереди  Блокировка  Оборот  Отклик  Вытеснения\n"
            "Ровно сорок знаков: абвгдеёжзийклмнопрст             1              1          2  "
            "завершена         1          0           0       1       0           0\n"
            "Сорок один знак здесь: абвгдеёжзийклмноп…            1              3          —  "
            "в списке          1          2           0       —       2           0\n"
            "таб и строка                                         1              —          —  "
            "в списке          0          3           0       —       —           0\n\n";
        QVERIFY2(result.out.contains(table), result.out.constData());
    }

    // In English, every word the program prints or complains is English: only the exercise's
    // own title, description and task names stay as the file has them; the system's locale
    // changes no byte, and Russian stays the default.
    void englishRunSpeaksEnglish_data() {
        // The rows give no expected text: the test judges the language of whatever is printed, so
        // a row is worth adding wherever a new kind of message can appear.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        const QString preemption = example("preemption.toml");
        QTest::newRow("text") << QStringList{"--run", preemption} << 0;
        QTest::newRow("csv") << QStringList{"--run", preemption, "--format", "csv"} << 0;
        QTest::newRow("textbook ticks")
            << QStringList{"--run", preemption, "--tick-model", "textbook"} << 0;
        QTest::newRow("comparison") << QStringList{"--run", preemption, "--compare"} << 0;
        QTest::newRow("round robin") << QStringList{"--run", preemption, "--policy", "rr:2"} << 0;
        // The reasons of the feedback queue, the shares and I/O, and the comparison's I/O.
        QTest::newRow("feedback queue with a boost")
            << QStringList{"--run", example("feedback_queue.toml"), "--policy",
                           "mlfq:1,2,4/boost=10"}
            << 0;
        QTest::newRow("stride and lottery")
            << QStringList{"--run", example("proportional_share.toml"), "--compare", "--policy",
                           "stride,lottery:7"}
            << 0;
        QTest::newRow("lottery") << QStringList{"--run", example("proportional_share.toml"),
                                                "--policy", "lottery:7"}
                                 << 0;
        QTest::newRow("I/O, textbook ticks")
            << QStringList{"--run", example("io_bursts.toml"), "--tick-model", "textbook"} << 0;
        QTest::newRow("I/O compared")
            << QStringList{"--run", example("io_bursts.toml"), "--compare"} << 0;
        QTest::newRow("a wrong feedback queue")
            << QStringList{"--run", preemption, "--policy", "mlfq:1/allot=0"} << 2;
        QTest::newRow("a stop event") << QStringList{"--run", path("stops.toml")} << 0;
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("a usage error") << QStringList{"--run", preemption, "--ticks", "x"} << 2;
        QTest::newRow("an unknown policy")
            << QStringList{"--run", preemption, "--policy", "x"} << 2;
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2;
        QTest::newRow("a file with two faults")
            << QStringList{"--run", path("two_faults.toml")} << 1;
        QTest::newRow("a TOML syntax error") << QStringList{"--run", path("syntax.toml")} << 1;
        QTest::newRow("no such file") << QStringList{"--run", path("missing.toml")} << 1;
        QTest::newRow("problem") << QStringList{"--problem", preemption} << 0;
        QTest::newRow("problem as csv")
            << QStringList{"--problem", preemption, "--format", "csv"} << 0;
        QTest::newRow("a wrong answer")
            << QStringList{"--check", preemption, path("wrong.csv")} << 3;
        QTest::newRow("an unreadable answer")
            << QStringList{"--check", preemption, path("slip.txt")} << 1;
        // The seed is needed here. The test runs the same command several times and compares the
        // outputs, and a fresh seed would make them differ.
        QTest::newRow("generate") << QStringList{"--generate", "--seed",       "7", "--tasks",
                                                 "3",          "--interrupts", "1"}
                                  << 0;
        QTest::newRow("generate out of range") << QStringList{"--generate", "--tasks", "0"} << 2;
        QTest::newRow("generate into a folder")
            << QStringList{"--generate", "--output", files_.path()} << 1;
    }
    void englishRunSpeaksEnglish() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        // A fully Russian environment, against which the option has to win. LC_ALL overrides LANG,
        // and LANGUAGE is set as well, so that no variable is left to suggest another language.
        QProcessEnvironment russian = withoutDisplay();
        russian.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
        russian.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        russian.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
        QProcessEnvironment plain = withoutDisplay();
        plain.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        plain.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const Result english = run(QStringList{"--language", "en"} + arguments, russian);
        QCOMPARE(english.exitCode, exitCode);
        // The option stands last here and first in the run above, so its position is tested along
        // with the locale.
        const Result plainEnglish = run(arguments + QStringList{"--language", "en"}, plain);
        QCOMPARE(plainEnglish.out, english.out);
        QCOMPARE(plainEnglish.errors, english.errors);
        QString words = QString::fromUtf8(english.out + english.errors);
        // Longer texts come before the shorter ones they contain. If "Ввод" were removed first,
        // "Ввод-вывод против счёта" would no longer match and its remains would be taken for
        // untranslated words. An example's new title or task name has to be added here.
        for (const char* own :
             {"Фон работает, пока не придёт Сеть; Диск с тем же приоритетом, что у Фона, ждёт.",
              "Вытеснение", "Фон", "Диск", "Сеть",
              "Длинная A с начала, короткая B и средняя C приходят в момент 4; mlfq:1,2,4.",
              "Многоуровневая очередь", "A, B и C с 3, 2 и 1 билетом; сравните stride и lottery.",
              "Пропорциональные доли",
              "«Ввод» уходит на ввод-вывод после каждого действия; «Счёт» занимает процессор.",
              "Ввод-вывод против счёта", "Счёт", "Ввод"})
            words.remove(QString::fromUtf8(own));
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        // One letter from the Cyrillic block is enough to fail. The message shows up to 80
        // characters starting 40 before it; the lower bound of 0 covers a letter near the
        // beginning.
        const QRegularExpressionMatch found = cyrillic.match(words);
        QVERIFY2(!found.hasMatch(),
                 qPrintable(words.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 80)));

        // The locale is C and no language is asked for, so the Russian text can come from nothing
        // but the program's default.
        const Result russianRun = run(arguments, plain);
        QCOMPARE(russianRun.exitCode, exitCode);
        const Result askedRussian = run(QStringList{"--language", "ru"} + arguments, russian);
        QCOMPARE(askedRussian.out, russianRun.out);
        QCOMPARE(askedRussian.errors, russianRun.errors);
        // Guards against a language option that does nothing. The unknown option is excepted
        // because its message is the same English text in both languages. Comparing with a
        // QByteArray compares the characters of the tag and not its address.
        QVERIFY(russianRun.out + russianRun.errors != english.out + english.errors ||
                QTest::currentDataTag() == QByteArray("an unknown option"));
    }

    // The same file gives the same bytes whatever the locale, the time zone or the time.
    void sameOutputEverywhere() {
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        // The expected text is a file in the source tree, so a deliberate change to the report
        // means renewing that file as well.
        const Result result = run({"--run", example("fallback.toml")}, environment);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, contents(example("fallback.expected.txt")));
    }

    // The same seed and options give the checked-in file, on standard output and in a file;
    // the file runs to its end.
    void generatedExerciseIsTheSameFileAndRuns() {
        // The options set the tasks, actions, priorities, arrivals and interrupts as well as the
        // seed, so a change in how any of them is drawn or written shows as a difference from the
        // stored file.
        const QStringList arguments{"--generate", "--seed",     "2026", "--tasks",
                                    "6",          "--actions",  "1-5",  "--priorities",
                                    "1-9",        "--arrivals", "6",    "--interrupts",
                                    "2",          "--policy",   "rr:2"};
        const QByteArray golden = contents(QStringLiteral(GENERATED));
        const Result printed = run(arguments, withoutDisplay());
        QCOMPARE(printed.exitCode, 0);
        QCOMPARE(printed.out, golden);

        const QString file = path("generated.toml");
        // The same bytes are expected with --output as without it, so the text of the file must
        // not depend on where it goes, and standard output must stay empty.
        const Result written = run(arguments + QStringList{"--output", file}, withoutDisplay());
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(written.out, QByteArray());
        QCOMPARE(contents(file), golden);
        const Result answer = run({"--run", file, "--policy", "rr:2"}, withoutDisplay());
        QCOMPARE(answer.exitCode, 0);
        // This ending tells a run that finished from one cut off by a tick limit.
        QVERIFY2(answer.out.contains("задач и событий сценария не осталось"),
                 answer.out.constData());
    }

    // The problem says nothing of the answer: no line of the journal, no figure's value.
    void problemHoldsNoAnswer() {
        const Result result = run({"--problem", example("preemption.toml")}, withoutDisplay());
        QCOMPARE(result.exitCode, 0);
        // The word is the one the journal uses for a running task, and the number has the shape of
        // a computed average, which a statement of the problem has no business holding.
        QVERIFY2(!result.out.contains("выполняется") && !result.out.contains("4.33"),
                 result.out.constData());
        // The program's CSV of a run is an answer too, and the right one.
        const Result csv =
            run({"--run", example("preemption.toml"), "--format", "csv"}, withoutDisplay());
        write("answer.csv", csv.out);
        // A round trip: the CSV printed by --run goes back in as an answer, so the report's writer
        // and the answer's reader have to agree on the format.
        const Result checked =
            run({"--check", example("preemption.toml"), path("answer.csv")}, withoutDisplay());
        QCOMPARE(checked.exitCode, 0);
        QVERIFY2(checked.out.endsWith("Всё верно.\n"), checked.out.constData());
    }

    // The report opens back: a PDF of A4 pages, more of them for a longer run, an SVG that
    // parses, an HTML page with the reasons, a PNG; all with no display.
    void reportOpensBack() {
        const QString preemption = example("preemption.toml");
        const QString longer = path("long.toml");
        // The range 6-6 gives each of the 30 tasks exactly 6 actions, 180 in all, against ten in
        // the short exercise, which is what makes the PDF run to more pages.
        QCOMPARE(run({"--generate", "--seed", "1", "--tasks", "30", "--actions", "6-6", "--output",
                      longer},
                     withoutDisplay())
                     .exitCode,
                 0);
        // Gives empty bytes when the run fails, so that the checks on the contents fail in turn,
        // with the program's own complaint printed first. QtTest's checks return without a value
        // and so cannot be used inside a function that returns one.
        const auto report = [&](const QString& exercise, const char* name) {
            const Result result =
                run({"--run", exercise, "--report", path(name)}, withoutDisplay());
            if (result.exitCode != 0)
                qWarning("%s", result.errors.constData());
            return result.exitCode == 0 ? contents(path(name)) : QByteArray();
        };
        // Counts page objects by the character after the name. Without it the "/Type /Pages" node
        // of the page tree would be counted as a page too.
        const auto pages = [](const QByteArray& pdf) {
            return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                   pdf.count("/Type /Page/");
        };
        const QByteArray shortPdf = report(preemption, "short.pdf");
        const QByteArray longPdf = report(longer, "long.pdf");
        QVERIFY(shortPdf.startsWith("%PDF-"));
        QVERIFY(pages(shortPdf) >= 1);
        // At least two pages more, so that a single page spilling over would not be enough.
        QVERIFY2(pages(longPdf) > pages(shortPdf) + 1,
                 QByteArray::number(pages(longPdf)).constData());
        // The fonts go inside the file.
        QVERIFY(shortPdf.contains("/FontFile"));

        QXmlStreamReader svg(report(preemption, "report.svg"));
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        while (!svg.atEnd())
            svg.readNext();
        // The loop above also ends at the first parse error, so the end by itself proves nothing
        // and the error has to be asked for.
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));

        // In the page the reason's ">" must be written as an entity, unlike in the text output.
        const QString html = QString::fromUtf8(report(preemption, "report.html"));
        for (const QString& part : {QStringLiteral("<h1>Вытеснение</h1>"),
                                    QStringLiteral("Такт 3: выполняется «Сеть» — вытеснила «Фон» "
                                                   "(приоритет 500 &gt; 100)"),
                                    QStringLiteral("<td>Сеть</td><td>2</td><td>500</td>"),
                                    QStringLiteral("Средний оборот")})
            QVERIFY2(html.contains(part), qPrintable(part));
        // The journal's own timeline, drawn, travels inside the page.
        const qsizetype picture = html.indexOf(QStringLiteral("<img src=\"data:image/png;base64,"));
        // A missing picture gives a position of -1, which is not above any position and so fails
        // here as well.
        QVERIFY(picture > html.indexOf(QStringLiteral("<h2>Диаграмма</h2>")));
        // The page must stand by itself: an image named as a separate file would be lost when the
        // page is moved or sent.
        QVERIFY(!html.contains(QStringLiteral("src=\"timeline")));
        // The data starts after the comma that ends the "data:" prefix and runs to the attribute's
        // closing quote. Decoding it shows that the bytes are a real PNG and not just labelled as
        // one.
        const qsizetype base64 = html.indexOf(u',', picture) + 1;
        QVERIFY(
            QByteArray::fromBase64(html.mid(base64, html.indexOf(u'"', base64) - base64).toLatin1())
                .startsWith("\x89PNG"));
        QVERIFY(report(preemption, "report.png").startsWith("\x89PNG"));

        // With the comparison, on the textbook's ticks: the run of the first policy, then
        // the table of all.
        const Result compared = run({"--run", preemption, "--tick-model", "textbook", "--compare",
                                     "--policy", "fcfs,sjf", "--report", path("compared.html")},
                                    withoutDisplay());
        QCOMPARE(compared.exitCode, 0);
        const QString both = QString::fromUtf8(contents(path("compared.html")));
        // The first text shows whose run is printed, the second that the figures follow the
        // textbook model, and the last two that the table holds the other policy too.
        for (const QString& part :
             {QStringLiteral("Политика: fcfs"), QStringLiteral("Время ожидания"),
              QStringLiteral("<h2>Сравнение политик</h2>"), QStringLiteral("sjf")})
            QVERIFY2(both.contains(part), qPrintable(part));

        const Result wrongName =
            run({"--run", preemption, "--report", path("report.doc")}, withoutDisplay());
        // The extension alone decides the format, so an unknown one is a mistake in the command
        // line and gives 2, not the 1 of a file that cannot be written.
        QCOMPARE(wrongName.exitCode, 2);
        QVERIFY(wrongName.errors.contains("--report: файл .pdf, .svg, .html или .png"));
    }

    // A file whose name is not UTF-8 opens and is written: the shell hands the name's bytes on
    // as they are, and the program gives them back to the system unchanged.
    void opensAndWritesAFileWhoseNameIsNotUtf8() {
        // The byte FF cannot be part of UTF-8 text. The name is built as bytes because a QString
        // would not be certain to give that byte back.
        const QByteArray name = QFile::encodeName(files_.path()) + "/bad\xffname.toml";
        QFile::remove(QString::fromLocal8Bit(name));
        {
            QFile source(example("preemption.toml"));
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QByteArray contents = source.readAll();
            // Opened through the C library with the raw bytes, past Qt's conversion of file names,
            // so the file surely has the name the test means.
            FILE* copy = std::fopen(name.constData(), "wb");
            QVERIFY(copy);
            QCOMPARE(std::fwrite(contents.constData(), 1, contents.size(), copy),
                     std::size_t(contents.size()));
            QCOMPARE(std::fclose(copy), 0);
        }
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // The name reaches the program through the shell's printf, past QProcess's encoding.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" --run \"$1$(printf '\\377')name.toml\" "
                                      "--ticks 2"),
                       QStringLiteral(PROGRAM), files_.path() + QStringLiteral("/bad")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // The limit of two ticks is named in the output, so the file was opened and run, and not
        // just accepted as an argument.
        QVERIFY2(process.readAllStandardOutput().contains("предел в 2 тактов"),
                 process.readAllStandardError().constData());
        // Removed before the second half, so that a file found under this name afterwards can only
        // come from the program.
        std::remove(name.constData());

        // Written under that very name too, not one with the byte replaced.
        QProcess generate;
        generate.setProcessEnvironment(withoutDisplay());
        // With -c the first argument after the script is $0, here the program, and the next is $1,
        // the start of the path. Octal 377 is the byte FF. The exec puts the program in the
        // shell's place, so the exit code is the program's own.
        generate.start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("exec \"$0\" --generate --seed 1 "
                                       "--output \"$1$(printf '\\377')name.toml\""),
                        QStringLiteral(PROGRAM), files_.path() + QStringLiteral("/bad")});
        QVERIFY(generate.waitForFinished(60000));
        QCOMPARE(generate.exitCode(), 0);
        // The removal is the check: it succeeds only if a file with exactly these bytes in its
        // name exists.
        QVERIFY2(std::remove(name.constData()) == 0, generate.readAllStandardError().constData());
    }

    // A command line the window can use does open it, and Qt's options reach it: the
    // platform asked for does not exist, so Qt's application gives up, naming it.
    void windowTakesQtsOptions() {
        // The environment names a platform that works and the option one that does not. The
        // complaint can name "nonesuch" only if the option was handed on to Qt.
        const Result result = run({"-platform", "nonesuch", example("preemption.toml")},
                                  withoutDisplay(QStringLiteral("offscreen")));
        // Any failure will do: an abort inside Qt comes back from run() as -1.
        QCOMPARE_NE(result.exitCode, 0);
        QVERIFY2(result.errors.contains("\"nonesuch\""), result.errors.constData());
    }

    // A run, a comparison and the help load no GUI library: the program people start is
    // built on Qt's core alone, and hands a window over to the program that has one.
    void runsWithoutGuiLibraries() {
        QProcessEnvironment environment = withoutDisplay();
        // Makes the dynamic loader of glibc report the files it handles on standard error, mixed
        // with the program's own messages.
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--run"), example("preemption.toml")},
              QStringList{QStringLiteral("--run"), example("preemption.toml"),
                          QStringLiteral("--compare")},
              QStringList{QStringLiteral("--help")}}) {
            const Result result = run(arguments, environment);
            QCOMPARE(result.exitCode, 0);
            // The loader names every library it opens.
            QVERIFY2(result.errors.contains("libQt6Core.so"), result.errors.left(2000).constData());
            // This absence means something only because the check above found Qt's core library in
            // the same log; without it, a loader that logged nothing would pass.
            for (const char* gui : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6Svg.so"})
                QVERIFY2(!result.errors.contains(gui), gui);
        }
    }

private:
    // Gives a path whether or not the file exists, which the rows about missing files rely on.
    QString path(const char* name) const {
        return files_.filePath(QLatin1String(name));
    }

    // Replaces a file of the same name, so tests that share the folder need names of their own
    // unless they mean to overwrite. A short write is fatal, since a cut-off fixture would make
    // the expected places and counts meaningless.
    void write(const char* name, const QByteArray& text) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", name);
    }

    // Removed with its contents when the test object goes. Until then a file written by one test
    // stays visible to those that run after it.
    QTemporaryDir files_;
};

// Makes a main function with Qt's core application and no GUI, so the test itself runs without a
// display too. The moc file included after it is needed because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"

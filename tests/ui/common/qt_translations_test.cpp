// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts, such as a message box's buttons and a field's context menu, speak the
// program's language once the translations are installed.

#include "core/text/catalogue.h"
#include "core/text/journal_words.h"
#include "ui/common/catalogue_translation.h"
#include "ui/common/program_language.h"
#include "ui/common/qt_translations.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Says one journal word its own way.
class OneWord final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("Journal") &&
            QString::fromUtf8(source) == QStringLiteral("пусто — задач нет"))
            return QStringLiteral("nothing to do");
        return {};
    }
};

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void qtsOwnTextsAreRussian() {
        QVERIFY(installQtTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Да?"),
                        QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));

        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text().remove(QLatin1Char('&'));
        QVERIFY2(entries.join(QLatin1Char(' ')).contains(QStringLiteral("Вставить")),
                 qPrintable(entries.join(QLatin1Char('|'))));
    }

    // The catalogue keeps the words it has looked up; a translator installed or removed after
    // them, by the program's language switch or by anyone else, is heard at the next word.
    void catalogueWordsFollowTranslatorsInstalledLater() {
        const auto idle = [] {
            std::string line;
            words::journal::emptyList(line);
            return line;
        };
        installCatalogueTranslation();
        QCOMPARE(idle(), "пусто — задач нет");
        useLanguage(Language::English);
        QCOMPARE(idle(), "idle — no tasks");
        QCOMPARE(words::journal::tickLine(3, "x"), "Tick 3: x");
        useLanguage(Language::Russian);
        QCOMPARE(idle(), "пусто — задач нет");
        QCOMPARE(words::journal::tickLine(3, "x"), "Такт 3: x");
        {
            OneWord translation;
            QVERIFY(QCoreApplication::installTranslator(&translation));
            QCOMPARE(idle(), "nothing to do");
        }
        // Gone with its destructor, which removes it.
        QCOMPARE(idle(), "пусто — задач нет");
        text::installTranslator(nullptr);
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"

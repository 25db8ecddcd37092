// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts, such as a message box's buttons and a field's context menu, speak the
// program's language once the translations are installed.

#include "ui/common/qt_translations.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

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
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"

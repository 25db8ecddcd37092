// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a scale factor (QT_SCALE_FACTOR, set by the test's environment), in Russian
// or, with SCHEDULER_LANGUAGE=en, in English: every label's and button's text fits whole
// inside its control, across and down, and the right panel hides the edge of the middle one
// where they overlap.

#include "ui/common/program_language.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

namespace {

// Where the control draws its text: a label's contents, a button's face inside its bevel,
// a check box's room beside its box.
QRectF textRoom(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect();
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement room = qobject_cast<QCheckBox*>(button)
                                        ? QStyle::SE_CheckBoxContents
                                        : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(room, &option, button);
}

QString shownText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return qobject_cast<QAbstractButton*>(control)->text();
}

bool english() {
    return qEnvironmentVariable("SCHEDULER_LANGUAGE") == QLatin1String("en");
}

} // namespace

class Form1ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { form_.reset(); }

    void windowIsScaled();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void frontPanelHidesTheEdgeBehindIt();

private:
    std::unique_ptr<TForm1> form_;
};

void Form1ScaleTest::initTestCase() {
    if (english())
        useWindowLanguage(*QCoreApplication::instance(), Language::English);
    form_ = std::make_unique<TForm1>([] { return LocalTime{12, 34, 56}; });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void Form1ScaleTest::windowIsScaled() {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scale >= 1, "the test runs with QT_SCALE_FACTOR set");
    QCOMPARE(form_->devicePixelRatioF(), scale);
    // The layout keeps its size in device-independent pixels.
    QCOMPARE(form_->size(), QSize(625, 367));
}

void Form1ScaleTest::textsFitTheirControls_data() {
    QTest::addColumn<QString>("name");
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const bool shows =
            qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
        if (!shows || shownText(control).isEmpty())
            continue;
        QTest::newRow(qPrintable(control->objectName())) << control->objectName();
    }
}

void Form1ScaleTest::textsFitTheirControls() {
    QFETCH(QString, name);
    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    const QString text = shownText(control);
    const QFontMetricsF metrics(control->font(), control);
    const QRectF room = textRoom(control);
    // The English texts are measured, not the Russian ones left in by mistake.
    if (english())
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))),
                 qPrintable(text));
    const double width = metrics.horizontalAdvance(text);
    QVERIFY2(width <= room.width(), qPrintable(QStringLiteral("«%1» needs %2 px across, has %3")
                                                   .arg(text)
                                                   .arg(width)
                                                   .arg(room.width())));
    QVERIFY2(metrics.height() <= room.height(),
             qPrintable(QStringLiteral("«%1» needs %2 px down, has %3")
                            .arg(text)
                            .arg(metrics.height())
                            .arg(room.height())));
}

void Form1ScaleTest::frontPanelHidesTheEdgeBehindIt() {
    auto* middle = form_->findChild<QWidget*>(QStringLiteral("Panel2"));
    auto* front = form_->findChild<QWidget*>(QStringLiteral("Panel3"));
    QVERIFY(middle && front);
    const int hiddenEdge = middle->geometry().right();
    QVERIFY(front->geometry().left() < hiddenEdge);
    // A row of the right panel with no control on it, from inside its bevel to past the
    // middle panel's right edge: one colour all along.
    const int row = front->geometry().top() + 130;
    const QImage picture = form_->grab().toImage();
    const double scale = picture.devicePixelRatio();
    const auto colourAt = [&](int x) {
        return picture.pixelColor(QPointF(x * scale, row * scale).toPoint());
    };
    const QColor face = colourAt(front->geometry().left() + 4);
    for (int x = front->geometry().left() + 4; x <= hiddenEdge + 4; ++x)
        QVERIFY2(colourAt(x) == face, qPrintable(QStringLiteral("a line shows at x %1").arg(x)));
}

QTEST_MAIN(Form1ScaleTest)
#include "form1_scale_test.moc"

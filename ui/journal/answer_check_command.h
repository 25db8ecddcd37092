// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Проверить ответ…» in the journal: a student's answer file graded against the exercise
// loaded in the window, as `--check` grades it; the verdict in a message, every tick marked
// right or wrong on the timeline, and the first wrong tick selected.

#include <QObject>
#include <QString>

class QAction;
class QWidget;
class Simulation;
class TimelineWidget;

class AnswerCheckCommand : public QObject {
    Q_OBJECT

public:
    AnswerCheckCommand(const Simulation& simulation, TimelineWidget& timeline, QWidget& window);

    QAction* action() const noexcept { return action_; }

    // Grades the answer in the file and says how it went.
    void checkFile(const QString& path);

private:
    void chooseAndCheck();
    void say(const QString& text, const QString& details, bool warning);

    const Simulation& simulation_;
    TimelineWidget& timeline_;
    QWidget& window_;
    QAction* action_;
};

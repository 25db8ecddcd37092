// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison of policies as a student sees it: the tasks (with their scripted events, if
// any) run offline under each chosen policy, one timeline strip per policy with the same
// colours and scale, and the table of figures beside them. «Сравнить» takes the tasks afresh
// from the source and runs the comparison again; a progress bar shows when it takes more
// than a moment. Nothing here touches the running simulation: every run has its own
// scheduler, made from a copy of the tasks.

#include "core/comparison/policy_comparison.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class ComparisonStrips;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QTableWidget;

class ComparisonView : public QWidget {
    Q_OBJECT

public:
    // What to compare, asked at every «Сравнить».
    using Source = std::function<Exercise()>;

    // `tasks` gives the tasks listed now; `exercise`, if given, the exercise loaded last
    // with its events, which the user may choose instead while it holds anything.
    explicit ComparisonView(Source tasks, Source exercise = {}, QWidget* parent = nullptr);

    // The progress bar shows once a comparison has taken this long.
    void setProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }
    bool comparing() const noexcept { return !pending_.empty(); }
    // The last comparison finished, or as far as it has got.
    const Comparison& comparison() const noexcept { return comparison_; }
    // The tick model the last comparison ran on.
    TickModel comparedModel() const noexcept { return settings_.model; }
    ComparisonStrips& strips() const noexcept { return *strips_; }

signals:
    // A comparison has finished and is shown.
    void compared();

private:
    void compare();
    // Runs the next policy of the comparison, then lets the window breathe before the next.
    void runNext();
    void showComparison(const Comparison& comparison);
    // Checks the list typed, tells what is wrong with it, and checks the boxes it names.
    void policiesTyped(const QString& text);
    std::vector<std::string> chosenPolicies() const;

    Source tasks_;
    Source loadedExercise_;
    QComboBox* what_;
    QLineEdit* policies_;
    QLabel* policyError_;
    std::vector<QCheckBox*> policyBoxes_;
    // The last list typed right.
    std::vector<std::string> typedPolicies_;
    QComboBox* tickModel_;
    QPushButton* compareButton_;
    QProgressBar* progress_;
    QLabel* summary_;
    ComparisonStrips* strips_;
    QScrollArea* stripsArea_;
    QTableWidget* table_;

    Exercise exercise_;
    ComparisonSettings settings_;
    std::vector<std::string> pending_;
    std::size_t total_ = 0;
    Comparison comparison_;
    QElapsedTimer elapsed_;
    int progressDelay_ = 200;
    // Said before the summary: what was compared instead of what was asked for.
    QString notice_;
    // Grows with every «Сравнить», so that the steps of a comparison replaced by a newer one
    // stop.
    unsigned generation_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Случайное упражнение…»: the seed and the ranges of a generated exercise. The seed starts
// fresh each time and stays in view, so that the same exercise can be made again, in the
// window or with the command line the dialog shows.

#include "core/exercise/exercise_generator.h"

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class RandomExerciseDialog : public QDialog {
    Q_OBJECT

public:
    explicit RandomExerciseDialog(std::uint64_t seed, QWidget* parent = nullptr);

    // What the fields say; nothing while the seed is no whole number.
    std::optional<GeneratorOptions> options() const;

private:
    QSpinBox* addSpin(const char* name, int minimum, int maximum, int value);
    void update();

    QLineEdit* seed_;
    QSpinBox* tasks_;
    QSpinBox* minActions_;
    QSpinBox* maxActions_;
    QSpinBox* minPriority_;
    QSpinBox* maxPriority_;
    QSpinBox* arrivals_;
    QSpinBox* interrupts_;
    QLabel* command_;
    QDialogButtonBox* buttons_;
};

// A seed from the system's entropy, for a new exercise.
std::uint64_t freshSeed();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's file commands: «Открыть упражнение…» (Ctrl+O, also a file dropped onto
// the window), «Сохранить упражнение…» (Ctrl+S) and «Случайное упражнение…». All are actions
// of the window itself, so they work from the keyboard and appear in its context menu.

#include <QFileDialog>
#include <QObject>
#include <QString>

class QAction;
class QWidget;
class Simulation;
struct Exercise;
struct GeneratorOptions;

class ExerciseActions : public QObject {
    Q_OBJECT

public:
    // The commands are the window's; what they open or save is the simulation's.
    ExerciseActions(QWidget& window, Simulation& simulation);

    QAction* openAction() const noexcept { return open_; }
    QAction* saveAction() const noexcept { return save_; }
    QAction* randomAction() const noexcept { return random_; }

    // Opens the exercise as the dialog's choice would: a bad file is refused with a message
    // and changes nothing, and a non-empty list is replaced only if the user agrees. Tells
    // whether the exercise was loaded.
    bool openFile(const QString& path);
    // Loads a generated exercise, asking first as openFile() does.
    bool openGenerated(const GeneratorOptions& options);

    // The file of the exercise opened or saved last, where the dialogs start and beside which
    // the journal's exports go; empty before any.
    const QString& exercisePath() const noexcept { return exercisePath_; }

    // For the file dialogs; tests ask for Qt's own dialog, which they can type into.
    void setFileDialogOptions(QFileDialog::Options options) { dialogOptions_ = options; }

    // Tells whether the window's tasks were saved, with the loaded exercise's arrivals and
    // events still to come counted from the next tick, so that the file plays the rest of
    // the run; a failure says why in a message box, and so do events left out.
    bool saveFile(const QString& path);

    // The window's tasks with their current values, its duration, and the title and
    // description of the exercise loaded last.
    Exercise currentExercise() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseAndOpen();
    void chooseAndSave();
    void chooseRandom();
    // Asks before the exercise named `name` replaces a non-empty list; tells whether to go on.
    bool mayReplaceTasks(const QString& name);
    // A single local file being dragged or dropped; empty for anything else.
    static QString droppedFile(const QEvent* event);
    void refuse(const QString& text, const QString& reason);

    QWidget& window_;
    Simulation& simulation_;
    QAction* open_;
    QAction* save_;
    QAction* random_;
    QFileDialog::Options dialogOptions_;
    QString exercisePath_;
};

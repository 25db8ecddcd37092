// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_actions.h"

#include "core/exercise/exercise.h"
#include "core/exercise/exercise_generator.h"
#include "ui/common/file_saving.h"
#include "ui/common/plain_warning.h"
#include "ui/exercise/exercise_file.h"
#include "ui/exercise/random_exercise_dialog.h"
#include "ui/simulation/simulation.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <new>
#include <variant>

namespace {

// Opens, saves and generates exercises for one window. A command, or a file dropped on the window,
// leads to openFile(), saveFile() or openGenerated(), which tell whether they went through.
// Loading keeps one order: obtain the exercise, ask mayReplaceTasks(), then call
// simulation_.load(), so a bad file or a "No" never reaches the simulation. exercisePath_ links
// the commands: a successful open or save sets it, a generated exercise clears it, and both file
// dialogs start from it.
constexpr const char* fileFilter =
    QT_TRANSLATE_NOOP("ExerciseActions", "Упражнения (*.toml);;Все файлы (*)");

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

// The window is the Qt parent of this object and of the three actions, and so deletes them. The
// simulation is only referenced and must stay alive as long as the commands can run.
ExerciseActions::ExerciseActions(QWidget& window, Simulation& simulation)
    : QObject(&window), window_(window), simulation_(simulation) {
    setObjectName(QStringLiteral("exerciseActions"));
    open_ = new QAction(tr("Открыть упражнение…"), &window);
    open_->setObjectName(QStringLiteral("actionOpenExercise"));
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save_ = new QAction(tr("Сохранить упражнение…"), &window);
    save_->setObjectName(QStringLiteral("actionSaveExercise"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    random_ = new QAction(tr("Случайное упражнение…"), &window);
    random_->setObjectName(QStringLiteral("actionRandomExercise"));
    random_->setToolTip(tr("Новое упражнение из зерна: то же зерно — то же упражнение"));
    // Being the parent is not enough for the keys to work: a shortcut is live only once the action
    // has been added to a widget.
    window.addAction(open_);
    window.addAction(save_);
    window.addAction(random_);
    connect(open_, &QAction::triggered, this, &ExerciseActions::chooseAndOpen);
    connect(save_, &QAction::triggered, this, &ExerciseActions::chooseAndSave);
    // Later, from the event loop: loading gives the journal a new window, and the old one's
    // button must not go while it is still handling the click.
    connect(random_, &QAction::triggered, this, &ExerciseActions::chooseRandom,
            Qt::QueuedConnection);

    // A file may land on any part of the window; the fields that take dropped text would
    // otherwise take the file's address as text.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Only children that exist now are filtered, so this object must be made after the window's
    // fields. Widgets that refuse drops need no filter, because Qt offers the drag to their
    // parents instead.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

void ExerciseActions::chooseAndOpen() {
    QFileDialog dialog(&window_, tr("Открыть упражнение"),
                       exercisePath_.isEmpty() ? QString()
                                               : QFileInfo(exercisePath_).absolutePath(),
                       tr(fileFilter));
    // Set before the other properties, as Qt requires of options, above all the one that turns off
    // the native dialog.
    dialog.setOptions(dialogOptions_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFile(dialog.selectedFiles().constFirst());
}

void ExerciseActions::chooseAndSave() {
    // Named as the exercise it came from, so that Enter saves it back in place.
    QFileDialog dialog(&window_, tr("Сохранить упражнение"), exercisePath_, tr(fileFilter));
    dialog.setOptions(dialogOptions_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "lesson" is saved as "lesson.toml".
    dialog.setDefaultSuffix(QStringLiteral("toml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveFile(dialog.selectedFiles().constFirst());
}

void ExerciseActions::chooseRandom() {
    RandomExerciseDialog dialog(freshSeed(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog enables its OK button only while the fields form usable options, so an accepted
    // dialog normally has a value here.
    if (const std::optional<GeneratorOptions> options = dialog.options())
        openGenerated(*options);
}

bool ExerciseActions::openGenerated(const GeneratorOptions& options) {
    // Generated before the question is asked, because the question quotes the title. Answering
    // "No" just drops the result.
    const Exercise exercise = generateExercise(options);
    if (!mayReplaceTasks(QString::fromStdString(exercise.title)))
        return false;
    // Made, not read: no file of its own to start the dialogs at.
    exercisePath_.clear();
    simulation_.load(exercise);
    return true;
}

bool ExerciseActions::mayReplaceTasks(const QString& name) {
    // An empty list has nothing to lose, so no question is asked.
    if (simulation_.scheduler().taskList().count() == 0)
        return true;
    QMessageBox question(QMessageBox::Question, tr("Открыть упражнение"),
                         tr("Заменить задачи списка задачами упражнения «%1»?").arg(name),
                         QMessageBox::Yes | QMessageBox::No, &window_);
    // The name comes from a file or an exercise title; as rich text, a "<b>" in it would be taken
    // for markup.
    question.setTextFormat(Qt::PlainText);
    // Enter keeps the present tasks; replacing them takes a deliberate choice.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

bool ExerciseActions::openFile(const QString& path) {
    const QString refusal = tr("Не удалось открыть упражнение «%1».").arg(fileName(path));
    std::variant<Exercise, QString> reading;
    try {
        // Reading comes before the question, so that the user is not asked to give up the tasks
        // for a file that cannot be opened. Running out of memory becomes a reason like any other
        // and takes the same path to refuse().
        reading = readExerciseFile(path);
    } catch (const std::bad_alloc&) {
        reading = tr("не хватило памяти");
    }
    if (const auto* reason = std::get_if<QString>(&reading)) {
        refuse(refusal, *reason);
        return false;
    }
    if (!mayReplaceTasks(fileName(path)))
        return false;
    try {
        simulation_.load(std::get<Exercise>(reading));
    } catch (const std::bad_alloc&) {
        refuse(refusal, tr("не хватило памяти"));
        return false;
    }
    // Reached only after load() has returned, so a failed opening keeps the earlier path. Made
    // absolute so that it does not depend on the current folder later.
    exercisePath_ = QFileInfo(path).absoluteFilePath();
    return true;
}

bool ExerciseActions::saveFile(const QString& path) {
    std::size_t leftOut = 0;
    Exercise rest = simulation_.runner().rest(&leftOut);
    // The duration is taken from the simulation and replaces whatever rest() put there.
    rest.durationMs = simulation_.actionDuration();
    if (const std::optional<QString> reason = saveExerciseFile(path, rest)) {
        refuse(tr("Не удалось сохранить упражнение в «%1».").arg(path), *reason);
        return false;
    }
    exercisePath_ = QFileInfo(path).absoluteFilePath();
    // The file is already written at this point: the left-out events are only reported, and the
    // result stays true.
    if (leftOut > 0) {
        QMessageBox box(QMessageBox::Information, tr("Сохранить упражнение"),
                        tr("Упражнение сохранено без событий сценария, которым "
                           "уже не найти свою задачу: %1.")
                            .arg(leftOut),
                        QMessageBox::Ok, &window_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return true;
}

Exercise ExerciseActions::currentExercise() const {
    return simulation_.currentExercise();
}

void ExerciseActions::refuse(const QString& text, const QString& reason) {
    warnPlainly(&window_, tr("Планировщик заданий"), text, reason);
}

// Drag enter and drag move share one cast because QDragEnterEvent derives from QDragMoveEvent. Two
// files at once, a web link or plain text give an empty path, which eventFilter() reads as a drag
// to leave alone.
QString ExerciseActions::droppedFile(const QEvent* event) {
    const QMimeData* data = nullptr;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
        data = static_cast<const QDragMoveEvent*>(event)->mimeData();
    else if (event->type() == QEvent::Drop)
        data = static_cast<const QDropEvent*>(event)->mimeData();
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

bool ExerciseActions::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    const QString path = droppedFile(event);
    // Dropped text goes on to the field under the cursor as usual.
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    // Valid for all three event types, since the enter and move events derive from QDropEvent.
    // Accepting the enter and move events matters too: without it Qt would not deliver the drop.
    // Copy is chosen so that the source does not treat the drag as a move and remove its file.
    auto* drop = static_cast<QDropEvent*>(event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        openFile(path);
    // Stops the event here, so the field under the cursor never sees the file's address.
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/spin_edit.h"

#include "core/text/integer_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

constexpr int buttonWidth = 15;
constexpr int repeatDelayMs = 400;
constexpr int repeatIntervalMs = 100;

std::function<void()>& beeper() {
    static std::function<void()> instance;
    return instance;
}

void beep() {
    if (beeper())
        beeper()();
    else
        QApplication::beep();
}

QToolButton* makeStepButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(repeatDelayMs);
    button->setAutoRepeatInterval(repeatIntervalMs);
    // The buttons belong to the field: tabbing stops only at its text.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(buttonWidth);
    // Two buttons share the field's height, however small it is.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

bool isAcceptedCharacter(QChar c, const QString& decimalPoint) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || decimalPoint.contains(c);
}

// Focus that leaves for a popup (the context menu) or another window comes back to the same
// place, so the user has not left the field.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool arrivesFromKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), up_(makeStepButton(Qt::UpArrow, this)),
      down_(makeStepButton(Qt::DownArrow, this)) {
    // Composed text would bypass the key filter.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    edit_->setText(QString::number(minValue_));
    edit_->installEventFilter(this);
    // A press on a step button passes the focus up to here and on to the edit, so the field
    // that had it is left (and clamped) first.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(up_);
    buttons->addWidget(down_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addLayout(buttons);

    connect(edit_, &QLineEdit::textChanged, this, &TSpinEdit::changed);
    // Stepping on `pressed` takes the first step at the press; auto-repeat emits it again.
    connect(up_, &QToolButton::pressed, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::pressed, this, [this] { stepBy(-1); });
}

void TSpinEdit::setRange(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
}

int TSpinEdit::value() const {
    return parseIntegerText(edit_->text().toStdString()).value_or(minValue_);
}

void TSpinEdit::setValue(int value) {
    const QString shown = QString::number(std::clamp(value, minValue_, maxValue_));
    if (edit_->text() != shown)
        edit_->setText(shown);
}

int TSpinEdit::valueInRange() {
    clampOnLeave();
    return value();
}

QString TSpinEdit::text() const {
    return edit_->text();
}

bool TSpinEdit::isReadOnly() const {
    return edit_->isReadOnly();
}

void TSpinEdit::setReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}

void TSpinEdit::setBeeper(std::function<void()> replacement) {
    beeper() = std::move(replacement);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (arrivesFromKeyboard(static_cast<QFocusEvent*>(event)->reason()))
            edit_->selectAll();
        break;
    case QEvent::FocusOut:
        // Handled before the widget taking the focus sees its mouse press, so a button
        // clicked next reads the clamped value.
        if (leavesField(static_cast<QFocusEvent*>(event)->reason()))
            clampOnLeave();
        break;
    default:
        break;
    }
    return false;
}

bool TSpinEdit::filterKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) {
        stepBy(event.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    // A read-only edit ignores typing by itself; only stepping is worth a beep there.
    if (isReadOnly())
        return false;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        beep();
        return true;
    }
    // Shortcuts (copy, paste, undo, select all) and control keys pass; pasted text is
    // taken as it is, which is how a hexadecimal value gets in. With Alt as well, Ctrl is
    // how some keyboards type characters, and those are filtered like any other.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    const QString typed = event.text();
    // Control characters pass; anything printable, a character outside the basic plane
    // included, goes through the filter.
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control)
        return false;
    const QString decimalPoint = QLocale().decimalPoint();
    if (std::all_of(typed.begin(), typed.end(),
                    [&](QChar c) { return isAcceptedCharacter(c, decimalPoint); }))
        return false;
    beep();
    return true;
}

void TSpinEdit::stepBy(int delta) {
    if (isReadOnly()) {
        beep();
        return;
    }
    // Widened so that stepping past the ends of int clamps instead of wrapping.
    const long long target = static_cast<long long>(value()) + delta;
    setValue(static_cast<int>(std::clamp<long long>(target, minValue_, maxValue_)));
}

void TSpinEdit::clampOnLeave() {
    const auto number = parseIntegerText(edit_->text().toStdString());
    if (number && (*number < minValue_ || *number > maxValue_))
        setValue(*number);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bounded integer field: a line edit with two small step buttons. Reading parses the
// shown text and never clamps; setting clamps into the range.

#include <QWidget>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QToolButton;

class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int minValue() const noexcept { return minValue_; }
    int maxValue() const noexcept { return maxValue_; }
    // Keeps the shown text: the next setting or leaving the field clamps into the new range.
    // A maximum below the minimum is taken as the minimum.
    void setRange(int minValue, int maxValue);

    // The shown text as a number; MinValue when it is not one.
    int value() const;
    // Shows `value` clamped into the range; showing the same text again raises no change.
    void setValue(int value);
    // The clamp of leaving the field, then the value read: what a handler reads, so that a
    // button pressed without moving the focus (through assistive technology, say) gets what
    // a click gets.
    int valueInRange();

    QString text() const;
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // The line edit is the focus target: giving the field the focus gives it to the edit.
    QLineEdit* lineEdit() const noexcept { return edit_; }
    QToolButton* upButton() const noexcept { return up_; }
    QToolButton* downButton() const noexcept { return down_; }

    // What a refused key or step does; QApplication::beep unless replaced. An empty
    // function restores the default.
    static void setBeeper(std::function<void()> beeper);

signals:
    // Every change of the shown text, by the user or by setValue.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(const QKeyEvent& event);
    void stepBy(int delta);
    // A number outside the range is set clamped; a text that is not a number stays.
    void clampOnLeave();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minValue_ = 0;
    int maxValue_ = 100;
};

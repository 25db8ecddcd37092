// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/journal_view_accessible.h"

#include "ui/journal/journal_view.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Presents a JournalView to assistive technology as a list with one child interface per model row.
// Qt calls the installed factory for a view, and the list interface it returns creates a line
// interface on the first request for a row, then finds it again by its registered id. Lines keep
// only a guarded view pointer and a row number, so text, position and state are read from the view
// at each call.
class LineAccessible;

class ViewAccessible final : public QAccessibleWidget {
public:
    explicit ViewAccessible(JournalView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ViewAccessible() override {
        // Lines are registered by hand and have no QObject whose destruction would remove them
        // from Qt's cache, so the list must delete them by id.
        for (const QAccessible::Id id : std::as_const(lines_))
            QAccessible::deleteAccessibleInterface(id);
    }

    JournalView* view() const { return static_cast<JournalView*>(widget()); }
    int rows() const { return view()->model() ? view()->model()->rowCount() : 0; }

    int childCount() const override { return rows(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override {
        return view()->currentRow() >= 0 ? child(view()->currentRow()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const int row = view()->rowAt(at);
        // The point is in viewport coordinates by now; the bounds check rejects a row found for a
        // point outside the visible area.
        return row >= 0 && view()->viewport()->rect().contains(at) ? child(row) : nullptr;
    }

private:
    // Row number to registered id; mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> lines_;
};

class LineAccessible final : public QAccessibleInterface {
public:
    LineAccessible(const ViewAccessible* view, int row) : view_(view->view()), row_(row) {}

    // Only the upper bound needs checking, since child() never makes a line for a negative row. If
    // the model shrinks from 10 rows to 5, the line for row 7 turns invalid but stays cached.
    bool isValid() const override { return view_ && row_ < rowsOf(view_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        if (!isValid() || (type != QAccessible::Name && type != QAccessible::Value))
            return {};
        return view_->model()->index(row_, 0).data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // Clipped to the viewport: a 20-pixel row starting 5 pixels above the top edge is reported
        // as 15 pixels high.
        const QRect row = view_->rowRect(row_).intersected(view_->viewport()->rect());
        return row.isEmpty() ? QRect()
                             : QRect(view_->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (isValid() && view_->currentRow() == row_) {
            state.selected = true;
            state.focused = view_->hasFocus();
        }
        // An empty rectangle means the row is scrolled out of view or no longer exists.
        if (rect().isEmpty())
            state.invisible = true;
        return state;
    }
    int row() const { return row_; }

private:
    static int rowsOf(const JournalView* view) {
        return view->model() ? view->model()->rowCount() : 0;
    }

    QPointer<JournalView> view_;
    int row_;
};

QAccessibleInterface* ViewAccessible::child(int index) const {
    if (index < 0 || index >= rows())
        return nullptr;
    if (const auto found = lines_.constFind(index); found != lines_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* line = new LineAccessible(this, index);
    // Registration hands the line to Qt, which owns it until its id is deleted.
    lines_.insert(index, QAccessible::registerAccessibleInterface(line));
    return line;
}

int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The role and parent checks must precede the cast, which verifies nothing itself.
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const LineAccessible*>(child)->row();
}

QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("JournalView")) {
        if (auto* view = qobject_cast<JournalView*>(object))
            return new ViewAccessible(view);
    }
    // Null lets Qt go on to other factories.
    return nullptr;
}

} // namespace

void installJournalViewAccessibility() {
    // The static initializer runs once, so repeated calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    (void)installed;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/catalogue_translation.h"

#include "core/text/catalogue.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QString watchName = QStringLiteral("catalogueLanguageWatch");

// The application is told of every translator installed or removed (QEvent::LanguageChange,
// sent before installTranslator() returns).
class LanguageWatch : public QObject {
public:
    explicit LanguageWatch(QCoreApplication* application) : QObject(application) {
        setObjectName(watchName);
        application->installEventFilter(this);
    }

protected:
    // A filter on the application sees the events of every object in its thread, and widgets get
    // LanguageChange too; comparing with the parent reacts to the application's own event only.
    // Returning false lets the event carry on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            text::forgetTranslations();
        return false;
    }
};

} // namespace

void installCatalogueTranslation() {
    text::installTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    QCoreApplication* application = QCoreApplication::instance();
    // The name lookup keeps repeated calls from adding a second watch. The application owns the
    // watch as its parent and deletes it.
    if (application && !application->findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly))
        new LanguageWatch(application);
}

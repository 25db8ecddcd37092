// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/plain_warning.h"

#include <QLabel>
#include <QMessageBox>

void warnPlainly(QWidget* parent, const QString& title, const QString& text,
                 const QString& detail) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    // After the detail: its label takes the format only once it exists.
    box.setTextFormat(Qt::PlainText);
    for (auto* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box.exec();
}

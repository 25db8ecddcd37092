// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/run_document.h"

#include "core/policies/policy_names.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextDocument>

namespace {

// The report's words.
const QString tasksHeading = QStringLiteral("Задачи");
const QString timelineHeading = QStringLiteral("Диаграмма");
const QString reasonsHeading = QStringLiteral("Причины");
const QString statisticsHeading = QStringLiteral("Статистика");
const QString policyWord = QStringLiteral("Политика: ");
const QString legend = QStringLiteral("В — выполняется, · — готова, Б — заблокирована, С — такт "
                                      "снятия");
const QString taskColumns[] = {QStringLiteral("Задача"), QStringLiteral("Действий"),
                               QStringLiteral("Приоритет")};

// Ticks per strip of the timeline: a strip fits the width of an A4 page.
constexpr std::uint64_t ticksPerStrip = 30;
// A4 at 96 dots per inch, less the margins.
constexpr int pageWidth = 700;

QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString cellOf(TaskState state) {
    switch (state) {
    case TaskState::Running:
        return QStringLiteral("<td bgcolor=\"#4a7fd4\">В</td>");
    case TaskState::Ready:
        return QStringLiteral("<td bgcolor=\"#d0d0d0\">·</td>");
    case TaskState::Blocked:
        return QStringLiteral("<td bgcolor=\"#f0a040\">Б</td>");
    case TaskState::Ending:
        return QStringLiteral("<td bgcolor=\"#80c080\">С</td>");
    case TaskState::Absent:
    case TaskState::Gone:
        break;
    }
    return QStringLiteral("<td></td>");
}

QString timelineOf(const RunHistory& history) {
    QString html;
    const std::uint64_t last = history.lastTick();
    for (std::uint64_t first = 1; first <= last; first += ticksPerStrip) {
        const std::uint64_t end = std::min(last, first + ticksPerStrip - 1);
        html +=
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\"><tr><th></th>");
        for (std::uint64_t tick = first; tick <= end; ++tick)
            html += QStringLiteral("<th>%1</th>").arg(tick);
        html += QStringLiteral("</tr>");
        for (int row = 0; row < history.rowCount(); ++row) {
            html +=
                QStringLiteral("<tr><td>") + escaped(history.name(row)) + QStringLiteral("</td>");
            for (std::uint64_t tick = first; tick <= end; ++tick)
                html += cellOf(history.stateAt(row, tick));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table><p></p>");
    }
    return html;
}

} // namespace

QString runDocument(const Exercise& exercise, std::string_view policy, const RunRecord& record,
                    const std::string& statistics) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                   escaped(exercise.title) + QStringLiteral("</title></head><body>");
    html += QStringLiteral("<h1>") + escaped(exercise.title) + QStringLiteral("</h1>");
    if (!exercise.description.empty())
        html += QStringLiteral("<p>") + escaped(exercise.description) + QStringLiteral("</p>");
    html += QStringLiteral("<p>") + policyWord + escaped(std::string(policy)) +
            QStringLiteral(" (") + escaped(policyTitle(policy)) + QStringLiteral(")</p>");

    html += QStringLiteral("<h2>") + tasksHeading +
            QStringLiteral("</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (const QString& column : taskColumns)
        html += QStringLiteral("<th>") + column + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    std::vector<ExerciseTask> tasks = exercise.tasks;
    for (const ExerciseEvent& event : exercise.events) {
        if (event.action == EventAction::Add)
            tasks.push_back(event.task);
    }
    for (const ExerciseTask& task : tasks)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(escaped(task.name))
                    .arg(task.actions)
                    .arg(task.priority);
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h2>") + timelineHeading + QStringLiteral("</h2><p>") + legend +
            QStringLiteral("</p>") + timelineOf(record.history());

    html += QStringLiteral("<h2>") + reasonsHeading + QStringLiteral("</h2><p>");
    const RunJournal& journal = record.journal();
    for (std::size_t i = 0; i < journal.size(); ++i)
        html += escaped(journal.lineText(i)) + QStringLiteral("<br>");
    html += QStringLiteral("</p><h2>") + statisticsHeading + QStringLiteral("</h2><pre>") +
            escaped(statistics) + QStringLiteral("</pre></body></html>");
    return html;
}

namespace {

QByteArray pdfOf(QTextDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    document.setPageSize(writer.pageLayout().paintRectPixels(96).size().toSizeF());
    document.print(&writer);
    return buffer.data();
}

// The document as one long picture, a page wide.
QSize pictureSize(QTextDocument& document) {
    document.setTextWidth(pageWidth);
    return document.size().toSize();
}

QByteArray svgOf(QTextDocument& document) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size = pictureSize(document);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    document.drawContents(&painter);
    painter.end();
    return buffer.data();
}

QByteArray pngOf(QTextDocument& document) {
    const QSize size = pictureSize(document);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        document.drawContents(&painter);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

bool isReportName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pdf") || suffix == QLatin1String("svg") ||
           suffix == QLatin1String("html") || suffix == QLatin1String("png");
}

QByteArray renderedDocument(const QString& html, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html"))
        return html.toUtf8();
    QTextDocument document;
    document.setHtml(html);
    if (suffix == QLatin1String("pdf"))
        return pdfOf(document);
    if (suffix == QLatin1String("svg"))
        return svgOf(document);
    return pngOf(document);
}

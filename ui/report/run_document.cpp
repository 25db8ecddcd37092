// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/run_document.h"

#include "core/policies/policy_names.h"
#include "ui/journal/timeline_export.h"
#include "ui/journal/timeline_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

// The report's words.
// The report's words, in the program's language.
QString word(const char* source) {
    // The context must equal the one in the marks below; a lookup that misses gives the source
    // text back.
    return QCoreApplication::translate("RunDocument", source);
}
// Only marked for translation here; word() looks the text up each time a document is built.
constexpr const char* tasksHeading = QT_TRANSLATE_NOOP("RunDocument", "Задачи");
constexpr const char* timelineHeading = QT_TRANSLATE_NOOP("RunDocument", "Диаграмма");
constexpr const char* reasonsHeading = QT_TRANSLATE_NOOP("RunDocument", "Причины");
constexpr const char* statisticsHeading = QT_TRANSLATE_NOOP("RunDocument", "Статистика");
constexpr const char* comparisonHeading = QT_TRANSLATE_NOOP("RunDocument", "Сравнение политик");
constexpr const char* policyWord = QT_TRANSLATE_NOOP("RunDocument", "Политика: ");
constexpr const char* taskColumns[] = {QT_TRANSLATE_NOOP("RunDocument", "Задача"),
                                       QT_TRANSLATE_NOOP("RunDocument", "Действий"),
                                       QT_TRANSLATE_NOOP("RunDocument", "Приоритет")};

// The width of an A4 page less its margins, in the document's pixels (96 to the inch).
constexpr int pageWidth = 680;
// The tables of figures in a size that fits their widest lines within a page.
const QString tableText = QStringLiteral("<pre style=\"font-size: 7pt\">");
// Rows of the timeline in one picture, so that a picture never runs past a page.
constexpr int rowsPerPicture = 36;
// Pixels of a picture per pixel of the document: sharp when printed at 300 dpi.
constexpr qreal pictureResolution = 3;

// The size is passed along because a string_view need not end in a null. Escaping keeps a "<" or
// "&" in a task's name from being read as markup.
QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Gives the size in document pixels, not image pixels: a picture 2040 pixels wide at a ratio of 3
// is tagged as 680 wide.
QString imageTag(const QString& name, const QImage& image) {
    const QSizeF size = image.deviceIndependentSize();
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
        .arg(name)
        .arg(qRound(size.width()))
        .arg(qRound(size.height()));
}

// The journal's timeline in pictures a page wide: as many ticks as the width holds, the rows
// in pieces a page high; the legend once, after them.
void addTimeline(const RunHistory& history, RunDocument& document) {
    // With no rows, or no tick left after the dropped ones, even the legend is omitted.
    if (history.rowCount() == 0 || history.lastTick() < history.droppedBefore())
        return;
    TimelineFrame frame;
    frame.font = QGuiApplication::font();
    const QFontMetrics metrics(frame.font);
    TimelineLayout& layout = frame.layout;
    for (int row = 0; row < history.rowCount(); ++row)
        layout.namesWidth = std::max(
            layout.namesWidth, timeline::namesWidth(metrics, QString::fromUtf8(history.name(row))));
    // Long names take at most a third of the page, 226 pixels, so that room for ticks remains.
    layout.namesWidth = std::min(layout.namesWidth, pageWidth / 3);
    // At least one tick, since a step of zero would keep the loop below from ending. With names
    // 226 wide and cells of, say, 20 pixels, 454 / 20 gives 22 ticks.
    const auto ticksPerPicture =
        static_cast<std::uint64_t>(std::max(1, (pageWidth - layout.namesWidth) / layout.cellWidth));

    for (std::uint64_t first = history.droppedBefore(); first <= history.lastTick();
         first += ticksPerPicture) {
        // The last tick is inclusive: with 22 ticks a picture, 0 to 21 come first, then 22 to 43,
        // and the final picture may be narrower.
        const std::uint64_t last = std::min(history.lastTick(), first + ticksPerPicture - 1);
        for (int row = 0; row < history.rowCount(); row += rowsPerPicture) {
            const int rows = std::min(rowsPerPicture, history.rowCount() - row);
            // Spans just the cells of these ticks and rows; the width of the names was already
            // taken off when the ticks were counted.
            frame.canvas = QRect(timeline::cellRect(history, layout, row, first).topLeft(),
                                 QSize(static_cast<int>(last - first + 1) * layout.cellWidth,
                                       rows * layout.rowHeight));
            // Numbered by the pictures stored so far, which keeps names unique across both loops.
            const QString name =
                QStringLiteral("timeline-%1.png").arg(document.pictures.size() + 1);
            QImage picture = timelineImage(history, frame, pictureResolution, PictureLegend::Left);
            document.html +=
                QStringLiteral("<p>") + imageTag(name, picture) + QStringLiteral("</p>");
            // Moved only after imageTag() has read its size.
            document.pictures.emplace_back(name, std::move(picture));
        }
    }

    const QSize legendSize(pageWidth, timeline::legendHeight(metrics, pageWidth));
    // Allocated at three times the document size; with the ratio set before painting, the painter
    // still works in document pixels.
    QImage legend(legendSize * pictureResolution, QImage::Format_ARGB32_Premultiplied);
    legend.setDevicePixelRatio(pictureResolution);
    legend.fill(Qt::white);
    {
        // The block ends the painter before the image is moved away.
        QPainter painter(&legend);
        painter.setFont(frame.font);
        painter.setPen(Qt::black);
        timeline::paintLegend(painter, QRect(QPoint(0, 0), legendSize));
    }
    const QString name = QStringLiteral("timeline-legend.png");
    document.html += QStringLiteral("<p>") + imageTag(name, legend) + QStringLiteral("</p>");
    document.pictures.emplace_back(name, std::move(legend));
}

} // namespace

RunDocument runDocument(const ReportContents& contents) {
    const Exercise& exercise = contents.exercise;
    RunDocument document;
    // A reference into the document, so what addTimeline() appends lands between the headings
    // written here.
    QString& html = document.html;
    html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + escaped(exercise.title) +
           QStringLiteral("</title></head><body>");
    html += QStringLiteral("<h1>") + escaped(exercise.title) + QStringLiteral("</h1>");
    if (!exercise.description.empty())
        html += QStringLiteral("<p>") + escaped(exercise.description) + QStringLiteral("</p>");
    const std::string policy(contents.policy);
    html += QStringLiteral("<p>") + word(policyWord) + escaped(policy) + QStringLiteral(" (") +
            escaped(policyTitle(policy)) + QStringLiteral(")</p>");

    html += QStringLiteral("<h2>") + word(tasksHeading) +
            QStringLiteral("</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (const char* column : taskColumns)
        html += QStringLiteral("<th>") + word(column) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    // A copy, so that tasks which events add can follow the initial ones. They are listed whether
    // or not the run got as far as their event.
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

    html += QStringLiteral("<h2>") + word(timelineHeading) + QStringLiteral("</h2>");
    addTimeline(contents.record.history(), document);

    html += QStringLiteral("<h2>") + word(reasonsHeading) + QStringLiteral("</h2><p>");
    const RunJournal& journal = contents.record.journal();
    for (std::size_t i = 0; i < journal.size(); ++i)
        html += escaped(journal.lineText(i)) + QStringLiteral("<br>");
    // The preformatted block keeps the spaces that align the columns of the text tables.
    html += QStringLiteral("</p><h2>") + word(statisticsHeading) + QStringLiteral("</h2>") +
            tableText + escaped(contents.statistics) + QStringLiteral("</pre>");
    if (!contents.comparison.empty())
        html += QStringLiteral("<h2>") + word(comparisonHeading) + QStringLiteral("</h2>") +
                tableText + escaped(contents.comparison) + QStringLiteral("</pre>");
    html += QStringLiteral("</body></html>");
    return document;
}

namespace {

QByteArray pdfOf(QTextDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 96 dots to the inch a device pixel equals a document pixel: A4's 210 mm less two margins
    // of 15 leaves 180 mm, or 680 pixels, the width the pictures are made for.
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Read after the page size, resolution and margins are set, as it depends on all three. A
    // document with a page size of its own is printed as laid out, without the margins print()
    // would otherwise add.
    document.setPageSize(writer.pageLayout().paintRectPixels(96).size().toSizeF());
    document.print(&writer);
    return buffer.data();
}

// The document as one long picture, a page wide.
QSize pictureSize(QTextDocument& document) {
    // The width comes first, because the height follows from where lines wrap.
    document.setTextWidth(pageWidth);
    return document.size().toSize();
}

QByteArray svgOf(QTextDocument& document) {
    QBuffer buffer;
    QSvgGenerator generator;
    // The buffer is not opened here; the generator opens it when painting begins.
    generator.setOutputDevice(&buffer);
    const QSize size = pictureSize(document);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit one document pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    document.drawContents(&painter);
    // The generator writes its output when painting ends, so the buffer must not be read earlier.
    painter.end();
    return buffer.data();
}

QByteArray pngOf(QTextDocument& document) {
    const QSize size = pictureSize(document);
    // One image pixel per document pixel, so the timeline pictures are scaled down to a third
    // here.
    QImage image(size, QImage::Format_RGB32);
    // A new image has undefined pixels, and drawing the contents paints no page behind them.
    image.fill(Qt::white);
    {
        // The painter is gone before the image is saved.
        QPainter painter(&image);
        document.drawContents(&painter);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

QByteArray renderedDocument(const RunDocument& document, const QString& path) {
    // The same reading of the suffix as in isReportName(); a suffix other than html, pdf or svg
    // gives PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html")) {
        // One file, its pictures within.
        QString html = document.html;
        for (const auto& [name, picture] : document.pictures) {
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            picture.save(&png, "PNG");
            // Matches the whole attribute with its quotes. A task's text cannot match by accident,
            // since escaped() turns its quotes into entities.
            html.replace(QStringLiteral("src=\"") + name + QLatin1Char('"'),
                         QStringLiteral("src=\"data:image/png;base64,") +
                             QString::fromLatin1(png.data().toBase64()) + QLatin1Char('"'));
        }
        // UTF-8, as the page's meta tag declares.
        return html.toUtf8();
    }
    QTextDocument text;
    // Each picture is registered under the very name its tag gives, which lets the text document
    // find it in memory rather than look for a file.
    for (const auto& [name, picture] : document.pictures)
        text.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    text.setHtml(document.html);
    if (suffix == QLatin1String("pdf"))
        return pdfOf(text);
    if (suffix == QLatin1String("svg"))
        return svgOf(text);
    return pngOf(text);
}

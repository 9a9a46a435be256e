/*
 * Paints the one-page A4 report of a back-calculation case onto any paged device, and builds on
 * that painting to make a PDF in memory, save it to a file, or print it after the system dialog.
 * PaintBackCalcReport sets the page size and margins and begins a painter; PaintTheReport then
 * scales the painter to points and writes the sections top to bottom through a PageWriter, which
 * keeps the running y position. Each section starts at the writer's current y, so the order of the
 * Write calls is the order on the page. The chart is sized last, taking whatever height is left
 * once the foot below it has been measured. Printer and PDF both go through PaintBackCalcReport
 * and differ only in the medium passed to the heading.
 */
#include "ui/BackCalcReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "platform/PlatformError.h"
#include "ui/BackCalcChartLayout.h"
#include "ui/ChartPainter.h"
#include "ui/PdfFile.h"
#include "ui/PrintWithDialog.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {

namespace {

// The page is laid out in points (1/72 inch), whatever the device's resolution.
constexpr double kPointsPerInch = 72;
// Applied on all four sides of the A4 page, in millimetres, not points.
constexpr double kMarginMm = 18;
// The default gap in points between sections and after the chart.
constexpr double kParagraph = 7;
constexpr double kColumnGap = 14;
const QColor kRed(0xc0, 0x00, 0x00);
const QColor kGrey(0x40, 0x40, 0x40);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The size is set in pixels of the painter's coordinates, which PaintTheReport scales to points,
// so 9 means 9 points; a fractional size is truncated, so 7.5 would give 7.
QFont ReportFont(double size, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

// Writes paragraphs down the page, wrapped at their column's width.
class PageWriter {
public:
    PageWriter(QPainter& painter, double width) : painter_(painter), width_(width) {}

    // Writes `text` at `x` in a column of `width` from `y`; returns its height.
    double Paragraph(double x, double y, double width, const QString& text, const QFont& font,
                     const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        // The height of 10000 only keeps the text from being clipped; the height actually used
        // comes from boundingRect.
        const QRectF column(x, y, width, 10000);
        // Measured with the same rectangle and flags as drawText, so the returned height is the
        // height of the wrapped text as drawn.
        const QRectF used = painter_.boundingRect(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter_.drawText(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return used.height();
    }

    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        y_ += Paragraph(0, y_, width_, text, font, colour);
    }

    // Two columns side by side, each a list of paragraphs; the page goes on
    // below the longer.
    void Columns(const std::vector<std::pair<QString, QFont>>& left,
                 const std::vector<std::pair<QString, QFont>>& right) {
        // Each column gets half of what the gap leaves: a width of 500 gives (500 − 14) / 2 = 243
        // per column, the right one starting at 257.
        const double width = (width_ - kColumnGap) / 2;
        double leftY = y_;
        double rightY = y_;
        for (const auto& [text, font] : left) leftY += Paragraph(0, leftY, width, text, font);
        for (const auto& [text, font] : right) rightY += Paragraph(width + kColumnGap, rightY, width, text, font);
        y_ = std::max(leftY, rightY);
    }

    void Gap(double height = kParagraph) { y_ += height; }
    double Y() const { return y_; }
    double Width() const { return width_; }

private:
    QPainter& painter_;
    double width_;
    double y_ = 0;
};

// The question and the value always appear, and so does the rule as the last line; limits, working
// and counted are added only when there are limits, the same test the window uses for its details.
std::vector<std::pair<QString, QFont>> ValueColumn(const char* question, const ValueTexts& value,
                                                   const std::string& rule) {
    std::vector<std::pair<QString, QFont>> column{{QString::fromUtf8(question), ReportFont(10, true)},
                                                  {Text(value.value), ReportFont(14, true)}};
    if (!value.limits.empty()) {
        column.push_back({Text(value.limits), ReportFont(9, true)});
        column.push_back({QStringLiteral("Rechnung: ") + Text(value.working), ReportFont(9)});
        column.push_back({Text(value.counted), ReportFont(8)});
    }
    column.push_back({QString::fromUtf8(kRulePrefix) + Text(rule), ReportFont(8)});
    return column;
}

void WriteHeading(PageWriter& page, const QDateTime& printedAt, ReportMedium medium) {
    page.Line(QString::fromUtf8(kBackCalcReportTitle), ReportFont(17, true));
    page.Line(MadeAtLine(printedAt, medium), ReportFont(8));
    page.Gap();
}

// The sample's lines on the left, the event's and the end of drinking's on
// the right.
void WriteInputs(PageWriter& page, const BackCalcCase& one, const FormatSettings& format) {
    std::vector<std::pair<QString, QFont>> left;
    std::vector<std::pair<QString, QFont>> right;
    const std::vector<BackCalcReportLine> inputs = InputLines(one.input, format);
    // The first two input lines go to the left column and every later one to the right: five lines
    // give two on the left and three on the right.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        (i < 2 ? left : right).push_back({Text(inputs[i].label + ": " + inputs[i].value), ReportFont(9)});
    page.Columns(left, right);
    page.Gap();
}

// Why there are no values, if so; both values side by side; the notes.
void WriteValues(PageWriter& page, const BackCalcCase& one, const FormatSettings& format) {
    // A reason for there being no values is written in red above the columns only when it is
    // non-empty.
    if (!one.texts.stop.empty()) {
        page.Line(Text(one.texts.stop), ReportFont(10, true), kRed);
        page.Gap(3);
    }
    page.Columns(ValueColumn(kMinimumHeading, one.texts.minimum, MinimumRuleText(format)),
                 ValueColumn(kMaximumHeading, one.texts.maximum, MaximumRuleText(format)));
    for (const std::string& note : one.texts.notes) {
        page.Gap(3);
        page.Line(Text(note), ReportFont(9));
    }
    page.Gap();
}

void WriteCheck(PageWriter& page, const BackCalcCase& one) {
    page.Line(QString::fromUtf8(kDrinksCheckHeading), ReportFont(10, true));
    for (const std::string& line : one.checkTexts) page.Line(Text(line), ReportFont(8));
    page.Gap();
}

QString SourcesText() {
    std::string all;
    // Joined with single spaces and no leading space.
    for (const std::string& source : RuleSources()) all += (all.empty() ? "" : " ") + source;
    return QStringLiteral("Quellen der Regeln: ") + Text(all);
}

// The chart takes what the sources and the notice at the foot leave of the
// page's `height`.
void WriteChartAndFoot(QPainter& painter, QPagedPaintDevice& device, PageWriter& page, const BackCalcCase& one,
                       double height) {
    // The foot is the gap below the chart, the sources, the gap after them, the notice and the
    // line that it is no expert opinion, which are exactly the steps written after the chart
    // below.
    double foot = kParagraph;
    const double width = page.Width();
    // Measured at the full width and with the same fonts the Line calls use, so the chart leaves
    // just the room the foot takes.
    const auto measure = [&](const QString& text, const QFont& font) {
        return QFontMetricsF(font, &device).boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text).height();
    };
    const QString sources = SourcesText();
    foot += measure(sources, ReportFont(7)) + kParagraph;
    foot += measure(QString::fromUtf8(kMakersNotice), ReportFont(10, true));
    foot += measure(QString::fromUtf8(kNoExpertOpinion), ReportFont(9));
    // The page height less what is already written less the foot: a height of 770 with 400 written
    // and a foot of 80 leaves 290 for the chart.
    const double chartHeight = height - page.Y() - foot;
    // Laid out with the device, so the chart's labels are measured with the metrics they are
    // painted with.
    PaintLayout(painter, LayoutBackCalcChart(QRectF(0, page.Y(), width, chartHeight), one.chart, &device));
    page.Gap(chartHeight + kParagraph);
    page.Line(sources, ReportFont(7), kGrey);
    page.Gap();
    page.Line(QString::fromUtf8(kMakersNotice), ReportFont(10, true), kRed);
    page.Line(QString::fromUtf8(kNoExpertOpinion), ReportFont(9));
}

void PaintTheReport(QPainter& painter, QPagedPaintDevice& device, const BackCalcCase& one, const FormatSettings& format,
                    const QDateTime& printedAt, ReportMedium medium) {
    // Device pixels per point: a logical resolution of 1200 dpi gives a scale of about 16.67, so a
    // page 9000 pixels wide becomes 540 points in PageWriter's width.
    const double scale = device.logicalDpiX() / kPointsPerInch;
    painter.scale(scale, scale);
    PageWriter page(painter, device.width() / scale);
    WriteHeading(page, printedAt, medium);
    WriteInputs(page, one, format);
    WriteValues(page, one, format);
    WriteCheck(page, one);
    WriteChartAndFoot(painter, device, page, one, device.height() / scale);
}

}  // namespace

void PaintBackCalcReport(QPagedPaintDevice& device, const BackCalcCase& one, const FormatSettings& format,
                         const QDateTime& printedAt, ReportMedium medium) {
    // Set before the painter begins, so the first page already has A4, portrait and these margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    // When the device cannot be begun on, nothing is painted and the error goes to the caller.
    if (!painter.begin(&device)) throw PlatformError(kReportNotPrintable);
    PaintTheReport(painter, device, one, format, printedAt, medium);
}

QByteArray BackCalcReportPdf(const BackCalcCase& one, const FormatSettings& format, const QDateTime& printedAt) {
    return PdfInMemory(QString::fromUtf8(kBackCalcReportTitle), [&](QPdfWriter& writer) {
        PaintBackCalcReport(writer, one, format, printedAt, ReportMedium::File);
    });
}

void SaveBackCalcReportPdf(const std::string& fileName, const BackCalcCase& one, const FormatSettings& format,
                           const QDateTime& printedAt) {
    WritePdfFile(fileName, BackCalcReportPdf(one, format, printedAt));
}

void PrintBackCalcReport(QWidget* parent, const BackCalcCase& one, const FormatSettings& format) {
    // Taken once, so a page sent to the printer and a PDF saved from the same dialog show the same
    // time.
    const QDateTime printedAt = QDateTime::currentDateTime();
    PrintWithDialog(
        parent, QStringLiteral("Pegelwart – Rückrechnung"),
        [&](QPagedPaintDevice& printer) { PaintBackCalcReport(printer, one, format, printedAt, ReportMedium::Paper); },
        // Into a file as "Als PDF sichern…" writes it: made in memory, then
        // written whole by the safe writer.
        [&](const std::string& fileName) { SaveBackCalcReportPdf(fileName, one, format, printedAt); });
}

}  // namespace pegelwart

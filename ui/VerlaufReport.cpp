/*
 * Lays out the one-page A4 report in points on any paged device, for printing and for PDF.
 * PaintReport sets the page layout, scales the painter from the device's logical DPI to points,
 * and writes title, time line, inputs, drinks and results top down through a PageWriter. Each row
 * moves the writer's y down by its font height, and the chart then fills what remains above the
 * two-line notice. ReportPdf paints the same page into memory, and SaveReportPdf writes those
 * bytes to a file.
 */
#include "ui/VerlaufReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "verlauf/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "ui/ChartPainter.h"
#include "ui/PdfFile.h"

namespace pegelwart {

namespace {

// The page is laid out in points (1/72 inch), whatever the device's resolution.
constexpr double kPointsPerInch = 72;
constexpr double kMarginMm = 18;
// Points between sections, and the least space between one cell's end and the next cell's start.
constexpr double kParagraph = 10;
// More drinks than fit on the page end in one "… und n weitere" line.
constexpr std::size_t kMostDrinks = 12;
// A cell never holds more than a line; this many characters are more than
// any line of the page takes, and keep the cutting of a huge text quick.
constexpr qsizetype kLongestCell = 400;
// Colour of the maker's notice at the foot of the page.
const QColor kRed(0xc0, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

QFont ReportFont(int size, bool bold = false) {
    // setPixelSize makes the size count in the painter's units, which PaintReport scales to
    // points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Writes line after line down the page.
class PageWriter {
public:
    PageWriter(QPainter& painter, double width, double height) : painter_(painter), width_(width), height_(height) {}

    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        Row({{0, text}}, font, 0, colour);
    }

    // Cells left-aligned at the given x positions, the last right-aligned at
    // `rightEdge` when given; each cut to its room with "…".
    void Row(const std::vector<std::pair<double, QString>>& cells, const QFont& font, double rightEdge = 0,
             const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF metrics(font, painter_.device());
        const double height = metrics.height();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& [x, text] = cells[i];
            // Only the last cell is right-aligned, and only when rightEdge is positive; 0 means
            // none.
            const bool right = rightEdge > 0 && i + 1 == cells.size();
            // A cell ends kParagraph before the next cell's x; the last one ends at rightEdge or
            // the page width. For example, cells at 0 and 75 make the first 65 points wide.
            const double end = right ? rightEdge : i + 1 < cells.size() ? cells[i + 1].first - kParagraph : width_;
            const QRectF cell(x, y_, end - x, height);
            painter_.drawText(cell, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                              metrics.elidedText(text.left(kLongestCell), Qt::ElideRight, cell.width()));
        }
        // Each row, however many cells it has, advances y by exactly one line of its font.
        y_ += height;
    }

    void Gap(double height = kParagraph) { y_ += height; }
    double Y() const { return y_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

private:
    QPainter& painter_;
    double width_;
    double height_;
    double y_ = 0;
};

void WriteInputs(PageWriter& page, const ReportTexts& texts) {
    // Body, method and sex on the left; stomach and times on the right, where
    // a start counted back from the end takes the most room.
    const std::size_t leftRows = 4;
    // The right column starts at 38% of the page width, and its values start 120 points further
    // on.
    const double right = page.Width() * 0.38;
    for (std::size_t i = 0; i < leftRows; ++i) {
        std::vector<std::pair<double, QString>> cells{{0, Text(texts.inputs[i].label)},
                                                      {75, Text(texts.inputs[i].value)}};
        // Inputs beyond the first four fill the right column row by row; with fewer than eight,
        // the last rows keep only their left pair. The loop needs at least four inputs.
        if (leftRows + i < texts.inputs.size()) {
            cells.push_back({right, Text(texts.inputs[leftRows + i].label)});
            cells.push_back({right + 120, Text(texts.inputs[leftRows + i].value)});
        }
        page.Row(cells, ReportFont(10));
    }
}

void WriteDrinks(PageWriter& page, const ReportTexts& texts) {
    // Millilitres start 140 points before the right edge and grams 70 points after them, with
    // grams right-aligned at the page width.
    const double amount = page.Width() - 140;
    const double grams = page.Width();
    page.Line(QString::fromUtf8(kDrinksHeading), ReportFont(11, true));
    page.Row({{0, QStringLiteral("Getränk / Menge")},
              {amount, QStringLiteral("Milliliter")},
              {amount + 70, QStringLiteral("Gramm")}},
             ReportFont(9, true), grams);
    const bool cut = texts.drinks.size() > kMostDrinks;
    // With more than twelve drinks, eleven are listed and the "weitere" line takes the twelfth
    // row. For example, 15 drinks show 11 lines and "… und 4 weitere Getränke".
    const std::size_t shown = cut ? kMostDrinks - 1 : texts.drinks.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const ReportDrink& drink = texts.drinks[i];
        page.Row({{0, Text(drink.line)}, {amount, Text(drink.millilitres)}, {amount + 70, Text(drink.grams)}},
                 ReportFont(10), grams);
    }
    if (cut) page.Line(QStringLiteral("… und %1 weitere Getränke").arg(texts.drinks.size() - shown), ReportFont(10));
    // The total has no millilitres cell, so its label runs up to 10 points before the grams column
    // and its value sits right-aligned at the page width.
    page.Row({{0, Text(texts.total.label)}, {amount + 70, Text(texts.total.value)}}, ReportFont(10, true), grams);
}

void WriteResults(PageWriter& page, const ReportTexts& texts) {
    page.Line(QStringLiteral("Resultate"), ReportFont(11, true));
    for (const ReportLine& line : texts.results)
        page.Row({{0, Text(line.label + " :")}, {215, Text(line.value)}}, ReportFont(10, line.label == kPromilleName));
}

}  // namespace

QString MadeAtLine(const QDateTime& at, ReportMedium medium) {
    // Day and month always have two digits, and the hour is in 24-hour form.
    return QStringLiteral("%1 am %2 um %3 Uhr")
        .arg(medium == ReportMedium::Paper ? QStringLiteral("Gedruckt") : QStringLiteral("Erstellt"),
             at.toString(QStringLiteral("dd.MM.yyyy")), at.toString(QStringLiteral("HH:mm")));
}

void PaintReport(QPagedPaintDevice& device, const CalculationResult& result, const FormatSettings& format,
                 const QDateTime& printedAt, ReportMedium medium) {
    // The layout is set before painting begins, so the device's width and height are those of A4
    // portrait inside the 18 mm margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    // When the device refuses the painter, PlatformError is thrown before anything is drawn.
    if (!painter.begin(&device)) throw PlatformError(kReportNotPrintable);
    // Device pixels per point. A4 less two 18 mm margins is 174 mm, about 493 points wide at any
    // resolution.
    const double scale = device.logicalDpiX() / kPointsPerInch;
    painter.scale(scale, scale);
    PageWriter page(painter, device.width() / scale, device.height() / scale);
    const ReportTexts texts = ReportTextsFor(result, format);

    page.Line(QString::fromUtf8(kReportTitle), ReportFont(16, true));
    page.Line(MadeAtLine(printedAt, medium), ReportFont(9));
    page.Gap();
    WriteInputs(page, texts);
    page.Gap();
    WriteDrinks(page, texts);
    page.Gap();
    WriteResults(page, texts);
    page.Gap();
    // The chart takes what the notice at the foot leaves of the page.
    const double notice = QFontMetricsF(ReportFont(10, true), &device).height() +
                          QFontMetricsF(ReportFont(9), &device).height() + kParagraph;
    const double chartHeight = page.Height() - page.Y() - notice;
    PaintChart(painter, QRectF(0, page.Y(), page.Width(), chartHeight), result, format);
    // Skipping the chart's height plus a gap puts the notice directly under the chart.
    page.Gap(chartHeight + kParagraph);
    page.Line(QString::fromUtf8(kMakersNotice), ReportFont(10, true), kRed);
    page.Line(QString::fromUtf8(kOnlyEstimates), ReportFont(9));
}

QByteArray ReportPdf(const CalculationResult& result, const FormatSettings& format, const QDateTime& printedAt) {
    // Painted as ReportMedium::File, so the time line reads "Erstellt" instead of "Gedruckt".
    return PdfInMemory(QString::fromUtf8(kReportTitle),
                       [&](QPdfWriter& writer) { PaintReport(writer, result, format, printedAt, ReportMedium::File); });
}

void SaveReportPdf(const std::string& fileName, const CalculationResult& result, const FormatSettings& format,
                   const QDateTime& printedAt) {
    // The whole PDF is built before WritePdfFile is called, so a throw while painting leaves no
    // file.
    WritePdfFile(fileName, ReportPdf(result, format, printedAt));
}

QString ProposedPdfName(const char* stem, const QDateTime& now) {
    // The date is written as yyyy-MM-dd, so proposed names sort by day.
    return QStringLiteral("%1-%2.pdf").arg(QString::fromUtf8(stem), now.toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace pegelwart

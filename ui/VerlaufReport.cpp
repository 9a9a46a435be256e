#include "ui/VerlaufReport.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "calc/VerlaufTexts.h"
#include "document/DocumentMessages.h"
#include "platform/PlatformError.h"
#include "platform/SafeFile.h"
#include "ui/ChartPainter.h"

namespace pegelwart {

namespace {

// The page is laid out in points (1/72 inch), whatever the device's resolution.
constexpr double kPunkteProZoll = 72;
constexpr double kRandMm = 18;
constexpr double kAbsatz = 10;
constexpr double kChartHoehe = 300;
// More drinks than fit on the page end in one "… und n weitere" line.
constexpr std::size_t kHoechstensGetraenke = 12;
const QColor kRot(0xc0, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

QFont ReportFont(int size, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Writes line after line down the page.
class PageWriter {
public:
    PageWriter(QPainter& painter, double width) : painter_(painter), width_(width) {}

    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const double height = QFontMetricsF(font).height();
        painter_.drawText(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += height;
    }

    // Cells left-aligned at the given x positions, the last right-aligned at `rightEdge` when given.
    void Row(const std::vector<std::pair<double, QString>>& cells, const QFont& font, double rightEdge = 0) {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        const double height = QFontMetricsF(font).height();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& [x, text] = cells[i];
            const bool right = rightEdge > 0 && i + 1 == cells.size();
            const QRectF cell = right ? QRectF(x, y_, rightEdge - x, height) : QRectF(x, y_, width_ - x, height);
            painter_.drawText(cell, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
        y_ += height;
    }

    void Gap(double height = kAbsatz) { y_ += height; }
    double Y() const { return y_; }
    double Width() const { return width_; }

private:
    QPainter& painter_;
    double width_;
    double y_ = 0;
};

void WriteInputs(PageWriter& page, const ReportTexts& texts) {
    // Body, method and sex on the left; stomach and times on the right.
    const std::size_t links = 4;
    const double mitte = page.Width() / 2;
    for (std::size_t i = 0; i < links; ++i) {
        std::vector<std::pair<double, QString>> cells{{0, Text(texts.eingaben[i].label)},
                                                      {90, Text(texts.eingaben[i].wert)}};
        if (links + i < texts.eingaben.size()) {
            cells.push_back({mitte, Text(texts.eingaben[links + i].label)});
            cells.push_back({mitte + 90, Text(texts.eingaben[links + i].wert)});
        }
        page.Row(cells, ReportFont(10));
    }
}

void WriteDrinks(PageWriter& page, const ReportTexts& texts) {
    const double menge = page.Width() - 140;
    const double gramm = page.Width();
    page.Line(QStringLiteral("Getränke"), ReportFont(11, true));
    page.Row({{0, QStringLiteral("Getränk / Menge")},
              {menge, QStringLiteral("Milliliter")},
              {menge, QStringLiteral("Gramm")}},
             ReportFont(9, true), gramm);
    const bool gekuerzt = texts.getraenke.size() > kHoechstensGetraenke;
    const std::size_t gezeigt = gekuerzt ? kHoechstensGetraenke - 1 : texts.getraenke.size();
    for (std::size_t i = 0; i < gezeigt; ++i) {
        const ReportDrink& drink = texts.getraenke[i];
        page.Row({{0, Text(drink.zeile)}, {menge, Text(drink.milliliter)}, {menge, Text(drink.gramm)}}, ReportFont(10),
                 gramm);
    }
    if (gekuerzt)
        page.Line(QStringLiteral("… und %1 weitere Getränke").arg(texts.getraenke.size() - gezeigt), ReportFont(10));
    page.Row({{0, Text(texts.summe.label)}, {menge, Text(texts.summe.wert)}}, ReportFont(10, true), gramm);
}

void WriteResults(PageWriter& page, const ReportTexts& texts) {
    page.Line(QStringLiteral("Resultate"), ReportFont(11, true));
    for (const ReportLine& line : texts.ergebnisse)
        page.Row({{0, Text(line.label + " :")}, {150, Text(line.wert)}}, ReportFont(10, line.label == "Promille"));
}

}  // namespace

void PaintReport(QPagedPaintDevice& device, const CalculationResult& result, const FormatSettings& format,
                 const QDateTime& printedAt) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kRandMm, kRandMm, kRandMm, kRandMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) throw PlatformError(kReportNichtDruckbar);
    const double scale = device.logicalDpiX() / kPunkteProZoll;
    painter.scale(scale, scale);
    PageWriter page(painter, device.width() / scale);
    const ReportTexts texts = ReportTextsFor(result, format);

    page.Line(QString::fromUtf8(kReportTitel), ReportFont(16, true));
    page.Line(QStringLiteral("Gedruckt am %1 um %2 Uhr")
                  .arg(printedAt.toString(QStringLiteral("dd.MM.yyyy")), printedAt.toString(QStringLiteral("HH:mm"))),
              ReportFont(9));
    page.Gap();
    WriteInputs(page, texts);
    page.Gap();
    WriteDrinks(page, texts);
    page.Gap();
    WriteResults(page, texts);
    page.Gap();
    PaintChart(painter, QRectF(0, page.Y(), page.Width(), kChartHoehe), result, format);
    page.Gap(kChartHoehe + kAbsatz);
    page.Line(QString::fromUtf8(kKeineGarantie), ReportFont(10, true), kRot);
    page.Line(QString::fromUtf8(kNurSchaetzung), ReportFont(9));
}

QByteArray ReportPdf(const CalculationResult& result, const FormatSettings& format, const QDateTime& printedAt) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromUtf8(kReportTitel));
        writer.setCreator(QStringLiteral("Pegelwart"));
        PaintReport(writer, result, format, printedAt);
    }
    return buffer.data();
}

void SaveReportPdf(const std::string& fileName, const CalculationResult& result, const FormatSettings& format,
                   const QDateTime& printedAt) {
    const QByteArray bytes = ReportPdf(result, format, printedAt);
    // Kept by the user as a document is: through a link into its target, and
    // flushed with its name.
    if (!ReplaceFile(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     Durability::ContentAndName, AtLink::WriteTarget))
        throw PlatformError(CannotWriteMessage(fileName));
}

}  // namespace pegelwart

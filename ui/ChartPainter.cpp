#include "ui/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "calc/PromilleCurve.h"
#include "calc/VerlaufTexts.h"

namespace pegelwart {

namespace {

// Fixed colours, not the palette: paper and screen must look alike.
const QColor kAchse(0x40, 0x40, 0x40);
const QColor kGitter(0xe0, 0xe0, 0xe0);
const QColor kTrinkzeitFlaeche(0xdc, 0xe8, 0xf5);
const QColor kBereich(0xf6, 0xd5, 0xd0);
const QColor kMittel(0xb0, 0x1c, 0x10);
const QColor kRand(0xd0, 0x70, 0x60);
const QColor kGrenze(0x80, 0x80, 0x80);
const QColor kMarke(0x1f, 0x5f, 0x9f);

constexpr double kSchrift = 11;
constexpr double kLuecke = 4;
// Room that a right-aligned label is drawn into; wider than any label.
constexpr double kLabelRaum = 200;

QFont ChartFont(bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(kSchrift));
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Maps the curve's hours and per mille onto the plot rectangle.
class Frame {
public:
    Frame(const QRectF& plot, const PromilleCurve& curve) : plot_(plot), curve_(curve) {}
    double X(double zeit) const { return plot_.left() + zeit / curve_.zeitEnde * plot_.width(); }
    double Y(double promille) const { return plot_.bottom() - promille / curve_.promilleEnde * plot_.height(); }
    QPointF At(double zeit, double promille) const { return {X(zeit), Y(promille)}; }
    const QRectF& Plot() const { return plot_; }

private:
    QRectF plot_;
    const PromilleCurve& curve_;
};

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PaintPromilleAxis(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QFontMetricsF metrics(painter.font());
    for (const AxisTick& tick : curve.promille) {
        const double y = frame.Y(tick.wert);
        painter.setPen(Pen(kGitter, 1));
        painter.drawLine(QPointF(frame.Plot().left(), y), QPointF(frame.Plot().right(), y));
        painter.setPen(kAchse);
        const QRectF label(QPointF(frame.Plot().left() - kLuecke - kLabelRaum, y - metrics.height() / 2),
                           QSizeF(kLabelRaum, metrics.height()));
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Text(tick.text));
    }
}

// Every hour gets its tick; the labels thin out where they would touch.
void PaintHourAxis(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QFontMetricsF metrics(painter.font());
    double widest = 0;
    for (const AxisTick& tick : curve.stunden) widest = std::max(widest, metrics.horizontalAdvance(Text(tick.text)));
    const double abstand =
        curve.stunden.size() > 1 ? frame.X(curve.stunden[1].wert) - frame.X(curve.stunden[0].wert) : widest;
    const auto jede = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + kLuecke) / std::max(abstand, 1.0))));
    const double bottom = frame.Plot().bottom();
    for (std::size_t i = 0; i < curve.stunden.size(); ++i) {
        const double x = frame.X(curve.stunden[i].wert);
        painter.setPen(Pen(kAchse, 1));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + kLuecke));
        if (i % jede != 0) continue;
        const QRectF label(x - widest, bottom + kLuecke, 2 * widest, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, Text(curve.stunden[i].text));
    }
    painter.drawLine(frame.Plot().bottomLeft(), frame.Plot().bottomRight());
    painter.drawLine(frame.Plot().bottomLeft(), frame.Plot().topLeft());
}

void PaintDrinkingPeriod(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QRectF period(QPointF(frame.X(0), frame.Plot().top()),
                        QPointF(frame.X(curve.trinkEnde), frame.Plot().bottom()));
    painter.fillRect(period, kTrinkzeitFlaeche);
    painter.setPen(kMarke);
    painter.drawText(period.adjusted(kLuecke, kLuecke, -kLuecke, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromUtf8(kTrinkzeit));
}

void PaintRange(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QPolygonF band{frame.At(curve.maximum.startZeit, curve.maximum.startWert),
                         frame.At(curve.maximum.nullZeit, 0), frame.At(curve.minimum.nullZeit, 0),
                         frame.At(curve.minimum.startZeit, curve.minimum.startWert)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBereich);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
}

void PaintLine(QPainter& painter, const Frame& frame, const CurveLine& line, const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(frame.At(line.startZeit, line.startWert), frame.At(line.nullZeit, 0));
}

void PaintLimits(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QFontMetricsF metrics(painter.font());
    for (const AxisTick& grenze : curve.grenzen) {
        const double y = frame.Y(grenze.wert);
        painter.setPen(Pen(kGrenze, 1, Qt::DashLine));
        painter.drawLine(QPointF(frame.Plot().left(), y), QPointF(frame.Plot().right(), y));
        painter.setPen(kGrenze);
        const QString label = Text(grenze.text);
        painter.drawText(QPointF(frame.Plot().right() - metrics.horizontalAdvance(label) - kLuecke, y - kLuecke),
                         label);
    }
}

// Markers stand at the shown hours; their labels go in two rows so that
// the two, three hours apart, never cover each other.
void PaintMarkers(QPainter& painter, const Frame& frame, const PromilleCurve& curve) {
    const QFontMetricsF metrics(painter.font());
    int row = 1;
    for (const std::optional<CurveMarker>& marker : {curve.fahrtuechtig, curve.abgebaut}) {
        ++row;
        if (!marker) continue;
        const double x = frame.X(marker->zeit);
        painter.setPen(Pen(kMarke, 1.5, Qt::DotLine));
        painter.drawLine(QPointF(x, frame.Plot().top()), QPointF(x, frame.Plot().bottom()));
        const QString label = Text(marker->text);
        const double width = metrics.horizontalAdvance(label);
        // Right of the line, or left of it where the plot ends.
        const double left = x + kLuecke + width <= frame.Plot().right() ? x + kLuecke : x - kLuecke - width;
        // On white, so that the limit lines do not run through the text.
        const QRectF box(left, frame.Plot().top() + (row - 1) * metrics.height() + kLuecke, width, metrics.height());
        painter.fillRect(box, Qt::white);
        painter.setPen(kMarke);
        painter.drawText(box, Qt::AlignCenter, label);
    }
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const CalculationResult& result, const FormatSettings& format) {
    const PromilleCurve curve = CurveFor(result, format);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);

    painter.setFont(ChartFont(true));
    const QFontMetricsF metrics(painter.font());
    painter.setPen(kAchse);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     Text(KopfZeile(result, format)));

    painter.setFont(ChartFont());
    double axisWidth = 0;
    for (const AxisTick& tick : curve.promille)
        axisWidth = std::max(axisWidth, QFontMetricsF(painter.font()).horizontalAdvance(Text(tick.text)));
    const QRectF plot(area.left() + axisWidth + 2 * kLuecke, area.top() + metrics.height() + 2 * kLuecke,
                      area.width() - axisWidth - 3 * kLuecke -
                          QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral("00 Uhr")) / 2,
                      area.height() - 2 * metrics.height() - 4 * kLuecke);
    const Frame frame(plot, curve);

    PaintDrinkingPeriod(painter, frame, curve);
    PaintPromilleAxis(painter, frame, curve);
    PaintRange(painter, frame, curve);
    PaintLimits(painter, frame, curve);
    PaintLine(painter, frame, curve.maximum, Pen(kRand, 1.5));
    PaintLine(painter, frame, curve.minimum, Pen(kRand, 1.5));
    PaintLine(painter, frame, curve.mittel, Pen(kMittel, 2.5));
    PaintMarkers(painter, frame, curve);
    PaintHourAxis(painter, frame, curve);
    painter.restore();
}

}  // namespace pegelwart

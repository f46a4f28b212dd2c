#include "app/views/DownloadAnimation.h"

#include "app/widgets/DpiScaling.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The picture, in pixels of the 96 dpi clip (kWidth by kHeight).
constexpr qreal kStripLeft = 40;   // where the film leaves the canister's slit
constexpr qreal kStripRight = 230; // where it runs into the database
constexpr qreal kStripTop = 12;
constexpr qreal kStripHeight = 36;
constexpr qreal kFramePitch = 52;  // one frame and the gap to the next
constexpr qreal kFrameWidth = 44;
constexpr qreal kFrameTop = 20;
constexpr qreal kFrameHeight = 20;
constexpr qreal kHolePitch = kFramePitch / 8;  // eight perforations a frame, as on 35 mm film
// Each step moves the strip this far, so kStepCount steps move it one frame.
constexpr qreal kStepDistance = kFramePitch / DownloadAnimation::kStepCount;

// The light of a cylinder seen from the side: bright a third of the way across.
QLinearGradient cylinderLight(qreal left, qreal right, const QColor& edge, const QColor& light,
                              const QColor& shadow)
{
    QLinearGradient gradient(QPointF(left, 0), QPointF(right, 0));
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.35, light);
    gradient.setColorAt(1, shadow);
    return gradient;
}

void paintCanister(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    // The spool's knob, then the body: a metal cylinder seen from the side.
    painter.setBrush(QColor(0x4a, 0x4a, 0x4a));
    painter.drawRoundedRect(QRectF(19, 2, 10, 8), 1.5, 1.5);
    painter.setBrush(cylinderLight(6, 42, QColor(0x70, 0x70, 0x70), QColor(0xe8, 0xe8, 0xe8),
                                   QColor(0x60, 0x60, 0x60)));
    painter.drawRect(QRectF(8, 10, 32, 40));
    // The label around the body.
    painter.setBrush(cylinderLight(8, 40, QColor(0xb0, 0x7a, 0x00), QColor(0xff, 0xc8, 0x30),
                                   QColor(0xa0, 0x6a, 0x00)));
    painter.drawRect(QRectF(8, 18, 32, 24));
    painter.setBrush(QColor(0x20, 0x20, 0x20, 0xb0));
    painter.drawRect(QRectF(8, 27, 32, 6));
    // The two caps.
    painter.setBrush(QColor(0x38, 0x38, 0x38));
    painter.drawRoundedRect(QRectF(6, 7, 36, 5), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(6, 48, 36, 5), 1.5, 1.5);
}

void paintFrame(QPainter& painter, qreal left)
{
    const QRectF frame(left, kFrameTop, kFrameWidth, kFrameHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xe2, 0xb8));
    painter.drawRect(frame);
    // A small landscape, so the frames read as pictures: a sun over two hills.
    painter.setBrush(QColor(0xe0, 0x80, 0x30));
    painter.drawEllipse(QPointF(left + 32, kFrameTop + 6), 3.5, 3.5);
    QPainterPath hills;
    hills.moveTo(left, kFrameTop + kFrameHeight);
    hills.lineTo(left + 14, kFrameTop + 7);
    hills.lineTo(left + 24, kFrameTop + 14);
    hills.lineTo(left + 30, kFrameTop + 10);
    hills.lineTo(left + kFrameWidth, kFrameTop + kFrameHeight);
    hills.closeSubpath();
    painter.setBrush(QColor(0x6b, 0x8e, 0x4e));
    painter.drawPath(hills);
}

void paintStrip(QPainter& painter, qreal offset)
{
    const QRectF strip(kStripLeft, kStripTop, kStripRight - kStripLeft, kStripHeight);
    painter.save();
    painter.setClipRect(strip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4a, 0x2c, 0x12));
    painter.drawRect(strip);

    // Perforations along both edges, moving with the frames.
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    for (qreal x = kStripLeft - kFramePitch + offset; x < kStripRight; x += kHolePitch) {
        painter.drawRoundedRect(QRectF(x + 1.5, kStripTop + 2, 3.5, 4), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(x + 1.5, kStripTop + kStripHeight - 6, 3.5, 4), 0.8, 0.8);
    }
    for (qreal x = kStripLeft - kFramePitch + offset; x < kStripRight; x += kFramePitch)
        paintFrame(painter, x + (kFramePitch - kFrameWidth) / 2);
    painter.restore();
}

void paintDatabase(QPainter& painter, const QColor& colour)
{
    // A stack of disks, the usual picture of a database.
    const qreal left = 232;
    const qreal width = 34;
    const qreal top = 10;
    const qreal height = 40;
    const qreal rim = 8;
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(cylinderLight(left, left + width, colour.darker(130), colour.lighter(130),
                                   colour.darker(150)));
    QPainterPath cylinder;
    cylinder.moveTo(left, top + rim / 2);
    cylinder.lineTo(left, top + height - rim / 2);
    cylinder.arcTo(QRectF(left, top + height - rim, width, rim), 180, 180);
    cylinder.lineTo(left + width, top + rim / 2);
    cylinder.arcTo(QRectF(left, top, width, rim), 0, -180);
    painter.drawPath(cylinder);
    painter.setBrush(Qt::NoBrush);
    for (const qreal band : {height / 3, 2 * height / 3})
        painter.drawArc(QRectF(left, top + band - rim / 2, width, rim), 180 * 16, 180 * 16);
    painter.setBrush(colour.lighter(150));
    painter.drawEllipse(QRectF(left, top, width, rim));
}

}  // namespace

DownloadAnimation::DownloadAnimation(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("taDownloadAnimation"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Its panel places it by hand, centred, so it takes its size itself.
    resize(sizeHint());
    m_timer.setInterval(kStepIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadAnimation::advance);
    retranslateUi();
}

void DownloadAnimation::start()
{
    if (m_timer.isActive())
        return;
    m_step = 1;
    m_timer.start();
    update();
}

void DownloadAnimation::stop()
{
    m_timer.stop();
}

void DownloadAnimation::advance()
{
    m_step = m_step % kStepCount + 1;
    update();
}

qreal DownloadAnimation::scale() const
{
    // Qt scales logical pixels with the screen already; a screen that reports a higher
    // logical resolution on top of that gets its share here.
    return qMax<qreal>(1.0, DpiScale(this));
}

QSize DownloadAnimation::sizeHint() const
{
    return QSize(qRound(kWidth * scale()), qRound(kHeight * scale()));
}

void DownloadAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal factor = qMin(width() / qreal(kWidth), height() / qreal(kHeight));
    painter.translate((width() - kWidth * factor) / 2, (height() - kHeight * factor) / 2);
    painter.scale(factor, factor);
    paintStrip(painter, (m_step - 1) * kStepDistance);
    paintCanister(painter);
    paintDatabase(painter, palette().color(QPalette::Highlight));
}

void DownloadAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DownloadAnimation::retranslateUi()
{
    setAccessibleName(tr("Downloading shooting data"));
}

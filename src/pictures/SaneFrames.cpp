/*
 * Assembles a QImage from the frames a SANE scan delivered: one grey frame, one frame of
 * interleaved RGB, or three single-colour planes. Each path first checks its frames with usable
 * and wholeLines. greyImage or colourImage then reads the samples, mostly through sample16, which
 * scales 1, 8 and 16 bit samples to 16 bits. AssembleScan finally stamps the scan resolution on
 * the result. A frame set of any other shape gives a null image.
 */
#include "pictures/SaneFrames.h"

#include <algorithm>
#include <cstring>

namespace {

int bytesNeeded(const SaneFrame& frame, int samplesPerPixel)
{
    // Computed in 64 bits so a wide line cannot overflow before rounding up to whole bytes: 10
    // pixels of 3 one-bit samples are 30 bits, so 4 bytes.
    const qint64 bits = qint64(frame.PixelsPerLine) * samplesPerPixel * frame.Depth;
    return int((bits + 7) / 8);
}

// Sample `index` of a line, scaled to 16 bits.
quint16 sample16(const uchar* line, int index, int depth, bool oneIsBlack)
{
    switch (depth) {
    case 1: {
        // Bits run from the top bit of each byte: index 10 is in byte 1, shifted right by 5.
        const bool set = (line[index / 8] >> (7 - index % 8)) & 1;
        // Grey line art (oneIsBlack true) makes a set bit black (0); colour makes it full
        // intensity.
        return set != oneIsBlack ? 0xFFFF : 0;
    }
    // Multiplying by 0x101 maps 0xFF to 0xFFFF and 0x80 to 0x8080, so full scale stays full scale.
    case 8: return quint16(line[index] * 0x101);
    default: {
        quint16 value;
        // Copied rather than read through a cast, since a line need not be aligned for quint16;
        // the two bytes are taken in host order.
        std::memcpy(&value, line + 2 * qsizetype(index), sizeof value);
        return value;
    }
    }
}

bool usable(const SaneFrame& frame, int samplesPerPixel)
{
    // BytesPerLine must cover the line's samples, so every read within a line stays inside its
    // stride.
    return (frame.Depth == 1 || frame.Depth == 8 || frame.Depth == 16) && frame.PixelsPerLine > 0
           && frame.BytesPerLine >= bytesNeeded(frame, samplesPerPixel);
}

int wholeLines(const SaneFrame& frame)
{
    // A partial last line is dropped: 1000 bytes at 300 bytes per line are 3 lines. A zero stride
    // gives no lines rather than dividing by zero.
    return frame.BytesPerLine > 0 ? int(frame.Data.size() / frame.BytesPerLine) : 0;
}

QImage greyImage(const SaneFrame& frame, int lines)
{
    const bool deep = frame.Depth == 16;
    QImage image(frame.PixelsPerLine, lines, deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    // When the image cannot be allocated, the result is a null image.
    if (image.isNull())
        return {};
    for (int y = 0; y < lines; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(frame.Data.constData()) + qsizetype(y) * frame.BytesPerLine;
        uchar* out = image.scanLine(y);
        if (frame.Depth == 8) {
            std::memcpy(out, line, size_t(frame.PixelsPerLine));
        } else if (deep) {
            std::memcpy(out, line, size_t(frame.PixelsPerLine) * 2);
        } else {
            for (int x = 0; x < frame.PixelsPerLine; ++x)
                out[x] = uchar(sample16(line, x, 1, true) >> 8);
        }
    }
    return image;
}

// Colour from one interleaved frame (channels 0, 1, 2 of each pixel) or three planes.
QImage colourImage(const SaneFrame* planes[3], bool interleaved, int lines)
{
    const SaneFrame& first = *planes[0];
    const bool deep = first.Depth == 16;
    QImage image(first.PixelsPerLine, lines, deep ? QImage::Format_RGBX64 : QImage::Format_RGB888);
    if (image.isNull())
        return {};
    for (int y = 0; y < lines; ++y) {
        uchar* out = image.scanLine(y);
        for (int c = 0; c < 3; ++c) {
            const SaneFrame& frame = *planes[interleaved ? 0 : c];
            const auto* line = reinterpret_cast<const uchar*>(frame.Data.constData()) + qsizetype(y) * frame.BytesPerLine;
            for (int x = 0; x < first.PixelsPerLine; ++x) {
                const int index = interleaved ? 3 * x + c : x;
                const quint16 value = sample16(line, index, frame.Depth, false);
                if (deep) {
                    // RGBX64 holds four 16-bit values per pixel, and the fourth is set to full so
                    // the pixel is opaque.
                    auto* pixel = reinterpret_cast<quint16*>(out) + 4 * qsizetype(x);
                    pixel[c] = value;
                    pixel[3] = 0xFFFF;
                } else {
                    out[3 * qsizetype(x) + c] = uchar(value >> 8);
                }
            }
        }
    }
    return image;
}

}  // namespace

QImage AssembleScan(const QList<SaneFrame>& frames, int resolution)
{
    if (frames.isEmpty())
        return {};
    QImage image;
    const SaneFrame& first = frames.constFirst();
    if (frames.size() == 1 && first.Format == SaneFrameFormat::Grey) {
        if (usable(first, 1) && wholeLines(first) > 0)
            image = greyImage(first, wholeLines(first));
    } else if (frames.size() == 1 && first.Format == SaneFrameFormat::Rgb) {
        const SaneFrame* planes[3] = {&first, &first, &first};
        if (usable(first, 3) && wholeLines(first) > 0)
            image = colourImage(planes, true, wholeLines(first));
    } else if (frames.size() == 3) {
        const SaneFrame* planes[3] = {nullptr, nullptr, nullptr};
        int lines = wholeLines(first);
        for (const SaneFrame& frame : frames) {
            // A plane's channel is its format's distance from Red, so only Red and the two formats
            // after it are accepted. Each may appear once, in any order.
            const int channel = int(frame.Format) - int(SaneFrameFormat::Red);
            if (channel < 0 || channel > 2 || planes[channel] != nullptr || !usable(frame, 1)
                || frame.PixelsPerLine != first.PixelsPerLine || frame.Depth != first.Depth)
                return {};
            planes[channel] = &frame;
            // Planes of different lengths are cut to the shortest.
            lines = std::min(lines, wholeLines(frame));
        }
        if (lines > 0)
            image = colourImage(planes, false, lines);
    }
    if (!image.isNull() && resolution > 0) {
        // Dots per inch to dots per metre, rounded: 300 dpi gives 11811.02, so 11811.
        const int dotsPerMeter = int(resolution / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    return image;
}

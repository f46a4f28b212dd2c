/*
 * Reads the header of a Jet database file and the values stored in its rows. ReadJetHeader checks
 * the signature and the version byte, and RC4-unscrambles the header copy before looking at the
 * password area. JetDateToDay turns a stored date into a calendar day, dropping the time.
 * DecodeJet4Text reads Jet 4 text in both its compressed and its plain UTF-16 form, while Jet 3
 * text goes through a decoder for the code page the caller chooses.
 */
#include "legacy/JetValues.h"

#include <QStringDecoder>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    // A little-endian 32-bit value; the caller must make sure that four bytes exist at the offset.
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8
           | quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

// The header past offset 0x18 is scrambled with RC4 under a key that is the same in
// every file.
QByteArray unscrambledHeader(QByteArrayView bytes, int length)
{
    QByteArray out(bytes.data() + 0x18, length);
    const unsigned char key[] = {0xc7, 0xda, 0x39, 0x6b};
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    // RC4 key scheduling, with the four key bytes repeated over the 256 steps.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    // The RC4 keystream is XORed over the copied bytes, so this single pass both scrambles and
    // unscrambles.
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        out[n] = static_cast<char>(out[n] ^ s[(s[i] + s[j]) & 0xff]);
    }
    return out;
}

}  // namespace

std::optional<JetHeader> ReadJetHeader(QByteArrayView bytes)
{
    // A Jet file begins with a zero byte and has the signature at offset 4. At 0x14 a version of 0
    // means Jet 3 and 1 means Jet 4; any larger value is refused.
    if (bytes.size() < kJetHeaderSize || bytes[0] != 0
        || std::memcmp(bytes.data() + 4, "Standard Jet DB", 15) != 0)
        return std::nullopt;
    const quint32 version = read32(bytes, 0x14);
    if (version > 1)
        return std::nullopt;
    const JetVersion jet = version == 0 ? JetVersion::Jet3 : JetVersion::Jet4;
    const QByteArray header = unscrambledHeader(bytes, jet == JetVersion::Jet3 ? 126 : 128);
    // Offsets below count from 0x18, where the scrambled part starts.
    constexpr int passwordAt = 0x42 - 0x18;
    bool hasPassword = false;
    // The Jet 3 password area is plain once unscrambled: any nonzero byte among its 20 means a
    // password is set.
    if (jet == JetVersion::Jet3) {
        for (int i = 0; i < 20; ++i)
            hasPassword = hasPassword || header[passwordAt + i] != 0;
    } else {
        // Jet 4 masks the password with the whole days of the file's creation date.
        double created;
        std::memcpy(&created, header.constData() + (0x72 - 0x18), 8);
        // For example, a creation value of 36526.5 floors to 36526, that is 0x8EAE, so the mask
        // bytes AE 8E 00 00 repeat over the 40 bytes. NaN, an infinity or a value beyond 32 bits
        // leaves the mask at 0.
        quint32 maskValue = 0;
        if (std::isfinite(created) && std::fabs(created) < 2147483647.0)
            maskValue = quint32(qint32(std::floor(created)));
        for (int i = 0; i < 40; ++i) {
            const char mask = char((maskValue >> (8 * (i % 4))) & 0xff);
            hasPassword = hasPassword || (header[passwordAt + i] ^ mask) != 0;
        }
    }
    return JetHeader{jet, hasPassword};
}

QDate JetDateToDay(double stored)
{
    // 1 January 100 and 31 December 9999, as stored.
    if (!std::isfinite(stored) || stored < -657434.0 || stored >= 2958466.0)
        return {};
    // The whole days count from the epoch in both directions; truncation (not floor)
    // drops the time that follows them.
    return QDate(1899, 12, 30).addDays(qint64(std::trunc(stored)));
}

QString DecodeJet4Text(QByteArrayView bytes)
{
    QString text;
    // A leading FF FE marks compressed text. Each zero byte switches between one-byte characters
    // (U+0000 to U+00FF) and little-endian two-byte characters, and a lone last byte in two-byte
    // mode is dropped. FF FE 41 42 00 3A 04 gives "AB" followed by U+043A.
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xff && quint8(bytes[1]) == 0xfe) {
        text.reserve(bytes.size() - 2);
        bool oneByte = true;
        qsizetype at = 2;
        while (at < bytes.size()) {
            if (bytes[at] == 0) {
                oneByte = !oneByte;
                ++at;
            } else if (oneByte) {
                text.append(QChar(quint8(bytes[at++])));
            } else if (at + 1 < bytes.size()) {
                text.append(QChar(quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8)));
                at += 2;
            } else {
                break;
            }
        }
        return text;
    }
    // Without the mark the text is plain UTF-16LE, and an odd last byte is dropped.
    text.reserve(bytes.size() / 2);
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        text.append(QChar(quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8)));
    return text;
}

QString DecodeJet3Text(QByteArrayView bytes, QStringDecoder& codePage)
{
    // The decoder belongs to the caller, so any state it carries from one call to the next is the
    // caller's to manage.
    return codePage.decode(bytes);
}

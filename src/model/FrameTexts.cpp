/*
 * Converts frame codes to the texts kept in the database and back again. Forward conversions look
 * a code up in a CodeTables.h table or an enumeration list, translating only the entries that are
 * translatable. Reverse conversions first normalize the input, then scan the same table in order
 * and return the first code whose text matches, or a fixed fallback. The helpers in the anonymous
 * namespace do the shared work: stripping aperture marks, reading a decimal comma and splitting at
 * a separator. Lens and maximum aperture texts are built from the focal and aperture conversions.
 */
#include "model/FrameTexts.h"

#include "model/CodeTables.h"
#include "model/Texts.h"

#include <QStringBuilder>

#include <span>

namespace {

// Table entries are Latin-1 and are not translated; only the translatable sources go through
// RKText.
QString FromTable(const char* text)
{
    return QString::fromLatin1(text);
}

// The text of an enumeration entry; nullptr and values past the end have no entry.
QString EnumText(std::span<const char* const> texts, unsigned value)
{
    if (value >= texts.size() || texts[value] == nullptr)
        return FromTable(rktext::NoEntry);
    return RKText(texts[value]);
}

// A text with its first "." read as a decimal comma.
QString WithDecimalComma(QString text)
{
    // Only the first dot is replaced, so "2.8" becomes "2,8".
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text[dot] = u',';
    return text;
}

// Every space, "f", "F" and "/" is removed wherever it stands, so "f/2.8" and "F 2.8" both become
// "2.8".
QString WithoutApertureMarks(QString text)
{
    text.remove(u' ');
    text.remove(u'f');
    text.remove(u'F');
    text.remove(u'/');
    return text;
}

// TextBefore gives an empty text when the separator is missing, while TextAfter gives the whole
// text. TextToFocalAndLens relies on this: a range without "-" is read whole as the longest end.
QString TextBefore(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? QString() : text.first(at);
}

QString TextAfter(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.sliced(at + 1);
}

}  // namespace

QString ShutterSpeedToText(uint8_t code)
{
    for (const CodeText& entry : ShutterSpeedTable()) {
        if (entry.Code == code)
            return FromTable(entry.Text);
    }
    return FromTable(rktext::NoEntry);
}

uint8_t TextToShutterSpeed(const QString& text)
{
    QString asSeconds;
    // The first "s" or "S" is swapped for the table's seconds mark in a copy, so "2s" can match
    // the stored seconds form.
    const qsizetype s = text.indexOf(u's', 0, Qt::CaseInsensitive);
    if (s >= 0) {
        asSeconds = text;
        asSeconds[s] = QChar::fromLatin1(rktext::SecondsMark);
    }
    for (const CodeText& entry : ShutterSpeedTable()) {
        const QLatin1StringView entryText(entry.Text);
        if (entryText == text || (s >= 0 && entryText == asSeconds))
            return entry.Code;
        // This lets "125" match "1/125". The forms are tested per entry in table order, so an
        // earlier entry that matches any form wins.
        if (entryText.startsWith(QLatin1StringView("1/")) && entryText.sliced(2) == text)
            return entry.Code;
    }
    return 0;
}

QString ApertureToText(uint8_t code)
{
    // Code 100 lies outside the table's range, so it must be handled before the size check below.
    if (code == ApertureUnknownCode)
        return RKText(rktext::Unknown);
    const auto table = ApertureTable();
    if (code >= table.size())
        return FromTable(rktext::NoEntry);
    // Built in one piece: the adder asks for thousands, and an "f" put before a text
    // made first costs a second allocation and a copy.
    return QLatin1StringView("f") % QLatin1StringView(table[code]);
}

uint8_t TextToAperture(const QString& text)
{
    const QString wanted = WithoutApertureMarks(text);
    const QString wantedWithComma = WithDecimalComma(wanted);
    // An entry matches either as it is or when both sides have their first dot read as a comma.
    // This makes "2,8" match a stored "2.8".
    const auto matches = [&](const QString& entryText) {
        return entryText == wanted || WithDecimalComma(entryText) == wantedWithComma;
    };
    const auto table = ApertureTable();
    // Scanned from code 0, so among shared texts the lowest code wins.
    for (size_t code = 0; code < table.size(); ++code) {
        if (matches(FromTable(table[code])))
            return static_cast<uint8_t>(code);
    }
    // Cleaned like the input, so that a translation with spaces or an "f" still matches.
    if (matches(WithoutApertureMarks(RKText(rktext::Unknown))))
        return ApertureUnknownCode;
    return 0;
}

QString FocalToText(uint8_t code)
{
    // The table has one entry per code 0 to 255, so any code indexes it, as in EVToText.
    return FromTable(FocalTable()[code]);
}

uint8_t TextToFocal(const QString& text)
{
    QString wanted = text;
    // The unit is removed wherever it first appears, so "50mm" becomes "50".
    const qsizetype unit = wanted.indexOf(QLatin1StringView(rktext::Millimetres));
    if (unit >= 0)
        wanted.remove(unit, 2);
    const auto table = FocalTable();
    for (size_t code = 0; code < table.size(); ++code) {
        if (QLatin1StringView(table[code]) == wanted)
            return static_cast<uint8_t>(code);
    }
    return 0;
}

QString ISOToText(uint8_t code)
{
    const auto table = ISOTable();
    if (code >= table.size())
        return FromTable(rktext::NoEntry);
    // Only entry 0 is translated. TextToISO starts its search at 1, so "UNKNOWN" and any unmatched
    // text both read back as 0.
    return code == 0 ? RKText(table[0]) : FromTable(table[code]);
}

uint8_t TextToISO(const QString& text)
{
    const auto table = ISOTable();
    for (size_t code = 1; code < table.size(); ++code) {
        if (QLatin1StringView(table[code]) == text)
            return static_cast<uint8_t>(code);
    }
    return 0;  // also the code of "UNKNOWN"
}

QString EVToText(uint8_t code)
{
    return FromTable(EVTable()[code].data());
}

uint8_t TextToEV(const QString& text)
{
    QString wanted = text;
    // The table writes non-zero values with a sign and zero without one, so "0.3" becomes "+0.3"
    // while "0.0" stays as it is. An empty text stays empty, matches nothing and gives 0.
    if (!wanted.isEmpty() && !wanted.startsWith(u'-') && !wanted.startsWith(u'+')
        && wanted != QLatin1StringView("0.0"))
        wanted.prepend(u'+');
    const auto table = EVTable();
    for (size_t code = 0; code < table.size(); ++code) {
        if (QLatin1StringView(table[code].data()) == wanted)
            return static_cast<uint8_t>(code);
    }
    return 0;
}

QString FlashTypeToText(uint8_t flashType)
{
    // The high bit is masked off, so 0x83 reads like 3.
    return EnumText(rktext::FlashTypes, flashType & 0x7F);
}

uint8_t TextToFlashType(const QString& text)
{
    // The translated texts must match exactly, case included; only the untranslated "None" is
    // compared without case.
    if (text == RKText(rktext::FlashTypeTTL))
        return 3;
    if (text == RKText(rktext::FlashTypeNonTTL))
        return 2;
    if (text == RKText(rktext::FlashTypeOff))
        return 1;
    if (text.compare(QLatin1StringView(rktext::FlashTypeNone), Qt::CaseInsensitive) == 0)
        return 0;
    return 4;
}

QString MeterModeToText(uint8_t meterMode)
{
    return EnumText(rktext::MeterModes, meterMode);
}

QString ExposureModeToText(uint8_t exposureMode, bool multipleExposure)
{
    QString text = EnumText(rktext::ExposureModes, exposureMode);
    // The translated multiple exposure text is appended, giving "Manual + ME".
    if (multipleExposure)
        text += QLatin1StringView(" + ") + RKText(rktext::MultipleExposure);
    return text;
}

QString FlashModeToText(uint8_t flashMode)
{
    return EnumText(rktext::FlashModes, flashMode & 0x7F);
}

QString LensToText(uint8_t minFocal, uint8_t maxFocal)
{
    const QString shortest = FocalToText(minFocal);
    const QString longest = FocalToText(maxFocal);
    const QLatin1StringView none(NoFocal);
    // Either end without lens information gives a single "-", never "-mm".
    if (shortest == none || longest == none)
        return none.toString();
    const QLatin1StringView unit(rktext::Millimetres);
    // The codes are compared, not the texts, to tell a prime lens from a zoom.
    if (minFocal == maxFocal)
        return shortest + unit;
    return shortest + u'-' + longest + unit;
}

QString MaxApertureToText(uint8_t atMinFocal, uint8_t atMaxFocal)
{
    const QString first = ApertureToText(atMinFocal);
    const QString second = ApertureToText(atMaxFocal);
    const QString unknown = RKText(rktext::Unknown);
    // When either end is unknown, or both ends are the same code, only the first text is shown,
    // even when it is the known one.
    if (first == unknown || second == unknown || atMinFocal == atMaxFocal)
        return first;
    return first + u'-' + second;
}

FocalAndLens TextToFocalAndLens(const QString& text)
{
    // Without "(" the text is read as a prime lens, so all three fields get the same code.
    if (!text.contains(u'(')) {
        const uint8_t focal = TextToFocal(text);
        return {focal, focal, focal};
    }
    FocalAndLens result;
    // The focal length is the part before the first space, or before "(" when there is no space:
    // "50mm (24-85mm)" gives "50mm" and "35(28-70)" gives "35".
    const qsizetype space = text.indexOf(u' ');
    result.Focal = TextToFocal(space >= 0 ? text.first(space) : TextBefore(text, u'('));

    const QString range = TextAfter(text, u'(');
    QString longest = range;
    // "24-85mm)" gives "24" as the shortest end and "85mm)" as the longest, whose ")" is removed
    // below.
    if (range.contains(u'-')) {
        result.LensMinFocal = TextToFocal(TextBefore(range, u'-'));
        longest = TextAfter(range, u'-');
    }
    const qsizetype close = longest.indexOf(u')');
    if (close >= 0)
        longest.remove(close, 1);
    result.LensMaxFocal = TextToFocal(longest);
    // A prime lens written as a range of one: "50mm (50mm)".
    if (!range.contains(u'-'))
        result.LensMinFocal = result.LensMaxFocal;
    return result;
}

#include "platform/Win1252.h"

namespace pegelwart {
namespace {

// Bytes 0x80 to 0x9F; every other byte is the Unicode character of the same number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char kReplacement = '?';

// The byte for a code point, or kReplacement when Windows-1252 has none.
char CodePointToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return kReplacement;
}

// The length of the sequence that `lead` starts, 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one character at `pos` and advances past it; an invalid sequence
// (overlong, surrogate, beyond U+10FFFF, truncated) yields false and
// advances by one byte.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& c) {
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    const int length = SequenceLength(lead);
    bool valid = length > 0 && pos + length <= text.size();
    if (valid) {
        c = lead & kLeadMask[length];
        for (int i = 1; i < length && valid; ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[pos + i]);
            valid = (byte & 0xC0) == 0x80;
            c = (c << 6) | (byte & 0x3F);
        }
        valid = valid && c >= kMinimum[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }
    pos += valid ? length : 1;
    return valid;
}

}  // namespace

std::string Win1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(text, ByteToCodePoint(static_cast<unsigned char>(byte)));
    return text;
}

std::string Utf8ToWin1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        bytes += DecodeUtf8(text, pos, c) ? CodePointToByte(c) : kReplacement;
    }
    return bytes;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size())
        if (!DecodeUtf8(text, pos, c)) return false;
    return true;
}

}  // namespace pegelwart

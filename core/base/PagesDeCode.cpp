/*
 * Turns UTF-16 texts into bytes and back through a few stateless encoding objects. For the
 * single-byte pages, EncoderMonoOctet walks the text, joins surrogate pairs and hands each
 * character to AjouterOctets, which asks the page's own function for a byte and falls back on a
 * plain form, then a decomposition, then "?". Such a function answers -1 for a character its page
 * lacks, and that answer drives the fallbacks. Decoding is a table lookup by byte. UTF-8 is
 * delegated to the Unicode helpers, and UTF-16 copies its units without replacing any.
 */
#include "core/base/PagesDeCode.h"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>

#include "core/base/Unicode.h"

namespace qv {

namespace {

// Windows-1252, bytes 0x80 to 0x9F; the unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> K1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// A single-byte code page given by the characters of its bytes from 0x80 (AHaut): bytes past the
// table and below 0x80 stand for the character of the same value.
template <size_t N>
int OctetParTable(char32_t C, const std::array<char16_t, N>& AHaut) {
  // With the 32 entries of Windows-1252 the second test accepts 0xA0 to 0xFF, so "é" (0xE9) is its
  // own byte. With the 128 entries of page 850 it can never hold, and "é" has to be searched:
  // found at index 2, it gives 0x82.
  if (C < 0x80 || (C >= 0x80 + N && C <= 0xFF)) return static_cast<int>(C);
  for (size_t I = 0; I < N; ++I)
    if (AHaut[I] == C) return static_cast<int>(0x80 + I);
  return -1;
}

// Gives exactly one character per byte, so positions in the bytes and in the text agree. The byte
// 0x80 reads as U+20AC in Windows-1252 and as U+00C7 in page 850.
template <size_t N>
String DecoderParTable(const Byte* AOctets, size_t ANombre, const std::array<char16_t, N>& AHaut) {
  String R(ANombre, u'\0');
  for (size_t I = 0; I < ANombre; ++I) {
    const Byte O = AOctets[I];
    R[I] = (O >= 0x80 && static_cast<size_t>(O) < 0x80 + N) ? AHaut[O - 0x80] : static_cast<char16_t>(O);
  }
  return R;
}

// Code page 850 (DOS Latin 1), bytes 0x80 to 0xFF; bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> K850Haut = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0-B7
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8-CF
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0-D7
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8-DF
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0-E7
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8-EF
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0-F7
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

int OctetAscii(char32_t C) { return C < 0x80 ? static_cast<int>(C) : -1; }

// Fixed plain forms of signs that decomposition does not reduce.
const char* FormeSimple(char32_t C) {
  // Reached only when the page has no byte for the character: "Œ" stays one byte in Windows-1252
  // and becomes "OE" in page 850. Some entries do have a decomposition, but not a usable one:
  // U+2033 would give two U+2032, which no page here holds, hence its place in this list.
  switch (C) {
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x00C6: return "AE";
    case 0x00E6: return "ae";
    case 0x00DF: return "ss";
    case 0x00D8: return "O";
    case 0x00F8: return "o";
    case 0x0141: return "L";
    case 0x0142: return "l";
    case 0x0110: return "D";
    case 0x0111: return "d";
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x00AB: case 0x00BB: case 0x2033: return "\"";
    case 0x2039: return "<";
    case 0x203A: return ">";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return "-";
    case 0x2022: return "*";
    default: return nullptr;
  }
}

// Appends the bytes of one character by the rule of the header.
template <class FOctet>
void AjouterOctets(char32_t C, FOctet AOctet, TBytes& ASortie) {
  if (int O = AOctet(C); O >= 0) {
    ASortie.push_back(static_cast<Byte>(O));
    return;
  }
  if (const char* F = FormeSimple(C)) {
    // A plain form is ASCII, held by every single-byte code page here.
    for (const char* P = F; *P; ++P) ASortie.push_back(static_cast<Byte>(*P));
    return;
  }
  // Surrogate values and anything past U+10FFFF are not characters, so they skip the normalizer
  // and end as "?".
  if (C < 0xD800 || (C > 0xDFFF && C <= 0x10FFFF)) {
    UErrorCode Statut = U_ZERO_ERROR;
    const icu::Normalizer2* NFKD = icu::Normalizer2::getNFKDInstance(Statut);
    if (U_SUCCESS(Statut)) {
      const icu::UnicodeString Decompose = NFKD->normalize(icu::UnicodeString(static_cast<UChar32>(C)), Statut);
      // The approximation is built apart and added only when complete. In ASCII "½" decomposes to
      // "1", U+2044 and "2"; the middle sign has no byte, so the result is a single "?" and not a
      // truncated "1".
      TBytes Approche;
      bool Possible = U_SUCCESS(Statut);
      for (int32_t I = 0; Possible && I < Decompose.length();) {
        const UChar32 D = Decompose.char32At(I);
        I += U16_LENGTH(D);
        // Accents are dropped before the page is asked: "é" becomes "e" and U+0301, and only the
        // "e" is kept.
        if (u_charType(D) == U_NON_SPACING_MARK) continue;
        const int O = AOctet(static_cast<char32_t>(D));
        if (O < 0) Possible = false;
        else Approche.push_back(static_cast<Byte>(O));
      }
      // A combining accent standing alone leaves nothing once dropped; the emptiness test makes it
      // a "?" instead of letting it vanish from the output.
      if (Possible && !Approche.empty()) {
        ASortie.insert(ASortie.end(), Approche.begin(), Approche.end());
        return;
      }
    }
  }
  ASortie.push_back('?');
}

template <class FOctet>
TBytes EncoderMonoOctet(StringView ATexte, FOctet AOctet) {
  TBytes R;
  // A first estimate of one byte per unit. The result can be longer ("œ" gives two bytes in ASCII)
  // or shorter (a surrogate pair gives one).
  R.reserve(ATexte.size());
  const size_t N = ATexte.size();
  for (size_t I = 0; I < N; ++I) {
    char32_t C = ATexte[I];
    // The bound on I + 1 comes before the reads of the next unit, so a high surrogate ending the
    // text is passed on alone.
    if (C >= 0xD800 && C <= 0xDBFF && I + 1 < N && ATexte[I + 1] >= 0xDC00 && ATexte[I + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra increment then steps
      // over the low half, which would otherwise be written as a second "?".
      C = 0x10000 + ((C - 0xD800) << 10) + (ATexte[I + 1] - 0xDC00);
      ++I;
    }
    AjouterOctets(C, AOctet, R);
  }
  return R;
}

class TEncodingUTF8 final : public TEncoding {
 public:
  Cardinal CodePage() const override { return 65001; }
  TBytes GetBytes(StringView ATexte) const override {
    const std::string U = StringVersUtf8(ATexte);
    return TBytes(U.begin(), U.end());
  }
  // One pass, ASCII or not.
  String GetString(const Byte* AOctets, size_t ANombre) const override {
    return Utf8VersString(std::string_view(reinterpret_cast<const char*>(AOctets), ANombre));
  }
  void VersTexte(const Byte* AOctets, size_t ANombre, String& ATexte) const override {
    Utf8VersString(std::string_view(reinterpret_cast<const char*>(AOctets), ANombre), ATexte);
  }
  // One pass into the caller's buffer, ASCII or not.
  void VersOctets(StringView ATexte, std::string& AOctets) const override { StringVersUtf8(ATexte, AOctets); }
  TBytes GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
};

// Both byte orders share this class, and FGrosBoutiste, fixed at construction, picks the order,
// the code page number and the preamble. The preamble is neither added by GetBytes nor skipped by
// GetString: a caller that leaves it in the bytes gets U+FEFF as the first character.
class TEncodingUTF16 final : public TEncoding {
 public:
  explicit TEncodingUTF16(bool AGrosBoutiste) : FGrosBoutiste(AGrosBoutiste) {}
  Cardinal CodePage() const override { return FGrosBoutiste ? 1201 : 1200; }
  TBytes GetBytes(StringView ATexte) const override {
    TBytes R;
    R.reserve(ATexte.size() * 2);
    // Units are written one by one, so surrogates, paired or alone, go through unchanged. "é"
    // (0x00E9) gives E9 00 in little-endian and 00 E9 in big-endian.
    for (char16_t C : ATexte) {
      const Byte Bas = static_cast<Byte>(C & 0xFF), Haut = static_cast<Byte>(C >> 8);
      R.push_back(FGrosBoutiste ? Haut : Bas);
      R.push_back(FGrosBoutiste ? Bas : Haut);
    }
    return R;
  }
  String GetString(const Byte* AOctets, size_t ANombre) const override {
    String R;
    R.reserve(ANombre / 2 + 1);
    for (size_t I = 0; I + 1 < ANombre; I += 2)
      R.push_back(FGrosBoutiste ? static_cast<char16_t>((AOctets[I] << 8) | AOctets[I + 1])
                                : static_cast<char16_t>((AOctets[I + 1] << 8) | AOctets[I]));
    if (ANombre % 2) R.push_back(0xFFFD);
    return R;
  }
  TBytes GetPreamble() const override {
    return FGrosBoutiste ? TBytes{0xFE, 0xFF} : TBytes{0xFF, 0xFE};
  }

 private:
  bool FGrosBoutiste;
};

// A single-byte code page APage given by the characters of its bytes from 0x80 (AHaut).
template <Cardinal APage, const auto& AHaut>
class TEncodingParTable final : public TEncoding {
 public:
  Cardinal CodePage() const override { return APage; }
  TBytes GetBytes(StringView ATexte) const override {
    // AHaut is a template argument, not a member, so the lambda captures nothing and the object
    // holds no data of its own.
    return EncoderMonoOctet(ATexte, [](char32_t C) { return OctetParTable(C, AHaut); });
  }
  String GetString(const Byte* AOctets, size_t ANombre) const override {
    return DecoderParTable(AOctets, ANombre, AHaut);
  }
};

class TEncodingAscii final : public TEncoding {
 public:
  Cardinal CodePage() const override { return 20127; }
  TBytes GetBytes(StringView ATexte) const override { return EncoderMonoOctet(ATexte, OctetAscii); }
  String GetString(const Byte* AOctets, size_t ANombre) const override {
    String R(ANombre, u'\0');
    // A byte above 127 is lost here: encoding the text again writes 0x3F in its place.
    for (size_t I = 0; I < ANombre; ++I) R[I] = AOctets[I] < 0x80 ? AOctets[I] : u'?';
    return R;
  }
};

}  // namespace

// Like the accessors after it, builds its object on the first call, once even if several threads
// arrive together, and returns that same object afterwards.
const TEncoding& TEncoding::UTF8() {
  static const TEncodingUTF8 L;
  return L;
}
const TEncoding& TEncoding::Unicode() {
  static const TEncodingUTF16 L(false);
  return L;
}
const TEncoding& TEncoding::BigEndianUnicode() {
  static const TEncodingUTF16 L(true);
  return L;
}
const TEncoding& TEncoding::ANSI() {
  static const TEncodingParTable<1252, K1252Haut> L;
  return L;
}
const TEncoding& TEncoding::OEM850() {
  static const TEncodingParTable<850, K850Haut> L;
  return L;
}
const TEncoding& TEncoding::ASCII() {
  static const TEncodingAscii L;
  return L;
}

// The pointer leads to the shared object of the accessor, so the caller must not delete it, and
// must test for nullptr before use.
const TEncoding* TEncoding::GetEncoding(Cardinal ACodePage) {
  switch (ACodePage) {
    case 65001: return &UTF8();
    case 1200: return &Unicode();
    case 1201: return &BigEndianUnicode();
    case 1252: return &ANSI();
    case 850: return &OEM850();
    case 20127: return &ASCII();
    default: return nullptr;
  }
}

std::string StringVersAnsi(StringView ATexte) {
  const TBytes O = TEncoding::ANSI().GetBytes(ATexte);
  return std::string(O.begin(), O.end());
}

// The size is passed along, so zero bytes inside the data are kept as characters. Bytes decoded
// here and given back to StringVersAnsi come out identical.
String AnsiVersString(std::string_view AOctets) {
  return TEncoding::ANSI().GetString(reinterpret_cast<const Byte*>(AOctets.data()), AOctets.size());
}

}  // namespace qv

// Code pages: the one place where texts become bytes of a given encoding and back.
//
// The encodings are process-wide, stateless and never freed: UTF-8 (through core/base/Unicode.h),
// UTF-16 little- and big-endian, Windows-1252 ("ANSI", the code page of the files that say
// so), code page 850 (DOS Latin 1, the texts of dBASE tables) and US-ASCII (code page 20127).
//
// Characters a single-byte code page cannot hold (Windows-1252, 850, US-ASCII), the rule:
//   1. a character of the code page is written as its byte;
//   2. otherwise its best fit: French ligatures and typographic signs have a fixed plain form
//      ("œ" -> "oe" in ASCII, "’" -> "'", "«" -> "\"", "–" -> "-"), and any other character is
//      decomposed (Unicode NFKD) and its accents dropped, when what remains is held by the
//      code page ("Ł" -> "L", "é" -> "e" in ASCII, "…" -> "...", no-break space -> blank);
//   3. otherwise one "?" (a character outside the 16-bit plane, a surrogate pair, counts as
//      one; a lone surrogate is one "?" too).
// Decoding: Windows-1252 maps every byte (its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D to the control characters of the same value, so every byte comes back); code page
// 850 maps every byte; in US-ASCII a byte above 127 becomes "?"; in UTF-16 a trailing odd byte
// becomes U+FFFD; in UTF-8 an invalid sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Types.h"

namespace qv {

class TEncoding {
 public:
  TEncoding() = default;
  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;
  virtual ~TEncoding() = default;

  virtual Cardinal CodePage() const = 0;
  virtual TBytes GetBytes(StringView ATexte) const = 0;
  virtual String GetString(const Byte* AOctets, size_t ANombre) const = 0;
  String GetString(const TBytes& AOctets) const { return GetString(AOctets.data(), AOctets.size()); }
  // The same into ATexte, whose buffer an encoding may reuse (the formatters read every string so).
  virtual void VersTexte(const Byte* AOctets, size_t ANombre, String& ATexte) const { ATexte = GetString(AOctets, ANombre); }
  // The same bytes into a buffer the caller reuses (the formatters convert every string so).
  virtual void VersOctets(StringView ATexte, std::string& AOctets) const {
    const TBytes O = GetBytes(ATexte);
    AOctets.assign(O.begin(), O.end());
  }
  String DepuisOctets(const char* AOctets, size_t ANombre) const {
    return GetString(reinterpret_cast<const Byte*>(AOctets), ANombre);
  }
  // The byte-order mark written before a text in this encoding (empty when it has none).
  virtual TBytes GetPreamble() const { return {}; }

  static const TEncoding& UTF8();              // 65001, preamble EF BB BF
  static const TEncoding& Unicode();           // 1200, UTF-16 little-endian, preamble FF FE
  static const TEncoding& BigEndianUnicode();  // 1201, preamble FE FF
  static const TEncoding& ANSI();              // 1252
  static const TEncoding& OEM850();            // 850
  static const TEncoding& ASCII();             // 20127
  // The encoding of a code page among those above; nullptr for any other.
  static const TEncoding* GetEncoding(Cardinal ACodePage);
};

// Windows-1252 bytes to and from texts, by the rule above.
std::string StringVersAnsi(StringView ATexte);
String AnsiVersString(std::string_view AOctets);

}  // namespace qv

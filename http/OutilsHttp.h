// Small helpers the HTTP units share: header names, coding names and methods compare without
// regard to ASCII case (the protocol's tokens are ASCII).
#pragma once

#include "core/base/Types.h"
#include "core/base/Unicode.h"

namespace qv {

inline bool EgauxSansCasseAscii(StringView A, StringView B) { return MinusculesAscii(A) == MinusculesAscii(B); }

// Whether ATexte begins with APrefixe, without regard to ASCII case.
inline bool CommenceSansCasseAscii(StringView ATexte, StringView APrefixe) {
  return ATexte.size() >= APrefixe.size() && EgauxSansCasseAscii(ATexte.substr(0, APrefixe.size()), APrefixe);
}

}  // namespace qv

namespace qv {

// Bytes of a request (a path, a query value) as a text: UTF-8 when they form valid UTF-8, else
// Windows-1252.
String OctetsRequeteVersString(std::string_view AOctets);
// URL decoding: "%XX" gives the byte XX and "+" a blank (a "%" not followed by two hexadecimal
// digits stays as it is), the bytes then read as OctetsRequeteVersString does.
String DecoderUrl(StringView AUrl);
// Every occurrence of ADe replaced by AVers, from left to right (a replacement is not searched
// again).
String RemplacerTexte(String ATexte, StringView ADe, StringView AVers);
// The value of the first header line "Name: value" of that name (compared without regard to
// case), leading blanks removed; false when there is none.
bool ValeurEnTete(const TStringDynArray& AEnTetes, StringView ANom, String& AValeur);

}  // namespace qv

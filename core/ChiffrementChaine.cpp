/*
 * Converts bytes to upper-case hexadecimal text and back, two characters a byte, high half first;
 * HexaVersBinVerifie turns a refusal by HexaVersBin into an exception.
 */
#include "core/ChiffrementChaine.h"

#include "core/Exception.h"

namespace qv {

namespace {
constexpr char16_t CChiffresHexa[] = u"0123456789ABCDEF";

int ValeurChiffreHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  // Lower-case letters end here too: "1F" reads as 31, "1f" is refused.
  return -1;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Hexadecimal conversions

String BinVersHexa(const void* AOctets, Integer ANombre) {
  String R;
  if (ANombre <= 0) return R;
  const auto* P = static_cast<const Byte*>(AOctets);
  R.resize(2 * static_cast<size_t>(ANombre));
  for (Integer I = 0; I < ANombre; ++I) {
    R[2 * I] = CChiffresHexa[P[I] >> 4];
    R[2 * I + 1] = CChiffresHexa[P[I] & 0xF];
  }
  return R;
}

Boolean HexaVersBin(StringView ATexte, void* AOctets, Integer ANombre) {
  // The sign is tested before the cast, which would turn a negative count into a huge size.
  if (ANombre < 0 || ATexte.size() != 2 * static_cast<size_t>(ANombre)) return false;
  auto* P = static_cast<Byte*>(AOctets);
  for (Integer I = 0; I < ANombre; ++I) {
    const int Haut = ValeurChiffreHexa(ATexte[2 * I]);
    const int Bas = ValeurChiffreHexa(ATexte[2 * I + 1]);
    // Bytes before the bad digit are already written: "1FG0" returns false with 0x1F stored in the
    // first byte.
    if (Haut < 0 || Bas < 0) return false;
    P[I] = static_cast<Byte>((Haut << 4) | Bas);
  }
  return true;
}

void HexaVersBinVerifie(StringView ATexte, void* AOctets, Integer ANombre) {
  if (!HexaVersBin(ATexte, AOctets, ANombre)) throw EConvertError(Texte(SValeurHexadecimaleIncorrecte));
}

}  // namespace qv

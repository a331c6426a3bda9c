/*
 * Turns the raw bytes of a request into text, decodes URLs, reads header lines and replaces text.
 * DecoderUrl first gathers bytes and leaves the choice of encoding to OctetsRequeteVersString,
 * which tests the whole sequence at once.
 */
#include "http/OutilsHttp.h"

#include "core/base/PagesDeCode.h"

namespace qv {

namespace {

bool EstUtf8Valide(std::string_view O) {
  size_t I = 0;
  while (I < O.size()) {
    const unsigned char C = static_cast<unsigned char>(O[I]);
    size_t Suite;
    char32_t Min;
    if (C < 0x80) { ++I; continue; }
    if ((C & 0xE0) == 0xC0) { Suite = 1; Min = 0x80; }
    else if ((C & 0xF0) == 0xE0) { Suite = 2; Min = 0x800; }
    else if ((C & 0xF8) == 0xF0) { Suite = 3; Min = 0x10000; }
    else return false;
    // Keeps the payload bits of the first byte: mask 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t V = C & (0x3F >> Suite);
    for (size_t K = 1; K <= Suite; ++K) {
      if (I + K >= O.size()) return false;
      const unsigned char S = static_cast<unsigned char>(O[I + K]);
      if ((S & 0xC0) != 0x80) return false;
      V = (V << 6) | (S & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), surrogates and values beyond Unicode.
    if (V < Min || V > 0x10FFFF || (V >= 0xD800 && V <= 0xDFFF)) return false;
    I += Suite + 1;
  }
  return true;
}

int ValeurHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'a' && C <= u'f') return 10 + (C - u'a');
  if (C >= u'A' && C <= u'F') return 10 + (C - u'A');
  return -1;
}

}  // namespace

String OctetsRequeteVersString(std::string_view AOctets) {
  return EstUtf8Valide(AOctets) ? Utf8VersString(AOctets) : AnsiVersString(AOctets);
}

String DecoderUrl(StringView AUrl) {
  // Bytes and not characters, because "%C3%A9" makes one character out of two escapes.
  std::string Octets;
  Octets.reserve(AUrl.size());
  for (size_t I = 0; I < AUrl.size(); ++I) {
    const char16_t C = AUrl[I];
    if (C == u'+') {
      Octets += ' ';
    } else if (C == u'%' && I + 2 < AUrl.size() && ValeurHexa(AUrl[I + 1]) >= 0 && ValeurHexa(AUrl[I + 2]) >= 0) {
      Octets += static_cast<char>(ValeurHexa(AUrl[I + 1]) * 16 + ValeurHexa(AUrl[I + 2]));
      I += 2;
    } else {
      // A surrogate pair is converted whole.
      const size_t N = (C >= 0xD800 && C <= 0xDBFF && I + 1 < AUrl.size()) ? 2 : 1;
      Octets += StringVersUtf8(AUrl.substr(I, N));
      I += N - 1;
    }
  }
  return OctetsRequeteVersString(Octets);
}

}  // namespace qv

namespace qv {

bool ValeurEnTete(const TStringDynArray& AEnTetes, StringView ANom, String& AValeur) {
  for (const String& Ligne : AEnTetes) {
    const size_t DeuxPoints = Ligne.find(u':');
    // The name must fill everything before the colon; a line without a colon is skipped.
    if (DeuxPoints == String::npos || !EgauxSansCasseAscii(StringView(Ligne).substr(0, DeuxPoints), ANom)) continue;
    size_t Debut = DeuxPoints + 1;
    while (Debut < Ligne.size() && (Ligne[Debut] == u' ' || Ligne[Debut] == u'\t')) ++Debut;
    AValeur = Ligne.substr(Debut);
    return true;
  }
  AValeur.clear();
  return false;
}

String RemplacerTexte(String ATexte, StringView ADe, StringView AVers) {
  // An empty text is found at every position, so the loop below would never end.
  if (ADe.empty()) return ATexte;
  // Moving past the replacement keeps "a" replaced by "aa" from matching its own result.
  for (size_t P = 0; (P = ATexte.find(ADe, P)) != String::npos; P += AVers.size()) ATexte.replace(P, ADe.size(), AVers);
  return ATexte;
}

}  // namespace qv

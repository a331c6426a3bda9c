/*
 * Stateless functions on texts: each works from its arguments alone, so they can be called in any
 * order. Input that fits no rule gives false, an empty text, the unchanged label or Aucune. One
 * ASCII test decides what a digit is, so other Unicode digits count as ordinary characters.
 */
#include "imports/national/sconet/ReglesSconetVLT.h"

#include "core/base/Chaines.h"

namespace qv {

namespace {

bool EstChiffreAscii(char16_t C) { return C >= u'0' && C <= u'9'; }

}  // namespace

Boolean EntierSconet32(const String& ATexte, Cardinal& AValeur) {
  AValeur = 0;
  const StringView T = Trim(ATexte);
  // Ten digits at most keep the 64-bit sum far from overflowing, so the range test can wait until
  // after the loop: "4294967296" gets through here and is refused there. Leading zeros count
  // towards the ten.
  if (T.empty() || T.size() > 10) return false;
  uint64_t V = 0;
  for (char16_t C : T) {
    if (!EstChiffreAscii(C)) return false;
    V = V * 10 + uint64_t(C - u'0');
  }
  if (V > 0xFFFFFFFFull) return false;
  AValeur = Cardinal(V);
  return true;
}

void DecouperCommuneEtrangere(const String& ACommune, String& ACodePostal, String& ALibellePostal) {
  const String T(Trim(ACommune));
  ACodePostal.clear();
  ALibellePostal = T;
  if (T.empty()) return;
  // Leading digits followed by a blank that is not the last character.
  size_t I = 0;
  while (I < T.size() && EstChiffreAscii(T[I])) ++I;
  // Leading digits win over trailing ones: "12 LONDON 34" gives "12" and "LONDON 34".
  if (I > 0 && I + 1 < T.size() && T[I] == u' ') {
    ACodePostal = String(Trim(StringView(T).substr(0, I)));
    ALibellePostal = String(Trim(StringView(T).substr(I + 1)));
    return;
  }
  // Trailing digits preceded by a blank after the first character.
  size_t J = T.size();
  while (J > 0 && EstChiffreAscii(T[J - 1])) --J;
  // For "LONDON 12", J stops at 7 and T[6] is the blank, so the label is the first six characters.
  // "LONDON12" has no blank and stays whole.
  if (J < T.size() && J >= 2 && T[J - 1] == u' ') {
    ACodePostal = T.substr(J);
    ALibellePostal = String(Trim(StringView(T).substr(0, J - 1)));
  }
}

String LibelleVilleNaissance(const String& ALibelle, const String& ACodeDepartement) {
  if (ACodeDepartement.empty()) return ALibelle;
  // The comparison is by characters and expects three of them: "075" gives "(75)" and "02A" gives
  // "(2A)", while "75" sorts after "095" and gets no suffix.
  if (ACodeDepartement <= String(u"095"))
    return ALibelle + u" (" + ACodeDepartement.substr(1, 2) + u")";
  if (ACodeDepartement > String(u"970") && ACodeDepartement < String(u"990"))
    return ALibelle + u" (" + ACodeDepartement + u")";
  return ALibelle;
}

String ChiffresTelephone(const String& ATelephone) {
  String R;
  for (char16_t C : ATelephone)
    if (EstChiffreAscii(C)) R += C;
  return R;
}

TypeOrigineCiviliteSconet OrigineCiviliteDeLibelle(const String& ALibelleLong) {
  if (ALibelleLong == u"MADAME") return TypeOrigineCiviliteSconet::Madame;
  if (ALibelleLong == u"MONSIEUR") return TypeOrigineCiviliteSconet::Monsieur;
  if (ALibelleLong == u"MADEMOISELLE") return TypeOrigineCiviliteSconet::Mademoiselle;
  return TypeOrigineCiviliteSconet::Aucune;
}

TypeOrigineCiviliteSconet OrigineCiviliteDeParente(const String& ACodeParente) {
  if (ACodeParente == u"1") return TypeOrigineCiviliteSconet::Monsieur;
  if (ACodeParente == u"2") return TypeOrigineCiviliteSconet::Madame;
  if (ACodeParente == u"0") return TypeOrigineCiviliteSconet::MonsieurMadame;
  return TypeOrigineCiviliteSconet::Aucune;
}

}  // namespace qv

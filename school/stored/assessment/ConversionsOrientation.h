// What the stored layouts of the orientation catalogue and of the students' wishes share: the
// host establishments that this product's bases below 12 name, and the copies by field name that
// convert nothing for a deletion's record (flag 2).
//
// An older host establishment's ident goes through the translator
// "SuppressionEtablissementAccueilAvantDorvan" of the base's converters (0 when it is not
// registered or does not know it; the older host establishments' table registers it), and the
// ident it gives is an establishment's: 0 reads as none, with the reference's error when the
// reference is required.
#pragma once

#include "school/stored/core/NetBaseDor.h"

namespace qv {

// The translator of the older bases' host establishments into establishments.
inline constexpr const char16_t* cTranslateurEtablissementAccueilAvantDorvan =
    u"SuppressionEtablissementAccueilAvantDorvan";

// The establishment an older host establishment's ident names, as above; AIdentArticle: the
// record's ident, for the journal of a required reference left 0.
Cardinal NumeroEtablissementAccueilAvantDorvan(const TNetXiDor& ATable, Cardinal AIdentAccueil, bool AObligatoire,
                                               TRef<IErreur>& AErreur, Cardinal AIdentArticle);

// A layout's copy by field names; nothing for a deletion's record.
template <class TLayout, class TNet, class T>
void ConvertirSansSuppression(TLayout& ATable, const TNet& ANet, T& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
}
// The current layout's copy the other way; nothing for a deletion's record.
template <class TLayout, class T, class TNet>
void EcrireSansSuppression(TLayout& ATable, const T& AXi, TNet& ANet, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(ATable, AXi, ANet, AErreur);
}

// An older link naming a host establishment (IdentEtablissementAccueil, required), its other
// fields copied by name after the establishment's error; in every mode.
template <class TLayout, class TNet, class T>
void ConvertirLienEtablissementAccueil(TLayout& ATable, const TNet& ANet, T& AXi, TRef<IErreur>& AErreur, Integer) {
  AXi.NumeroEtablissement =
      NumeroEtablissementAccueilAvantDorvan(ATable, ANet.IdentEtablissementAccueil, true, AErreur, ANet.Ident);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
}
// The same, nothing for a deletion's record.
template <class TLayout, class TNet, class T>
void ConvertirLienEtablissementAccueilSansSuppression(TLayout& ATable, const TNet& ANet, T& AXi, TRef<IErreur>& AErreur,
                                                      Integer AFlag) {
  if (AFlag == 2) return;
  ConvertirLienEtablissementAccueil(ATable, ANet, AXi, AErreur, AFlag);
}

}  // namespace qv

namespace qv {

// The two conversions of a current layout TLayout (stored record TNet, record T) declared
// 'conversion propre copies': the copies by field name, nothing for a deletion's record.
#define QV_COPIES_SANS_SUPPRESSION(TLayout, TNet, T)                                                     \
  void TLayout::ConvertirNetEnXi(const TNet& ANet, T& AXi, TRef<IErreur>& AErreur, Integer AFlag) {      \
    ConvertirSansSuppression(*this, ANet, AXi, AErreur, AFlag);                                          \
  }                                                                                                      \
  void TLayout::ConvertirXiEnNet(const T& AXi, TNet& ANet, TRef<IErreur>& AErreur, Cardinal, Integer AFlag) { \
    EcrireSansSuppression(*this, AXi, ANet, AErreur, AFlag);                                             \
  }

}  // namespace qv

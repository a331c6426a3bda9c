// Small helpers of the school tables' lookups.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"

namespace qv {

// Every article whose first key field of AIndex holds what ARemplir puts into an empty key
// record, in index order:
//   return NumerosParCle(*this, FIndexPays, [&](TypeCoordonnees& L) { L.NumeroPays = ANumero; });
template <class TTable, class TRemplir>
TCardinalDynArray NumerosParCle(const TTable& ATable, TIndexComparaison_* AIndex, TRemplir&& ARemplir) {
  typename TTable::TEnregistrement LCle{};
  ARemplir(LCle);
  return ATable.ListeNumerosDeCle(AIndex, LCle, 1);
}

// The same for a unique key on all of the index's fields: the article, 0 when none.
template <class TTable, class TRemplir>
Cardinal ChercherParCle(const TTable& ATable, TIndexComparaison_* AIndex, TRemplir&& ARemplir) {
  typename TTable::TEnregistrement LCle{};
  ARemplir(LCle);
  return ATable.NumeroDeCle(AIndex, LCle);
}

// The article whose text field AChamp (the first key field of AIndex) is exactly ATexte; with
// ASansCasseNiAccents, the first article at or after the reduced text when its trimmed text
// equals the trimmed ATexte ignoring case and accents. 0 when none.
template <class TTable, class T>
Cardinal ChercherParTexte(const TTable& ATable, TIndexComparaison_* AIndex, String T::*AChamp, StringView ATexte,
                          bool ASansCasseNiAccents) {
  if (ASansCasseNiAccents) return ATable.ChercherTexteSansCasseNiAccents(AIndex, AChamp, ATexte);
  return ATable.NumeroDeChamp(AIndex, AChamp, String(ATexte));
}

// The article with both codes (fields Code and Code2, the key of AIndex); 0 when none.
template <class TTable>
Cardinal ChercherParCodes(const TTable& ATable, TIndexComparaison_* AIndex, const String& ACode, const String& ACode2) {
  return ChercherParCle(ATable, AIndex, [&](typename TTable::TEnregistrement& L) {
    L.Code = ACode;
    L.Code2 = ACode2;
  });
}

// Every article in the order of AIndex.
template <class TTable>
TCardinalDynArray NumerosDansOrdreIndex(const TTable& ATable, TIndexXi* AIndex) {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  ATable.InitialiserParcoursIndex(AIndex, LParcours);
  while (ATable.Suivant(LParcours)) R.push_back(LParcours.FNumero);
  return R;
}

}  // namespace qv

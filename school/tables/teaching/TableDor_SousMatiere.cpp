/*
 * Builds a key record from a subject and a label and searches the subject-and-label index with it,
 * exactly or with a reduced label; the reads by number return 0 or an empty text for a missing
 * article.
 */
#include "school/tables/teaching/TableDor_SousMatiere.h"

#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiSousMatiere::GetNumeroSousMatiere(Cardinal AMatiereMere, StringView ALibelle) const {
  TypeSousMatiere LCle{};
  LCle.NumeroMatiereMere = AMatiereMere;
  LCle.Libelle = String(ALibelle);
  return NumeroDeCle(FIndexMatiereLibelle, LCle);
}

Cardinal TXiSousMatiere::GetNumeroSousMatiereDeLibelle(Cardinal AMatiereMere, StringView ALibelle,
                                                       bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return GetNumeroSousMatiere(AMatiereMere, ALibelle);
  TypeSousMatiere LCle{};
  LCle.NumeroMatiereMere = AMatiereMere;
  LCle.Libelle = NomReduit(ALibelle);
  // The reduced label only positions the search, which may land on another subject's entry; the
  // predicate therefore checks the subject and compares the label as it was asked.
  return ChercherSansCasseNiAccents(FIndexMatiereLibelle, LCle, 2, [&](const TypeSousMatiere& S) {
    return S.NumeroMatiereMere == AMatiereMere && !ChainesDifferentesSansCasseNiAccents(S.Libelle, ALibelle);
  });
}

Cardinal TXiSousMatiere::GetNumeroMatiereMere(Cardinal ANumero) const {
  TypeSousMatiere S{};
  return LireArticle(ANumero, S) ? S.NumeroMatiereMere : 0;
}

String TXiSousMatiere::GetLibelleSousMatiere(Cardinal ANumero) const {
  TypeSousMatiere S{};
  return LireArticle(ANumero, S) ? S.Libelle : String();
}

}  // namespace qv

/*
 * Holds the exam options and replays their changes by operation code. Enumeration values are
 * checked before they are compared, stored or used as an index, and the replay functions go
 * through the public setters, so the same checks apply there.
 */
#include "school/tables/core/ParametresDor_Brevet.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "tables/ParametresBase.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresBrevet, TParametresBase)

void TParametresBrevet::InitialiserValeurs() {
  FArrondiGeneral = DemiPointSuperieur;
  // Filled in the order of TypeGenreAffectationAuto, which indexes the array. Marks count 256
  // units a point: 0x0A00 is 2560, or 10.00. The header initialises both thresholds to 0, so these
  // defaults exist only once this method has run.
  FSeuilAffectationMaitrise = {cSeuilMaitriseA2ParDefaut, cSeuilAvisParDefaut};
  FMasquerMatiereHistoireDesArts = false;
}

void TParametresBrevet::SetArrondiGeneral(TypeArrondi AValeur) {
  const TypeArrondi LValeur = EnumerationVerifiee<TypeArrondi>(AValeur);
  if (LValeur == FArrondiGeneral) return;
  const TParametresModification L{CreerParametreCardinal(LValeur, String())};
  ModifierGroupe(cOperationArrondi, L, 1, 1, [&] { FArrondiGeneral = LValeur; });
}

Cardinal TParametresBrevet::GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const {
  // The check comes before the indexing: the array has two slots, and an unknown kind must raise
  // instead of reading past them.
  return FSeuilAffectationMaitrise[EnumerationVerifiee<TypeGenreAffectationAuto>(AGenre)];
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) {
  Cardinal& LSeuil = FSeuilAffectationMaitrise[EnumerationVerifiee<TypeGenreAffectationAuto>(AGenre)];
  if (LSeuil == ASeuil) return;
  // One operation code serves both thresholds, so the kind travels with the value. Setting
  // Aff_Auto_Avis to 100.00 sends 1 under "GSAM" and 25600 under "SAM".
  const TParametresModification L{CreerParametreCardinal(AGenre, u"GSAM"), CreerParametreCardinal(ASeuil, u"SAM")};
  ModifierGroupe(cOperationSeuil, L, 2, 1, [&] { LSeuil = ASeuil; });
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(Boolean AValeur) {
  ModifierValeur(FMasquerMatiereHistoireDesArts, AValeur, cOperationMasquer, &CreerParametreBooleen);
}

std::span<const TOperationParametresBase> TParametresBrevet::GetOperations() const {
  static constexpr TOperationParametresBase cOperationsBrevet[] = {
      {cOperationArrondi,
       [](TParametresBase& O, const TDictionnaireParametres& P) {
         static_cast<TParametresBrevet&>(O).SetArrondiGeneral(EnumerationVerifiee<TypeArrondi>(P.GetCardinal(u"")));
       }},
      {cOperationSeuil,
       [](TParametresBase& O, const TDictionnaireParametres& P) {
         // The number read under "GSAM" is checked before it is taken as a kind.
         static_cast<TParametresBrevet&>(O).SetSeuilAffectationMaitrise(
             EnumerationVerifiee<TypeGenreAffectationAuto>(P.GetCardinal(u"GSAM")), P.GetCardinal(u"SAM"));
       }},
      {cOperationMasquer, [](TParametresBase& O, const TDictionnaireParametres& P) {
         static_cast<TParametresBrevet&>(O).SetMasquerMatiereHistoireDesArts(P.GetBoolean(u""));
       }}};
  return cOperationsBrevet;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresBrevet)

}  // namespace qv

/*
 * Keeps one assignment threshold per kind and turns a change of it into a command. The setter
 * checks the kind, then hands ModifierGroupe two parameters, GSAM for the kind and SAM for the
 * threshold, with the assignment to carry out. The replay reads the same two names back and goes
 * through that setter, so a replayed command meets the same checks.
 */
#include "school/tables/parameters/ParametresDor_Brevet.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "tables/ParametresBase.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresBrevet, TParametresBase)

Cardinal TParametresBrevet::GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const {
  return FSeuilAffectationMaitrise[EnumerationVerifiee<TypeGenreAffectationAuto>(AGenre)];
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) {
  Cardinal& LSeuil = FSeuilAffectationMaitrise[EnumerationVerifiee<TypeGenreAffectationAuto>(AGenre)];
  if (LSeuil == ASeuil) return;
  const TParametresModification L{CreerParametreCardinal(AGenre, u"GSAM"), CreerParametreCardinal(ASeuil, u"SAM")};
  ModifierGroupe(cOperationSeuil, L, 2, 1, [&] { LSeuil = ASeuil; });
}

void TParametresBrevet::RejouerSeuilAffectationMaitrise(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresBrevet&>(AObjet).SetSeuilAffectationMaitrise(
      EnumerationVerifiee<TypeGenreAffectationAuto>(AParametres.GetCardinal(u"GSAM")), AParametres.GetCardinal(u"SAM"));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresBrevet)

}  // namespace qv

/*
 * Gives the rules of the links between GEP students and GEP groups, both references deleting, so
 * that no row is kept with only one end.
 */
#include "verify/tables/VerificateurDor_RelationGroupeEleveGEP.h"

#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationGroupeEleveGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleveGEP"),
      Supprime(u"NumeroGroupeGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP)

}  // namespace qv

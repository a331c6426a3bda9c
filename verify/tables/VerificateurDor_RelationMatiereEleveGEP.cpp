/*
 * Names the two references, GEP student and GEP subject, whose loss deletes the row; neither is
 * cleared or given a default.
 */
#include "verify/tables/VerificateurDor_RelationMatiereEleveGEP.h"

#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMatiereEleveGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleveGEP"),
      Supprime(u"NumeroMatiereGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP)

}  // namespace qv

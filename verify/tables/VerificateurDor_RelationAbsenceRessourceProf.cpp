/*
 * A record joins NumeroAbsenceRessource to NumeroProf, so losing either end deletes it: clearing
 * one would leave a relation with nothing on that side.
 */
#include "verify/tables/VerificateurDor_RelationAbsenceRessourceProf.h"

#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationAbsenceRessourceProf_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroAbsenceRessource"),
      Supprime(u"NumeroProf"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf)

}  // namespace qv

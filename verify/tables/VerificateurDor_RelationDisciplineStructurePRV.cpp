/*
 * Treats the two references differently: a link without its structure is deleted, while one that
 * loses its discipline is kept with that field emptied.
 */
#include "verify/tables/VerificateurDor_RelationDisciplineStructurePRV.h"

#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDisciplineStructurePRV_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStructure"),
      Efface(u"NumeroDiscipline"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV)

}  // namespace qv

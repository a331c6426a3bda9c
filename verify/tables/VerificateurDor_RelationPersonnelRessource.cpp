/*
 * Gives the two references, staff member and resource, that a link needs to exist; both are
 * declared as deleting, and no default replaces them.
 */
#include "verify/tables/VerificateurDor_RelationPersonnelRessource.h"

#include "school/tables/people/TableDor_RelationPersonnelRessource.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPersonnelRessource_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPersonnel"),
      Supprime(u"NumeroRessource"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPersonnelRessource, TXiRelationPersonnelRessource)

}  // namespace qv

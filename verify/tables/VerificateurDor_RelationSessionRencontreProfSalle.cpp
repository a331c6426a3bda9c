/*
 * Makes a link of teacher, room and meeting session stand or fall as a whole: any one of its three
 * references being lost deletes the row, with no partial link kept.
 */
#include "verify/tables/VerificateurDor_RelationSessionRencontreProfSalle.h"

#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationSessionRencontreProfSalle_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
      Supprime(u"NumeroSalle"),
      Supprime(u"NumeroSessionRencontre"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle)

}  // namespace qv

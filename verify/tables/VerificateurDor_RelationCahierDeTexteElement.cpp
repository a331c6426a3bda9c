/*
 * Declares what becomes of a relation when one of its three references is lost: two delete it,
 * while the third is optional and is only cleared, so the relation survives.
 */
#include "verify/tables/VerificateurDor_RelationCahierDeTexteElement.h"

#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationCahierDeTexteElement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCahierDeTexte"),
      Supprime(u"NumeroElementCDT"),
      Efface(u"NumeroRelationDossierProgressionElement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement)

}  // namespace qv

/*
 * Deletes the link of an attached document when the document or the NumeroElementCDT it points to
 * is lost.
 */
#include "verify/tables/VerificateurDor_RelationDocumentJointTAF.h"

#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDocumentJointTAF_Base::CorrecteursReferences() const {
  // The array must outlive the call: the span does not own it.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDocumentJoint"),
      Supprime(u"NumeroElementCDT"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDocumentJointTAF, TXiRelationDocumentJointTAF)

}  // namespace qv

/*
 * Lists two references, the external file and the teacher, and the loss of either one deletes the
 * article; static storage keeps the returned span valid.
 */
#include "verify/tables/VerificateurDor_DocumentJoint.h"

#include "school/tables/communication/TableDor_DocumentJoint.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDocumentJoint_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"LienExterne.NumeroFichierExterne"),
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDocumentJoint, TXiDocumentJoint)

}  // namespace qv

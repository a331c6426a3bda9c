/*
 * Declares the single reference checked for this table, the external file, whose loss deletes the
 * article; the array is static so the returned span stays valid.
 */
#include "verify/tables/VerificateurDor_DocJointEtablissement.h"

#include "school/tables/communication/TableDor_DocJointEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDocJointEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"LienExterne.NumeroFichierExterne"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDocJointEtablissement, TXiDocJointEtablissement)

}  // namespace qv

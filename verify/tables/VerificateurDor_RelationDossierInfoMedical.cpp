/*
 * Deletes a link between a medical file and a medical item when either one is lost; the record at
 * the other end is not listed here.
 */
#include "verify/tables/VerificateurDor_RelationDossierInfoMedical.h"

#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDossierInfoMedical_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDossierMedical"),
      Supprime(u"NumeroInfoMedicale"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDossierInfoMedical, TXiRelationDossierInfoMedical)

}  // namespace qv

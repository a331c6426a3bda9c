/*
 * Treats the pupil as the owner of an infirmary visit, whose loss deletes the record, while a lost
 * companion, symptom or medical act is cleared and the visit stays.
 */
#include "verify/tables/VerificateurDor_PassageInfirmerie.h"

#include "school/tables/life/TableDor_PassageInfirmerie.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPassageInfirmerie_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroAccompagnateur"),
      Efface(u"NumeroSymptomeMedical"),
      Efface(u"NumeroActeMedical"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPassageInfirmerie, TXiPassageInfirmerie)

}  // namespace qv

/*
 * A student's orientation choice stands on the student and the orientation, so losing either
 * deletes it. Speciality, establishment, option and zone only refine the choice and are emptied
 * one by one.
 */
#include "verify/tables/VerificateurDor_OrientationEleve.h"

#include "school/tables/assessment/TableDor_OrientationEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurOrientationEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroOrientation"),
      Efface(u"NumeroSpecialite"),
      Efface(u"NumeroEtablissement"),
      Efface(u"NumeroOption"),
      Efface(u"NumeroZone"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurOrientationEleve, TXiOrientationEleve)

}  // namespace qv

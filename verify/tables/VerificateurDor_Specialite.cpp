/*
 * Treats the two references of a speciality differently: NumeroOrientation is vital to the row,
 * while a lost NumeroSecteurDActivite leaves the row in place.
 */
#include "verify/tables/VerificateurDor_Specialite.h"

#include "school/tables/assessment/TableDor_Specialite.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSpecialite_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroOrientation"),
      Efface(u"NumeroSecteurDActivite"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSpecialite, TXiSpecialite)

}  // namespace qv

/*
 * Supplies the two reference correctors of this table and adds no check of its own.
 */
#include "verify/tables/VerificateurDor_AbsenceFormatGEP.h"

#include "school/tables/life/TableDor_AbsenceFormatGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAbsenceFormatGEP_Base::CorrecteursReferences() const {
  // Losing the student deletes the record; losing the reason only empties that field.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroMotif"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurAbsenceFormatGEP, TXiAbsenceFormatGEP)

}  // namespace qv

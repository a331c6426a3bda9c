/*
 * An exam mark makes sense only for a student and a meta-subject, so losing either deletes it; the
 * grading period is optional and is just emptied.
 */
#include "verify/tables/VerificateurDor_NoteExamen.h"

#include "school/tables/assessment/TableDor_NoteExamen.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurNoteExamen_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroMetaMatiere"),
      Efface(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurNoteExamen, TXiNoteExamen)

}  // namespace qv

/*
 * Declares what becomes of a student's result on a competence when one of its five references is
 * lost.
 */
#include "verify/tables/VerificateurDor_RelationEleveCompetence.h"

#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "verify/tables/CorrecteurValeurIndividu.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveCompetence_Base::CorrecteursReferences() const {
  // A lost level only empties its field, so the result survives; NumeroIndividu needs a corrector
  // built for this record type.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroCompetence"),
      Supprime(u"NumeroRelationElevePilier"),
      Efface(u"NumeroNiveauDAcquisition"),
      Propre(u"NumeroIndividu", &CreerCorrecteur<TCorrecteurValeurIndividu<TypeRelationEleveCompetence>>),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveCompetence, TXiRelationEleveCompetence)

}  // namespace qv

/*
 * Declares the class and the grading period as deleting references, while a lost report-card
 * layout is replaced and the row is kept.
 */
#include "verify/tables/VerificateurDor_RelationPeriodeNotationClasse.h"

#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"

namespace qv {

namespace {

// The built-in "Standard" report-card layout.
Cardinal BulletinStandard(TBaseXiDor& ABase) {
  // Looked up at run time because the corrector array is constexpr and can hold only the
  // function's address; without the layouts table the replacement is 0.
  const TXiBulletin* T = ABase.Table<TXiBulletin>();
  return T ? T->NumeroBulletinStandard() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPeriodeNotationClasse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroPeriodeNotation"),
      ParDefaut(u"NumeroBulletin", &BulletinStandard),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse)

}  // namespace qv

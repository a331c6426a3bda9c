/*
 * Fills in the default report-card template of a class's settings for a grading period and tells
 * whether its marks or appraisals are closed. Both closing tests find the row through
 * GetNumeroRelation, then read its flag.
 */
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"

#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

void TXiRelationPeriodeNotationClasse::InitialiserContenu(TypeRelationPeriodeNotationClasse& AEnregistrement) {
  TXiRelationPeriodeNotationClasse_Base::InitialiserContenu(AEnregistrement);
  // Done after the base call, so the base's defaults cannot overwrite it. Without FBulletins the
  // template the base left stays.
  if (FBulletins) AEnregistrement.NumeroBulletin = FBulletins->NumeroBulletinStandard();
}

Cardinal TXiRelationPeriodeNotationClasse::GetNumeroRelation(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) const {
  TypeRelationPeriodeNotationClasse L{};
  L.NumeroClasse = ANumeroClasse;
  L.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  return NumeroDeCle(FIndexClasse, L);
}

bool TXiRelationPeriodeNotationClasse::EstNoteCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) const {
  TypeRelationPeriodeNotationClasse R{};
  // The period comes first here but the class comes first in GetNumeroRelation. Both are Cardinal,
  // so a swap would compile and look up another pair.
  return LireArticle(GetNumeroRelation(ANumeroClasse, ANumeroPeriodeNotation), R) && R.NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::EstAppCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) const {
  TypeRelationPeriodeNotationClasse R{};
  return LireArticle(GetNumeroRelation(ANumeroClasse, ANumeroPeriodeNotation), R) && R.AppCloturee;
}

}  // namespace qv

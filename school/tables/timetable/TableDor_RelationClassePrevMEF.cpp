/*
 * Lists the links between forecast classes and MEFs from either side and reads their headcounts.
 * The total of a class walks its MEFs and looks each headcount up through EffectifDe.
 */
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"

#include "school/tables/timetable/ChampsArticles.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"

namespace qv {

TCardinalDynArray TXiRelationClassePrevMEF::MEFsDeClassePrev(Cardinal AClasse) const {
  return ChampDesArticles(*this, NumerosDeClassePrev(AClasse), &TypeRelationClassePrevMEF::NumeroMEF);
}

TCardinalDynArray TXiRelationClassePrevMEF::ClassesPrevDeMEF(Cardinal AMEF) const {
  return ChampDesArticles(*this, NumerosDeMEF(AMEF), &TypeRelationClassePrevMEF::NumeroClassePrev);
}

Cardinal TXiRelationClassePrevMEF::EffectifDe(Cardinal AClasse, Cardinal AMEF) const {
  const Cardinal N = ChercherParClassePrevEtMEF(AClasse, AMEF);
  // N comes straight from the index, so its article is read without a null test.
  return N ? GetArticle(N, gaNil)->FContenu.Effectif : 0;
}

Cardinal TXiRelationClassePrevMEF::EffectifTotalDeClassePrev(Cardinal AClasse) const {
  Cardinal R = 0;
  // Headcounts of 12 and 9 give 21; a class without MEFs gives 0.
  for (const Cardinal M : MEFsDeClassePrev(AClasse)) R += EffectifDe(AClasse, M);
  return R;
}

}  // namespace qv

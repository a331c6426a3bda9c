/*
 * Sets the starting values of a subject-MEF relation and looks relations up by value. The value
 * lookups take the list of one MEF or subject from the base and pass it to Filtrer with their own
 * test.
 */
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"

#include "school/tables/timetable/ChampsArticles.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"

namespace qv {

// The base fills the record first, so the values set here win. The weighting and forecast objects
// are optional: without them the weighting is 0 and the group headcount 15.
void TXiRelationMatiereMEF::InitialiserContenu(TypeRelationMatiereMEF& ARelation) {
  TXiRelationMatiereMEF_Base::InitialiserContenu(ARelation);
  ARelation.NumeroPonderation = FPonderations ? FPonderations->NumeroPonderationPrincipale() : 0;
  ARelation.NumeroDiscipline = 0;
  ARelation.ModaliteDElection = SansModalite;
  ARelation.EffectifParGroupe = FPrevisionnel ? FPrevisionnel->GetNombreElevesParGroupeParDefaut() : 15;
}

template <class F>
TCardinalDynArray TXiRelationMatiereMEF::Filtrer(TCardinalDynArray ANumeros, F ATest) const {
  // The list is a by-value copy, so erasing from it leaves the caller's list alone, and the
  // survivors keep their order.
  std::erase_if(ANumeros, [&](Cardinal N) { return !ATest(GetArticle(N, gaNil)->FContenu); });
  return ANumeros;
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosDeMEFAvecEffectif(Cardinal ANumeroMEF, Cardinal AValeur) const {
  return Filtrer(NumerosDeMEF(ANumeroMEF), [&](const TypeRelationMatiereMEF& R) { return R.Effectif == AValeur; });
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosDeMatiereAvecEffectifParGroupe(Cardinal ANumeroMatiere,
                                                                               Cardinal AValeur) const {
  return Filtrer(NumerosDeMatiere(ANumeroMatiere),
                 [&](const TypeRelationMatiereMEF& R) { return R.EffectifParGroupe == AValeur; });
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosDeMatiereAvecDiscipline(Cardinal ANumeroMatiere,
                                                                        Cardinal AValeur) const {
  return Filtrer(NumerosDeMatiere(ANumeroMatiere),
                 [&](const TypeRelationMatiereMEF& R) { return R.NumeroDiscipline == AValeur; });
}

void TXiRelationMatiereMEF::MatiereEtMatiereMere(Cardinal ANumero, Cardinal& AMatiereMere, Cardinal& AMatiere) const {
  AMatiereMere = AMatiere = 0;
  TypeRelationMatiereMEF R;
  if (!LireArticle(ANumero, R)) return;
  // Both outputs start from the relation's own subject, and only a mother that can be read
  // replaces AMatiereMere. If the relation has subject 30 and its mother subject 12, the result is
  // 30 for AMatiere and 12 for AMatiereMere. A relation that is its own mother gives the same
  // subject twice.
  AMatiere = AMatiereMere = R.NumeroMatiere;
  TypeRelationMatiereMEF M;
  if (LireArticle(R.NumeroRelationMere, M)) AMatiereMere = M.NumeroMatiere;
}

TCardinalDynArray TXiRelationMatiereMEF::MEFsDeMatiere(Cardinal ANumeroMatiere) const {
  return ChampDesArticles(*this, NumerosDeMatiere(ANumeroMatiere), &TypeRelationMatiereMEF::NumeroMEF);
}

}  // namespace qv

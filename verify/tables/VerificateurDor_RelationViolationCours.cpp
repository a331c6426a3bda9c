/*
 * Verifies the links between violations and courses. The correctors delete a link when a reference
 * is lost, including the two nested in FContribution, reached by a dotted field path. Two article
 * checks then compare the stored father numbers with the ones TXiRelationCours gives, as a father
 * can exist and still be the wrong one. Both go through LireLienViolation and PereDifferent.
 */
#include "verify/tables/VerificateurDor_RelationViolationCours.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"

namespace qv {

namespace {

TypeRelationViolationCours LireLienViolation(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeRelationViolationCours R{};
  AXi->LireArticle(ANumero, &R);
  return R;
}

// The course exists and its father (itself without one) is not APere.
bool PereDifferent(TBaseXiDor* ABase, Cardinal ACours, Cardinal APere) {
  const TXiCours* Cours = ABase ? ABase->Table<TXiCours>() : nullptr;
  const TXiRelationCours* Parentes = ABase ? ABase->Table<TXiRelationCours>() : nullptr;
  // A missing table or course gives false, so the callers report no wrong father for a course they
  // cannot look up. A course 12 without father counts as its own, so the link must then store 12,
  // not 0.
  return Cours && Parentes && Cours->ArticleExiste(ACours) && Parentes->CoursPere(ACours) != APere;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationViolationCours_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"FNumeroCours"),
      Supprime(u"FNumeroViolation"),
      Supprime(u"FNumeroCoursPere"),
      Supprime(u"FContribution.FNumeroCompliceEsclave"),
      Supprime(u"FContribution.FNumeroPereDeCompliceEsclave"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationViolationCours::AjouterVerificateurs() {
  TVerificateurRelationViolationCours_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteCoursDeRelationViolationCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteCompliceEsclaveDeRelationViolationCours>());
}

void TVerificateurParenteCoursDeRelationViolationCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationViolationCours R = LireLienViolation(XiObj(), ANumero);
  if (PereDifferent(GetBaseXiDor(), R.FNumeroCours, R.FNumeroCoursPere))
    GenerationErreurStandard(u"FNumeroCoursPere incorrect", ANumero, AErreur);
}

void TVerificateurParenteCompliceEsclaveDeRelationViolationCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Copies the contribution out of the temporary record, which is gone at the end of this
  // statement.
  const TypeContributionViolation C = LireLienViolation(XiObj(), ANumero).FContribution;
  // Accomplice 0 means none, so its father must be 0 too: 0 with father 7 is an error, 0 with 0
  // passes. With accomplice 9 whose father is 7, the link must store 7.
  if ((C.FNumeroCompliceEsclave == 0 && C.FNumeroPereDeCompliceEsclave != 0) ||
      (C.FNumeroCompliceEsclave != 0 &&
       PereDifferent(GetBaseXiDor(), C.FNumeroCompliceEsclave, C.FNumeroPereDeCompliceEsclave)))
    GenerationErreurStandard(u"FContribution.FNumeroPereDeCompliceEsclave incorrect", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationViolationCours, TXiRelationViolationCours)

}  // namespace qv

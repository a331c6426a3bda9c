/*
 * Checks that a label put on a course for a given week still has a reason to be there. The test
 * reads the label, then its course, and picks the rule from the status of the course: a substitute
 * course must take place that week, a normal one must be unavailable that week. Other statuses are
 * accepted without a check.
 */
#include "verify/tables/VerificateurDor_RelationCoursEtiquette.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationCoursEtiquette_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroCours"), Supprime(u"NumeroEtiquetteCours")};
  return cCorrecteurs;
}

void TVerificateurRelationCoursEtiquette::AjouterVerificateurs() {
  TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSemaineDeRelationCoursEtiquette>());
}

void TVerificateurSemaineDeRelationCoursEtiquette::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  const TXiRelationCoursSubstitut* Substitutions = B ? B->ChercherTable<TXiRelationCoursSubstitut>() : nullptr;
  const TRequetesSubstituts* Substituts = B ? B->Requetes<TRequetesSubstituts>() : nullptr;
  TypeRelationCoursEtiquette E{};
  TypeCours C{};
  // Nothing is reported when a table or the course cannot be read; a label whose course is lost is
  // left to the NumeroCours corrector.
  if (!Cours || !Substitutions || !Substituts || !XiObj()->LireArticle(ANumero, &E) || !Cours->LireArticle(E.NumeroCours, C))
    return;
  const Integer Semaine = static_cast<Integer>(E.Semaine);
  if (C.StatutCours == EnseignementRemplacement || C.StatutCours == EnseignementAnnule ||
      C.StatutCours == EnseignementPermanence) {
    // Either condition is enough to keep the label. For a substitute course held in weeks 10 and
    // 11, a label on week 12 is an error, unless the course is an orphan substitute.
    if (!C.DomaineCours.Contient(Semaine) && !Substitutions->EstSubstitutOrphelin(E.NumeroCours))
      GenerationErreurStandard(u"Etiquette sur cours de substitution: soit hors domaine soit sur cours non exceptionnel, "
                               u"RelationCoursEtiquette = numéro " +
                                   IntToStr(ANumero),
                               ANumero, AErreur);
  } else if (C.StatutCours == EnseignementNormal &&
             !Substituts->DomaineIndisponibiliteCours(E.NumeroCours, DomaineAnneeComplete, ToutesCauses).Contient(Semaine)) {
    // The unavailability was asked for the whole year and for all causes, so any cause that covers
    // the week justifies the label.
    GenerationErreurStandard(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " + IntToStr(ANumero),
                             ANumero, AErreur);
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationCoursEtiquette, TXiRelationCoursEtiquette)

}  // namespace qv

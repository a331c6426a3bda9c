/*
 * Checks a replacement request against the cancellation it refers to: the reference correctors are
 * added first, then the test that the requested week lies within the cancellation's weeks.
 */
#include "verify/tables/VerificateurDor_InfosDemandeRemplacement.h"

#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInfosDemandeRemplacement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroAnnulation"),
      Supprime(u"NumeroProfesseur"),
      Efface(u"NumeroLettreEnvoyee"),
  };
  return cCorrecteurs;
}

void TVerificateurInfosDemandeRemplacement::AjouterVerificateurs() {
  TVerificateurInfosDemandeRemplacement_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSemaineInfosDemandeRemplacement>());
}

void TVerificateurSemaineInfosDemandeRemplacement::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiAnnulationCours* Annulations = B ? B->ChercherTable<TXiAnnulationCours>() : nullptr;
  TypeInfosDemandeRemplacement D{};
  // Without a base, a cancellations' table or a readable request there is nothing to compare, and
  // no error is raised.
  if (!Annulations || !XiObj()->LireArticle(ANumero, &D)) return;
  TypeAnnulationCours A{};
  // A cancellation that cannot be read counts as having no week, so its request is reported
  // whatever the week.
  if (!Annulations->LireArticle(D.NumeroAnnulation, A)) A.DomaineAnnulation = DomaineVide;
  // With a domain of weeks 10 to 12, week 11 passes and week 13 is reported.
  if (!A.DomaineAnnulation.Contient(static_cast<Integer>(D.SemaineRemplacement)))
    GenerationErreurStandard(u"Semaine de demande de remplacement hors domaine d'annulation du cours !", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurInfosDemandeRemplacement, TXiInfosDemandeRemplacement)

}  // namespace qv

/*
 * Deletes the public holidays whose dates fall outside the year or run backwards. The three date
 * tests share one reader and leave the correction to their deleting base class; the two on the
 * year's bounds also share HorsAnnee and can be run without the others through
 * VerifierJoursFeriesDansAnneeScolaire. The fourth check has a correction of its own, in two
 * stages, which goes through the holidays' service.
 */
#include "verify/tables/VerificateurDor_JourFerie.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

TypeJourFerie LireJourFerie(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeJourFerie J{};
  AXi->LireArticle(ANumero, &J);
  return J;
}

// Outside the 365 days from the year's first date.
bool HorsAnnee(TBaseXiDor* ABase, TDateTime ADate) {
  const TParametresAnnee* Annee = ABase ? ABase->Parametres<TParametresAnnee>() : nullptr;
  // Without the year's parameters no date counts as outside, so neither bound test deletes a
  // holiday.
  if (!Annee) return false;
  const TDateTime Premiere = Annee->GetPremiereDate();
  // Both ends are included: with a first date of 45000, dates 45000 to 45364 are kept, 44999 and
  // 45365 are outside.
  return ADate < Premiere || ADate > Premiere + 364;
}

}  // namespace

void TVerificateurJourFerie::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutDeJourFerie>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDateFinDeJourFerie>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutEtFinDeJourFerie>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>());
}

void TVerificateurJourFerie::VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiJourFerie>() : nullptr;
  // A null base, or one without the table, ends here with AErreurMere as it was.
  if (!Table) return;
  // The test of start against end is left out, so a holiday that runs backwards within the year
  // passes here.
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurDateDebutDeJourFerie>());
  Verifications.push_back(std::make_unique<TVerificateurDateFinDeJourFerie>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurJourFerie>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

void TVerificateurDateDebutDeJourFerie::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (HorsAnnee(GetBaseXiDor(), LireJourFerie(XiObj(), ANumero).DateDebut))
    AErreur = NouvelleErreur(u"DateDebut incorrect pour le JourFerie numéro " + IntToStr(ANumero));
}

void TVerificateurDateFinDeJourFerie::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (HorsAnnee(GetBaseXiDor(), LireJourFerie(XiObj(), ANumero).DateFin))
    AErreur = NouvelleErreur(u"DateFin incorrect pour le JourFerie numéro " + IntToStr(ANumero));
}

void TVerificateurDateDebutEtFinDeJourFerie::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeJourFerie J = LireJourFerie(XiObj(), ANumero);
  // Equal dates pass: a holiday of one day starts and ends on the same date.
  if (J.DateDebut > J.DateFin)
    AErreur = NouvelleErreur(u"DateDebut > DateFin incorrect pour le JourFerie numéro " + IntToStr(ANumero));
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FAnnulationsSousFerie.clear();
  if (!FAnnulationsSousFerie.empty())
    AErreur = NouvelleErreur(u"Amenagements à la semaine sous le jour férié numéro " + IntToStr(ANumero));
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                                    TRef<IErreur>& AErreur) {
  // When the correction count is 1, this stage reports and asks for a new test; the return keeps
  // it from reaching the deletion.
  if (AOptions.NombreCorrections == 1) {
    AErreur = NouvelleErreur(u"Supression cours de subsitution et annulations sous le jour férié numéro " +
                             IntToStr(ANumero));
    AOptions.Retester = true;
    return;
  }
  // On any other count the stop is set before the service is called, so it holds whether or not
  // the deletion succeeds.
  AOptions.SetArret(true);
  const bool Fait = AppelGarde(&GetServiceJourFerie, [&](IServiceJourFerie& S) { S.Supprimer(ANumero); });
  // An error is reported in both cases; Fait merely picks between the text for a deletion and the
  // one for an impossible deletion.
  AErreur = NouvelleErreur(
      Format(u"%s numéro %d", {Fait ? u"Suppression du JourFerie" : u"Suppression impossible pour le JourFerie", ANumero}));
}

QV_VERIFICATEUR_TABLE(TVerificateurJourFerie, TXiJourFerie)

}  // namespace qv

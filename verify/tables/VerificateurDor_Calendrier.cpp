/*
 * Checks that a calendar is tied to the whole-year period by the relations it needs, and has the
 * missing ones created. One helper decides what is missing, for Tester as well as for the last
 * step of Corriger, so both judge by the same rule. The correction takes two rounds: create and
 * ask for a new test, then give up with a report. The check runs with the full verification or
 * alone through VerifierRelationsOKAvecAnneeComplete.
 */
#include "verify/tables/VerificateurDor_Calendrier.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.interface.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// Every relation the calendar needs with the whole-year period exists.
bool RelationsAnneeCompletePresentes(TBaseXiDor* ABase, Cardinal ACalendrier) {
  const auto* Relations = ABase ? ABase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>() : nullptr;
  const TXiAlternance* Alternances = ABase ? ABase->Table<TXiAlternance>() : nullptr;
  const TXiPeriodeCalendrier* Periodes = ABase ? ABase->Table<TXiPeriodeCalendrier>() : nullptr;
  // With no base or one of the tables absent nothing can be judged, so the calendar passes and no
  // correction is started.
  if (!Relations || !Alternances || !Periodes) return true;
  const Cardinal Annee = Periodes->NumeroPeriodeAnneeComplete();
  // The relation with the empty alternation is required whatever the other alternations contain.
  if (Relations->ChercherRelation(Alternances->GetNumeroParOrigine(OCA_Vide), Annee, ACalendrier) == 0) return false;
  const TypeDomaine Plein(TypeDomaine::Masque);
  for (const TypeOrigineCreationAlternance Origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
    const Cardinal A = Alternances->GetNumeroParOrigine(Origine);
    // A built-in alternation this base does not have requires nothing.
    if (A == 0) continue;
    const TypeDomaine Semaines = Relations->DomaineDAlternance(A);
    // Only an empty or a full domain calls for the relation; an alternation already limited to
    // some of the weeks is passed over, even with no relation to the whole year.
    if ((Semaines.EstVide() || Semaines == Plein) && Relations->ChercherRelation(A, Annee, ACalendrier) == 0) return false;
  }
  return true;
}

}  // namespace

void TVerificateurCalendrier::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>());
}

// Runs without the other verifications: the list holds this single check and is moved into
// CorrigerUnitaire, which takes ownership. Without a calendar table it returns and adds nothing to
// the report.
void TVerificateurCalendrier::VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiCalendrier>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurCalendrier>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!RelationsAnneeCompletePresentes(GetBaseXiDor(), ANumero))
    AErreur = NouvelleErreur(u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro " +
                             IntToStr(ANumero));
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Corriger(Cardinal ANumero,
                                                                              TOptionsVerificationArticle& AOptions,
                                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The outcome of the guarded call is not examined here; the new test requested by Retester shows
  // whether the relations now exist.
  if (AOptions.NombreCorrections == 1) {
    AppelGarde(&GetServiceRelationAlternancePeriodeCalendrierCalendrier,
               [&](IServiceRelationAlternancePeriodeCalendrierCalendrier& S) { S.CreerAnnuellesCalendrier(ANumero); });
    AErreur = NouvelleErreur(u"Correction ajout periode annee complete dans calendrier numéro " + IntToStr(ANumero));
    AOptions.Retester = true;
    return;
  }
  // Reached from the second correction on. The stop prevents an endless round of creating and
  // testing, and the error is set only if a relation is still missing.
  AOptions.SetArret(true);
  if (!RelationsAnneeCompletePresentes(GetBaseXiDor(), ANumero)) AErreur = NouvelleErreur(u"Creation impossible");
}

QV_VERIFICATEUR_TABLE(TVerificateurCalendrier, TXiCalendrier)

}  // namespace qv

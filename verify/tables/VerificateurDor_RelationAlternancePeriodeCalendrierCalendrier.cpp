/*
 * Requires that a period and a calendar joined by some alternance are also joined by the empty
 * one, the alternance of origin OCA_Vide. Tester searches for that second relation; Corriger first
 * tries to create it and asks for a new test, and on a later correction deletes the relation at
 * hand. Creation and deletion go through two guarded service calls, free functions that answer
 * whether they succeeded. AlternanceVide and LireRelation give Tester and Corriger the same view
 * of the data, so the relation created is the one the retest looks for.
 */
#include "verify/tables/VerificateurDor_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.interface.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "store/ExceptionsNet.h"

namespace qv {

bool CreerRelationAlternancePeriodeCalendrier(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode,
                                              Cardinal ACalendrier) {
  // The service hands back the new relation's number through ACree, while the caller only learns
  // success or failure.
  return AppelGardeCreation<TXiRelationAlternancePeriodeCalendrierCalendrier>(
      &GetServiceRelationAlternancePeriodeCalendrierCalendrier,
      [&](IServiceRelationAlternancePeriodeCalendrierCalendrier& S, Cardinal& ACree) {
        S.Creer(AOrigine, AAlternance, APeriode, ACalendrier, ACree);
      });
}

bool SupprimerRelationAlternancePeriodeCalendrier(Cardinal ANumero) {
  return AppelGarde(&GetServiceRelationAlternancePeriodeCalendrierCalendrier,
                    [&](IServiceRelationAlternancePeriodeCalendrierCalendrier& S) { S.Supprimer(ANumero); });
}

std::span<const TCorrecteurReferenceDeclare>
TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroAlternance"),
      Supprime(u"NumeroPeriodeCalendrier"),
      Supprime(u"NumeroCalendrier"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationAlternancePeriodeCalendrierCalendrier::AjouterVerificateurs() {
  TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>());
}

namespace {

TypeRelationAlternancePeriodeCalendrierCalendrier LireRelation(TXiClientServeur_* AXi, Cardinal ANumero) {
  // Starts zeroed, so a field the read does not fill is 0 rather than undefined.
  TypeRelationAlternancePeriodeCalendrierCalendrier R{};
  AXi->LireArticle(ANumero, &R);
  return R;
}

Cardinal AlternanceVide(TBaseXiDor* ABase) {
  const TXiAlternance* T = ABase ? ABase->Table<TXiAlternance>() : nullptr;
  return T ? T->GetNumeroParOrigine(OCA_Vide) : 0;
}

}  // namespace

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Tester(Cardinal ANumero,
                                                                                        TOptionsVerificationArticle&,
                                                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationAlternancePeriodeCalendrierCalendrier R = LireRelation(XiObj(), ANumero);
  const auto* Relations = static_cast<const TXiRelationAlternancePeriodeCalendrierCalendrier*>(XiObj());
  // A relation already on the empty alternance finds itself and passes, so the error concerns
  // relations on another alternance.
  if (Relations->ChercherRelation(AlternanceVide(GetBaseXiDor()), R.NumeroPeriodeCalendrier, R.NumeroCalendrier) == 0)
    AErreur = NouvelleErreur(u"La période calendrier" + IntToStr(R.NumeroPeriodeCalendrier) +
                             u"n'est pas liée au calendrier" + IntToStr(R.NumeroCalendrier) +
                             u"par l'alternance par défaut ");
}

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Corriger(
    Cardinal ANumero, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  // First correction: the missing relation is created and this one kept. The result of the
  // creation is not read, as the retest shows whether the relation now exists.
  if (AOptions.NombreCorrections == 1) {
    const TypeRelationAlternancePeriodeCalendrierCalendrier R = LireRelation(XiObj(), ANumero);
    TBaseXiDor* Base = GetBaseXiDor();
    const TXiPeriodeCalendrier* Periodes = Base ? Base->Table<TXiPeriodeCalendrier>() : nullptr;
    // Without the period table the period is taken as an ordinary one.
    const bool AnneeComplete = Periodes && R.NumeroPeriodeCalendrier == Periodes->NumeroPeriodeAnneeComplete();
    // The origin depends on the period, then on the calendar: a partial period gives
    // OCRAPCC_Pre_AltVidePeriode whatever its calendar, the full year with calendar 2
    // OCRAPCC_Pre_AltVidePeAnnuelle, and the full year with calendar 0 OCRAPCC_Vide.
    const TypeOrigineCreationRAPCC Origine = !AnneeComplete          ? OCRAPCC_Pre_AltVidePeriode
                                             : R.NumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle
                                                                       : OCRAPCC_Vide;
    CreerRelationAlternancePeriodeCalendrier(Origine, AlternanceVide(Base), R.NumeroPeriodeCalendrier, R.NumeroCalendrier);
    AErreur = NouvelleErreur(u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro " +
                             IntToStr(ANumero));
    AOptions.Retester = true;
    return;
  }
  AOptions.SetArret(true);
  // The deletion runs while the message is built: its result chooses the text, so dropping this
  // Format call would drop the deletion too.
  AErreur = NouvelleErreur(Format(u"%s numéro %d", {SupprimerRelationAlternancePeriodeCalendrier(ANumero)
                                                        ? u"Suppression de la RelationAlternancePeriodeCalendrier"
                                                        : u"Suppression impossible pour la RelationAlternancePeriodeCalendrier",
                                                    ANumero}));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationAlternancePeriodeCalendrierCalendrier,
                      TXiRelationAlternancePeriodeCalendrierCalendrier)

}  // namespace qv

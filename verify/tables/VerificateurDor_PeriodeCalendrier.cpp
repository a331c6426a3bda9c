/*
 * Reports for deletion the calendar periods that no calendar holds or whose weeks leave the school
 * year. The two checks are independent and are added after the inherited ones; both clear AErreur
 * first and set it to report a period. The whole-year period is exempt from both. When the base,
 * the relation table or the year's settings cannot be had, nothing is reported.
 */
#include "verify/tables/VerificateurDor_PeriodeCalendrier.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// The downcast is unchecked: the checks calling this must be run on the TXiPeriodeCalendrier
// table.
bool EstPeriodeAnneeComplete(TXiClientServeur_* AXi, Cardinal ANumero) {
  return ANumero == static_cast<const TXiPeriodeCalendrier*>(AXi)->NumeroPeriodeAnneeComplete();
}

}  // namespace

void TVerificateurPeriodeCalendrier::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier>());
  AjouterVerificationArticle(std::make_unique<TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire>());
}

void TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (EstPeriodeAnneeComplete(XiObj(), ANumero)) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Relations = Base ? Base->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>() : nullptr;
  // A missing relation table is not read as an empty one, since reporting here leads to a
  // deletion.
  if (Relations && Relations->NumerosRelationsDePeriode(ANumero).empty())
    AErreur = NouvelleErreur(u"Aucun calendrier n'existe pour le Periode numéro " + IntToStr(ANumero));
}

void TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire::Tester(Cardinal ANumero,
                                                                             TOptionsVerificationArticle&,
                                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (EstPeriodeAnneeComplete(XiObj(), ANumero)) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (!Annee) return;
  TypePeriodeCalendrier P{};
  XiObj()->LireArticle(ANumero, &P);
  // The difference keeps the period's weeks that the year lacks: weeks 1 to 5 against a year of 3
  // to 40 leave 1 and 2, so the period is reported. A period wholly inside the year leaves
  // nothing.
  if (!(P.DomainePeriode - Annee->GetDomaineAnnee()).EstVide())
    AErreur = NouvelleErreur(u"Domaine hors année scolaire pour la Periode numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurPeriodeCalendrier, TXiPeriodeCalendrier)

}  // namespace qv

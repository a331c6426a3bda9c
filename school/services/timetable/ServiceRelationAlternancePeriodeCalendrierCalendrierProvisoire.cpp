/*
 * Records an operation by its name and arguments, then carries it out directly on the links'
 * table. The record comes first, so a call that the table refuses has still been passed to the
 * recorder. No transaction is opened here; a caller that needs several links to stand or fall
 * together has to provide one.
 */
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire, TServiceEnregistreur)

TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire::
    TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                    TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  // Listed under the interface rather than this class, so callers ask for the ordinary links'
  // service. The mask is what limits this entry to the server's own code.
  Recenser<IServiceRelationAlternancePeriodeCalendrierCalendrier>(cMasqueServiceServeurSeul);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire::Creer(TypeOrigineCreationRAPCC AOrigineCreation,
                                                                           Cardinal ANumeroAlternance,
                                                                           Cardinal ANumeroPeriodeCalendrier,
                                                                           Cardinal ANumeroCalendrier,
                                                                           Cardinal& ANumeroCree) {
  // The recorder takes its arguments as doubles, which hold whole numbers exactly up to 2^53, so
  // 32-bit numbers and the origin's rank lose nothing.
  Enregistrer(u"Creer", {double(AOrigineCreation), double(ANumeroAlternance), double(ANumeroPeriodeCalendrier),
                         double(ANumeroCalendrier)});
  auto* Table = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi());
  TypeRelationAlternancePeriodeCalendrierCalendrier R;
  // Must stay ahead of the assignments: it fills the fields that are not set below, and would
  // overwrite the four values if it came after them.
  Table->InitialiserContenu(R);
  R.OrigineCreation = AOrigineCreation;
  R.NumeroAlternance = ANumeroAlternance;
  R.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
  R.NumeroCalendrier = ANumeroCalendrier;
  ANumeroCree = Table->Creer(R);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire::CreerAnnuellesCalendrier(
    Cardinal ANumeroCalendrier) {
  // Only the calendar's number is recorded. The links that result are chosen by the table and do
  // not appear as separate Creer calls from this object.
  Enregistrer(u"CreerAnnuellesCalendrier", {double(ANumeroCalendrier)});
  TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi())->CreerAnnuellesCalendrier(ANumeroCalendrier);
}

QV_SERVICE_LOCAL(TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire)

}  // namespace qv

// The assessment's stand-ins over the school base's real tables, each change through the table's
// checked operations (orientation entries), every call recorded,
// and the recording ones of I_ServicesNotationProvisoires.h: each operation of those records its
// name and its number, duration and date arguments and changes nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "school/services/assessment/I_ServicesNotationProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_NOTATION_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceOrientationEleve)

// The stand-ins of the whole interfaces below answer "Opération non construite" for every
// operation they do not override; each override records its call first.

// The students' orientation entries: the stand-in over their table, whose whole-record change the
// reference lists' deletions call (an option, a speciality or an establishment taken out of the
// entries naming it), whose change of zone a zone's deletion calls and whose deletion the
// students' and classes' cascades call.
class TServiceOrientationEleveProvisoire : public TIServiceOrientationEleveNonConstruit {
  QV_CLASSE(TServiceOrientationEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceOrientationEleve)
 public:
  TServiceOrientationEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The entry must exist; the table refuses while another record names it.
  void Supprimer(Cardinal ANumeroOrientationEleve) override;
  // The entry must exist; the model is written with the entry's ident, the table checking its
  // references.
  void Modifier(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve) override;
  // The entry must exist and be modifiable; the table checks the zone.
  void ModifierZone(Cardinal ANumeroOrientationEleve, Cardinal ANumeroZone) override;
};

// The recording stand-ins of I_ServicesNotationProvisoires.h, registered in AListe over ABase, each
// unless the list already has a service under its GUID (those over their tables are made by their
// rows of the local service lists).
void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv

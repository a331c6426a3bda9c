// The stand-in of the alternation links' service that the server's own code calls (the built-in
// links a base is given): both operations act on the links' table through its checked creations.
// Registered for the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/timetable/I_ServiceRelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

class TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire
    : public TServiceEnregistreur,
      public virtual IServiceRelationAlternancePeriodeCalendrierCalendrier {
  QV_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationAlternancePeriodeCalendrierCalendrier)
 public:
  TServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase);
  // The table's defaults, then the four fields; the references checked by the table.
  void Creer(TypeOrigineCreationRAPCC AOrigineCreation, Cardinal ANumeroAlternance, Cardinal ANumeroPeriodeCalendrier,
             Cardinal ANumeroCalendrier, Cardinal& ANumeroCree) override;
  // TXiRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier.
  void CreerAnnuellesCalendrier(Cardinal ANumeroCalendrier) override;
};

}  // namespace qv

// The stand-ins of this product's course service and of the course API that the server's own code
// calls, registered for the server's own code only (the base's list has no course services). The course
// service's stand-in changes the courses' table through its checked operations (weeks, place and
// duration, call weeks) and records the shift to another year; the course API's records its
// deletions and refuses none (a test's subclass refuses or raises).
#pragma once

#include "core/base/Types.h"
#include "school/services/people/I_ServiceCoursVlt.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

class TServiceCoursVltProvisoire : public TServiceEnregistreur, public virtual IServiceCoursVlt {
  QV_CLASSE(TServiceCoursVltProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceCoursVlt)
 public:
  TServiceCoursVltProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The course's weeks become ADomaineCours within weeks 1 to 52.
  void ModifierDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaineCours) override;
  void ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) override;
  // A call week taken off both call sets, or put in the call set (and in the teachers' one when
  // they entered it); a week outside 1 to 52 is refused.
  void ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine, Boolean ASaisieProfesseur) override;
  void DecalerTousCoursPourAnneeScolaire(Integer ADecalage, const TypeDomaine& ADomaineAnneeScolaire) override;
};

class TServiceCoursProvisoire : public TServiceEnregistreur, public virtual IServiceCours {
  QV_CLASSE(TServiceCoursProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceCours)
 public:
  TServiceCoursProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) override;
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) override;
};

}  // namespace qv

// The cancellations of courses.
//
// TServiceAnnulationCoursDirect (IServiceAnnulationCoursDirect): a cancellation created for a
// course, a cause and its weeks, its weeks changed (the replacement requests of the weeks removed
// go, the course's tags follow the cancelled weeks, a cancellation left without a week is deleted)
// or deleted, alone or by array. It derives from the direct course access, whose cascades reach
// it, and is offered to the school base's clients (kind 10) unless the list already has a service
// under its GUID.
//
// TServiceAnnulationCours (IServiceAnnulationCours): the server's own service adding and removing
// the weeks a course is cancelled for a cause, through the direct service; offered to no client.
#pragma once

#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"
#include "school/services/timetable/ServiceAnnulationCours.interface.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/services/timetable/ServiceAnnulationCoursDirect.service.h"

namespace qv {

class TXiAnnulationCours;

class TServiceAnnulationCoursDirect : public TServiceAccesCoursDirect, public virtual IServiceAnnulationCoursDirect {
  QV_CLASSE(TServiceAnnulationCoursDirect)
  QV_INTERFACES(TServiceAccesCoursDirect, IServiceAnnulationCoursDirect)
 public:
  TServiceAnnulationCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                TBaseXiDor* ABaseXiDor);

  // Creer: the course (0 refused), then the absence for an absence's cancellation (0 refused), a
  // cause number other than 0 refused for any other cause ("Création annulation cours avec cause
  // invalide"), empty weeks refused ("Création annulation cours domaine vide"); no transaction.
  // ModifierDomaine: the weeks become (weeks − removed) + added, in one nested level.
  // The array forms: one level for the call, each element in a level of its own, only the
  // failures recorded.
  QV_OPERATIONS_DECLAREES_TServiceAnnulationCoursDirect

 private:
  // The course's tags on the weeks that are no longer cancelled dropped.
  void EtiquettesSiCoursNonAnnule(Cardinal ANumeroCours, const TypeDomaine& ADomaine);
  // Its replacement requests, the cancellation, then the tags of its weeks: in a nested level of
  // its own (ANiveauPropre), or in the caller's, which undoes it alone when it fails.
  void SupprimerAnnulation(Cardinal ANumeroAnnulationCours, bool ANiveauPropre);
  TXiAnnulationCours* FTable;
};

class TServiceAnnulationCours : public TServiceDorvan, public virtual IServiceAnnulationCours {
  QV_CLASSE(TServiceAnnulationCours)
  QV_INTERFACES(TServiceDorvan, IServiceAnnulationCours)
 public:
  // Registered with a local proxy for the server's own code only.
  TServiceAnnulationCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // Nothing for empty weeks; widens the course's cancellation for that cause, or creates it.
  void AjouterPourLeCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          Cardinal ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
  // The course's cancellation for that cause, when there is one, loses those weeks.
  void EnleverPourLeCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          Cardinal ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
  // Every cancellation loses the weeks of ADomaine it holds.
  void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) override;
  // A temporary cancellation (cause 0) for those weeks.
  void DeclarerPreventive(Cardinal ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
  // The temporary cancellations lose every week; then each of their courses, once and in
  // ascending number, drops its tags on the weeks they held that are no longer cancelled.
  void SupprimerPreventives() override;

 private:
  TRef<IServiceAnnulationCoursDirect> Direct() const;
  TXiAnnulationCours* FTable;
};

}  // namespace qv

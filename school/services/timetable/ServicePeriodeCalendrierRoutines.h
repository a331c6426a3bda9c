// What the period service's operations share (private to this folder's calendar services): the
// tables they read, the services they call and the routines of the default periods: an
// alternation or a period found or made, a period tied to an alternation, the courses of an
// alternation given another, a built-in yearly alternation made yearly again.
#pragma once

#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

class TXiCours;
class TParametresAnnee;

// What a week of the weekly calendar is given: a week with classes, or a week without.
struct TypeAttenduSemaine {
  String Libelle, Abreviation;
  Integer Couleur;
  String Code;
  Cardinal Numerateur;
};

struct TRoutinesPeriodes {
  explicit TRoutinesPeriodes(TServicePeriodeCalendrier* AService);

  Cardinal Vide() const;
  TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> Liens() const;
  TRef<IServiceAlternance> Alternances() const;
  // The calendars in rank order.
  TCardinalDynArray CalendriersParRang() const;
  void CreerLien(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier);

  // The normal courses of the calendar whose potential weeks are ADomaine and whose alternation
  // is AAncienne take ANouvelle on every week.
  void ReaffecterAlternanceDesCours(Cardinal ACalendrier, const TypeDomaine& ADomaine, Cardinal ANouvelle,
                                    Cardinal AAncienne);
  // A built-in yearly alternation (code H, Q, Q1, Q2) left without weeks covers the year again,
  // tied to the whole-year period outside any calendar and in every calendar.
  void RendreAlternanceAnnuelle(Cardinal AAlternance);
  // The courses of the empty alternation over the whole year whose automatic week kind is the
  // built-in alternation's take it.
  void AppliquerAlternanceAuxCoursAutomatiques(Cardinal AAlternance);
  Cardinal TrouverOuCreerAlternance(TypeOrigineCreationAlternance AOrigine, const String& ACode,
                                    Boolean AMettreAJourDomaine, const TypeDomaine& ADomaine,
                                    const TypeChoixFrequencePlace& AChoix, Cardinal ANumerateur);
  Cardinal TrouverOuCreerPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine, const String& ALibelle,
                                 const String& ALibelleRacine, Integer ACouleur, const String& AAbreviation,
                                 Cardinal ACalendrier, const TypeDomaine& ADomaine);
  void RelierAlternancePeriode(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal ACalendrier,
                               Cardinal APeriode);
  TypeAttenduSemaine AttenduSemaine(Integer ASemaine, bool AFeriee, const TDomaineDynArray& AFrequences,
                                    const TParametresAnnee* AAnnee) const;

  TServicePeriodeCalendrier* FService;
  TBaseXi* FBase;
  TListeProxiesServicesInvocables* FListe;
  TXiPeriodeCalendrier* FPeriodes;
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FLiens;
  TXiCours* FCours;
};

// Raises the refusal AResultat (made with AArguments), which reaches the client with its class.
template <class TResultat, class... TArguments>
[[noreturn]] void LeverResultat(TArguments... AArguments) {
  const TRef<IResultat> Refus(Construire<TResultat>(true, AArguments...));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

}  // namespace qv

// The teaching services of the current school base: those a student follows (of his classes and,
// within each class, of his groups, each over the time he belongs to them), the walks over a
// class's, a group's, a subject's, a test's and a service's own services, and the base-wide
// helpers (every table's cursor saved and restored, an hour volume as a duration).
//
//   ParcourirServicesDuGroupeCourant([](void* AData) { ...; return false; }, &Donnees);
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

// The services of the student between ADebut and AFin in the current base
// (TRequetesServiceNotation::GetListeServicesDeLElevePourLaPeriode), ascending: for each of his class
// memberships overlapping that span (narrowed to the membership), the class's own services
// (those naming no group), and the services within that class of each group he belongs to over
// the narrowed span. Empty for a student 0 or without classes. With AFiltre, while the diploma's
// settings hide the art-history subject, the services of the art-history meta-subject are left
// out.
TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre = false);

// The walks over the teaching services, in the walks' form: each visited service made current
// and passed to ARappel with AData until it answers true; the services' cursor put back, also
// when the walk stops; ARappel's last answer (false when it was never called, so for a missing
// starting article).
using TRappelService = std::function<bool(void* AData)>;
// The services of ServicesDeLEleve, ascending: of the students' current article (...Courant), or
// of AEleve, made the students' current article for the walk.
bool ParcourirServicesDeLEleveCourant(const TRappelService& ARappel, void* AData, bool AFiltre, TDateTime ADebut,
                                      TDateTime AFin);
bool ParcourirServicesDeLEleve(const TRappelService& ARappel, void* AData, Cardinal AEleve, TDateTime ADebut,
                               TDateTime AFin, bool AFiltre = false);
// The services of class AClasse (the classes' current article): those naming no group, then,
// with AAvecGroupes, its groups' parts by group; the classes' cursor put back after each call.
bool ParcourirServicesDeLaClasse(Cardinal AClasse, const TRappelService& ARappel, void* AData, bool AAvecGroupes);
bool ParcourirPourClasseCourante(const TRappelService& ARappel, void* AData, bool AAvecGroupes);
// The services of the groups' current article, then its parts by class; the groups' cursor put
// back after each call.
bool ParcourirServicesDuGroupeCourant(const TRappelService& ARappel, void* AData);
// The services' current article's attached subject services.
bool ParcourirServicesRattachesDuServiceCourant(const TRappelService& ARappel, void* AData);
// Its children of its own kind (itself left out).
bool ParcourirServicesFilsDeMemeGenre(const TRappelService& ARappel, void* AData);
// Its sub-subject services, ascending (a group's part reaches them through its group's service,
// those of its class only); none for a sub-subject service.
bool ParcourirSousServicesDuServiceCourant(const TRappelService& ARappel, void* AData);
// In number order, the services whose subject (a sub-subject service's: its sub-subject's) is the
// subjects' current article; the subjects' cursor put back after each call.
bool ParcourirServicesDeLaMatiereCourante(const TRappelService& ARappel, void* AData);
// The services of the tests' current article (its test-service relations), ascending.
bool ParcourirServicesDuDevoirCourant(const TRappelService& ARappel, void* AData);
// The services' cursor moved to the current service's father; whether there is one.
bool AccederAuServicePere();
// The sub-services of ParcourirSousServicesDuServiceCourant for AService, ascending.
TCardinalDynArray GetListeSousServices(Cardinal AService);

// Every table's current article of the current base pushed on its cursor's stack, in the order
// the tables were registered; RestaurerCourantsDesTables pops them in the same order.
void SauverCourantsDesTables();
void RestaurerCourantsDesTables();
// An hour volume in grid places as a duration's text (places times the grid's place length);
// empty without a current base.
void StrVolumeHoraireDuree(Cardinal AVolume, String& ATexte);

}  // namespace qv

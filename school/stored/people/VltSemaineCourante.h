// The week of today in the loaded base's school year, kept process-wide for the timetable import
// (DomaineSemaineCourante), and the reset of the lists' display state after a load, which
// refreshes the catalogue of list columns; the lists' pictures from the published image cache.
// Main thread only, no lock.
#pragma once

#include "core/objets/Domaine.h"
#include "core/systeme/GestionCacheImages.h"
#include "school/stored/people/VltColon.h"

namespace qv {

class TBaseXiDor;

// The week set of the current week of the last base prepared (empty before any).
extern TypeDomaine DomaineSemaineCourante;

// Today's week (the installed clock's date) in ABase's school year, S its first week's first day
// and E its last day: (T - S) div 7 + 1 within [S, E], week 1 before S, (E - S) div 7 + 1 (at
// most 52) after E. Empty without base.
TypeDomaine DomaineSemaineDuJour(const TBaseXiDor* ABase);
// The same for the base of that number.
TypeDomaine DomaineSemaineDuJour(Integer ANumeroBase);

// DomaineSemaineCourante := the current week of ABase.
void PreparerSemaineCourante(const TBaseXiDor* ABase);
// The lists' display state reset: the current week of the current base recomputed, then the
// catalogue's four refresh steps in their order (titles, rights, display, print).
void ReinitialiserEtatAffichage(const TypeConditionsDroitsColonnes& AConditions);

// The published image cache; nil when none is published.
TRef<IGestionCacheImages> GetGestionCacheImages();
// The cache's picture of that name and class (PNG when none is given), a new copy of it with
// ACopie; nil without cache or picture.
TRef<TGraphique> GetImageDuCache(const String& ANom, const TClasse* AClasseGraphique = nullptr, bool ACopie = false);

}  // namespace qv

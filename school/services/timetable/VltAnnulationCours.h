// The server's own calls of the direct course-cancellation service of the current base (each
// false when the service is missing or raises, nothing then changed), and the dates of a set of
// weeks of the school year.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

// Creates the cancellation and makes it the current one of the cancellations' table.
bool CreerAnnulationCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCause, Cardinal ANumeroCause,
                          const TypeDomaine& ADomaine);
// The cancellation ends up with exactly the weeks of ADomaine (within weeks 1 to 52).
bool ModifierDomaineAnnulation(Cardinal ANumeroAnnulation, const TypeDomaine& ADomaine);
bool ModifierDomaineAnnulationCourante(const TypeDomaine& ADomaine);
bool SupprimerAnnulationCours(Cardinal ANumeroAnnulation);
bool SupprimerAnnulationCourante();

// The weeks of ADomaine (within 1 to 52) that a timetable cut at the annual place APlaceCoupure
// takes from the course: its weeks within ADomaine, less ADomaine's first week when the course
// ends before the cut in it. False when there is none (or no course).
bool CalculerSemainesTouchees(Cardinal ANumeroCours, Integer APlaceCoupure, const TypeDomaine& ADomaine,
                              TypeDomaine& ATouchees);
// Every cancellation loses the weeks its course is cut from at APlaceCoupure for ADomaine,
// through the cancellation service; one left without a week is deleted. A change the service
// refuses is dropped and the walk goes on; the cancellations' current article is given back.
void EnleverDomaineDesAnnulations(Integer APlaceCoupure, const TypeDomaine& ADomaine);

// The first and last dates of a set of weeks in the school year of base ANumeroBase: the first
// day of its first week (not before the year's first day) and the last day of its last week (not
// after the year's last day); the year's last day twice for no week. False without base.
bool BornesDuDomaineEnDates(Integer ANumeroBase, const TypeDomaine& ADomaine, TDateTime& APremiere, TDateTime& ADerniere);

}  // namespace qv

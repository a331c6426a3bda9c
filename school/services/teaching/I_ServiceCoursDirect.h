// The direct course services of the timetable grid: IServiceCours_DirectBasNiveau (record-level
// creation, change and deletion of courses and of their resource links) and IServiceCoursDirect
// (the grid's operations on lists of courses), both served by TServiceCoursDirect, and
// IServiceRessourceCoursDirect, the course-resource service the course API forwards to, each
// written from its declaration; beside them the exception a creation raises and the course
// placement interface that no list of this server registers.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"
#include "services/ExceptionsServices.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/teaching/ServiceCours_DirectBasNiveau.interface.h"
#include "school/services/teaching/ServiceCoursDirect.interface.h"
#include "school/services/teaching/ServiceRessourceCoursDirect.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A course creation refused because one of its resources was refused.
QV_EXCEPTION_SERVICE(ERessourceRefuseeDansCours)

// The course placement service: places, removes and re-places courses in the grid. No list of
// this server registers it, so its getter raises "Service non recensé {040F665B-...}" and what
// needs it is rolled back.
struct IServicePlacementCours : virtual IInterface {
  static constexpr TGUID IID = GUID("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}");
  virtual TypeObstaclesSuperposition Placer(Cardinal ACours, Cardinal APlace, TypeGenrePeriode APeriode,
                                            Cardinal ADuree, const TypeDomaineHebdomadaire& ADomaine,
                                            TypeOptionsPlacementCours AOptions, TCardinalDynArray& ACousinsGenants) = 0;
  virtual TypeObstaclesSuperposition PoserFils(Cardinal ACoursFils, Cardinal APlaceRelative, TypeGenrePeriode APeriode,
                                               Cardinal ADuree, const TypeDomaineHebdomadaire& ADomaine,
                                               TypeOptionsPlacementCours AOptions,
                                               TCardinalDynArray& ACousinsGenants) = 0;
  virtual TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                    TypeOptionsDeposeCours AOptions) = 0;
  virtual TypeRefusMultiple ModifierDomainePotentiel(const TCardinalDynArray& AListeCours,
                                                     const TypeDomaineHebdomadaire& AAjoute,
                                                     const TypeDomaineHebdomadaire& AEnleve, Cardinal ACalendrier,
                                                     Cardinal AReserve, Boolean AAutoriserReductionVerrouilles) = 0;
  virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
  virtual void MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire& ADomaineModifie,
                                     Cardinal AAnciennePlaceVraie) = 0;
};

TRef<IServicePlacementCours> GetServicePlacementCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv

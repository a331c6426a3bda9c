// The teaching services: a teacher teaching a subject to a class, a group, or a group within one
// of its classes. The record, its references and indexes come from TableDor_Service.schema; the
// lookups the timetable, the marks and the services ask are here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Service.schema.h"

namespace qv {

// A subject service (not a sub-subject one).
inline bool EstServiceDeMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }

class TXiService : public TXiService_Base {
  QV_CLASSE(TXiService)
 public:
  using TXiService_Base::TXiService_Base;

  // The services of a group; without AAvecClasses only those without a class.
  TCardinalDynArray GetListeServicesDeGroupe(Cardinal ANumeroGroupe, bool AAvecClasses) const;
  // The services of a class; without AAvecGroupes only those without a group.
  TCardinalDynArray GetListeServicesDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const;
  // The service exists and has no class.
  bool EstServiceSansClasse(Cardinal ANumeroService) const;
  // The service names both a class and a group.
  bool EstServiceDeGroupeDeClasse(Cardinal ANumeroService) const;
  // For a service of a group within a class: the service of the same key without the class; 0
  // for any other service or when none exists.
  Cardinal GetServiceSansClasse(Cardinal ANumeroService) const;
  // For a service of a group (without class): the service of the same key within that class; 0
  // when none.
  Cardinal GetServiceDeGroupeDeClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const;
  // The teachers of the service, ascending: a sub-subject service's teacher; a subject service's
  // own teacher with AAvecProfesseurPropre. Co-taught services add no teacher yet.
  TCardinalDynArray ProfesseursDuService(Cardinal ANumeroService, bool AAvecProfesseurPropre) const;
};

}  // namespace qv

// The availabilities' remote service, IServiceDisponibilite: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an availability. The deletions of
// teachers, classes and rooms and the copies made for a new teacher or class reach it, so it is
// declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceDisponibilite.service) implements it in this order.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Disponibilite.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The weeks of each frequency: every week (H), the first and the second fortnight.
using TypeDomainesFrequences = TTableauIndexe<TypeFrequencePlace, TypeDomaine>;
using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/core/ServiceDisponibilite.interface.h"

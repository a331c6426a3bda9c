// The homework templates' service: the creation on a model inserts the record as given (the
// table checking its teacher); the rest is written from its declaration.
#include "school/services/timetable/ServiceModeleTravailAFaire.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/core/TableDor_ModeleTravailAFaire.h"

namespace qv {

void TServiceModeleTravailAFaire::CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AModeleTravailAFaire);
}

QV_SERVICE_LOCAL(TServiceModeleTravailAFaire)

}  // namespace qv

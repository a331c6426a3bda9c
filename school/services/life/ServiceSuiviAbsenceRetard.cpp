/*
 * Rewrites a stored follow-up from the whole record the caller gives; the stored ident is kept,
 * whatever ident that record carries.
 */
#include "school/services/life/ServiceSuiviAbsenceRetard.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

namespace qv {

void TServiceSuiviAbsenceRetard::Modifier(Cardinal ANumeroSuiviAbsenceRetard,
                                          const TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSuiviAbsenceRetard, ASuiviAbsenceRetard);
}

QV_SERVICE_LOCAL(TServiceSuiviAbsenceRetard)

}  // namespace qv

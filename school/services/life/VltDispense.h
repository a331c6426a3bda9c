// The current student's exemptions in the current school base: their walk, and whether one of
// them covers the current course in a week. Installed as the users' layer's answers.
#pragma once

#include "core/base/Types.h"

namespace qv {

// The exemptions of the students table's current student made current one after the other,
// AFonction(AData) called for each until one answers true; that last answer.
bool ParcourirDispensesEleveCourantBase(bool (*AFonction)(void*), void* AData);
// The current student is exempted from the courses table's current course in the week: the
// exemptions' query (his subject in that placed course, the date of its place that week).
bool EleveCourantDispenseDuCoursBase(Cardinal ASemaine);

void InstallerAccesDispensesEleveCourant();
void RetirerAccesDispensesEleveCourant();

}  // namespace qv

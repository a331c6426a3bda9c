// The current student's exemptions in the current school base: their walk, and whether one of
// them covers the current course in a week. Installed as the users' layer's answers.
#pragma once

#include "core/base/Types.h"

namespace qv {

// The exemptions of the students table's current student made current one after the other,
// AFonction(AData) called for each until one answers true; that last answer.
bool ParcourirDispensesEleveCourantBase(bool (*AFonction)(void*), void* AData);
// The current exemption has the courses table's current course's subject and covers the date
// of that course's place in the week.
bool DispenseCouvreCoursSemaine(Integer ASemaine);
// One of the current student's exemptions covers the current course in the week.
bool EleveCourantDispenseDuCoursBase(Cardinal ASemaine);

void InstallerAccesDispensesEleveCourant();
void RetirerAccesDispensesEleveCourant();

}  // namespace qv

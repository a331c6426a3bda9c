// The absences and lateness imported in the national exchange format, brought into the current
// base: the week grid set from the absence sequences and the imported times, then each imported
// line of the school year made a pupil's absence or lateness through their services.
#pragma once

#include <functional>

#include "core/base/Exception.h"
#include "core/base/Types.h"

namespace qv {

// The grid's places per day would change while courses exist and the caller has not confirmed
// their deletion: nothing was changed.
QV_EXCEPTION(ESuppressionCoursNonConfirmee, Exception)

// The copy of the base that the application makes before every course is deleted to change the
// grid; true once the copy is made. None is installed by default: the courses are then kept.
using TCopieAvantSuppressionCours = std::function<bool()>;
void InstallerCopieAvantSuppressionCours(TCopieAvantSuppressionCours ACopie);

// Each imported absence made current in turn, in the table's order, until ARappel answers true
// (then true); the cursor put back after.
bool ParcourirAbsencesFormatGEP(const std::function<bool()>& ARappel);

// The grid set from the absence sequences (the day from the first morning sequence's hour to the
// last evening sequence's, the half-day at the end of the morning ones) and from the imported
// absences' start minutes (4 places per sequence for a quarter hour, 6 for any other time off the
// half hour), through the grid's and labels' services; unless the grid is imposed, its sequences
// and hour labels made again from the first morning sequence's start.
// The new grid is computed first. When its places per day differ from the current ones and
// courses exist: without AConfirmerSuppressionCours, ESuppressionCoursNonConfirmee and nothing
// changed; with it, the installed copy of the base is made (none, or a failed one, raises and
// changes nothing), every course is deleted and the count journalled (category "Base"), a course
// left raises. The grid is then no longer imposed. Exceptions pass: the caller's transaction
// undoes what was done.
void AlignerGrilleSurAbsencesFormatGEP(bool AConfirmerSuppressionCours = false);

// The grid aligned as above, then each imported absence of the school year (starting on or after
// its first day, ending at most 364 days after it, ending after it starts) made a lateness
// (T_Retard: its pupil, its annual place, its reason, its count as the duration) or a pupil's
// absence (its places, pupil, reason, half-days in hundredths, the reason's status applied), and
// the imported line deleted once converted; the others are left. A service call that raises
// skips that line; the absences and lateness are then brought in line with the open days and
// holidays.
void ConvertirAbsencesFormatGEP(bool AConfirmerSuppressionCours = false);

}  // namespace qv

/*
 * Turns a stored follow-up number into its current kind without refusing any: 2 gives GAR_Absence.
 */
#include "school/stored/core/GenreSuiviVlt.h"

namespace qv {

TypeGenreAbsenceRetard ConvertirGenreSuiviVLT(Word AGenreSuivi) {
  switch (AGenreSuivi) {
    case 1: return GAR_Retard;
    case 3: return GAR_AbsenceRepas;
    case 4: return GAR_AbsenceInternat;
    default: return GAR_Absence;
  }
}

}  // namespace qv

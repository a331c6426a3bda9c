/*
 * Adds the built-in empty subject to the values the base already forbids for a progression.
 */
#include "school/tables/timetable/TableDor_Progression.h"

#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

void TXiProgression::DeclarerValeursInterdites() {
  TXiProgression_Base::DeclarerValeursInterdites();
  // Without a subjects table there is no number to forbid, so only the base's declarations apply.
  if (FMatieres) DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
}

}  // namespace qv

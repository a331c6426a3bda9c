/*
 * Picks out a punishment's execution when there is no choice to make between several.
 */
#include "school/tables/life/TableDor_ProgrammationPunition.h"

#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"

namespace qv {

Cardinal TXiProgrammationPunition::GetProgrammationUniqueDePunition(Cardinal ANumeroPunition,
                                                                    bool& APlusieurs) const {
  const TCardinalDynArray L = GetListeProgrammationsDePunition(ANumeroPunition);
  // The result is 0 both for no execution and for several; this flag, set on each call, tells the
  // two apart.
  APlusieurs = L.size() > 1;
  return L.size() == 1 ? L.front() : 0;
}

}  // namespace qv

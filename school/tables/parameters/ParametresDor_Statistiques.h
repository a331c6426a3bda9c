// The settings of the timetable statistics (block "STAT"): whether gaps around the
// half-board period count for teachers and for classes. Declared in
// ParametresDor_Statistiques.parametres.
#pragma once

#include "core/base/Classe.h"
#include "school/tables/parameters/ParametresDor_Statistiques.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresStatistiques : public TParametresBase {
  QV_PARAMETRES(TParametresStatistiques)
  QV_PARAMETRES_DECLARES_TParametresStatistiques
};

}  // namespace qv

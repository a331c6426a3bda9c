// The settings of the national staff data system (block "PGEP"). Declared in
// ParametresDor_GEP.parametres: a version outside the enumeration raises ERangeError and stores
// nothing.
#pragma once

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_GEP.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeVersionImportGEP, GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13)

class TParametresGEP : public TParametresBase {
  QV_PARAMETRES(TParametresGEP)
  QV_PARAMETRES_DECLARES_TParametresGEP
};

}  // namespace qv

// The settings of the export to the national diploma system (block "EXP"). Declared in
// ParametresDor_ExportNotanet.parametres: an option outside its values raises ERangeError and
// stores nothing.
#pragma once

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)

class TParametresExportNotanet : public TParametresBase {
  QV_PARAMETRES(TParametresExportNotanet)
  QV_PARAMETRES_DECLARES_TParametresExportNotanet
};

}  // namespace qv

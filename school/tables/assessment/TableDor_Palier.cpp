#include "school/tables/assessment/TableDor_Palier.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPalier, TXiPalier_Base)

TypeModeIndexation TXiPalier::ModeIndexationIdLPC(const TypePalier& APalier) const {
  return APalier.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

String TXiPalier::GetLibelleParDefaut() const { return u"Palier" + IntToStr(CompteurIdent() + 1); }

QV_FABRIQUE_TABLE_VLT(TXiPalier)

}  // namespace qv

/*
 * Decides how a level enters the external identifier index and builds default labels.
 */
#include "school/tables/assessment/TableDor_Palier.h"

#include "core/base/Chaines.h"

namespace qv {

TypeModeIndexation TXiPalier::ModeIndexationIdLPC(const TypePalier& APalier) const {
  // Several levels may lack an identifier without colliding.
  return APalier.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

String TXiPalier::GetLibelleParDefaut() const { return u"Palier" + IntToStr(CompteurIdent() + 1); }

}  // namespace qv

/*
 * Composes the code proposed for a new sub-item from its pillar's code and the sub-item table's
 * ident counter.
 */
#include "school/tables/assessment/Requetes_SousItem.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

String TRequetesSousItem::GetCodeNouveauSousItem(Cardinal APilier) const {
  TypePilierDeCompetence P{};
  FPiliers->LireArticleExistant(APilier, P);
  // The counter is read, not advanced: with code C2 and counter 14, repeated calls give C2.15
  // until it moves.
  return P.Code + u"." + IntToStr(static_cast<int64_t>(FSousItems->CompteurIdent()) + 1);
}

template <>
TRequetesSousItem* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSousItem>() {
  return EnregistrerRequetes(std::make_unique<TRequetesSousItem>(Table<TXiPilierDeCompetence>(), Table<TXiSousItem>()));
}

}  // namespace qv

/*
 * Picks the version from which the former students' table exists according to the program that
 * wrote the base, then declares it. Other writers keep the empty list, which sets no minimum.
 */
#include "school/store/NetTableDor_EleveHistorique.h"

namespace qv {

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBaseDor* ANetBase) {
  std::vector<Byte> Apparition;
  switch (ANetBase->GetProduitOrigine()) {
    case PQV_DORVAN: Apparition = {20, 0, 0, 0}; break;
    case PQV_KRT: Apparition = {16, 0, 0, 0}; break;
    case PQV_VELTRAC: Apparition = {12, 0, 0, 0}; break;
    default: break;
  }
  return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetEleveHistorique>, TXiEleveHistorique::Classe(), Apparition, {},
                                    u"ELEVEHISTORIQUE");
}

}  // namespace qv

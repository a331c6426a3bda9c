/*
 * Completes the shared list in a fixed order: base class first, then this edition's rows, then the
 * provisional registrations; both pointers are kept unowned.
 */
#include "school/helpers/ProxiesServicesLocauxVlt.h"

#include "school/tables/core/BaseXiVlt.h"

namespace qv {

TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TProxiesServicesLocauxDor(ANetBase, ABaseXi), FNetBase(ANetBase), FBaseXi(ABaseXi) {
  FaireRangees(TFamilleRangeeService::Vlt, ANetBase, ABaseXi);
  CreerServicesPersonnesProvisoires(this, ABaseXi);
}

}  // namespace qv

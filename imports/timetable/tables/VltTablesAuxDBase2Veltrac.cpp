#include "imports/timetable/tables/VltTablesAuxDBase2Veltrac.h"

namespace qv {

TTablesAuxDBaseKrT::~TTablesAuxDBaseKrT() {
  XiLiaisonKrTDBase.reset();
  XiFichierOuDonneeKrTDBase.reset();
}

void TTablesAuxDBaseKrT::Preparer() {
  if (XiFichierOuDonneeKrTDBase)
    XiFichierOuDonneeKrTDBase->Vider();
  else
    XiFichierOuDonneeKrTDBase = std::make_unique<TXiFichierOuDonneeKrTDBase>();
  if (XiLiaisonKrTDBase)
    XiLiaisonKrTDBase->Vider();
  else
    XiLiaisonKrTDBase = std::make_unique<TXiLiaisonKrTDBase>();
}

}  // namespace qv

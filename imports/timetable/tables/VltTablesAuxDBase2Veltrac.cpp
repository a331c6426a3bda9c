/*
 * Makes each table on first access, so Preparer can empty both without testing for them, even
 * after one was freed on its own.
 */
#include "imports/timetable/tables/VltTablesAuxDBase2Veltrac.h"

namespace qv {

TTablesAuxDBaseKrT::~TTablesAuxDBaseKrT() {
  XiLiaisonKrTDBase.reset();
  XiFichierOuDonneeKrTDBase.reset();
}

TXiFichierOuDonneeKrTDBase& TTablesAuxDBaseKrT::FichiersOuDonnees() {
  // A reference returned earlier dangles once LibererFichiersOuDonnees has run.
  if (!XiFichierOuDonneeKrTDBase) XiFichierOuDonneeKrTDBase = std::make_unique<TXiFichierOuDonneeKrTDBase>();
  return *XiFichierOuDonneeKrTDBase;
}

TXiLiaisonKrTDBase& TTablesAuxDBaseKrT::Liaisons() {
  if (!XiLiaisonKrTDBase) XiLiaisonKrTDBase = std::make_unique<TXiLiaisonKrTDBase>();
  return *XiLiaisonKrTDBase;
}

void TTablesAuxDBaseKrT::Preparer() {
  FichiersOuDonnees().Vider();
  Liaisons().Vider();
}

}  // namespace qv

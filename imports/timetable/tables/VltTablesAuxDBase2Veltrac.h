// The two tables with which the import of the timetabling and planning products' dBASE exports
// describes what it can read: the files and data, and the links between them. The import keeps
// one TTablesAuxDBaseKrT (the dBASE driver's); each run prepares them (each table made the first
// time, emptied on later runs) and then declares its rows.
#pragma once

#include <memory>

#include "imports/timetable/tables/TableKrT_FichierOuDonneeKrTDBase.h"
#include "imports/timetable/tables/TableKrT_LiaisonKrTDBase.h"

namespace qv {

class TTablesAuxDBaseKrT {
 public:
  TTablesAuxDBaseKrT() = default;
  TTablesAuxDBaseKrT(const TTablesAuxDBaseKrT&) = delete;
  TTablesAuxDBaseKrT& operator=(const TTablesAuxDBaseKrT&) = delete;
  // The link table freed first, then the table of files and data.
  ~TTablesAuxDBaseKrT();

  // Each table made when it does not exist yet, else emptied.
  void Preparer();

  // The tables as they are (nil: not made or freed).
  TXiFichierOuDonneeKrTDBase* FichierOuDonnee() const noexcept { return XiFichierOuDonneeKrTDBase.get(); }
  TXiLiaisonKrTDBase* Liaison() const noexcept { return XiLiaisonKrTDBase.get(); }
  // Each table, made when it does not exist yet.
  TXiFichierOuDonneeKrTDBase& FichiersOuDonnees();
  TXiLiaisonKrTDBase& Liaisons();
  // Each table freed on its own.
  void LibererFichiersOuDonnees() noexcept { XiFichierOuDonneeKrTDBase.reset(); }
  void LibererLiaisons() noexcept { XiLiaisonKrTDBase.reset(); }

 private:
  std::unique_ptr<TXiFichierOuDonneeKrTDBase> XiFichierOuDonneeKrTDBase;
  std::unique_ptr<TXiLiaisonKrTDBase> XiLiaisonKrTDBase;
};

}  // namespace qv

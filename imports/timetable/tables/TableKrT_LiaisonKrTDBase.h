// The dBASE import's parent-to-child links between rows of the table of files and data, unique
// by kind of import, parent and child (FIndexLiaison).
#pragma once

#include "core/base/ListesValeurs.h"
#include "imports/timetable/tables/TableKrT_LiaisonKrTDBase.schema.h"

namespace qv {

class TXiFichierOuDonneeKrTDBase;

class TXiLiaisonKrTDBase : public TXiLiaisonKrTDBase_Base {
  QV_CLASSE(TXiLiaisonKrTDBase)
 public:
  using TXiLiaisonKrTDBase_Base::TXiLiaisonKrTDBase_Base;

  // AListe emptied, then, when ANumero is a row of AFichiers, the numbers of the links whose
  // parent is that row, in the order the links were created.
  void ListeLiaisonsDuPere(const TXiFichierOuDonneeKrTDBase& AFichiers, Cardinal ANumero, TypeListeCardinal& AListe) const;
};

}  // namespace qv

// The dBASE import's table of files and data: a row per dBASE file (its name with ".DBF") or per
// datum (a named group of files), with the conversion called for each record of a file and the
// procedure run once it is read.
//
// Indexes, in this order: FIndexNom, unique on the kind of import then the name, the name
// compared ignoring case (accents count), so that a second row of one kind whose name differs
// only by case is refused (its creation answers 0); FIndexRangCreation on the rank of
// declaration, by which the rows are visited in the order they were declared.
#pragma once

#include "imports/timetable/tables/TableKrT_FichierOuDonneeKrTDBase.schema.h"

namespace qv {

class TXiFichierOuDonneeKrTDBase : public TXiFichierOuDonneeKrTDBase_Base {
  QV_CLASSE(TXiFichierOuDonneeKrTDBase)
 public:
  TXiFichierOuDonneeKrTDBase();

  TIndexComparaison<TypeFichierOuDonneeKrTDBase>* FIndexNom = nullptr;
  TIndexComparaison<TypeFichierOuDonneeKrTDBase>* FIndexRangCreation = nullptr;
};

}  // namespace qv

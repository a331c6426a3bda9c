#include "imports/timetable/tables/TableKrT_FichierOuDonneeKrTDBase.h"

#include "core/base/Collation.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiFichierOuDonneeKrTDBase, TXiFichierOuDonneeKrTDBase_Base)

namespace {

Integer Signe(Integer A) { return (A > 0) - (A < 0); }

// The kind of import, then the name ignoring case; ANiveau leading fields (0: both).
Integer ComparerNom(const TypeFichierOuDonneeKrTDBase& A, const TypeFichierOuDonneeKrTDBase& B, Integer ANiveau) {
  if (A.TypeDImport != B.TypeDImport) return A.TypeDImport < B.TypeDImport ? -1 : 1;
  if (ANiveau == 1) return 0;
  return Signe(ComparerTextes(A.NomfichierOuDonnee, B.NomfichierOuDonnee, STX_SansCasse));
}

}  // namespace

TXiFichierOuDonneeKrTDBase::TXiFichierOuDonneeKrTDBase() {
  FIndexNom = CreerIndexAvecComparaison(true, &ComparerNom);
  FIndexRangCreation = CreerIndex(false, {u"RangCreation"});
}

}  // namespace qv

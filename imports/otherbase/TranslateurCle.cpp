/*
 * Stores the source-to-destination pairs in one map per table name, which AjouterCorrespondance
 * alone creates; lookups and removals search with find and so add no table.
 */
#include "imports/otherbase/TranslateurCle.h"

#include "tables/XiCS.h"

namespace qv {

void TTranslateurCle::AjouterCorrespondance(const String& ANomTable, Cardinal ACleSrc, Cardinal ACleDest) {
  TCorrespondancesTable& Table = FTables[ANomTable];
  if (ACleDest == 0) Table.Retirer(ACleSrc);
  else Table.Definir(ACleSrc, ACleDest);
}

void TTranslateurCle::SupprimerCorrespondance(const String& ANomTable, Cardinal ACleSrc) {
  const auto It = FTables.find(ANomTable);
  if (It != FTables.end()) It->second.Retirer(ACleSrc);
}

Boolean TTranslateurCle::Traduire(const String& ANomTable, Cardinal ACleSrc, Cardinal& ACleDest) const {
  const auto It = FTables.find(ANomTable);
  return It != FTables.end() && It->second.Trouver(ACleSrc, ACleDest);
}

Cardinal TTranslateurCle::TraduireReference(const TXiClientServeur_* ATable, Cardinal ACleSrc) const {
  // Traduire leaves its output untouched on failure, so this 0 is what an unknown number or a nil
  // table returns.
  Cardinal Dest = 0;
  if (ATable) Traduire(ATable->ClasseObjet().NomClasse(), ACleSrc, Dest);
  return Dest;
}

}  // namespace qv

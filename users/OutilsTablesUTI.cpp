/*
 * Translates references between two users bases, turns a table's refusals into exceptions and
 * keeps the ident counter from falling behind received idents.
 */
#include "users/OutilsTablesUTI.h"

#include "core/base/ResourceString.h"

namespace qv {
namespace detail_uti {

Cardinal TraduireReference(const TXiClientServeur_* ASource, const TXiClientServeur_* ACible, Cardinal ANumero) {
  if (ANumero == 0 || !ASource || !ACible) return 0;
  // Article 3 of the source with ident 12 gives 5 when ident 12 is article 5 of the target.
  return ACible->NumeroDeIdent(ASource->IdentDeNumero(ANumero));
}

void LeverRefus(const TXiClientServeur_& ATable, bool AModification) {
  if (AModification) throw EExceptionModificationImpossible(Texte(SModificationArticleImpossible));
  throw EExceptionCreationImpossible(&ATable);
}

void ModifierSansControle(TXiClientServeur_& ATable, Cardinal ANumero, const void* AEnregistrement) {
  if (!ATable.ModifierEnMemoire(ANumero, AEnregistrement)) LeverRefus(ATable, true);
}

void ReleverCompteurIdent(TXiClientServeur_& ATable, Cardinal AIdent) {
  // The counter never goes down.
  if (ATable.IndexIdent() && AIdent > ATable.CompteurIdent()) ATable.SetCompteurIdent(AIdent);
}

}  // namespace detail_uti
}  // namespace qv

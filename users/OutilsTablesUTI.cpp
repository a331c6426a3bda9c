#include "users/OutilsTablesUTI.h"

#include "core/base/ResourceString.h"
#include "tables/ChampsRTTI.h"

namespace qv {
namespace detail_uti {

Cardinal TraduireReference(const TXiClientServeur_* ASource, const TXiClientServeur_* ACible, Cardinal ANumero) {
  if (ANumero == 0 || !ASource || !ACible) return 0;
  return ACible->NumeroDeIdent(ASource->IdentDeNumero(ANumero));
}

void ModifierSansControle(TXiClientServeur_& ATable, Cardinal ANumero, const void* AEnregistrement) {
  if (!ATable.ModifierEnMemoire(ANumero, AEnregistrement))
    throw EExceptionModificationImpossible(Texte(SModificationArticleImpossible));
}

Cardinal CreerSansControle(TXiClientServeur_& ATable, const void* AEnregistrement) {
  const Cardinal LNumero = ATable.CreerEnMemoire(AEnregistrement);
  if (LNumero == 0) throw EExceptionCreationImpossible(&ATable);
  if (const TInfoChamp* LChamp = ATable.IndexIdent() ? ATable.ChampIdent() : nullptr) {
    const Cardinal LIdent = *static_cast<const Cardinal*>(LChamp->Valeur(AEnregistrement));
    if (LIdent > ATable.CompteurIdent()) ATable.SetCompteurIdent(LIdent);
  }
  return LNumero;
}

}  // namespace detail_uti
}  // namespace qv

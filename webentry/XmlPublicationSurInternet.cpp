#include <map>

#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TXmlUtilitaireXiPublicationSurInternet::AjouterParametres(TNoeudXml ANoeud, Cardinal AIdentPere,
                                                               Boolean AAvecNoeudPere,
                                                               Boolean AAvecControlePublie) const {
  const auto* Table = dynamic_cast<const TXiPublicationSurInternet*>(Xi());
  if (!Table || !FUtilitaire || ANoeud.EstNul()) return;
  if (AAvecNoeudPere)
    if (const Cardinal Pere = Table->GetNumeroNoeud(AIdentPere, {}, 0)) {
      const TypePublicationSurInternet& P = Table->Lire(Pere);
      ANoeud = FUtilitaire->CreerNoeud(ANoeud, P.Nom, static_cast<Integer>(P.Indice), {});
    }
  // The walk gives each parent before its children: a child goes under its parent's element,
  // and a setting whose parent got none (left out, or a value) is left out too.
  std::map<Cardinal, TNoeudXml> Elements{{AIdentPere, ANoeud}};
  for (const Cardinal N : Table->GetListeNumerosDescendants(AIdentPere, {}, 0)) {
    const TypePublicationSurInternet& P = Table->Lire(N);
    const auto Pere = Elements.find(P.IdentPere);
    if (Pere == Elements.end() || (AAvecControlePublie && !P.Publie)) continue;
    if (P.TypeVariable != TypeHttpCategorie)
      FUtilitaire->CreerVariable(Pere->second, P.Nom, P.TypeVariable, P.Valeur);
    else if (P.Ident != AIdentPere)
      Elements.emplace(P.Ident, FUtilitaire->CreerNoeud(Pere->second, P.Nom, static_cast<Integer>(P.Indice), {}));
  }
}

}  // namespace qv

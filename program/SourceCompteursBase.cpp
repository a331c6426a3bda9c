/*
 * Builds each printout row on demand from the school base, which is held by reference and must
 * outlive this source.
 */
#include "program/SourceCompteursBase.h"

#include <algorithm>

#include "tables/BaseXi.h"
#include "tables/XiCS.h"

namespace qv {

Integer TSourceCompteursBase::NombreTables() { return FBase.NombreTables(); }

std::optional<TLigneCompteur> TSourceCompteursBase::Ligne(Integer AIndice) {
  const TXiClientServeur_* T = FBase.GetTableParIndice(AIndice);
  if (!T) return std::nullopt;
  TLigneCompteur L;
  L.NomClasse = T->ClasseObjet().NomClasse();
  L.Compteur = T->CompteurIdent();
  // One pass over the records; an empty table keeps the row's initial value.
  for (Cardinal N : T->ListeNumeros()) L.PlusGrandIdent = std::max<Int64>(L.PlusGrandIdent, T->IdentDeNumero(N));
  L.NombreArticles = static_cast<Int64>(T->NombreArticles());
  return L;
}

}  // namespace qv

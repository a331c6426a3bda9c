#include "school/services/core/ElementsDossierSupprimes.h"

#include "school/tables/assessment/TableDor_ElementDossier.h"

namespace qv {

void SupprimerElementsDossierDe(TBaseXi* ABase, Cardinal ANumero, TypeGenreElementDossier AGenre) {
  auto* Elements = TableDeBase<TXiElementDossier>(ABase);
  for (const Cardinal E : Elements->GetListeElementsDe(ANumero, AGenre)) SupprimerArticleVerifie(Elements, E);
}

}  // namespace qv

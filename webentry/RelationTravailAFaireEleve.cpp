/*
 * Looks up the links between homework items and pupils in the current base; both pair queries end
 * in GetArticleNumero, and a missing base reads as no link.
 */
#include "webentry/RelationTravailAFaireEleve.h"

#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"

namespace qv {

namespace {
const TXiRelationTravailAFaireEleve* Liens() {
  const TBaseXiVlt* Base = GetBaseXiVltCourante();
  return Base ? Base->Table<TXiRelationTravailAFaireEleve>() : nullptr;
}
}  // namespace

Boolean TRelationTravailAFaireEleve::Existe(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire) {
  return GetArticleNumero(ANumeroEleve, ANumeroTravailAFaire) != 0;
}

Boolean TRelationTravailAFaireEleve::ExisteListeDesEleves(Cardinal ANumeroTravailAFaire) {
  const auto* T = Liens();
  return T && ANumeroTravailAFaire != 0 && !T->GetListeRelationsDeTravailAFaire(ANumeroTravailAFaire).empty();
}

Cardinal TRelationTravailAFaireEleve::GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire) {
  const auto* T = Liens();
  // The table's search takes the homework first, the reverse of this method's parameters. Both are
  // Cardinal, so a swapped pair would compile unnoticed.
  return T && ANumeroEleve != 0 && ANumeroTravailAFaire != 0 ? T->ChercherRelation(ANumeroTravailAFaire, ANumeroEleve) : 0;
}

}  // namespace qv

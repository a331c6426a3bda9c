#include "school/stored/assessment/NetTableDor_RelationPalierPilierDeCompetence.h"

#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

namespace {
// The order of the pillar the relation names; 0 for none.
Integer OrdreDuPilier(const TNetXiDor& ATable, Cardinal ANumeroPilier) {
  const auto* Piliers = ATable.TableDeBase<TXiPilierDeCompetence>();
  return Piliers && ANumeroPilier && Piliers->ArticleExiste(ANumeroPilier) ? Piliers->Lire(ANumeroPilier).Ordre : 0;
}
}  // namespace

void TNetRelationPalierPilierDeCompetenceKRTAvant20_0_0::ConvertirNetEnXi(
    const TypeNetRelationPalierPilierDeCompetenceKRTAvant20_0_0& N, TypeRelationPalierPilierDeCompetence& X,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrdreDansPalier = OrdreDuPilier(*this, X.NumeroPilierDeCompetence);
  X.DepuisXML = true;
}

void TNetRelationPalierPilierDeCompetenceVLTAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationPalierPilierDeCompetenceVLTAvantDorvan& N, TypeRelationPalierPilierDeCompetence& X,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrdreDansPalier = OrdreDuPilier(*this, X.NumeroPilierDeCompetence);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONPALIERPILIERDECOMPETENCE, &TInstanciateurRelationPalierPilierDeCompetence::Instancier)

}  // namespace qv

#include "school/stored/assessment/NetTableDor_RelationDevoirService.h"

#include "school/stored/assessment/NetTableDor_Devoir.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

void TNetRelationDevoirService::ConvertirNetEnXi(const TypeNetRelationDevoirService& ANet,
                                                 TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                 Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetRelationDevoirService::ConvertirXiEnNet(const TypeRelationDevoirService& AXi,
                                                 TypeNetRelationDevoirService& ANet, TRef<IErreur>& AErreur,
                                                 Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetRelationDevoirServiceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationDevoirServiceVLTAvant11_0_0& ANet,
                                                               TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

// In a teacher-edition base, a link made or changed (not deleted) marks its test as changed by the
// teacher when the test came from the origin base (its ident not above the origin base's last
// test ident) and is not marked yet; the marking's own change comes back here marked and stops.
// A refused marking is journalled, the link kept.
void TNetRelationDevoirService::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
  if (AGenre == 2 || !Supports<INetBaseDastrel>(GetInfosNetBase())) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(GetBaseXi());
  auto* Relations = Base ? Base->ChercherTable<TXiRelationDevoirService>() : nullptr;
  TypeRelationDevoirService R;
  if (!Relations || !Relations->LireArticle(ANumero, R)) return;
  MarquerDevoirModifieParClient(*this, R.NumeroDevoir, true, u"TNetRelationDevoirService.PublierModification");
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDEVOIRSERVICE, &TInstanciateurRelationDevoirService::Instancier)

}  // namespace qv

#include "school/stored/core/ChampsStockesDor.h"

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/core/TableDor_Civilite.h"

namespace qv {

void MemoriserSuppressionClient(TNetXiDor& ATable, bool ASuppressionClient, Cardinal ANumero) {
  if (ANumero == 0 || !ASuppressionClient || !ATable.GetTable()) return;
  if (!Supports<INetBaseDastrel>(ATable.GetInfosNetBase())) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  if (auto* Suppressions = Base ? Base->Requetes<TRequetesSuppressionArticleDastrel>() : nullptr)
    Suppressions->EnregistrerSuppressionArticle(String(ATable.GetTable()->ClasseObjet().NomClasse()), ANumero);
}

Cardinal CiviliteRenseignee(const TNetXiDor& ATable, Cardinal ANumero) {
  const auto* Civilites = ATable.TableDeBase<TXiCivilite>();
  return ANumero != 0 && Civilites && Civilites->EstRenseignee(ANumero) ? ANumero : 0;
}

}  // namespace qv

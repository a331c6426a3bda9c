/*
 * Resolves values of older records against the tables of the record's own base, and passes on a
 * teacher's deletions. A missing base, table or article gives 0, an empty text or no action, so
 * callers need no checks of their own.
 */
#include "school/stored/core/ChampsStockesDor.h"

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

void MemoriserSuppressionClient(TNetXiDor& ATable, bool ASuppressionClient, Cardinal ANumero) {
  if (ANumero == 0 || !ASuppressionClient || !ATable.GetTable()) return;
  if (!Supports<INetBaseDastrel>(ATable.GetInfosNetBase())) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  // The queries exist only on a TBaseXiDor; with another kind of base the deletion is simply not
  // recorded.
  if (auto* Suppressions = Base ? Base->Requetes<TRequetesSuppressionArticleDastrel>() : nullptr)
    Suppressions->EnregistrerSuppressionArticle(String(ATable.GetTable()->ClasseObjet().NomClasse()), ANumero);
}

Cardinal CiviliteRenseignee(const TNetXiDor& ATable, Cardinal ANumero) {
  const auto* Civilites = ATable.TableDeBase<TXiCivilite>();
  return ANumero != 0 && Civilites && Civilites->EstRenseignee(ANumero) ? ANumero : 0;
}

String LireChaineTexteVltAvant1200(const TNetXiDor& ATable, Cardinal AIdent) {
  const auto* Textes = AIdent != 0 && ATable.GetBaseXi() ? ATable.GetBaseXi()->ChercherTable<TXiTexteVltAvant1200>() : nullptr;
  // Numero stays 0 without the table, which is what keeps the next line from reading through a
  // null Textes.
  const Cardinal Numero = Textes ? Textes->NumeroDeIdent(AIdent) : 0;
  return Numero != 0 ? Textes->Lire(Numero).Chaine : String();
}

}  // namespace qv

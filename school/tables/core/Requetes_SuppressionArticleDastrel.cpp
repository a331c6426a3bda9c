#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"

#include "school/tables/parameters/ParametresDor_Dastrel.h"

namespace qv {

TRequetesSuppressionArticleDastrel::TRequetesSuppressionArticleDastrel(TBaseXi* ATables, TParametresDastrel* ACompteurs,
                                                                       TParametresDastrel* ASupprimes)
    : TRequetesSuppressionArticleDastrel(ATables, ACompteurs->GetCompteurIdentBaseDOrigine(),
                                         ASupprimes->GetArticlesSupprimes()) {}

TRequetesSuppressionArticleDastrel::TRequetesSuppressionArticleDastrel(TBaseXi* ATables,
                                                                       TCompteurIdentBaseDOrigine* ACompteurs,
                                                                       TArticlesSupprimes* ASupprimes)
    : FTables(ATables), FCompteurs(ACompteurs), FSupprimes(ASupprimes) {}

TXiClientServeur_* TRequetesSuppressionArticleDastrel::TableConcernee(const String& ANomTable) const {
  for (Integer I = 0; I < FTables->NombreTables(); ++I) {
    TXiClientServeur_* Table = FTables->GetTableParIndice(I);
    if (Table && Table->ClasseObjet().NomClasse() == ANomTable) return Table;
  }
  return nullptr;
}

void TRequetesSuppressionArticleDastrel::EnregistrerSuppressionArticle(const String& ANomTable, Cardinal ANumeroArticle) {
  const TXiClientServeur_* Table = TableConcernee(ANomTable);
  if (!Table) return;
  const Cardinal Ident = Table->IdentDeNumeroExistant(ANumeroArticle);
  if (Ident <= FCompteurs->GetCompteur(ANomTable)) FSupprimes->AjouterArticleSupprime(*Table, ANumeroArticle);
}

}  // namespace qv

/*
 * Makes and deletes past-year class records by passing each request to the table, with no
 * transaction opened here. The array deletion hands SupprimerTableauArticles the single Supprimer,
 * so a number in a list meets the same check as one deleted alone.
 */
#include "school/services/teaching/ServiceClasseHistorique.h"

#include "school/tables/lists/TableDor_Niveau.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceClasseHistorique, TServiceDorvan)

TServiceClasseHistorique::TServiceClasseHistorique(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceClasseHistorique)) {}

void TServiceClasseHistorique::Creer(const String& ANom, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) {
  TypeClasseHistorique H;
  // The table's initial content must come first: set after the name and level it could overwrite
  // them, and without it the other fields would miss the table's starting values.
  FTable->InitialiserContenu(H);
  H.Nom = ANom;
  H.NumeroNiveau = ANumeroNiveau;
  ANumeroCree = FTable->Creer(H);
}

void TServiceClasseHistorique::Supprimer(Cardinal ANumeroClasseHistorique) {
  SupprimerArticleVerifie(FTable, ANumeroClasseHistorique);
}

TRef<IResultat> TServiceClasseHistorique::SupprimerTableau(const TCardinalDynArray& ATableauClassesHistoriques,
                                                           TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauClassesHistoriques, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceClasseHistorique)

}  // namespace qv

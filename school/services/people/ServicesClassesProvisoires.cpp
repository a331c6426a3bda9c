/*
 * Serves creations, changes and deletions of school classes over one table pointer taken at
 * construction. The one-field setters hand ModifierArticleVerifie a small function that edits the
 * record in place, and the array forms call the matching setter for each number, so both paths
 * apply the same checks. Creation goes through CreerClasseTable inside a transaction.
 */
#include "school/services/people/ServicesClassesProvisoires.h"

#include "school/tables/core/TableDor_ExamenScolaire.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/stored/people/OperationsTablesProvisoires.h"
#include "school/tables/core/TableDor_Classe.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceClasseProvisoire, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceClasse, GetServiceClasse)

TServiceClasseProvisoire::TServiceClasseProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiClasse>(ABase)) {
  // Registered under the interface, so callers reach it as IServiceClasse. FTable is not freed
  // here and belongs to the base, which must outlive this service.
  Recenser<IServiceClasse>(cMasqueServiceServeurSeul);
}

void TServiceClasseProvisoire::Creer(const String& ANom, Boolean ACreationClasseParDefaut, Cardinal& ANumeroCree) {
  // The transaction covers both records written by the creation: when the table refuses a name
  // already taken, the constraints record written just before is undone too. ANumeroCree is
  // assigned only once CreerClasseTable has returned.
  DansTransaction(this, [&] { ANumeroCree = CreerClasseTable(BaseXi(), ANom, ACreationClasseParDefaut); });
}

void TServiceClasseProvisoire::ModifierNiveau(Cardinal N, Cardinal ANumeroNiveau, Boolean) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.NumeroNiveau = ANumeroNiveau; });
}
void TServiceClasseProvisoire::ModifierProfPrincipal(Cardinal N, Cardinal V) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.NumeroProfPrincipal = V; });
}
void TServiceClasseProvisoire::ModifierProfPrincipal2(Cardinal N, Cardinal V) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.NumeroProfPrincipal2 = V; });
}
void TServiceClasseProvisoire::ModifierGenreNotation(Cardinal N, TypeGenreNotation V) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.GenreNotation = V; });
}
void TServiceClasseProvisoire::ModifierMaquetteReleve(Cardinal N, Cardinal V) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.NumeroMaquetteReleve = V; });
}
void TServiceClasseProvisoire::ModifierDatePublierBrevet(Cardinal N, TDateTime V) {
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.DatePublierBrevet = V; });
}
void TServiceClasseProvisoire::ModifierExamenScolaire(Cardinal N, Cardinal V) {
  // The exam's number is checked before the class is touched, so a refused reference leaves the
  // class unchanged.
  VerifierReference<TXiExamenScolaire>(BaseXi(), V);
  ModifierArticleVerifie(FTable, N, [&](TypeClasse& K) { K.NumeroExamenScolaire = V; });
}
TRef<IResultat> TServiceClasseProvisoire::ModifierProfPrincipalTableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                      TypeOptionOperationTableau AOption) {
  // With classes {4, 9} and teacher 15, this calls ModifierProfPrincipal(4, 15), then (9, 15);
  // AOption governs what becomes of the array when one of them fails.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierProfPrincipal(N, V); });
}
TRef<IResultat> TServiceClasseProvisoire::ModifierProfPrincipal2Tableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierProfPrincipal2(N, V); });
}
void TServiceClasseProvisoire::Supprimer(Cardinal ANumeroClasse) { SupprimerArticleVerifie(FTable, ANumeroClasse); }

}  // namespace qv

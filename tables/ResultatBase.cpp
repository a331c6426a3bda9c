/*
 * Defines the partial result classes for creating, modifying and deleting arrays of records, with
 * the functions that construct them. The three factories share one template, which builds the
 * class asked for and hands back its editing interface. DeclarerResultatsOperationTableau must
 * have run before one of these results is read from a stream.
 */
#include "tables/ResultatBase.h"

#include "core/objets/Instanciateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
QV_DEFINIR_CLASSE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
QV_DEFINIR_CLASSE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)

namespace {
template <class T>
TRef<IEditionResultatOperationTableau> Creer(bool AAccepterArticlesAbsents) {
  TRef<IEditionResultatOperationTableau> R(Construire<T>(true));
  // Set before the result leaves the factory, since EcrireNumeros depends on it when it turns
  // record numbers into idents.
  R->SetAccepterArticlesAbsents(AAccepterArticlesAbsents);
  return R;
}
}  // namespace

TRef<IEditionResultatOperationTableau> CreerResultatBaseCreationTableauPartielle(bool AAccepterArticlesAbsents) {
  return Creer<TResultatBaseCreationTableauPartielle>(AAccepterArticlesAbsents);
}
TRef<IEditionResultatOperationTableau> CreerResultatBaseModificationTableauPartielle(bool AAccepterArticlesAbsents) {
  return Creer<TResultatBaseModificationTableauPartielle>(AAccepterArticlesAbsents);
}
TRef<IEditionResultatOperationTableau> CreerResultatBaseSuppressionTableauPartielle(bool AAccepterArticlesAbsents) {
  return Creer<TResultatBaseSuppressionTableauPartielle>(AAccepterArticlesAbsents);
}

void DeclarerResultatsOperationTableau() {
  DeclarerMetaInfoClasse<TResultatOperationTableau>();
  DeclarerMetaInfoClasse<TResultatBaseCreationTableauPartielle>();
  DeclarerMetaInfoClasse<TResultatBaseModificationTableauPartielle>();
  DeclarerMetaInfoClasse<TResultatBaseSuppressionTableauPartielle>();
}

}  // namespace qv

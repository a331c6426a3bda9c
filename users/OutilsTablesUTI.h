// What the five tables of the users base share: the merge marks (every record ends with
// Synchronise), the merge of a table from the same table of another users base, and the scalar
// state that the tables with state of their own save beside the engine's.
//
// The operations below work on the tables' own in-memory operations, without reference checks
// and without the persistence interface, as the stored tables do when they load: a merge
// rebuilds the content of a base from another one, table by table in dependency order.
#pragma once

#include <memory>
#include <utility>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "tables/EtatPropreXi.h"
#include "tables/Xi.h"

namespace qv {
namespace detail_uti {

// The scalar state of a table with state of its own, and the change of one of its values
// (tables/EtatPropreXi.h).
template <class TPropre>
using TEtatTableUTI = TEtatTablePropre<TPropre>;
template <class V>
void ChangerEtat(TXi_& ATable, V& AChamp, V AValeur) {
  ChangerEtatPropre(ATable, AChamp, std::move(AValeur));
}

// The number of the article of ACible with the ident that article ANumero has in ASource; 0 for
// 0, for a missing article and when ACible has no article of that ident.
Cardinal TraduireReference(const TXiClientServeur_* ASource, const TXiClientServeur_* ACible, Cardinal ANumero);

// A refused change (EExceptionModificationImpossible) or creation (EExceptionCreationImpossible).
[[noreturn]] void LeverRefus(const TXiClientServeur_& ATable, bool AModification);
// The table's own change; EExceptionModificationImpossible when the table refuses (a unique
// index that holds the key already).
void ModifierSansControle(TXiClientServeur_& ATable, Cardinal ANumero, const void* AEnregistrement);
// After an article was created with that ident as it is: the ident counter raised to it, so
// that later creations take new idents.
void ReleverCompteurIdent(TXiClientServeur_& ATable, Cardinal AIdent);

// Every article's Synchronise set to false.
template <class TTable>
void Desynchroniser(TTable& ATable) {
  typename TTable::TEnregistrement L;
  for (Cardinal N : ATable.ListeNumeros()) {
    ATable.Lire(N, L);
    if (!L.Synchronise) continue;
    L.Synchronise = false;
    ModifierSansControle(ATable, N, &L);
  }
}

// Deletes every article whose Synchronise is false.
template <class TTable>
void SupprimerNonSynchronises(TTable& ATable) {
  typename TTable::TEnregistrement L;
  for (Cardinal N : ATable.ListeNumeros()) {
    ATable.Lire(N, L);
    if (!L.Synchronise && !ATable.SupprimerEnMemoire(N)) throw EExceptionArticleInexistant(&ATable, N);
  }
}

// After ACible refused the record (as article ANumero, 0 for a creation): when the index that
// refused finds the key on an article that is not synchronised (one the source has not given
// so far: absent from it, or given later with its own content), that article is deleted to make
// room; false when there is none.
template <class TTable>
bool LibererCle(TTable& ACible, Cardinal ANumero, const typename TTable::TEnregistrement& AEnregistrement) {
  auto* LIndex = dynamic_cast<TIndexComparaison_*>(ACible.HookRefusant());
  if (!LIndex) return false;
  const Cardinal LOccupant = LIndex->NumeroDeCle(&AEnregistrement, 0);
  if (LOccupant == 0 || LOccupant == ANumero || ACible.Lire(LOccupant).Synchronise) return false;
  return ACible.SupprimerEnMemoire(LOccupant);
}

// Each article of ASource, in number order, its references translated by ATraduire, changes the
// article of ACible with the same ident, or is created with its ident when there is none. A
// unique key that an article not yet synchronised holds is made free first (LibererCle), so
// that the source's content arrives whole; any other refusal raises.
template <class TTable, class TTraduire>
void Fusionner(TTable& ACible, const TTable& ASource, TTraduire ATraduire) {
  typename TTable::TEnregistrement L;
  for (Cardinal N : ASource.ListeNumeros()) {
    ASource.Lire(N, L);
    ATraduire(L);
    const Cardinal LExistant = ACible.NumeroDeIdent(L.Ident);
    for (;;) {
      const bool LFait = LExistant ? ACible.ModifierEnMemoire(LExistant, &L) : ACible.CreerEnMemoire(&L) != 0;
      if (LFait) break;
      if (!LibererCle(ACible, LExistant, L)) LeverRefus(ACible, LExistant != 0);
    }
    if (!LExistant) ReleverCompteurIdent(ACible, L.Ident);
  }
}

}  // namespace detail_uti

// A users-base table whose built-in articles, once protected, can be neither changed nor deleted.
// How a number enters the set, and whether a rollback or an emptying puts it back, is the
// table's own rule.
template <class TBase>
class TXiAvecArticlesProteges : public TBase {
 public:
  using TBase::TBase;

  // False for a protected number, else the engine's answer.
  bool EstModifiable(Cardinal ANumero) override { return !EstArticleProtege(ANumero) && TBase::EstModifiable(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstArticleProtege(ANumero) && TBase::EstSupprimable(ANumero); }
  bool EstArticleProtege(Cardinal ANumero) const { return FArticlesProteges.Contient(ANumero); }

 protected:
  TypeEnsembleCardinal FArticlesProteges;
};

}  // namespace qv

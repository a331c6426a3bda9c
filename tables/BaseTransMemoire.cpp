#include "tables/BaseTransMemoire.h"

#include "tables/TransactionBaseMemoire.h"

namespace qv {

// A level of the in-memory manager: the same as any in-memory level, except that its last
// release, once it ended cleanly, gives it to its manager for the next new level.
class TNiveauBaseTransMemoire final : public TTransactionBaseMemoire {
 public:
  TNiveauBaseTransMemoire(TBaseTransMemoire* AGestionnaire, Integer AMode, TBaseXi* ABase)
      : TTransactionBaseMemoire(AGestionnaire, AMode, ABase), FGestionnaireMemoire(AGestionnaire) {}

  Integer _Release() override {
    // Most releases are not the last one: one load and one compare for them.
    if (CompteReferences() == 1 && !FGestionnaireMemoire->FFermeture && !FGestionnaireMemoire->EstEnDestruction() &&
        FGestionnaireMemoire->FNiveauxLibres.size() < TBaseTransMemoire::CNiveauxLibres && PeutAttendre()) {
      // The last reference becomes the manager's (the count stays at one), before the parent is
      // let go, so that the parent finds its place after it.
      FGestionnaireMemoire->FNiveauxLibres.push_back(TRef<TNiveauBaseTransMemoire>::Adopter(this));
      Attendre();
      return 1;
    }
    return TTransactionBaseMemoire::_Release();
  }
  // Reprendre above the manager's current level, whose reference AParent (taken from the slot)
  // the level keeps; on a failure the slot gets it back.
  void ReprendreAuDessus(Integer AMode, TBaseXi* ABase, TRef<ITransactionBase>&& AParent) {
    try {
      Reprendre(AMode, ABase, std::move(AParent));
    } catch (...) {
      FGestionnaireMemoire->FTransactionCourante = Parent();
      throw;
    }
  }

 protected:
  bool EstCouranteConnue() const noexcept override {
    return FGestionnaireMemoire->FTransactionCourante.get() == static_cast<const ITransactionBase*>(this);
  }
  // The slot goes back to the parent as SetTransactionCourante(parent) gives it back.
  void Terminer() override { FGestionnaireMemoire->FTransactionCourante = Parent(); }

 private:
  // The manager the level counts a reference on: it outlives the level.
  TBaseTransMemoire* FGestionnaireMemoire;
};

TBaseTransMemoire::TBaseTransMemoire(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {
  // Room for every level kept: keeping one never allocates.
  FNiveauxLibres.reserve(CNiveauxLibres);
}

TBaseTransMemoire::~TBaseTransMemoire() {
  // Freed now: none is kept again while the manager goes.
  FFermeture = true;
  std::vector<TRef<TNiveauBaseTransMemoire>> Libres;
  Libres.swap(FNiveauxLibres);
  Libres.clear();
}

TRef<ITransactionBase> TBaseTransMemoire::DebuterTransaction(Integer AMode) {
  TRef<TNiveauBaseTransMemoire> Niveau;
  if (!FNiveauxLibres.empty()) {
    // A level kept: the same as a new one, without a level object made.
    Niveau = std::move(FNiveauxLibres.back());
    FNiveauxLibres.pop_back();
    // The slot's reference to the current level passes to the new level as its parent's.
    Niveau->ReprendreAuDessus(AMode, FBaseXi, std::move(FTransactionCourante));
  } else {
    Niveau = Creer<TNiveauBaseTransMemoire>(this, AMode, FBaseXi);
  }
  // Made current as the level's Ouvrir makes it (SetTransactionCourante), the slot taken here.
  FTransactionCourante = TRef<ITransactionBase>(Niveau.get());
  return TRef<ITransactionBase>(std::move(Niveau));
}

bool TBaseTransMemoire::EstEnSimulation() {
  return FTransactionCourante && FTransactionCourante->EstSimulation();
}

}  // namespace qv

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
      // The manager's reference first, so that the parent let go below finds its place.
      FGestionnaireMemoire->FNiveauxLibres.emplace_back(this);
      Attendre();
    }
    return TTransactionBaseMemoire::_Release();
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
    Niveau->Reprendre(AMode, FBaseXi, FTransactionCourante);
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

// The sorted map from a class to an object through which the kernel keeps one object per
// article class (the transient tables). Keys are unique and ordered by address; an absent key
// answers nil. An owning association frees a value when its key is removed or the association
// emptied; with value indexing it can walk its distinct values in order.
//
// An owning association never holds one object under two keys without value indexing: freeing
// the keys would free the object twice. Such an association refuses the second key.
#pragma once

#include <map>
#include <memory>

#include "core/base/Classe.h"
#include "core/base/Types.h"

namespace qv {

template <class TValeur>
class TAssociationClasseObjet {
 public:
  TAssociationClasseObjet(Boolean ALibererValeurs, Boolean AIndexerValeurs)
      : FLibererValeurs(ALibererValeurs), FIndexerValeurs(AIndexerValeurs) {}
  TAssociationClasseObjet(const TAssociationClasseObjet&) = delete;
  TAssociationClasseObjet& operator=(const TAssociationClasseObjet&) = delete;
  virtual ~TAssociationClasseObjet() { Vider(); }

  // Sets the key's value; nil removes the key, releasing its former value when the association
  // owns it and no other key holds it. An owning association without value indexing refuses an
  // object that another key already holds (False). A present key given another value takes it,
  // the former one not released.
  Boolean Associer(const TClasse* AClasse, TValeur* AValeur) {
    if (!AClasse) return false;
    auto Entree = FEntrees.find(AClasse);
    if (!AValeur) {
      if (Entree == FEntrees.end()) return true;
      TValeur* Ancienne = Entree->second;
      FEntrees.erase(Entree);
      RetirerValeur(Ancienne);
      if (FLibererValeurs && NombreCles(Ancienne) == 0) LibererValeur(Ancienne);
      return true;
    }
    if (Entree != FEntrees.end() && Entree->second == AValeur) return true;
    if (FLibererValeurs && !FIndexerValeurs && NombreCles(AValeur) > 0) return false;
    if (Entree != FEntrees.end()) {
      RetirerValeur(Entree->second);
      Entree->second = AValeur;
    } else {
      FEntrees.emplace(AClasse, AValeur);
    }
    ++FValeurs[AValeur];
    return true;
  }
  // Takes the key out without releasing its value (the value being freed asks so).
  void Retirer(const TClasse* AClasse) {
    auto Entree = FEntrees.find(AClasse);
    if (Entree == FEntrees.end()) return;
    TValeur* Ancienne = Entree->second;
    FEntrees.erase(Entree);
    RetirerValeur(Ancienne);
  }
  TValeur* Valeur(const TClasse* AClasse) const {
    const auto Entree = FEntrees.find(AClasse);
    return Entree == FEntrees.end() ? nullptr : Entree->second;
  }
  Integer Nombre() const { return static_cast<Integer>(FEntrees.size()); }

  // Each distinct value once (released when owned), then no entry.
  void Vider() {
    std::map<TValeur*, Integer> Valeurs;
    Valeurs.swap(FValeurs);
    FEntrees.clear();
    if (FLibererValeurs)
      for (auto& Entree : Valeurs) {
        TValeur* Valeur = Entree.first;
        LibererValeur(Valeur);
      }
    FCurseur = FValeurs.end();
  }

  // The distinct values in address order (value indexing only): nil at the end.
  TValeur* PremiereValeur() {
    if (!FIndexerValeurs) return nullptr;
    FCurseur = FValeurs.begin();
    return FCurseur == FValeurs.end() ? nullptr : FCurseur->first;
  }
  TValeur* ValeurSuivante() {
    if (!FIndexerValeurs || FCurseur == FValeurs.end()) return nullptr;
    ++FCurseur;
    return FCurseur == FValeurs.end() ? nullptr : FCurseur->first;
  }

 protected:
  // Frees an owned value.
  virtual void LibererValeur(TValeur*& AValeur) {
    delete AValeur;
    AValeur = nullptr;
  }

 private:
  Integer NombreCles(TValeur* AValeur) const {
    const auto Valeur = FValeurs.find(AValeur);
    return Valeur == FValeurs.end() ? 0 : Valeur->second;
  }
  void RetirerValeur(TValeur* AValeur) {
    const auto Valeur = FValeurs.find(AValeur);
    if (Valeur == FValeurs.end()) return;
    if (--Valeur->second == 0) {
      if (FCurseur == Valeur) FCurseur = FValeurs.end();
      FValeurs.erase(Valeur);
    }
  }

  Boolean FLibererValeurs;
  Boolean FIndexerValeurs;
  std::map<const TClasse*, TValeur*> FEntrees;
  // Each value held, with the number of keys that hold it.
  std::map<TValeur*, Integer> FValeurs;
  typename std::map<TValeur*, Integer>::iterator FCurseur = FValeurs.end();
};

}  // namespace qv

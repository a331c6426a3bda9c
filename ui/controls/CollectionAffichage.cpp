/*
 * Maintains a tree of display objects and refreshes their state. A collection owns its objects,
 * and each object points back to its collection, whose owner is the parent. Inserer and Supprimer
 * keep that back pointer in step with ownership. Update lets callbacks change the objects, derives
 * a parent's visibility from its children, reports the kinds of change and moves the current
 * object off a hidden or inactive one.
 */
#include "ui/controls/CollectionAffichage.h"

#include "core/base/Collation.h"

namespace qv {

TObjetAffichage::~TObjetAffichage() = default;

TObjetAffichage* TObjetAffichage::Parent() const { return Collection ? Collection->Owner() : nullptr; }

// Searches the siblings first, then climbs through the parents unless AMemeNiveau is set. The scan
// starts at the first sibling, not after this object: from B in A, B, C it gives A when A is
// visible and active.
TObjetAffichage* TObjetAffichage::SuivantVisible(bool AMemeNiveau) {
  TObjetAffichage* P = Parent();
  auto Suivant = [this]() -> TObjetAffichage* {
    if (!Collection) return nullptr;
    for (Integer I = 0; I < Collection->Nombre(); ++I)
      if (TObjetAffichage* O = Collection->Objet(I); O != this && O->Actif && O->Visible) return O;
    return nullptr;
  };
  if (!P || AMemeNiveau) return Suivant();
  // A hidden or inactive parent ends the search, even if this object still has a visible sibling.
  if (!P->Visible || !P->Actif) return nullptr;
  if (TObjetAffichage* O = Suivant()) return O;
  return P->SuivantVisible(false);
}

TCollectionAffichage::~TCollectionAffichage() = default;

bool TCollectionAffichage::Existe(const String& AIdentifiant) const {
  // Both sides are upper-cased, so identifiers that differ only by case count as duplicates.
  const String Cherche = MajusculesFr(AIdentifiant);
  for (const auto& O : FList)
    if (MajusculesFr(O->Identifiant) == Cherche) return true;
  return false;
}

Integer TCollectionAffichage::Ajouter(std::unique_ptr<TObjetAffichage> AObjet) {
  return Inserer(std::move(AObjet), Nombre());
}

Integer TCollectionAffichage::Inserer(std::unique_ptr<TObjetAffichage> AObjet, Integer AIndex) {
  // An index equal to Nombre() appends. On refusal the object is destroyed with the parameter, so
  // the caller must not keep using a raw pointer to it.
  if (!AObjet || AIndex < 0 || AIndex > Nombre() || Existe(AObjet->Identifiant)) return -1;
  AObjet->Collection = this;
  FList.insert(FList.begin() + AIndex, std::move(AObjet));
  return AIndex;
}

std::unique_ptr<TObjetAffichage> TCollectionAffichage::Supprimer(TObjetAffichage* AObjet) {
  const Integer I = IndexOf(AObjet);
  if (I < 0) return nullptr;
  // Ownership moves to R before the slot is erased, so the object survives and AObjet stays valid
  // as long as the caller keeps the result.
  std::unique_ptr<TObjetAffichage> R = std::move(FList[size_t(I)]);
  FList.erase(FList.begin() + I);
  R->Collection = nullptr;
  if (ObjetAffichageCourant == AObjet) ObjetAffichageCourant = nullptr;
  return R;
}

Integer TCollectionAffichage::IndexOf(const TObjetAffichage* AObjet) const {
  for (size_t I = 0; I < FList.size(); ++I)
    if (FList[I].get() == AObjet) return Integer(I);
  return -1;
}

Integer TCollectionAffichage::NombreVisibles() const {
  Integer N = 0;
  for (const auto& O : FList) N += O->Visible ? 1 : 0;
  return N;
}

TObjetAffichage* TCollectionAffichage::Objet(Integer APosition) const {
  // A position out of range gives null instead of reading past the list.
  return APosition < 0 || APosition >= Nombre() ? nullptr : FList[size_t(APosition)].get();
}

std::vector<String> TCollectionAffichage::SplitAdresse(const String& AAdresse) {
  std::vector<String> R;
  if (AAdresse.empty()) return R;
  String Partie;
  bool EnSeparateur = false;
  for (char16_t C : AAdresse) {
    if (C == u'.') {
      // Empty parts are dropped: "A..B." gives "A" and "B". The clear puts the moved-from string
      // back to a known state.
      if (!EnSeparateur && !Partie.empty()) R.push_back(std::move(Partie)), Partie.clear();
      EnSeparateur = true;
    } else {
      EnSeparateur = false;
      Partie += C;
    }
  }
  // An address made only of dots still gives one empty part, whereas an empty address gives none.
  if (!Partie.empty() || R.empty()) R.push_back(Partie);
  return R;
}

void TCollectionAffichage::Update(void* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements) {
  AChangements.clear();
  for (const auto& O : FList) {
    const bool AncienVisible = O->Visible, AncienActif = O->Actif;
    // Copied before the callback, which may rewrite the texts in place; the comparison below needs
    // the old ones.
    const String Anciens[3] = {O->Textes[0], O->Textes[1], O->Textes[2]};
    // Visibility starts at true on every pass, so an object hidden earlier comes back unless its
    // callback or its children hide it again.
    TEtatMiseAJourAffichage Etat{true, O->Actif, false};
    if (O->SurMettreAJour) O->SurMettreAJour(AContexte, O.get(), Etat);
    for (int I = 0; I < 3; ++I)
      if (O->Textes[I] != Anciens[I]) AChangements.insert(TypeChangementUpdateCollectionAffichage::CUCA_Libelles);
    // Children are updated only under a visible and active object. Their result then decides: if
    // all three of its children end up hidden, the object is hidden too. An empty subcollection
    // leaves it as the callback set it.
    if (O->SousCollection && Etat.Visible && Etat.Actif && O->SousCollection->Nombre() > 0) {
      TypeChangementsUpdateCollectionAffichage Enfants;
      O->SousCollection->Update(AContexte, Enfants);
      AChangements.insert(Enfants.begin(), Enfants.end());
      Etat.Visible = O->SousCollection->NombreVisibles() > 0;
    }
    // Force reports a structure change and applies the state again even when neither flag differs.
    if (Etat.Visible != AncienVisible || Etat.Actif != AncienActif || Etat.Force) {
      AChangements.insert(TypeChangementUpdateCollectionAffichage::CUCA_Structure);
      TSetupObjetAffichage::SetVisible(O.get(), Etat.Visible);
      TSetupObjetAffichage::SetActif(O.get(), Etat.Actif);
    }
  }
  // The current object is replaced only by a sibling; when none is visible and active, it stays
  // current although hidden or inactive.
  if (AChangements.count(TypeChangementUpdateCollectionAffichage::CUCA_Structure) && ObjetAffichageCourant &&
      (!ObjetAffichageCourant->Visible || !ObjetAffichageCourant->Actif))
    if (TObjetAffichage* S = ObjetAffichageCourant->SuivantVisible(true)) ObjetAffichageCourant = S;
}

}  // namespace qv

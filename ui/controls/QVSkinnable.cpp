#include "ui/controls/QVSkinnable.h"

#include <algorithm>

namespace qv {

TControleAffichage::TControleAffichage(TControleAffichage* AParent) : FParent(AParent) {
  if (FParent) FParent->FEnfants.push_back(this);
}

TControleAffichage::~TControleAffichage() {
  for (TControleAffichage* E : FEnfants) E->FParent = nullptr;
  if (FParent) std::erase(FParent->FEnfants, this);
}

void TControleAffichage::RectangleEcran(Integer& ALeft, Integer& ATop, Integer& ARight, Integer& ABottom) const {
  ALeft = Left, ATop = Top;
  for (const TControleAffichage* P = FParent; P; P = P->FParent) ALeft += P->Left, ATop += P->Top;
  ARight = ALeft + Largeur, ABottom = ATop + Hauteur;
}

bool TOutilSkinnable::ChercherSkinData(TControleAffichage* AControl, TQVbsSkinData*& ASkinData) {
  ASkinData = nullptr;
  if (!AControl) return false;
  if (ISkinnable* S = AControl->Skinnable(); S && S->IsInitialized()) {
    ASkinData = S->GetQVSkinData();
    return true;
  }
  return ChercherDepuisParents(AControl, ASkinData);
}

bool TOutilSkinnable::ChercherDepuisParents(TControleAffichage* AControl, TQVbsSkinData*& ASkinData) {
  ASkinData = nullptr;
  for (TControleAffichage* P = AControl ? AControl->Parent() : nullptr; P; P = P->Parent())
    if (ISkinnable* S = P->Skinnable(); S && S->IsInitialized()) {
      ASkinData = S->GetQVSkinData();
      return true;
    }
  return false;
}

void TOutilSkinnable::TransmettreAuxEnfants(TControleAffichage* AControl, TQVbsSkinData* ASkinData) {
  // A copy: a handler run by the pass may add or remove children.
  const std::vector<TControleAffichage*> Enfants = AControl->Enfants();
  for (TControleAffichage* E : Enfants) {
    ISkinnable* S = E->Skinnable();
    if (!S || E->EnDestruction)
      TransmettreAuxEnfants(E, ASkinData);
    else if (!S->IsInitialized() || !ASkinData)
      S->SetQVSkinData(ASkinData);
  }
}

void TQVCustomSkinnable::SetQVSkinData(TQVbsSkinData* ASkinData) {
  if (ASkinData == FQVSkinData) return;
  FQVSkinData = ASkinData;
  if (FControl) TOutilSkinnable::TransmettreAuxEnfants(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

bool TQVCustomSkinnable::IsInitialized() {
  if (FControl && FControl->EnConception) return true;
  return GetQVSkinData() != nullptr;
}

bool TQVCustomSkinnable::Init() {
  TQVbsSkinData* Trouvee = nullptr;
  if (!TOutilSkinnable::ChercherDepuisParents(FControl, Trouvee)) return false;
  if (Trouvee) SetQVSkinData(Trouvee);
  return true;
}

void TQVCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetQVSkinData(nullptr);
  else
    FQVSkinData = nullptr;
}

void TQVBSCustomSkinnable::SetQVSkinData(TQVbsSkinData* ASkinData) {
  if (!FControl || FControl->SkinData == ASkinData) return;
  FControl->SkinData = ASkinData;
  if (!ASkinData) {
    FControl->SkinElementIndex = -1;
    return;
  }
  TOutilSkinnable::TransmettreAuxEnfants(FControl, ASkinData);
  if (FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

void TQVBSCustomSkinnable::ResetSkinData(bool) {
  if (!FControl) return;
  FControl->SkinData = nullptr;
  FControl->SkinElementIndex = -1;
}

}  // namespace qv

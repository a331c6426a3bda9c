/*
 * Finds a control's skin by walking up its parents, hands a new skin down to its children, and
 * keeps the links of the display-free control tree. A helper stores the skin first, then passes it
 * down through TransmettreAuxEnfants, where each receiving child's own SetQVSkinData carries it
 * further; the event comes last, and only for a real skin.
 */
#include "ui/controls/QVSkinnable.h"

#include <algorithm>

namespace qv {

TControleAffichage::TControleAffichage(TControleAffichage* AParent) : FParent(AParent) {
  if (FParent) FParent->FEnfants.push_back(this);
}

// Children are orphaned, not deleted. Cutting both links keeps the parent and the children from
// following a pointer to a dead control.
TControleAffichage::~TControleAffichage() {
  for (TControleAffichage* E : FEnfants) E->FParent = nullptr;
  if (FParent) std::erase(FParent->FEnfants, this);
}

void TControleAffichage::RectangleEcran(Integer& ALeft, Integer& ATop, Integer& ARight, Integer& ABottom) const {
  ALeft = Left, ATop = Top;
  for (const TControleAffichage* P = FParent; P; P = P->FParent) ALeft += P->Left, ATop += P->Top;
  ARight = ALeft + Largeur, ABottom = ATop + Hauteur;
}

bool TOutilSkinnable::ChercherSkinData(IControleAffichage* AControl, TQVbsSkinData*& ASkinData) {
  ASkinData = nullptr;
  if (!AControl) return false;
  if (ISkinnable* S = AControl->Skinnable(); S && S->IsInitialized()) {
    ASkinData = S->GetQVSkinData();
    return true;
  }
  return ChercherDepuisParents(AControl, ASkinData);
}

// The search starts at the parent, never at the control itself. True can come with a null skin: a
// parent at design time counts as initialised without having one, which is why Init tests the
// pointer again.
bool TOutilSkinnable::ChercherDepuisParents(IControleAffichage* AControl, TQVbsSkinData*& ASkinData) {
  ASkinData = nullptr;
  for (IControleAffichage* P = AControl ? AControl->ControleParent() : nullptr; P; P = P->ControleParent())
    if (ISkinnable* S = P->Skinnable(); S && S->IsInitialized()) {
      ASkinData = S->GetQVSkinData();
      return true;
    }
  return false;
}

void TOutilSkinnable::TransmettreAuxEnfants(IControleAffichage* AControl, TQVbsSkinData* ASkinData) {
  for (IControleAffichage* E : AControl->ControlesEnfants()) {
    ISkinnable* S = E->Skinnable();
    // A child under destruction gets no skin itself, yet its own children are still visited.
    if (!S || E->ControleEnDestruction())
      TransmettreAuxEnfants(E, ASkinData);
    else if (!S->IsInitialized() || !ASkinData)
      S->SetQVSkinData(ASkinData);
  }
}

void TQVCustomSkinnable::SetQVSkinData(TQVbsSkinData* ASkinData) {
  // Ends the pass-down when nothing changes, null over null included.
  if (ASkinData == FQVSkinData) return;
  FQVSkinData = ASkinData;
  if (FControl) TOutilSkinnable::TransmettreAuxEnfants(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

bool TQVCustomSkinnable::IsInitialized() {
  if (FControl && FControl->ControleEnConception()) return true;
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
  if (!FControl || FControl->GetSkinDataPack() == ASkinData) return;
  FControl->SetSkinDataPack(ASkinData);
  // Clearing stops here, so children keep theirs, unlike in the base helper.
  if (!ASkinData) return;
  TOutilSkinnable::TransmettreAuxEnfants(FControl, ASkinData);
  if (FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

void TQVBSCustomSkinnable::ResetSkinData(bool) {
  if (FControl) FControl->SetSkinDataPack(nullptr);
}

}  // namespace qv

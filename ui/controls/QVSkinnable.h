// How a skin reaches each control: a control without a skin takes the one of its nearest
// skinned parent; a control that receives a skin passes it to its children that have none.
//
// The lookup and the pass-down run over the control interface (IControleAffichage): the
// display-free tree of TControleAffichage and the Qt widgets' adapter (ui/widgets) both offer it.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "ui/controls/IControleAffichage.h"
#include "ui/controls/QVbsSkinData.h"

namespace qv {

using TEventInitSkinData = std::function<void(TQVbsSkinData*)>;

struct ISkinnable {
  virtual ~ISkinnable() = default;
  virtual TQVbsSkinData* GetQVSkinData() = 0;
  virtual void SetQVSkinData(TQVbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AValeur) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The display-free control: a parent, children in order and, for a skinned control, its
// ISkinnable (forwarded to its helper).
class TControleAffichage : public IControleAffichage {
 public:
  explicit TControleAffichage(TControleAffichage* AParent = nullptr);
  ~TControleAffichage() override;
  TControleAffichage(const TControleAffichage&) = delete;
  TControleAffichage& operator=(const TControleAffichage&) = delete;

  TControleAffichage* Parent() const { return FParent; }
  const std::vector<TControleAffichage*>& Enfants() const { return FEnfants; }
  // Bounds in the parent's client area; the client size of a container.
  Integer Left = 0, Top = 0, Largeur = 0, Hauteur = 0;
  Integer LargeurClient() const { return Largeur; }
  // The bounds in screen coordinates: moved by every parent's position (a control without a
  // parent is placed on the screen).
  void RectangleEcran(Integer& ALeft, Integer& ATop, Integer& ARight, Integer& ABottom) const;
  bool EnDestruction = false;
  bool EnConception = false;  // design time
  bool EnLecture = false;     // read from its stored form
  bool Enabled = true;
  // The skin-pack controls' own skin property (those helpers read and write it).
  TQVbsSkinData* SkinData = nullptr;
  Integer SkinElementIndex = 0;

  IControleAffichage* ControleParent() override { return FParent; }
  std::vector<IControleAffichage*> ControlesEnfants() override { return {FEnfants.begin(), FEnfants.end()}; }
  bool ControleEnDestruction() override { return EnDestruction; }
  bool ControleEnConception() override { return EnConception; }
  bool ControleEnLecture() override { return EnLecture; }
  bool GetEnabledControle() override { return Enabled; }
  void SetEnabledControle(bool AValeur) override { Enabled = AValeur; }
  TQVbsSkinData* GetSkinDataPack() override { return SkinData; }
  void SetSkinDataPack(TQVbsSkinData* ASkinData) override {
    SkinData = ASkinData;
    if (!ASkinData) SkinElementIndex = -1;
  }

 private:
  TControleAffichage* FParent;
  std::vector<TControleAffichage*> FEnfants;
};

class TOutilSkinnable {
 public:
  // The control's own skin when it is initialised, else its nearest initialised skinnable parent's.
  static bool ChercherSkinData(IControleAffichage* AControl, TQVbsSkinData*& ASkinData);
  static bool ChercherDepuisParents(IControleAffichage* AControl, TQVbsSkinData*& ASkinData);
  // Gives the skin to every skinnable descendant that has none (all of them for none),
  // looking through the children of the controls that are not skinnable.
  static void TransmettreAuxEnfants(IControleAffichage* AControl, TQVbsSkinData* ASkinData);
};

// The helper of own controls: it holds the skin (not owned).
class TQVCustomSkinnable : public ISkinnable {
 public:
  explicit TQVCustomSkinnable(IControleAffichage* AControl) : FControl(AControl) {}
  TQVbsSkinData* GetQVSkinData() override { return FQVSkinData; }
  void SetQVSkinData(TQVbsSkinData* ASkinData) override;
  bool IsInitialized() override;
  TEventInitSkinData GetOnInitialiseSkinData() override { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override { FOnInitialiseSkinData = std::move(AEvenement); }
  bool GetUseSkinFont() override { return FUseSkinFont; }
  void SetUseSkinFont(bool AValeur) override { FUseSkinFont = AValeur; }
  void ResetSkinData(bool ATraiteControleFils) override;
  bool Init();
  void InitSiNecessaire() {
    if (!IsInitialized()) Init();
  }

 protected:
  TQVbsSkinData* FQVSkinData = nullptr;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  IControleAffichage* FControl;
};

// The helper of the skin pack's controls: the skin is the control's own SkinData.
class TQVBSCustomSkinnable : public TQVCustomSkinnable {
 public:
  using TQVCustomSkinnable::TQVCustomSkinnable;
  TQVbsSkinData* GetQVSkinData() override { return FControl ? FControl->GetSkinDataPack() : nullptr; }
  void SetQVSkinData(TQVbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;
};

}  // namespace qv

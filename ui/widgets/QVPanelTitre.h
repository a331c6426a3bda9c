// The title panel: the band at the top of every own window, dialog and page: an optional icon at
// the left, a bold caption that wraps and makes the band grow, a row of 18 × 18 tool buttons at
// the right, on a plain or gradient background with the rounded corners of its parent. It shows
// the balloon hints of its buttons, and passes its enabled state to its children.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <memory>

#include "ui/controls/QVTransmetteurActivation.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVHint.h"
#include "ui/widgets/QVPanelArrondi.h"

namespace qv {

// The tool buttons, in the order they are placed from the right.
enum TBoutonTitre {
  btFermer,
  btPleinEcran,
  btMaximiser,
  btConfiguration,
  btAide,
  btPunaise,
  btContact,
  btPhoto,
  btAssistant,
  btBasculeCours,
  NOMBRE_BOUTONS_TITRE
};

enum TAlignementVertical { avHaut, avBas, avCentre };

using TChangementHauteurTitreEvent = std::function<void(QWidget* ASender, Integer AAncienneHauteur, Integer ANouvelleHauteur)>;

class TQVCustomPanelTitre : public TQVCustomPanelArrondi, public ITransmetteurActivable {
 public:
  explicit TQVCustomPanelTitre(QWidget* AParent = nullptr);
  ~TQVCustomPanelTitre() override;
  ITransmetteurActivable* TransmetteurActivable() override { return this; }
  TNotifyEvent GetSurActivationB() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivationB(TNotifyEvent AEvenement) override { FTransmetteur.SetSurActivationB(std::move(AEvenement)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }
  // Enabled: the panel's own state, passed to every descendant.
  void SetEnabled(bool AValeur) { SetEnabledControle(AValeur); }
  bool Enabled() { return GetEnabledControle(); }

  // Whether a tool button exists; setting it makes or frees the button and lays out again.
  bool Bouton(TBoutonTitre ABouton) const;
  void SetBouton(TBoutonTitre ABouton, bool AValeur);
  TQVFlatBoutonImage* BoutonTitre(TBoutonTitre ABouton) const { return FBoutons[ABouton]; }
  // The maximise pair: the maximise picture when maximised, the custom-size one otherwise.
  void AfficherBoutonMaximiser(bool AMaximise);
  TQVFlatBoutonImage* BoutonTaillePersonnalisee() const { return FBoutonPersonnalise; }
  bool GetBasculeCours() const { return FBoutons[btBasculeCours] != nullptr; }
  void SetBasculeCours(bool AValeur) { SetBouton(btBasculeCours, AValeur); }
  bool GetAfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  TQVFlatBoutonImage* AjouterBoutonPersonnalise(Integer APosition, const String& ANom);
  void SupprimerBoutonPersonnalise(const String& ANom);
  String Caption() const;
  void SetCaption(const String& ACaption);
  QLabel* Label() const { return FLabel; }
  // The picture at the left (a null one removes the icon).
  void SetImage(const QImage& AImage);
  QLabel* Icone() const { return FIcone; }
  TColor GetImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor ACouleur);
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const String& AIdentifiant);
  const String& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(const String& AHint);
  bool GetBoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool AValeur);
  bool GetVertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TAlignementVertical GetVerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TAlignementVertical AValeur);
  bool GetDegrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  TColor CouleurDebutDegrade = 0x0000FF, CouleurFinDegrade = 0x008000;
  TQVHintProprietes& HintProprietes() { return FHintProprietes; }
  void SetPolice(const TPolice& APolice);
  const TPolice& Police() const { return FPolice; }
  void* Information = nullptr;

  TNotifyEventQt OnPleinEcranClick, OnMaximiserClick, OnAssistantClick, OnFermerClick, OnConfigurationClick,
      OnAideClick, OnPhotoClick, OnPunaiseClick, OnContactClick, OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;

  // The child at that client point, visible or not.
  QWidget* ControleEnPosition(int X, int Y) const;
  // Hint tracking for a host that draws the panel where it receives no mouse moves of its own
  // (client coordinates); true when a flat button was left or entered.
  bool SuivreSouris(int X, int Y);
  TQVHintBulle* BulleAffichee() const { return FBulle.get(); }
  void Disposer();

 protected:
  // The pictures of the buttons: the program's resources here, the skin's in the skinned panels.
  virtual QImage ImageBouton(const String& ANom);
  void ChargerIcone(TBoutonTitre ABouton);
  void resizeEvent(QResizeEvent* AEvent) override;
  void DessinerFond(QPainter& ACanvas) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  void ReconstruireIcone();
  void SurClic(TBoutonTitre ABouton);
  void AfficherBulle();
  void MasquerBulle();
  TQVTransmetteurActivation FTransmetteur;
  QImage FImage;
  QLabel* FIcone = nullptr;
  TColor FImageTransparentColor = clMagenta;
  QLabel* FLabel;
  TQVFlatBoutonImage* FBoutons[NOMBRE_BOUTONS_TITRE] = {};
  TQVFlatBoutonImage* FBoutonPersonnalise = nullptr;
  bool FAfficherCoursSelection = true;
  std::vector<std::pair<String, TQVFlatBoutonImage*>> FBoutonsPersonnalises;
  String FIdentifiantAide, FHintBoutonAide;
  bool FVertAutoSize = true;
  TAlignementVertical FVerticalAlignment = avCentre;
  bool FDegrade = true;
  TPolice FPolice;
  QWidget* FSuivi = nullptr;
  QTimer FMinuterieAffichage, FMinuterieMasquage;
  std::unique_ptr<TQVHintBulle> FBulle;
  TQVHintProprietes FHintProprietes;
  bool FEnDisposition = false;
};

using TQVPanelTitre = TQVCustomPanelTitre;

// The skinned title panels: pictures from the skin's own pictures, colours and font from its set
// and fonts.
class TQVSkinCustomPanelTitre : public TQVCustomPanelTitre {
 public:
  explicit TQVSkinCustomPanelTitre(QWidget* AParent = nullptr) : TQVCustomPanelTitre(AParent) {}
  ISkinnable* Skinnable() override { return &FSkin; }
  virtual void AppliquerSkin(TQVbsSkinData* ASkinData);

 protected:
  QImage ImageBouton(const String& ANom) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override { AppliquerSkin(ASkinData); }
  void paintEvent(QPaintEvent* AEvent) override;
  // Name and size of the skin's font, then its colour and style.
  void PrendrePolice(const TPolice& APolice);
};

enum EnumTypeTitre { TT_Principal, TT_Secondaire };

class TQVSkinPanelTitre : public TQVSkinCustomPanelTitre {
 public:
  using TQVSkinCustomPanelTitre::TQVSkinCustomPanelTitre;
  EnumTypeTitre GetTypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AType);
  void AppliquerSkin(TQVbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = TT_Principal;
};

class TQVSkinPanelTitreDlg : public TQVSkinCustomPanelTitre {
 public:
  explicit TQVSkinPanelTitreDlg(QWidget* AParent = nullptr);
  bool GetActive() const { return FActive; }
  void SetActive(bool AValeur);
  void AppliquerSkin(TQVbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};

}  // namespace qv

// The skin manager: the skin data of the process by index (1 is the main skin), the colour sets
// stored per skin, and the 21 colour sets. Published in the dictionary of extensions;
// GetGestionSkin gives it, or nothing when none is published.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/base/Interface.h"
#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"
#include "ui/controls/QVSkinnable.h"
#include "ui/controls/QVbsSkinData.h"

namespace qv {

// The window colour set changed (the skin manager applies it to the main skin).
using TJeuCouleursFenetreChangeEvent = TGestionnaireEvenement<void(TJeuxCouleurs&), struct TJeuCouleursFenetreChangeEvent_>;

// The colours of a popup menu.
struct TCouleursMenu {
  bool Degrade = false;
  TColor Color = 0, EndGradientColor = 0, BarColor = 0, SelectedBorderColor = 0, SelectedColor = 0, SeparatorColor = 0;
  Integer BarWidth = 0;
};

// Loads a picture of the program's resources by name; false when there is none.
using TChargeurImage = std::function<bool(const String& ANom, TBitmap32& AImage)>;

// The own pictures every skin data receives, drawn in "Olive".
extern const char16_t* const ImagesStandard[8];

// The display-free operations of the skin manager.
struct IGestionSkin : virtual IInterface {
  static constexpr TGUID IID = GUID("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // A new skin data (no skin file here); the caller owns it.
  virtual std::unique_ptr<TQVbsSkinData> CreerSkinData() = 0;
  // Loads the own pictures of every skin data again.
  virtual void RechargerImages() = 0;
  // The picture of that name recoloured from "Olive" to that skin's current set (as drawn when
  // the skin is absent or has no set yet; empty when there is no such picture).
  virtual TBitmap32 ChargerBitmapRecolore(const String& ANom, Integer AIndex, bool ASeulementJeu) = 0;
  // Adds the standard own pictures, as drawn.
  virtual void AjouterImagesStandard(TQVbsSkinData& ASkinData) = 0;
  // nullptr for an index that holds none.
  virtual TQVbsSkinData* GetSkinData(Integer AIndex) = 0;
  // Flat colours from that skin's current set; false when the skin is absent.
  virtual bool AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer AIndex) = 0;
  // A gradient from the lightest shade, a little less saturated and darker, to the first middle
  // shade, a little more saturated and lighter.
  virtual bool AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer AIndex) = 0;
  virtual TBitmap32* GetImage(const String& ANom, Integer AIndex) = 0;
  virtual TJeuxCouleurs GetJeuCouleursSkin(Integer AIndex) = 0;
  virtual TQVbsSkinData* GetSkinDataPrincipale() = 0;
  // Raises "Elément introuvable" when no set was stored for that skin.
  virtual TJeuxCouleurs GetJeuCouleursMemorise(Integer AIndex) = 0;
  // Stores the set for that skin and applies it (a missing skin only stores it).
  virtual void SetJeuCouleursSkin(Integer AIndex, const TJeuxCouleurs& AJeu) = 0;
  virtual Integer NombreJeuxCouleurs() = 0;
  virtual String GetNomJeuCouleurs(Integer AIndex) = 0;
  virtual bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) = 0;
  virtual TJeuxCouleurs GetJeuCouleurs(Integer AIndex) = 0;
  // Gives the form, through its skin interface, the skin data of that index (none when the
  // index holds none). The window half's CreerFiche and CreerFicheApplication make a form and
  // call it.
  virtual void AppliquerSkin(ISkinnable& AFiche, Integer AIndex) = 0;
};

TRef<IGestionSkin> GetGestionSkin();

// The skin manager without a skin file: each skin data it holds is given to it.
class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
  QV_INTERFACES(TObjetInterfacable, IGestionSkin)
 public:
  explicit TGestionSkin(TChargeurImage AChargeur = nullptr, bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique), FChargeur(std::move(AChargeur)) {}
  // Takes over the skin data at that index; with an event hub, follows the window colour set
  // on skin 1.
  void AjouterSkinData(Integer AIndex, std::unique_ptr<TQVbsSkinData> ASkinData);
  void AbonnerEvenements(TMulticastEventsManager& AHub);
  void DesabonnerEvenements(TMulticastEventsManager& AHub);
  const TChargeurImage& Chargeur() const { return FChargeur; }

  TQVbsSkinData* GetSkinData(Integer AIndex) override;
  std::unique_ptr<TQVbsSkinData> CreerSkinData() override { return std::make_unique<TQVbsSkinData>(); }
  void RechargerImages() override;
  TBitmap32 ChargerBitmapRecolore(const String& ANom, Integer AIndex, bool ASeulementJeu) override;
  void AjouterImagesStandard(TQVbsSkinData& ASkinData) override;
  bool AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer AIndex) override;
  bool AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer AIndex) override;
  TBitmap32* GetImage(const String& ANom, Integer AIndex) override;
  TJeuxCouleurs GetJeuCouleursSkin(Integer AIndex) override;
  TQVbsSkinData* GetSkinDataPrincipale() override { return GetSkinData(1); }
  TJeuxCouleurs GetJeuCouleursMemorise(Integer AIndex) override;
  void SetJeuCouleursSkin(Integer AIndex, const TJeuxCouleurs& AJeu) override;
  Integer NombreJeuxCouleurs() override { return NOMBRE_JEUX_COULEURS; }
  String GetNomJeuCouleurs(Integer AIndex) override { return NomJeuCouleurs(AIndex); }
  bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) override { return qv::ChercherJeuCouleurs(ANom, AJeu); }
  TJeuxCouleurs GetJeuCouleurs(Integer AIndex) override { return JeuCouleursParIndex(AIndex); }
  void AppliquerSkin(ISkinnable& AFiche, Integer AIndex) override { AFiche.SetQVSkinData(GetSkinData(AIndex)); }

 private:
  void SurJeuCouleursFenetre(TJeuxCouleurs& AJeu) { SetJeuCouleursSkin(1, AJeu); }
  TChargeurImage FChargeur;
  std::map<Integer, std::unique_ptr<TQVbsSkinData>> FSkins;
  std::map<Integer, TJeuxCouleurs> FJeuxMemorises;
};

// The pictures loader of the program's resources, process-wide: none in the server without a
// display (no picture is loaded), the resources compiled into the window half once its start
// installs it. DefinirChargeurImagesProgramme returns the former one.
TChargeurImage DefinirChargeurImagesProgramme(TChargeurImage AChargeur);
const TChargeurImage& ChargeurImagesProgramme();

// The program's skin manager: skins of ranks 0 and 1 made at its loading, each given its own
// pictures, the standard ones and the reference set "Olive". No skin file is read on this
// platform: the pack's picture list stays empty and the file's name is kept only as given.
class TGestionSkinDorvan : public TGestionSkin {
 public:
  explicit TGestionSkinDorvan(String AFichierSkin, TChargeurImage AChargeur = ChargeurImagesProgramme(),
                              bool ALiberationAutomatique = true)
      : TGestionSkin(std::move(AChargeur), ALiberationAutomatique), FNomFichierSkin(std::move(AFichierSkin)) {}
  // Makes the skins of ranks 0 and 1 (called once the object is whole: its pictures are virtual).
  void ChargerSkins();
  // A new skin data replaces the one of that rank, with the standard pictures and "Olive".
  void InstallerSkinData(Integer ARang, std::unique_ptr<TQVbsSkinData> ASkinData);
  // The pictures a rank's screens ask for by name (none here).
  virtual void AjouterImages(TQVbsSkinData&, Integer) {}
  // The skin file's full path: empty, no file being read here.
  const String& FichierSkin() const { return FFichierSkin; }
  const String& NomFichierSkin() const { return FNomFichierSkin; }

 private:
  String FNomFichierSkin;
  String FFichierSkin;
};

// The server's manager: the pictures of its screens by rank.
class TGestionSkinServeurGraphique : public TGestionSkinDorvan {
 public:
  using TGestionSkinDorvan::TGestionSkinDorvan;
  void AjouterImages(TQVbsSkinData& ASkinData, Integer ARang) override;
};

}  // namespace qv

/*
 * Serves skin data from a map keyed by index, loads named pictures through a replaceable loader
 * and derives menu colours from a skin's colour set. Most operations go through GetSkinData and
 * treat a null result as an absent skin. A second map stores colour sets apart from the skins, so
 * a set can be kept for an index that holds no skin. The derived managers build ranks 0 and 1 in
 * ChargerSkins: pictures by rank first, then the standard ones, then the "Olive" set.
 */
#include "ui/controls/GestionSkin.h"

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"

namespace qv {

TRef<IGestionSkin> GetGestionSkin() {
  return Supports<IGestionSkin>(TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID));
}

// These names are both the keys given to the loader and the names the pictures are stored under,
// so a respelling must match the resources and the code that asks for them.
const char16_t* const ImagesStandard[8] = {
    u"CroixPourFermetureFenetre", u"MonsieurFiche", u"OutilsPourBandeauTitre", u"PhotoPourBandeauTitre",
    u"ContactPourBandeauTitre", u"PunaisePourBandeauTitre", u"AssistantSaisieAppreciation", u"PleinEcranPourBandeauTitre"};

void TGestionSkin::RechargerImages() {
  for (auto& [Index, Skin] : FSkins) Skin->RechargerImages(FChargeur);
}

TBitmap32 TGestionSkin::ChargerBitmapRecolore(const String& ANom, Integer AIndex, bool ASeulementJeu) {
  TBitmap32 Image;
  if (!FChargeur || !FChargeur(ANom, Image)) return {};
  TQVbsSkinData* S = GetSkinData(AIndex);
  // Without a skin or a colour set there is no target to recolour to, and the picture is returned
  // as loaded.
  if (S && !S->GetSkinJeuxCouleurs().EstVide()) S->ChangerCouleurs(Image, JeuCouleursOlive(), ASeulementJeu, nullptr);
  return Image;
}

void TGestionSkin::AjouterImagesStandard(TQVbsSkinData& ASkinData) {
  for (const char16_t* Nom : ImagesStandard) {
    TBitmap32 Image;
    if (FChargeur && FChargeur(Nom, Image)) ASkinData.AjouterImage(Image, Nom, nullptr, false);
  }
}

void TGestionSkin::AjouterSkinData(Integer AIndex, std::unique_ptr<TQVbsSkinData> ASkinData) {
  // Replacing an entry destroys the former skin data, so a pointer obtained earlier from
  // GetSkinData for this index must no longer be used.
  FSkins[AIndex] = std::move(ASkinData);
}

void TGestionSkin::AbonnerEvenements(TMulticastEventsManager& AHub) {
  // The handler refers to this object, so DesabonnerEvenements must run before the manager is
  // destroyed if the hub outlives it.
  AHub.Event<TJeuCouleursFenetreChangeEvent>().Add(TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
}

void TGestionSkin::DesabonnerEvenements(TMulticastEventsManager& AHub) {
  // Builds the same object and method pair as the subscription; the two expressions must stay
  // identical for the handler to be found.
  AHub.Event<TJeuCouleursFenetreChangeEvent>().Remove(TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
}

TQVbsSkinData* TGestionSkin::GetSkinData(Integer AIndex) {
  // Uses find, not the map's [] operator, which would insert a null entry that RechargerImages
  // would then dereference.
  const auto I = FSkins.find(AIndex);
  return I == FSkins.end() ? nullptr : I->second.get();
}

bool TGestionSkin::AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer AIndex) {
  TQVbsSkinData* S = GetSkinData(AIndex);
  // The menu is left untouched on failure. On success EndGradientColor and BarWidth keep their
  // former values.
  if (!S) return false;
  const TJeuxCouleurs& J = S->GetSkinJeuxCouleurs();
  AMenu.Degrade = false;
  AMenu.Color = AMenu.BarColor = AMenu.SelectedBorderColor = J.CouleurMoyen1;
  AMenu.SelectedColor = AMenu.SeparatorColor = J.CouleurFoncee;
  return true;
}

namespace {
// Saturation and luminance moved by the same amount on their 0-100 scales.
TColor Nuancer(TColor ACouleur, double AEcart) {
  double H, S, L;
  TUtilitairesCouleur::RGBtoHSL(ACouleur, H, S, L);
  return TUtilitairesCouleur::HSLtoRGB(H, S + AEcart * 0.3, L + AEcart * 0.07);
}
}  // namespace

bool TGestionSkin::AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer AIndex) {
  // The flat colours come first: BarColor and the selection and separator colours stay from them,
  // while Color is overwritten below. Success also proves that the skin exists, so the next line
  // needs no null test.
  if (!AppliquerCouleursMenu(AMenu, AIndex)) return false;
  const TJeuxCouleurs& J = GetSkinData(AIndex)->GetSkinJeuxCouleurs();
  AMenu.Degrade = true;
  AMenu.BarWidth = 10;
  AMenu.Color = Nuancer(J.CouleurLight, -1);
  AMenu.EndGradientColor = Nuancer(J.CouleurMoyen1, 1);
  return true;
}

TBitmap32* TGestionSkin::GetImage(const String& ANom, Integer AIndex) {
  TQVbsSkinData* S = GetSkinData(AIndex);
  return S ? S->GetImage(ANom) : nullptr;
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursSkin(Integer AIndex) {
  TQVbsSkinData* S = GetSkinData(AIndex);
  return S ? S->GetSkinJeuxCouleurs() : TJeuxCouleurs{};
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursMemorise(Integer AIndex) {
  const auto I = FJeuxMemorises.find(AIndex);
  if (I == FJeuxMemorises.end()) throw Exception(u"Elément introuvable");
  return I->second;
}

void TGestionSkin::SetJeuCouleursSkin(Integer AIndex, const TJeuxCouleurs& AJeu) {
  // Stored before the skin is looked up, so GetJeuCouleursMemorise finds the set even for an
  // absent skin. InstallerSkinData sets a skin's colours without storing them here.
  FJeuxMemorises[AIndex] = AJeu;
  if (TQVbsSkinData* S = GetSkinData(AIndex)) S->SetSkinJeuxCouleurs(AJeu);
}

namespace {
TChargeurImage& ChargeurProgramme() {
  static TChargeurImage C;
  return C;
}
// The pictures of the server's screens, by rank, in the order they are added.
const char16_t* const ImagesRang0[] = {u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection",
                                       u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon",
                                       u"DeployerDetailLigne", u"TriCurseur", u"SystemeListe", u"SystemeParametres"};
const char16_t* const ImagesRang1[] = {
    u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection", u"TriCurseur",
    u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"AgrandissementFicheCours", u"crayon",
    u"DeployerDetailLigne", u"Impportrait1KRT", u"Impportrait2KRTHorizontal", u"Impportrait2KRTVertical",
    u"Impportrait3KRTHorizontal", u"Impportrait3KRTVertical", u"Impportrait4KRT", u"Impportrait6KRTHorizontal",
    u"Impportrait6KRTVertical", u"ImpPaysage1KRT", u"ImpPaysage2KRTHorizontal", u"ImpPaysage2KRTVertical",
    u"ImpPaysage3KRTHorizontal", u"ImpPaysage3KRTVertical", u"ImpPaysage4KRT", u"Impportrait6KRTVertical",
    u"ImpPaysage6KRTHorizontal", u"ImpPaysage6KRTVertical", u"DeployerPourListe", u"choixFamille",
    u"DeployerDetailLigneOuvert", u"DeployerDetailLigneFerme"};
}  // namespace

TChargeurImage DefinirChargeurImagesProgramme(TChargeurImage AChargeur) {
  // The former loader is moved out before being replaced, so the caller can reinstall it later.
  // Managers already built hold their own copy and are not affected.
  TChargeurImage Ancien = std::move(ChargeurProgramme());
  ChargeurProgramme() = std::move(AChargeur);
  return Ancien;
}

const TChargeurImage& ChargeurImagesProgramme() { return ChargeurProgramme(); }

void TGestionSkinDorvan::ChargerSkins() {
  for (Integer Rang : {0, 1}) {
    std::unique_ptr<TQVbsSkinData> S = CreerSkinData();
    AjouterImages(*S, Rang);
    InstallerSkinData(Rang, std::move(S));
  }
}

void TGestionSkinDorvan::InstallerSkinData(Integer ARang, std::unique_ptr<TQVbsSkinData> ASkinData) {
  // The skin data must not be null. It is completed before AjouterSkinData makes it visible to
  // GetSkinData.
  AjouterImagesStandard(*ASkinData);
  ASkinData->SetSkinJeuxCouleurs(JeuCouleursOlive());
  AjouterSkinData(ARang, std::move(ASkinData));
}

void TGestionSkinServeurGraphique::AjouterImages(TQVbsSkinData& ASkinData, Integer ARang) {
  auto Ajouter = [&](const auto& ANoms) {
    for (const char16_t* Nom : ANoms) {
      TBitmap32 Image;
      // A picture the loader does not know is skipped, and the rest of the list is still added.
      if (Chargeur() && Chargeur()(Nom, Image)) ASkinData.AjouterImage(Image, Nom, nullptr, false);
    }
  };
  if (ARang == 0)
    Ajouter(ImagesRang0);
  else if (ARang == 1)
    Ajouter(ImagesRang1);
}

}  // namespace qv

#include "ui/controls/GestionSkin.h"

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"

namespace qv {

TRef<IGestionSkin> GetGestionSkin() {
  return Supports<IGestionSkin>(TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID));
}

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
  FSkins[AIndex] = std::move(ASkinData);
}

void TGestionSkin::AbonnerEvenements(TMulticastEventsManager& AHub) {
  AHub.Event<TJeuCouleursFenetreChangeEvent>().Add(TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
}

void TGestionSkin::DesabonnerEvenements(TMulticastEventsManager& AHub) {
  AHub.Event<TJeuCouleursFenetreChangeEvent>().Remove(TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
}

TQVbsSkinData* TGestionSkin::GetSkinData(Integer AIndex) {
  const auto I = FSkins.find(AIndex);
  return I == FSkins.end() ? nullptr : I->second.get();
}

bool TGestionSkin::AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer AIndex) {
  TQVbsSkinData* S = GetSkinData(AIndex);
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
  FJeuxMemorises[AIndex] = AJeu;
  if (TQVbsSkinData* S = GetSkinData(AIndex)) S->SetSkinJeuxCouleurs(AJeu);
}

}  // namespace qv

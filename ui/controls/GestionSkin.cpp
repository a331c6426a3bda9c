#include "ui/controls/GestionSkin.h"

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"

namespace qv {

TRef<IGestionSkin> GetGestionSkin() {
  return Supports<IGestionSkin>(TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID));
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

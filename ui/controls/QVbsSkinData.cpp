/*
 * Holds the skin's pictures, the program's own pictures and the fonts, and recolours the pictures
 * when the colour set changes. The first set applied only records the originals; each later one
 * restores those copies and recolours them, so losses do not build up from one set to the next.
 * Pictures added or reloaded afterwards update the copies too, which keeps them in step with the
 * next change.
 */
#include "ui/controls/QVbsSkinData.h"

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "ui/controls/BitmapChangeColor.h"

namespace qv {

TQVbsSkinData::TQVbsSkinData() {
  // Creates slots 0 to 6, which the direct accesses below rely on being non-null.
  for (Integer I = 0; I <= 6; ++I) GetPolice(I);
  FPolices[3]->Gras = true, FPolices[3]->Couleur = clBlanc;
  FPolices[5]->Gras = true;
  FPolices[6]->Gras = true, FPolices[6]->CouleurParDefaut = true;
}

TPolice& TQVbsSkinData::GetPolice(Integer AIndex) {
  if (AIndex < 0 || AIndex > 127) throw ERangeError(u"Index de police hors limites");
  // The slots hold pointers, so growing the list does not move the fonts and references handed out
  // earlier stay valid.
  if (FPolices.size() <= size_t(AIndex)) FPolices.resize(size_t(AIndex) + 1);
  if (!FPolices[size_t(AIndex)]) FPolices[size_t(AIndex)] = std::make_unique<TPolice>();
  return *FPolices[size_t(AIndex)];
}

// The first match wins, and the comparison is case-sensitive. The pointer leads into the list and
// is lost when the list reallocates.
TImageNommee* TQVbsSkinData::Chercher(std::vector<TImageNommee>& AListe, const String& ANom) {
  for (TImageNommee& I : AListe)
    if (I.Nom == ANom) return &I;
  return nullptr;
}

void TQVbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  // An empty current set marks the first call: the pictures are taken as already drawn in AJeu and
  // are not recoloured.
  if (FJeuCourant.EstVide()) {
    FJeuCourant = FJeuOriginal = AJeu;
    FCopiesSkin = ImagesSkin;
    FCopiesPropres = FImagesPropres;
    FCopiesPrises = true;
    return;
  }
  FJeuCourant = FJeuOriginal;
  // The whole list is replaced by its copy, so a picture put into ImagesSkin after the first set
  // disappears here.
  ImagesSkin = FCopiesSkin;
  FImagesPropres = FCopiesPropres;
  ChangerCouleurs(ImagesSkin, true, FJeuOriginal, false, &AJeu);
  ChangerCouleurs(FImagesPropres, false, FJeuOriginal, false, &AJeu);
  FJeuCourant = AJeu;
}

namespace {
// The tool with the seven pairs of the two sets, darkest first.
std::unique_ptr<TBitmapChangeColor> Outil(const TJeuxCouleurs& ASource, bool ASeulementJeu, const TJeuxCouleurs& ACible) {
  auto R = std::make_unique<TBitmapChangeColor>();
  // Only the darkest target colour decides this, whatever the other six are.
  if (TUtilitairesCouleur::EstUnNiveauDeGris(ACible.CouleurSombre)) R->FIgnoreGris = false;
  R->FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeu;
  R->AjouterCouleursEnCorrespondance(ASource.CouleurSombre, ACible.CouleurSombre);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, ACible.CouleurFoncee);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, ACible.CouleurMoyen2);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, ACible.CouleurMoyen1);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurClaire, ACible.CouleurClaire);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurLegere, ACible.CouleurLegere);
  R->AjouterCouleursEnCorrespondance(ASource.CouleurLight, ACible.CouleurLight);
  return R;
}

bool Recolorer(TBitmapChangeColor& AOutil, std::vector<TImageNommee>& AImages, bool AListeSkin) {
  for (TImageNommee& I : AImages) {
    // Names are upper-cased first, so "mask" is matched as well. A skipped picture does not count
    // as a failure.
    if (AListeSkin && (MajusculesAscii(I.Nom).find(u"MASK") != String::npos || MajusculesAscii(I.Nom).find(u"CI_") != String::npos)) continue;
    if (!AOutil.ChangeImage(I.Image)) return false;
  }
  return true;
}
}  // namespace

bool TQVbsSkinData::ChangerCouleurs(std::vector<TImageNommee>& AImages, bool AListeSkin, const TJeuxCouleurs& ASource,
                                    bool ASeulementJeu, const TJeuxCouleurs* ACible) {
  auto O = Outil(ASource, ASeulementJeu, ACible ? *ACible : FJeuCourant);
  return Recolorer(*O, AImages, AListeSkin);
}

bool TQVbsSkinData::ChangerCouleurs(TBitmap32& AImage, const TJeuxCouleurs& ASource, bool ASeulementJeu,
                                    const TJeuxCouleurs* ACible) {
  return Outil(ASource, ASeulementJeu, ACible ? *ACible : FJeuCourant)->ChangeImage(AImage);
}

bool TQVbsSkinData::ChangerCouleur(std::vector<TImageNommee>& AImages, TColor ASource, bool ASeulementJeu, TColor ACible) {
  TBitmapChangeColor O;
  if (TUtilitairesCouleur::EstUnNiveauDeGris(ACible)) O.FIgnoreGris = false;
  O.FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeu;
  O.AjouterCouleursEnCorrespondance(ASource, ACible);
  // Passing false means names with "MASK" or "CI_" are recoloured here too.
  return Recolorer(O, AImages, false);
}

void TQVbsSkinData::AjouterImage(const TBitmap32& AImage, const String& ANom, const TJeuxCouleurs* AReference,
                                 bool ARecolorer) {
  TImageNommee Nouvelle{ANom, AImage};
  // The copy is taken before recolouring, so it keeps the colours received. Until the first set is
  // applied none is needed, as that call copies the whole list.
  if (FCopiesPrises) FCopiesPropres.push_back(Nouvelle);
  // Before any set is applied the picture stays in the colours it was drawn in.
  if (ARecolorer && !FJeuCourant.EstVide()) ChangerCouleurs(Nouvelle.Image, AReference ? *AReference : JeuCouleursOlive(), false, nullptr);
  FImagesPropres.push_back(std::move(Nouvelle));
}

void TQVbsSkinData::RechargerImages(const std::function<bool(const String&, TBitmap32&)>& AChargeur) {
  for (TImageNommee& I : FImagesPropres) {
    TBitmap32 Chargee;
    // A missing loader or a failed load leaves both the picture and its copy untouched.
    if (!AChargeur || !AChargeur(I.Nom, Chargee)) continue;
    // The copy must be refreshed before the next line moves the loaded picture away; otherwise the
    // next colour set would bring the old picture back.
    if (TImageNommee* Copie = Chercher(FCopiesPropres, I.Nom)) Copie->Image = Chargee;
    I.Image = std::move(Chargee);
    if (!FJeuCourant.EstVide()) ChangerCouleurs(I.Image, JeuCouleursOlive(), false, nullptr);
  }
}

// The pointer leads into the own list: adding a picture or applying another set can invalidate it,
// so look it up again afterwards.
TBitmap32* TQVbsSkinData::GetImage(const String& ANom) {
  TImageNommee* I = Chercher(FImagesPropres, ANom);
  return I ? &I->Image : nullptr;
}

}  // namespace qv

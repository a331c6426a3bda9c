/*
 * Makes pictures on demand and keeps one instance for each pair of class and name. GetImage checks
 * the class, builds the key and looks in FImages; on a miss it creates an empty picture, fills it
 * through the registered treatment or from the program's resource, and stores it only once filled.
 * The PNG class reads just enough of the header to accept the bytes and learn the size. Treatments
 * live in their own map, so emptying the picture cache does not unregister them.
 */
#include "core/systeme/GestionCacheImages.h"

#include <algorithm>

#include "core/base/Format.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/ModulesRessources.h"

namespace qv {

QV_DEFINIR_CLASSE(TGraphique, TObjetInterfacable)
QV_DEFINIR_CLASSE(TQVPngImage, TGraphique)

void TGraphique::Assigner(const TGraphique& ASource) {
  FOctets = ASource.FOctets;
  FLargeur = ASource.FLargeur;
  FHauteur = ASource.FHauteur;
}

namespace {

// Reads four bytes, highest first: 00 00 01 02 gives 258. There is no bounds check here, so the
// caller must ensure that APosition + 3 is inside the array.
Cardinal LireGrandBoutiste(const TBytes& AOctets, size_t APosition) {
  return (Cardinal(AOctets[APosition]) << 24) | (Cardinal(AOctets[APosition + 1]) << 16) |
         (Cardinal(AOctets[APosition + 2]) << 8) | Cardinal(AOctets[APosition + 3]);
}

// The program's resource of that name; none for a name a resource cannot have.
std::shared_ptr<const TBytes> RessourceProgramme(const String& ANom) {
  std::string Nom;
  for (const char16_t C : ANom) {
    if (C > 0x7F) return nullptr;
    Nom.push_back(char(C));
  }
  return ChercherRessource(HInstancePrincipal, Nom);
}

}  // namespace

bool TQVPngImage::ChargerDepuisOctets(const TBytes& AOctets) {
  static constexpr Byte cSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The signature, then the IHDR chunk: length 13, type, width, height, five bytes, its CRC.
  if (AOctets.size() < 33 || !std::equal(std::begin(cSignature), std::end(cSignature), AOctets.begin())) return false;
  // The 33-byte minimum (8 signature, 4 length, 4 type, 13 data, 4 CRC) covers each offset read
  // from here on, the last being byte 23. The range of four bytes keeps the literal's closing zero
  // out of the comparison.
  if (LireGrandBoutiste(AOctets, 8) != 13 || !std::equal(AOctets.begin() + 12, AOctets.begin() + 16, "IHDR"))
    return false;
  const Cardinal Largeur = LireGrandBoutiste(AOctets, 16), Hauteur = LireGrandBoutiste(AOctets, 20);
  if (Largeur == 0 || Hauteur == 0 || Largeur > 0x7FFFFFFFu || Hauteur > 0x7FFFFFFFu) return false;
  // The fields are set only after the last test, which is what leaves the picture unchanged on
  // failure.
  FOctets = AOctets;
  FLargeur = Largeur;
  FHauteur = Hauteur;
  return true;
}

String TGestionCacheImages::GetCle(const TClasse& AClasseGraphique, const String& ANom) {
  return Format(u"%s-#%s", {AClasseGraphique.NomClasse(), ANom});
}

TRef<TGraphique> TGestionCacheImages::GetImage(const TClasse* AClasseGraphique, const String& ANom, bool ACopie) {
  const TClasse& Classe = AClasseGraphique ? *AClasseGraphique : TQVPngImage::Classe();
  // Refusing here keeps Instancier from being called on an abstract class such as TGraphique
  // itself.
  if (!Classe.HeriteDe(TGraphique::Classe()) || !Classe.EstInstanciable()) return nullptr;
  const auto Nouvelle = [&] {
    IInterface* Objet = Classe.Instancier(true);
    return TRef<TGraphique>(Objet ? dynamic_cast<TGraphique*>(Objet->ObjetInterfacable()) : nullptr);
  };
  const String Cle = GetCle(Classe, ANom);
  auto Trouvee = FImages.find(Cle);
  if (Trouvee == FImages.end()) {
    TRef<TGraphique> Image = Nouvelle();
    if (!Image) return nullptr;
    // A registered treatment replaces the resource entirely: when it returns false, the resource
    // is not tried. Failures are not remembered, so the next request tries again.
    const auto Traitement = FTraitements.find(Cle);
    if (Traitement != FTraitements.end()) {
      if (!Traitement->second(*Image)) return nullptr;
    } else {
      const std::shared_ptr<const TBytes> Octets = RessourceProgramme(ANom);
      if (!Octets || !Image->ChargerDepuisOctets(*Octets)) return nullptr;
    }
    // If a treatment has itself stored a picture under this key meanwhile, emplace keeps that one,
    // and the iterator returned points to it.
    Trouvee = FImages.emplace(Cle, std::move(Image)).first;
  }
  // This is the cached instance itself: a change made through it shows for everyone who asks for
  // the same key.
  if (!ACopie) return Trouvee->second;
  TRef<TGraphique> Copie = Nouvelle();
  // Assigner copies the bytes and the size only; a picture class with further fields would not
  // have them copied.
  if (Copie) Copie->Assigner(*Trouvee->second);
  return Copie;
}

// A picture already kept under ACle stays in use; the new treatment runs only once that picture
// has been dropped by SupprimerImages or Vider. ACle must have the form GetCle builds, or GetImage
// will not find it.
void TGestionCacheImages::RecenserTraitement(const String& ACle, TTraitementImage ATraitement) {
  if (ATraitement)
    FTraitements[ACle] = std::move(ATraitement);
  else
    FTraitements.erase(ACle);
}

void TGestionCacheImages::SupprimerImages(const String& ANom) {
  // A class name holds no "-#": the first one ends it.
  std::erase_if(FImages, [&](const auto& AEntree) {
    // The name is everything after the first separator, so it may contain "-#" itself:
    // "TQVPngImage-#a-#b" yields "a-#b".
    const size_t Separateur = AEntree.first.find(u"-#");
    return Separateur != String::npos && StringView(AEntree.first).substr(Separateur + 2) == ANom;
  });
}

void TGestionCacheImages::Vider() { FImages.clear(); }

void PublierGestionCacheImages() {
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID,
                                                     TRef<IInterface>(Creer<TGestionCacheImages>(true).get()));
}

void RetirerGestionCacheImages() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID); }

}  // namespace qv

// The skin data: the skin's named pictures plus the program's own pictures, the current colour
// set, and fonts by index. Applying a colour set recolours every picture from the originals,
// kept when the first set (the one the pictures were drawn in) was applied.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/JeuxCouleurs.h"

namespace qv {

struct TImageNommee {
  String Nom;
  TBitmap32 Image;
};

struct TPolice {
  String Nom = u"Arial";
  Integer Taille = 8;
  bool Gras = false;
  TColor Couleur = clNoir;
  bool CouleurParDefaut = false;  // the platform's default colour
};

class TQVbsSkinData {
 public:
  TQVbsSkinData();
  virtual ~TQVbsSkinData() = default;

  // The skin's own picture list (the skin file's pictures, by name).
  std::vector<TImageNommee> ImagesSkin;

  const TJeuxCouleurs& GetSkinJeuxCouleurs() const { return FJeuCourant; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  // The font at that index (0 to 127), created empty when the slot is missing; ERangeError
  // outside.
  TPolice& GetPolice(Integer AIndex);

  // Recolours the pictures from the source set to the target set (none: the current set). In
  // the skin's list, names holding "MASK" or "CI_" are kept. True when every picture was
  // recoloured; the pictures after the first failure are left as they are.
  bool ChangerCouleurs(std::vector<TImageNommee>& AImages, bool AListeSkin, const TJeuxCouleurs& ASource,
                       bool ASeulementJeu, const TJeuxCouleurs* ACible);
  bool ChangerCouleurs(TBitmap32& AImage, const TJeuxCouleurs& ASource, bool ASeulementJeu, const TJeuxCouleurs* ACible);
  bool ChangerCouleur(std::vector<TImageNommee>& AImages, TColor ASource, bool ASeulementJeu, TColor ACible);
  // Adds an own picture (magenta is its transparent colour), recoloured from the reference set
  // (none: "Olive") to the current one when asked.
  void AjouterImage(const TBitmap32& AImage, const String& ANom, const TJeuxCouleurs* AReference, bool ARecolorer);
  // Loads each own picture again through the loader (a missing one is kept as it is),
  // recoloured from "Olive" to the current set.
  void RechargerImages(const std::function<bool(const String&, TBitmap32&)>& AChargeur);
  // The own picture of that exact name, or nullptr.
  TBitmap32* GetImage(const String& ANom);
  const std::vector<TImageNommee>& ImagesPropres() const { return FImagesPropres; }

 private:
  static TImageNommee* Chercher(std::vector<TImageNommee>& AListe, const String& ANom);

  TJeuxCouleurs FJeuCourant;
  TJeuxCouleurs FJeuOriginal;
  bool FCopiesPrises = false;
  std::vector<TImageNommee> FCopiesSkin;
  std::vector<TImageNommee> FImagesPropres;
  std::vector<TImageNommee> FCopiesPropres;
  std::vector<std::unique_ptr<TPolice>> FPolices;
};

}  // namespace qv

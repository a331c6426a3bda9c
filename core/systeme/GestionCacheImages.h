// The pictures the lists show, made once and kept in a process-wide cache published as an
// extension (IGestionCacheImages).
//
// A picture (TGraphique) holds the encoded bytes of one image of its class's format and the size
// its header gives; the server draws nothing, so nothing is decoded further. A picture class is
// its class descriptor (Classe.h): TQVPngImage for PNG.
//
// The cache keeps one picture per key "<class name>-#<name>". A picture not yet kept is made by
// the treatment registered under its key, else loaded from the program's resource of that name
// (ModulesRessources.h); a name without such a resource, or bytes that are not a picture of the
// class, give no picture and nothing is kept. Main thread only, no lock.
//
//   TRef<TGraphique> Coche = GetGestionCacheImages()->GetImage(nullptr, u"CocheVerte", false);
#pragma once

#include <functional>
#include <map>

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TGraphique : public TObjetInterfacable {
  QV_CLASSE(TGraphique)
 public:
  explicit TGraphique(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

  // Takes the encoded bytes when they are a picture of the class's format; false (the picture
  // unchanged) otherwise.
  virtual bool ChargerDepuisOctets(const TBytes& AOctets) = 0;
  // The same picture as ASource (its bytes and size).
  void Assigner(const TGraphique& ASource);

  const TBytes& Octets() const noexcept { return FOctets; }
  Cardinal Largeur() const noexcept { return FLargeur; }
  Cardinal Hauteur() const noexcept { return FHauteur; }
  bool EstVide() const noexcept { return FOctets.empty(); }

 protected:
  TBytes FOctets;
  Cardinal FLargeur = 0, FHauteur = 0;
};

// A PNG picture: the signature, then the IHDR chunk first, its width and height 1 to 2^31 - 1.
class TQVPngImage : public TGraphique {
  QV_CLASSE(TQVPngImage)
 public:
  using TGraphique::TGraphique;
  bool ChargerDepuisOctets(const TBytes& AOctets) override;
};

// Fills a new picture of the class asked for; false when it cannot (no picture is kept).
using TTraitementImage = std::function<bool(TGraphique& AImage)>;

struct IGestionCacheImages : virtual IInterface {
  static constexpr TGUID IID = GUID("{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
  // The picture of that name and class (TQVPngImage when none is given) kept under its key, made
  // and kept first when needed; with ACopie a new picture of the class, the caller's alone. Nil
  // when it cannot be made, or when the class is not an instantiable picture class.
  virtual TRef<TGraphique> GetImage(const TClasse* AClasseGraphique, const String& ANom, bool ACopie) = 0;
  // The treatment that makes the picture of that key from now on (an empty one removes it).
  virtual void RecenserTraitement(const String& ACle, TTraitementImage ATraitement) = 0;
  // "<class name>-#<name>".
  virtual String GetCle(const TClasse& AClasseGraphique, const String& ANom) = 0;
  // The pictures of that name kept for every class are dropped (made again when next asked for).
  virtual void SupprimerImages(const String& ANom) = 0;
  virtual void Vider() = 0;
};

class TGestionCacheImages : public TObjetInterfacable, public virtual IGestionCacheImages {
  QV_INTERFACES(TObjetInterfacable, IGestionCacheImages)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  TRef<TGraphique> GetImage(const TClasse* AClasseGraphique, const String& ANom, bool ACopie) override;
  void RecenserTraitement(const String& ACle, TTraitementImage ATraitement) override;
  String GetCle(const TClasse& AClasseGraphique, const String& ANom) override;
  void SupprimerImages(const String& ANom) override;
  void Vider() override;

 private:
  std::map<String, TRef<TGraphique>> FImages;
  std::map<String, TTraitementImage> FTraitements;
};

// Publishes a new cache in the dictionary of extensions, and takes it out.
void PublierGestionCacheImages();
void RetirerGestionCacheImages();

}  // namespace qv

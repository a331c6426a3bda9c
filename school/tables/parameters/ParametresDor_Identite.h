// The identity images of the school base (block "PID"): the signature, the deputy's signature
// and the stamp, each kept as the bytes of a BMP file. Declared in ParametresDor_Identite.parametres.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "school/tables/parameters/ParametresDor_Identite.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_EXCEPTION(EInvalidGraphic, Exception)

// A bitmap image as the bytes of its BMP file (empty: no image).
class TBitmap {
 public:
  Boolean Vide() const { return FOctets.empty(); }
  const TBytes& Octets() const { return FOctets; }
  void Vider() { FOctets.clear(); }
  // From the position of AFlux: nothing left gives an empty image; otherwise a BMP file whose
  // header ("BM", then its size) fits in what is left, else EInvalidGraphic, the image
  // unchanged.
  void ChargerDepuisFlux(TStream& AFlux);
  void EnregistrerDansFlux(TStream& AFlux) const;
  bool operator==(const TBitmap&) const = default;

 private:
  TBytes FOctets;
};

class TParametresIdentite : public TParametresBase {
  QV_PARAMETRES(TParametresIdentite)

  // Declares the classes in which an image travels.
  TParametresIdentite();

  void ViderBitmapSignature() { FBitmapSignature.Vider(); }
  void ViderBitmapSignatureAdj() { FBitmapSignatureAdj.Vider(); }
  void ViderBitmapCachet() { FBitmapCachet.Vider(); }

  // The image of an operation (15-17), for the replay.
  void SetBitmapOperation(Integer AOperation, const TBitmap& AValeur);

  // A command's parameter: the image's bytes in an unnamed stream the parameter owns.
  static TRef<ICustomParametre> CreerParametreBitmap(const TBitmap& AValeur, const String& ANom);
  // The image a replayed command carries: false, nothing read, when it carries none; a parameter
  // that is not a stream raises EInvalidCast, a stream that is not a BMP file EInvalidGraphic.
  static bool LireParametreBitmap(const TDictionnaireParametres& AParametres, TBitmap& AImage);

  QV_PARAMETRES_DECLARES_TParametresIdentite
};

}  // namespace qv

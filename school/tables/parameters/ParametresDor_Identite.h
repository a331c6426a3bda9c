// The identity images of the school base (block "PID"): the signature, the deputy's signature
// and the stamp, each kept as the bytes of a BMP file.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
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
  // InitialiserValeurs: the three images emptied.
  QV_PARAMETRES(TParametresIdentite)

  static constexpr Integer cOperationSignature = 15, cOperationSignatureAdj = 16, cOperationCachet = 17;

  // Declares the classes in which an image travels.
  TParametresIdentite();

  const TBitmap& GetBitmapSignature() const { return FBitmapSignature; }
  const TBitmap& GetBitmapSignatureAdj() const { return FBitmapSignatureAdj; }
  const TBitmap& GetBitmapCachet() const { return FBitmapCachet; }

  // The image copied (an empty one clears it); the command records it, changed or not.
  void SetBitmapSignature(const TBitmap& AValeur) { SetBitmap(FBitmapSignature, AValeur, cOperationSignature); }
  void SetBitmapSignatureAdj(const TBitmap& AValeur) { SetBitmap(FBitmapSignatureAdj, AValeur, cOperationSignatureAdj); }
  void SetBitmapCachet(const TBitmap& AValeur) { SetBitmap(FBitmapCachet, AValeur, cOperationCachet); }
  void ViderBitmapSignature() { FBitmapSignature.Vider(); }
  void ViderBitmapSignatureAdj() { FBitmapSignatureAdj.Vider(); }
  void ViderBitmapCachet() { FBitmapCachet.Vider(); }

  // The image of an operation (15-17), for the replay.
  void SetBitmapOperation(Integer AOperation, const TBitmap& AValeur);

 private:
  void SetBitmap(TBitmap& AChamp, const TBitmap& AValeur, Integer AOperation);

  TBitmap FBitmapSignature;
  TBitmap FBitmapSignatureAdj;
  TBitmap FBitmapCachet;
};

}  // namespace qv

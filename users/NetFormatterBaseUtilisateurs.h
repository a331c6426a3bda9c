// The formats of the users-base file. The first 16-bit little-endian value of the file chooses:
// 341 is the current format (the base file of store/NetDatabaseFormatter.h, written by a users
// base: product 5, file layout 1.1, the users-base version "VELTRAC" 3.0.1.1 in its header);
// any other value is the older format, read only (users/NetFormatterBaseUtilisateursAncienne.h).
// TListeNetFormatterClassBaseUtilisateurs writes the current format and recognises both.
#pragma once

#include "core/base/ResourceString.h"
#include "store/NetDatabaseFormatter.h"

namespace qv {

QV_RESOURCESTRING(SFichierProfilsMauvaisNomProduit, u"Fichier profils avec mauvais nom de produit")

inline constexpr Word CSignatureBaseUtilisateurs = 341;

class TClasseNetFormatterBaseUtilisateurs : public TClasseNetDatabaseFormatter {
 public:
  static const TClasseNetFormatterBaseUtilisateurs& Instance();

  String NomClasse() const override { return u"TNetFormatterBaseUtilisateurs"; }
  Word GetSignature() const override { return CSignatureBaseUtilisateurs; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_BASEUTILISATEUR; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  QV_CLASSE(TNetFormatterBaseUtilisateurs)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  // Once the headers and the parameters are read into the base, a file naming another
  // application than the base's (case ignored) raises EExceptionLectureStream "Fichier profils
  // avec mauvais nom de produit".
  void LireEnteteFichier(TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) override;
};

// The users base's formats: writes the current one, recognises the current one then the older.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerFormatters() override;
};

}  // namespace qv

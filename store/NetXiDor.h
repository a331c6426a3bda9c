// Stored tables kept in an older record layout TNet and read into in-memory records T: the
// generic TNetXiDorTypeAncien<T, TNet> and its seven instances (layouts and conversions in
// store/NetXiDorTypesAnciens.h). Such a table is only read: nothing turns an in-memory record
// back into an older layout.
#pragma once

#include <array>

#include "core/SerialisationAuto.h"
#include "store/NetXi.h"
#include "store/NetXiDorTypesAnciens.h"

namespace qv {

// The serialisation options of a stored table: four one-byte flags; the third asks that stored
// records be written and read field by field from their type information.
using TypeOptionsSerialisationNet = std::array<Boolean, 4>;
inline constexpr size_t cOptionChampParChamp = 2;

template <class T, class TNet>
class TNetXiDorTypeAncien : public TNetXi {
 public:
  using TypeEnregistrement = T;
  using TypeEnregistrementNet = TNet;

  using TNetXi::TNetXi;

  // The serialiser of a stored record in layout TNet: field by field (full names
  // "<layout>.<field>") with the third option, else one buffer of the layout's byte size.
  virtual TRef<ISerialisateurParametre> SerialiserEnregistrementNet(const TypeOptionsSerialisationNet& AOptions) {
    const TInfoType* Info = InfoTypeDe(static_cast<TNet*>(nullptr));
    return CreerSerialisateurOuBrut(Info, Info->FTailleStockee, AOptions[cOptionChampParChamp]);
  }
  // Fills AEnregistrement from the stored record at AAdresse (a TNet): the class's conversion,
  // with the same arguments.
  virtual void LireEnregistrementNet(const void* AAdresse, T& AEnregistrement, TRef<IErreur>& AErreur, Byte AMode) {
    ConvertirNetEnXi(AAdresse, AEnregistrement, AErreur, AMode);
  }
  virtual void ConvertirNetEnXi(const void* AAdresse, T& AEnregistrement, TRef<IErreur>& AErreur, Byte AMode) = 0;

  // How the conversions find the number of a referenced article from its ident (set by the
  // store with the in-memory base).
  void SetResolveurIdent(TResolveurIdent AResolveur) { FResolveur = std::move(AResolveur); }

 protected:
  TResolveurIdent FResolveur;
};

// An older-layout table whose conversion is the free ConvertirNetEnXi of its layout.
template <class T, class TNet>
class TNetXiDorConversionAncienne : public TNetXiDorTypeAncien<T, TNet> {
 public:
  using TNetXiDorTypeAncien<T, TNet>::TNetXiDorTypeAncien;
  void ConvertirNetEnXi(const void* AAdresse, T& AEnregistrement, TRef<IErreur>& AErreur, Byte AMode) override {
    qv::ConvertirNetEnXi(*static_cast<const TNet*>(AAdresse), AEnregistrement, AErreur, AMode, this->FResolveur);
  }
};

using TNetLieuVltAvantDorvan = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVltAvantDorvan>;
using TNetLieuVLTAvant12_0_0 = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVLTAvant12_0_0>;
using TNetLieuVLTAvant11_0_0 = TNetXiDorConversionAncienne<TypeLieu, TypeNetLieuVLTAvant11_0_0>;
using TNetEtablissementBaseAvantKRT1602VLT2000 =
    TNetXiDorConversionAncienne<TypeEtablissementBase, TypeNetEtablissementBaseAvantKRT1602VLT2000>;
using TNetEtablissementBaseAvantKRT2000 =
    TNetXiDorConversionAncienne<TypeEtablissementBase, TypeNetEtablissementBaseAvantKRT2000>;
using TNetFamilleGeneriqueVLTAvant11_0_0 =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvant11_0_0>;
using TNetFamilleGeneriqueVLTAvantDorvan =
    TNetXiDorConversionAncienne<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLTAvantDorvan>;

}  // namespace qv

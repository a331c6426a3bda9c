// What the stored layouts written from a table's schema rely on (the build writes them from
// <Table>.schema, beside the table's code):
//
// - TailleStockeeNet<T>(): the stored size of a field type known at compile time (ordinals,
//   reals and enumerations their own size, strings and dynamic arrays 4, short strings their
//   TailleOctets), -1 for a type whose stored size only its descriptor knows (nested records);
//   the written layouts specialise it for their stored records, and check the sizes the schema
//   states with one static_assert a record (PremierEcartTaillesNet).
// - ChampNetEnXi / ChampXiEnNet: one field copied between a stored record and the in-memory
//   record, by name: the same type is copied (on reading, a declared enumeration's ordinal
//   outside the enumeration is an error of the record and reads as its first value); a short text becomes a string (its length cut at
//   its room, so that a damaged length reads no further, the cut signalled: TexteLu,
//   store/Type_ChaineCourte.h) and a string a short text (cut at its capacity). A field of another stored type needs its own overload or a layout's own
//   conversion ("conversion propre" in the schema).
// - TypeOctetsNet<N>: N plain bytes, one block wherever they are stored.
// - TNetXiDorLecture<T, TNet, TBase>: the stored table of an older layout, read only: writing
//   through it raises (EAbstractError), so that an older layout is never written; TBase as for
//   TNetXiDorType.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/objets/InfoType.h"
#include "core/serial/Erreur.h"
#include "store/NetXiDor.h"
#include "store/SerialisationNetTypee.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

namespace detail_schema {
template <class T>
struct EstVecteur : std::false_type {};
template <class T>
struct EstVecteur<std::vector<T>> : std::true_type {};
template <class T>
concept AvecTailleOctets = requires { T::TailleOctets; };
}  // namespace detail_schema

template <class T>
constexpr Integer TailleStockeeNet() {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    return static_cast<Integer>(sizeof(T));
  else if constexpr (std::is_same_v<T, String> || detail_schema::EstVecteur<T>::value)
    return 4;
  else if constexpr (detail_schema::AvecTailleOctets<T>)
    return static_cast<Integer>(T::TailleOctets);
  else
    return -1;
}

// The sum of the stored sizes of a packed record's field types; -1 when one is not known.
template <class... TChamps>
constexpr Integer SommeTaillesStockeesNet() {
  constexpr std::array<Integer, sizeof...(TChamps)> Tailles = {TailleStockeeNet<TChamps>()...};
  Integer Somme = 0;
  for (Integer T : Tailles) {
    if (T < 0) return -1;
    Somme += T;
  }
  return Somme;
}

// The check of a packed stored record's plan against its schema: the place of the first field
// whose type's stored size is not the declared one (ATailles, in the fields' order), the number
// of fields when the sizes' sum is not the declared record size ATaille, -1 when all agree. A
// size only the type's descriptor knows (a nested record's, -1) is not checked, nor then the
// record's size. The fields' offsets follow from their sizes.
template <class... TChamps>
constexpr int PremierEcartTaillesNet(const std::array<Integer, sizeof...(TChamps)>& ATailles, Integer ATaille) {
  constexpr std::array<Integer, sizeof...(TChamps)> Tailles = {TailleStockeeNet<TChamps>()...};
  bool Connues = true;
  Integer Somme = 0;
  for (size_t I = 0; I < Tailles.size(); ++I) {
    if (Tailles[I] < 0) {
      Connues = false;
      continue;
    }
    if (Tailles[I] != ATailles[I]) return static_cast<int>(I);
    Somme += Tailles[I];
  }
  return Connues && Somme != ATaille ? static_cast<int>(Tailles.size()) : -1;
}

QV_RESOURCESTRING(SValeurHorsEnumeration, u"%0:s : valeur %1:d hors de l'énumération")

// An enumeration's ordinal from a stored record: outside the enumeration it is reported (the
// first failure of the record is kept) and reads as the first value.
template <class E>
E EnumerationStockee(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (AOrdinal <= static_cast<Cardinal>(LBornes.Maximum)) return static_cast<E>(AOrdinal);
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), AOrdinal}));
  return static_cast<E>(0);
}

template <class V>
void ChampNetEnXi(const V& ANet, V& AXi) {
  AXi = ANet;
}
// The written conversions read every plain field through this form.
template <class VNet, class VXi>
void ChampNetEnXi(const VNet& ANet, VXi& AXi, TRef<IErreur>& AErreur) {
  if constexpr (std::is_same_v<VNet, VXi> && EnumerationDeclaree<VXi>)
    AXi = EnumerationStockee<VXi>(static_cast<Cardinal>(ANet), AErreur);
  else
    (void)AErreur, ChampNetEnXi(ANet, AXi);
}
template <size_t N>
void ChampNetEnXi(const TypeChaineCourte<N>& ANet, String& AXi) {
  AXi = String(ANet.TexteLu());
}
template <size_t N>
void ChampNetEnXi(const TypeChaineCourteAnsi<N>& ANet, String& AXi) {
  AXi = ANet.TexteLu();
}

template <class V>
void ChampXiEnNet(const V& AXi, V& ANet) {
  ANet = AXi;
}
template <size_t N>
void ChampXiEnNet(const String& AXi, TypeChaineCourte<N>& ANet) {
  ANet.Affecter(AXi);
}
template <size_t N>
void ChampXiEnNet(const String& AXi, TypeChaineCourteAnsi<N>& ANet) {
  ANet.Affecter(AXi);
}

// N plain bytes stored as one block, aligned on a byte (an older ciphered text, say).
template <size_t N>
struct TypeOctetsNet {
  std::array<Byte, N> FOctets{};
  friend bool operator==(const TypeOctetsNet&, const TypeOctetsNet&) = default;
};
// The type information of a block of plain bytes without fields of its own, aligned on a byte.
inline TInfoType InfoTypeBlocOctets(Integer ATaille) {
  TInfoType Info = detail::InfoTypeSimple(TGenreType::tkRecord, u"", ATaille);
  Info.FTailleStockee = ATaille;
  Info.FAlignementStocke = 1;
  return Info;
}
template <size_t N>
const TInfoType* InfoTypeDe(TypeOctetsNet<N>*) {
  static const TInfoType LInfo = InfoTypeBlocOctets(static_cast<Integer>(N));
  return &LInfo;
}

template <class T, class TNet, class TBase = TNetXiDor>
class TNetXiDorLecture : public TNetXiDorType<T, TNet, TBase> {
 public:
  using TNetXiDorType<T, TNet, TBase>::TNetXiDorType;

  void EcrireEnregistrementNet(const void* AXi, void* ANet, TRef<IErreur>& AErreur, Cardinal ANumero,
                               Integer AFlag) final {
    TCustomNetTable::EcrireEnregistrementNet(AXi, ANet, AErreur, ANumero, AFlag);
  }
};

// An older layout registered without an in-memory table: each stored record is converted (the
// conversion does its work through the services) and nothing is kept (TNetXi::ConvertirSansTable).
template <class TLayout>
class TNetXiConversionSeule : public TLayout {
 public:
  using TLayout::TLayout;
  bool ConvertitSansTable() const override { return true; }
  void ConvertirSansTable(void* ANet, TRef<IErreur>& AErreur) override {
    typename TLayout::TypeEnregistrement LXi{};
    this->ConvertirNetEnXi(*static_cast<const typename TLayout::TypeEnregistrementNet*>(ANet), LXi, AErreur, 0);
  }
};

}  // namespace qv

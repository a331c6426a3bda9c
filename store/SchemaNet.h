// What the stored layouts written from a table's schema rely on (the build writes them from
// <Table>.schema, beside the table's code; they include no standard header of their own but
// this one's <array> and <vector>):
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
// - QV_TAILLES_NET(TypeNet, size, field sizes...): after a packed stored record's
//   QV_ENREGISTREMENT_COMPACT, its TailleStockeeNet from its field list and the one check of its
//   fields' stored sizes and its own (PremierEcartTaillesNet).
// - QV_CHAMPS_NET_EN_XI(net, xi, error, names...) / QV_CHAMPS_XI_EN_NET(xi, net, names...): the
//   fields of those names that both records hold alike, copied one after the other by
//   ChampNetEnXi or ChampXiEnNet; at most 16 names a call.
// - QV_ROUTINES_NET_TYPEES / QV_DEFINIR_ROUTINES_NET_TYPEES(TLayout): a layout whose stored
//   record goes through the typed routines (store/SerialisationNetTypee.h), as every layout
//   written from a schema does.
// - TypeOctetsNet<N>: N plain bytes, one block wherever they are stored.
// - TNetXiDorLecture<T, TNet, TBase>: the stored table of an older layout, read only: writing
//   through it raises (EAbstractError), so that an older layout is never written; TBase as for
//   TNetXiDorType.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/base/OctetsLE.h"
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

// A field list's types, each after a comma (the list starts with "void").
#define QV_TYPE_CHAMP_NET_(T, N) , T
namespace detail_schema {
template <class... T>
struct TListeTypesNet {};
template <class... TChamps>
constexpr Integer SommeTaillesListeNet(TListeTypesNet<void, TChamps...>) {
  return SommeTaillesStockeesNet<TChamps...>();
}
template <class... TChamps>
constexpr int PremierEcartTaillesListeNet(TListeTypesNet<void, TChamps...>,
                                          const std::array<Integer, sizeof...(TChamps)>& ATailles, Integer ATaille) {
  return PremierEcartTaillesNet<TChamps...>(ATailles, ATaille);
}
}  // namespace detail_schema

// A packed stored record's stored size and its check against the schema's sizes (its fields',
// in order, then its own): a failure's value is the place of the first field whose size differs,
// or the field count for the record's size.
#define QV_TAILLES_NET(TNet, ATaille, ...)                                                                 \
  template <>                                                                                              \
  constexpr Integer TailleStockeeNet<TNet>() {                                                             \
    return detail_schema::SommeTaillesListeNet(detail_schema::TListeTypesNet<void QV_CHAMPS_##TNet(QV_TYPE_CHAMP_NET_)>{}); \
  }                                                                                                        \
  static_assert(detail_schema::PremierEcartTaillesListeNet(                                                \
                    detail_schema::TListeTypesNet<void QV_CHAMPS_##TNet(QV_TYPE_CHAMP_NET_)>{}, {__VA_ARGS__}, ATaille) < 0, \
                #TNet ": a field's stored size or the record's (" #ATaille " bytes) is not the schema's");

// An enumeration's ordinal from a stored record: outside the enumeration it is reported (the
// first failure of the record is kept) and reads as the first value.
template <class E>
[[gnu::noinline]] E EnumerationStockeeHorsBornes(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), AOrdinal}));
  return static_cast<E>(0);
}
// The ordinal within the bounds is taken where the field is read; the report is made apart.
template <class E>
inline E EnumerationStockee(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (AOrdinal <= static_cast<Cardinal>(LBornes.Maximum)) [[likely]]
    return static_cast<E>(AOrdinal);
  return EnumerationStockeeHorsBornes<E>(AOrdinal, AErreur);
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

// M(first, second, error, name) for each of at most 16 names.
#define QV_NOMBRE_NOMS_NET_(...) QV_NOMBRE_NOMS_NET_I_(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define QV_NOMBRE_NOMS_NET_I_(A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, N, ...) N
#define QV_COLLER_NET_(A, B) QV_COLLER_NET_I_(A, B)
#define QV_COLLER_NET_I_(A, B) A##B
#define QV_PAR_NOM_NET_(M, P, D, E, ...) QV_COLLER_NET_(QV_PAR_NOM_NET_, QV_NOMBRE_NOMS_NET_(__VA_ARGS__))(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_1(M, P, D, E, A) M(P, D, E, A)
#define QV_PAR_NOM_NET_2(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_1(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_3(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_2(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_4(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_3(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_5(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_4(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_6(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_5(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_7(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_6(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_8(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_7(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_9(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_8(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_10(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_9(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_11(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_10(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_12(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_11(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_13(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_12(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_14(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_13(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_15(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_14(M, P, D, E, __VA_ARGS__)
#define QV_PAR_NOM_NET_16(M, P, D, E, A, ...) M(P, D, E, A) QV_PAR_NOM_NET_15(M, P, D, E, __VA_ARGS__)
#define QV_CHAMP_NET_EN_XI_(N, X, E, A) ChampNetEnXi(N.A, X.A, E);
#define QV_CHAMP_XI_EN_NET_(X, N, E, A) ChampXiEnNet(X.A, N.A);
// The fields of those names, in that order, read from ANet into AXi (an error into AErreur), or
// written from AXi into ANet.
#define QV_CHAMPS_NET_EN_XI(ANet, AXi, AErreur, ...) QV_PAR_NOM_NET_(QV_CHAMP_NET_EN_XI_, ANet, AXi, AErreur, __VA_ARGS__)
#define QV_CHAMPS_XI_EN_NET(AXi, ANet, ...) QV_PAR_NOM_NET_(QV_CHAMP_XI_EN_NET_, AXi, ANet, , __VA_ARGS__)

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

// The typed routines (store/SerialisationNetTypee.h) of a layout over TNetXiDorType or
// TNetXiDorLecture: declared in its class by QV_ROUTINES_NET_TYPEES, defined in its unit by
// QV_DEFINIR_ROUTINES_NET_TYPEES(<class>), every layout written from a schema so. (Not a class
// template between the layout and its parent: over the stored tables' virtual bases, each such
// class costs every layout its construction tables.)
#define QV_ROUTINES_NET_TYPEES                                                         \
  bool EcrireEnregistrementNetType(IFormatter* AFormatter, const void* ANet) override; \
  bool LireEnregistrementNetType(IFormatter* AFormatter, void* ANet) override;        \
  bool RoutinesNetTypeesConformes() override;                                          \
  bool EcritureNetTypeeConforme() override;                                            \
  bool LireArticlesNetTypes(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur) override;
#define QV_DEFINIR_ROUTINES_NET_TYPEES(TLayout)                                         \
  bool TLayout::LireArticlesNetTypes(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur) { \
    return LireArticlesNetTypesDe<TLayout>(AFormatter, AArticle, AErreur);              \
  }                                                                                     \
  bool TLayout::EcrireEnregistrementNetType(IFormatter* AFormatter, const void* ANet) { \
    EcrireNetType(AFormatter, *static_cast<const TypeEnregistrementNet*>(ANet));        \
    return true;                                                                        \
  }                                                                                     \
  bool TLayout::LireEnregistrementNetType(IFormatter* AFormatter, void* ANet) {         \
    LireNetType(AFormatter, *static_cast<TypeEnregistrementNet*>(ANet));                \
    return true;                                                                        \
  }                                                                                     \
  bool TLayout::RoutinesNetTypeesConformes() { return RoutinesNetConformes<TypeEnregistrementNet>(); } \
  bool TLayout::EcritureNetTypeeConforme() { return EcritureNetConforme<TypeEnregistrementNet>(); }

template <class TLayout>
bool TNetXi::LireArticlesNetTypesDe(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur) {
  using T = typename TLayout::TypeEnregistrement;
  using TNet = typename TLayout::TypeEnregistrementNet;
  // What LireEnregistrement and LireNetType ask at every record, asked once: the format, the
  // typed routines, the formatter's kind, the plan. The table's serialiser and container are
  // not made for this reading (their first user makes them), unless the serialiser would be
  // refused: the table is then prepared whole, which raises as it did. A format with empty
  // records, judged through the serialiser, is read by the general reading.
  if (!(TLayout::SerialiseurNetConstructible() ? AvecRoutinesNetTypeesSansSerialiseur() : AvecRoutinesNetTypees()))
    return false;
  const TypeFormatNetXi LFormat = Format();
  if (LFormat.EnregistrementSpecifique || LFormat.EnregistrementsVides || !AFormatter->TamponsContigus()) return false;
  const TPlanNet& Plan = PlanNetDe<TNet>();
  if (!Plan.Valide) return false;
  const bool LSuites = SuitesNetTypeesConformes<TNet>();
  // The canaries and the runs taken straight from the formatter's stream where it tells it, the
  // same bytes as its LireTamponEnPlace gives: nothing read here changes its stream.
  TMemoryStream* const Memoire = FluxLectureEnPlace(AFormatter);
  // The stored record, value-initialised as a new container's is, read again for each article.
  TNet Net{};
  // The layout's DeplacerEnregistrementNet (final in TNetXiDorType) for a creation.
  const TDeplacerNet Deplacer = [](TNetXi& ATable, void* ANet, void* AXi, TRef<IErreur>& AErreurXi) -> bool {
    if constexpr (std::is_same_v<T, TNet>) {
      (void)ATable, (void)AErreurXi;
      *static_cast<T*>(AXi) = std::move(*static_cast<TNet*>(ANet));
      return true;
    } else {
      static_cast<TLayout&>(ATable).ConvertirNetEnXi(*static_cast<const TNet*>(ANet), *static_cast<T*>(AXi), AErreurXi, 0);
      return false;
    }
  };
  for (Integer I = 0; I < FNombreArticles; ++I) {
    TRef<IErreur> Erreur;
    bool Ecrit = true;
    if (LFormat.Canaris) {
      const Byte* EnPlace = Memoire ? Memoire->PrendreEnMemoire(4) : AFormatter->LireTamponEnPlace(4);
      if (!EnPlace || LireCardinalLE(EnPlace) != CanariArticle) [[unlikely]]
        Ecrit = LireCanariArticleRare(AFormatter, EnPlace, Erreur);
    }
    if (Ecrit) {
      try {
        if (LSuites)
          detail_netype::LireSuitesNetTypees(AFormatter, Plan, Net, Memoire);
        else
          LireSelonPlanNet(AFormatter, Plan, &Net);
      } catch (EExceptionLectureFichier&) {
        throw;
      } catch (const std::exception& E) {
        RelancerEnLectureFichier(E);
      }
      TerminerLectureArticle(&Net, Erreur, AArticle, Deplacer);
    }
    RegrouperErreurArticle(Erreur, AErreur);
  }
  return true;
}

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

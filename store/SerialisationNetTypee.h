// Typed reading and writing of a stored record, field by field, without the generic
// serialiser's chain of containers and virtual calls per value.
//
// Each record declared by QV_ENREGISTREMENT (core/objets/Enregistrement.h) has the list of its
// fields as two function templates found by argument lookup:
//
//   template <class V> void VisiterChampsNet(const TypeNetVille& R, V& AV) { AV(R.Ident); AV(R.Nom); }
//   template <class V> void VisiterChampsNet(TypeNetVille& R, V& AV) { AV(R.Ident); AV(R.Nom); }
//
// EcrireNetType / LireNetType walk those lists and give the formatter, for each value, the very
// call the generic serialiser built from the record's type descriptor gives it
// (core/serial/SerialisationAuto.h), in the same order: a raw transfer of its ordinal, real or
// set size for a plain value, the string call for a String, the elements of a fixed array one
// after the other, the fields of a record; a value read raw starts from zero bytes and a
// Boolean read is 0 or 1. The bytes are therefore those of the generic path with every
// formatter, and a short or bad record fails where it fails there. A value whose type has no
// field list of its own (short strings, blocks, sets) is walked through its descriptor the same
// way.
//
// RoutinesNetConformes<R>() checks once, before a stored table uses them, that the typed walk of
// R is the one its descriptor gives (same fields in the same order at the same offsets, same
// kinds and sizes); a record that differs anywhere (a variant part, a dynamic array, a kind the
// typed walk does not know) keeps the generic serialiser.
//
// A dynamic array is written as the generic serialiser writes it (its count by EcrireLongInt,
// then each element in its own form), so EcritureNetConforme<R>() also accepts a record with
// dynamic arrays whose elements the typed walk gives exactly: such a record is written by the
// typed routines and read by the generic serialiser.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/Serialisation.h"
#include "core/serial/SerialisationAuto.h"

namespace qv {

namespace detail_netype {

template <class T>
struct EstTableauFixe : std::false_type {};
template <class T, size_t N>
struct EstTableauFixe<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = N;
};
template <class E, class T>
struct EstTableauFixe<TTableauIndexe<E, T>> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = TTableauIndexe<E, T>::Nombre;
};

template <class T, size_t N>
std::array<T, N>& ElementsDe(std::array<T, N>& A) {
  return A;
}
template <class T, size_t N>
const std::array<T, N>& ElementsDe(const std::array<T, N>& A) {
  return A;
}
template <class E, class T>
auto& ElementsDe(TTableauIndexe<E, T>& A) {
  return A.FElements;
}
template <class E, class T>
const auto& ElementsDe(const TTableauIndexe<E, T>& A) {
  return A.FElements;
}

// Whether the build wrote the record's field list.
struct TVisiteurVide {
  template <class V>
  void operator()(const V&) {}
};
template <class R>
concept AvecChampsNet = requires(R& ARecord, TVisiteurVide& AVisiteur) { VisiterChampsNet(ARecord, AVisiteur); };

template <class T>
struct EstVecteur : std::false_type {};
template <class T>
struct EstVecteur<std::vector<T>> : std::true_type {
  using Element = T;
};

// A plain value transferred as its bytes.
template <class V>
concept ValeurBrute = (std::is_arithmetic_v<V> && !std::is_same_v<V, long double>) || std::is_enum_v<V>;

}  // namespace detail_netype

// The bytes the generic serialiser transfers raw for a value of that descriptor (integers,
// characters, enumerations, reals, Int64, sets); -1 for another kind.
Integer TailleBruteNet(const TInfoType* AInfo);
// Whether the descriptor walk below handles the type, and how many bytes an element of it takes
// in a fixed array (ATaillePas); false for a kind the generic serialiser handles otherwise.
bool DescripteurNetType(const TInfoType* AInfo, Integer& ATaillePas);
// The value at AValeur written or read through its descriptor, as the generic serialiser does.
void EcrireSelonDescripteurNet(IFormatter* AFormatter, const TInfoType* AInfo, const void* AValeur);
void LireSelonDescripteurNet(IFormatter* AFormatter, const TInfoType* AInfo, void* AValeur);
// Read raw: ATaille bytes (from zero), 0 or 1 for a Boolean.
void LireBrutNet(IFormatter* AFormatter, void* AValeur, Integer ATaille, bool ABooleen);

// A dynamic array's count and elements, as the generic serialiser writes them (below).
template <class E>
void EcrireTableauNetType(IFormatter* AFormatter, const std::vector<E>& ATableau);

// The typed writer: one formatter call per value, as the generic serialiser makes.
struct TEcritureNetTypee {
  IFormatter* Formatter;

  template <class V>
  void operator()(const V& AValeur) {
    if constexpr (detail_netype::ValeurBrute<V>) {
      Formatter->EcrireTampon(&AValeur, static_cast<Integer>(sizeof(V)));
    } else if constexpr (std::is_same_v<V, String>) {
      Formatter->EcrireChaine(AValeur);
    } else if constexpr (detail_netype::EstTableauFixe<V>::value) {
      for (const auto& Element : detail_netype::ElementsDe(AValeur)) (*this)(Element);
    } else if constexpr (detail_netype::EstVecteur<V>::value) {
      EcrireTableauNetType(Formatter, AValeur);
    } else if constexpr (detail_netype::AvecChampsNet<V>) {
      VisiterChampsNet(AValeur, *this);
    } else {
      EcrireSelonDescripteurNet(Formatter, InfoTypeDe(static_cast<V*>(nullptr)), &AValeur);
    }
  }
};

// The typed reader, each value read in its place.
struct TLectureNetTypee {
  IFormatter* Formatter;

  template <class V>
  void operator()(V& AValeur) {
    if constexpr (detail_netype::ValeurBrute<V>) {
      LireBrutNet(Formatter, &AValeur, static_cast<Integer>(sizeof(V)), std::is_same_v<V, Boolean>);
    } else if constexpr (std::is_same_v<V, String>) {
      String Lue;
      if (Formatter->LireChaine(Lue) < 0)
        AValeur.clear();
      else
        AValeur = std::move(Lue);
    } else if constexpr (detail_netype::EstTableauFixe<V>::value) {
      for (auto& Element : detail_netype::ElementsDe(AValeur)) (*this)(Element);
    } else if constexpr (detail_netype::AvecChampsNet<V>) {
      VisiterChampsNet(AValeur, *this);
    } else {
      LireSelonDescripteurNet(Formatter, InfoTypeDe(static_cast<V*>(nullptr)), &AValeur);
    }
  }
};

// Compares the typed walk of a value with its descriptor; Conforme turns false at the first
// difference.
struct TVerificationNetTypee {
  bool Conforme = true;
  // The record whose fields are being visited: its address and its descriptor's fields.
  const Byte* Debut = nullptr;
  const TypeInfoEnregistrement* Disposition = nullptr;
  size_t Suivant = 0;
  // Whether a dynamic array is accepted (written alike, read otherwise).
  bool TableauxDynamiques = false;

  // One field of the record being visited.
  template <class V>
  void operator()(const V& AChamp) {
    if (!Conforme || !Disposition) return;
    if (Suivant >= Disposition->InfoChamps.size()) {
      Conforme = false;
      return;
    }
    const TypeInfoChampEnregistement& Attendu = Disposition->InfoChamps[Suivant++];
    const TInfoType* Info = InfoTypeDe(static_cast<V*>(nullptr));
    if (Attendu.PtrInfoChamp != Info || Attendu.Offset != reinterpret_cast<const Byte*>(&AChamp) - Debut) {
      Conforme = false;
      return;
    }
    Valeur(AChamp, Info);
  }

  // A value and its descriptor.
  template <class V>
  void Valeur(const V& AValeur, const TInfoType* AInfo) {
    if (!Conforme) return;
    if constexpr (detail_netype::ValeurBrute<V>) {
      // A Boolean is normalised when read, any other raw value is not.
      Conforme = TailleBruteNet(AInfo) == static_cast<Integer>(sizeof(V)) &&
                 (std::is_same_v<V, Boolean> == (AInfo == InfoTypeDe(static_cast<Boolean*>(nullptr))));
    } else if constexpr (std::is_same_v<V, String>) {
      Conforme = AInfo->FGenre == TGenreType::tkUString;
    } else if constexpr (detail_netype::EstTableauFixe<V>::value) {
      using TElement = typename detail_netype::EstTableauFixe<V>::Element;
      const TInfoType* Element = InfoTypeDe(static_cast<TElement*>(nullptr));
      Integer Pas = 0;
      Conforme = AInfo->FGenre == TGenreType::tkArray && AInfo->FTypeElement == Element &&
                 AInfo->FNombre == static_cast<Integer>(detail_netype::EstTableauFixe<V>::Nombre) &&
                 DescripteurNetType(Element, Pas) && Pas == static_cast<Integer>(sizeof(TElement));
      if (Conforme && !detail_netype::ElementsDe(AValeur).empty()) Valeur(detail_netype::ElementsDe(AValeur)[0], Element);
    } else if constexpr (detail_netype::EstVecteur<V>::value) {
      // The generic serialiser of a dynamic array takes its element's descriptor.
      using TElement = typename detail_netype::EstVecteur<V>::Element;
      const TInfoType* Element = InfoTypeDe(static_cast<TElement*>(nullptr));
      Conforme = TableauxDynamiques && AInfo->FGenre == TGenreType::tkDynArray && AInfo->FTypeElement == Element;
      if (Conforme) Valeur(TElement{}, Element);
    } else if constexpr (detail_netype::AvecChampsNet<V>) {
      if (AInfo->FGenre != TGenreType::tkRecord || !AInfo->FChamps) {
        Conforme = false;
        return;
      }
      const TypeInfoEnregistrement Disposition_ = DecrireEnregistrement(AInfo);
      TVerificationNetTypee Champs{true, reinterpret_cast<const Byte*>(&AValeur), &Disposition_, 0, TableauxDynamiques};
      VisiterChampsNet(AValeur, Champs);
      Conforme = Champs.Conforme && Champs.Suivant == Disposition_.InfoChamps.size();
    } else {
      Integer Pas = 0;
      Conforme = DescripteurNetType(AInfo, Pas);
    }
  }
};

// Whether the typed walk of R gives exactly the generic serialiser's calls (checked once).
template <class R>
bool RoutinesNetConformes() {
  static const bool Conformes = [] {
    const R Modele{};
    TVerificationNetTypee Verification;
    Verification.Valeur(Modele, InfoTypeDe(static_cast<R*>(nullptr)));
    return Verification.Conforme;
  }();
  return Conformes;
}

// Whether the typed writing of R gives exactly the generic serialiser's calls, its dynamic
// arrays included (checked once).
template <class R>
bool EcritureNetConforme() {
  static const bool Conforme = [] {
    const R Modele{};
    TVerificationNetTypee Verification;
    Verification.TableauxDynamiques = true;
    Verification.Valeur(Modele, InfoTypeDe(static_cast<R*>(nullptr)));
    return Verification.Conforme;
  }();
  return Conforme;
}

// The values of a record in the order both walks give them, the plain ones that follow each
// other gathered in runs: for a formatter whose raw transfers add nothing (TamponsContigus), a
// run goes in one transfer, the same bytes as one transfer per value. Built once per record
// from its descriptor, which RoutinesNetConformes found equal to the typed walk.
struct TPlanNet {
  enum TGenre : Byte { gpBrut, gpBooleen, gpChaine };
  struct TValeur {
    uint32_t Decalage;
    uint32_t Taille;
    TGenre Genre;
  };
  // A run of plain values (Valeurs[Premier .. Premier + Nombre), Taille bytes in all) or one
  // String (Nombre 0, at Decalage). A run's bytes, as written, are the record's bytes of its
  // copies (Copies[PremiereCopie .. PremiereCopie + NombreCopies)) one after the other.
  struct TSuite {
    uint32_t Premier;
    uint32_t Nombre;
    uint32_t Taille;
    uint32_t Decalage;
    uint32_t PremiereCopie = 0;
    uint32_t NombreCopies = 0;
  };
  // The bytes of the values of a run that follow each other in the record, Booleans included
  // (written as they lie): Taille bytes at Decalage.
  struct TCopie {
    uint32_t Decalage;
    uint32_t Taille;
  };
  std::vector<TValeur> Valeurs;
  std::vector<TSuite> Suites;
  std::vector<TCopie> Copies;
  // False for a kind the plan does not know: the typed walk is kept.
  bool Valide = true;
};
TPlanNet PlanifierNet(const TInfoType* AInfo);
// One transfer per run, one string call per String; a run read starts from zero bytes and a
// Boolean read is 0 or 1, as one transfer per value gives.
void EcrireSelonPlanNet(IFormatter* AFormatter, const TPlanNet& APlan, const void* ARecord);
void LireSelonPlanNet(IFormatter* AFormatter, const TPlanNet& APlan, void* ARecord);

template <class R>
const TPlanNet& PlanNetDe() {
  static const TPlanNet Plan = PlanifierNet(InfoTypeDe(static_cast<R*>(nullptr)));
  return Plan;
}

// The memory stream from which AFormatter's LireTamponEnPlace takes its bytes, where the
// formatter tells it (a base file's formatter, TNetDatabaseFormatter::FluxLectureEnPlace): its
// PrendreEnMemoire then gives what LireTamponEnPlace would, as long as the formatter reads from
// that stream. Nil otherwise (the formatter is asked).
TMemoryStream* FluxLectureEnPlace(IFormatter* AFormatter);

// The bytes of a run the formatter does not hold in memory, read into ATampon (ATaille zero
// bytes first, which stay whatever the formatter answers).
const Byte* LireSuiteNetHorsPlace(IFormatter* AFormatter, std::vector<Byte>& ATampon, uint32_t ATaille);
// The plain values of a plan without strings copied from ASource into ARecord (a Boolean as 0
// or 1), as LireSelonPlanNet copies them from its run.
void CopierValeursPlanNet(const TPlanNet& APlan, const Byte* ASource, Byte* ARecord);

namespace detail_netype {
// What the typed walk over runs needs of a value it hands to its descriptor, found once from its
// plan: whether that plan holds no String (its plain values then take Taille bytes of the run),
// and whether it is one plain value over the whole of the value, copied as its bytes.
struct TValeurPlanNet {
  const TPlanNet* Plan = nullptr;
  uint32_t Taille = 0;
  bool SansChaine = false;
  bool Bloc = false;
};
template <class V>
const TValeurPlanNet& ValeurPlanNetDe() {
  static const TValeurPlanNet Valeur = [] {
    const TPlanNet& Plan = PlanNetDe<V>();
    TValeurPlanNet R;
    R.Plan = &Plan;
    R.SansChaine = Plan.Valide && Plan.Suites.size() <= 1 && (Plan.Suites.empty() || Plan.Suites[0].Nombre > 0);
    if (!R.SansChaine) return R;
    R.Taille = Plan.Suites.empty() ? 0 : Plan.Suites[0].Taille;
    R.Bloc = Plan.Valeurs.size() == 1 && Plan.Valeurs[0].Genre == TPlanNet::gpBrut && Plan.Valeurs[0].Decalage == 0 &&
             Plan.Valeurs[0].Taille == sizeof(V);
    return R;
  }();
  return Valeur;
}
}  // namespace detail_netype

// The typed reader over the runs of the record's plan: each run taken where the formatter holds
// it (or read into a buffer, as LireSelonPlanNet does) before its first value, then each plain
// value of the typed walk copied from it at its own size, known when the walk is built. The
// values and runs are the plan's (SuitesNetTypeesConformes), so the bytes read are those of
// LireSelonPlanNet.
struct TLectureSuitesNetTypee {
  TLectureSuitesNetTypee(IFormatter* AFormatter, const TPlanNet& APlan, std::vector<Byte>& ATampon,
                         TMemoryStream* AMemoire = nullptr)
      : Formatter(AFormatter), Memoire(AMemoire), Suite(APlan.Suites.data()),
        Fin(APlan.Suites.data() + APlan.Suites.size()), Tampon(ATampon) {
    Ouvrir();
  }

  IFormatter* Formatter;
  // The formatter's stream in memory, when the caller knows it (FluxLectureEnPlace): the runs
  // are taken from it, as the formatter would give them.
  TMemoryStream* Memoire;
  // The plan's next run or String, and its end.
  const TPlanNet::TSuite* Suite;
  const TPlanNet::TSuite* Fin;
  // The next byte of the run being read.
  const Byte* Octets = nullptr;
  std::vector<Byte>& Tampon;

  // The run that comes next, if a run comes next.
  void Ouvrir() {
    if (Suite == Fin || Suite->Nombre == 0) return;
    const uint32_t Taille = (Suite++)->Taille;
    Octets = Memoire ? Memoire->PrendreEnMemoire(Taille) : Formatter->LireTamponEnPlace(static_cast<Integer>(Taille));
    if (!Octets) [[unlikely]]
      Octets = LireSuiteNetHorsPlace(Formatter, Tampon, Taille);
  }
  [[gnu::always_inline]] const Byte* Prendre(uint32_t ATaille) {
    const Byte* P = Octets;
    Octets += ATaille;
    return P;
  }

  template <class V>
  [[gnu::always_inline]] void operator()(V& AValeur) {
    if constexpr (std::is_same_v<V, Boolean>) {
      AValeur = *Prendre(1) != 0;
    } else if constexpr (detail_netype::ValeurBrute<V>) {
      // Stored as its type (not as bytes), which tells the compiler the run's place is not changed.
      V Lue;
      std::memcpy(&Lue, Prendre(sizeof(V)), sizeof(V));
      AValeur = Lue;
    } else if constexpr (std::is_same_v<V, String>) {
      ++Suite;
      if (Formatter->LireChaine(AValeur) < 0) AValeur.clear();
      Ouvrir();
    } else if constexpr (detail_netype::EstTableauFixe<V>::value) {
      using TElement = typename detail_netype::EstTableauFixe<V>::Element;
      auto& Elements = detail_netype::ElementsDe(AValeur);
      constexpr size_t Taille = detail_netype::EstTableauFixe<V>::Nombre * sizeof(TElement);
      if constexpr (detail_netype::ValeurBrute<TElement> && !std::is_same_v<TElement, Boolean>) {
        // The elements follow each other in the run as in the array.
        if constexpr (Taille > 0) std::memcpy(Elements.data(), Prendre(Taille), Taille);
      } else {
        for (auto& Element : Elements) (*this)(Element);
      }
    } else if constexpr (detail_netype::AvecChampsNet<V>) {
      VisiterChampsNet(AValeur, *this);
    } else {
      const detail_netype::TValeurPlanNet& Plan = detail_netype::ValeurPlanNetDe<V>();
      if (Plan.Bloc) [[likely]]
        std::memcpy(static_cast<void*>(&AValeur), Prendre(sizeof(V)), sizeof(V));
      else if (Plan.Taille > 0)
        CopierValeursPlanNet(*Plan.Plan, Prendre(Plan.Taille), reinterpret_cast<Byte*>(&AValeur));
    }
  }
};

// Whether the typed walk of R meets the runs of its plan as they are (checked once): a run of
// the same bytes wherever the plan has one, a String wherever it has one, and no value walked
// through its descriptor with a String of its own.
struct TSuitesNetTypees {
  bool Conformes = true;
  std::vector<uint32_t> Tailles;  // per run, 0 for a String
  bool DansSuite = false;

  void Brut(uint32_t ATaille) {
    if (!DansSuite) Tailles.push_back(0);
    DansSuite = true;
    Tailles.back() += ATaille;
  }
  template <class V>
  void operator()(const V& AValeur) {
    if constexpr (detail_netype::ValeurBrute<V>) {
      Brut(sizeof(V));
    } else if constexpr (std::is_same_v<V, String>) {
      Tailles.push_back(0);
      DansSuite = false;
    } else if constexpr (detail_netype::EstTableauFixe<V>::value) {
      for (const auto& Element : detail_netype::ElementsDe(AValeur)) (*this)(Element);
    } else if constexpr (detail_netype::AvecChampsNet<V>) {
      VisiterChampsNet(AValeur, *this);
    } else {
      const detail_netype::TValeurPlanNet& Plan = detail_netype::ValeurPlanNetDe<V>();
      if (!Plan.SansChaine)
        Conformes = false;
      else if (Plan.Taille > 0)
        Brut(Plan.Taille);
    }
  }
};

template <class R>
bool SuitesNetTypeesConformes() {
  static const bool Conformes = [] {
    const TPlanNet& Plan = PlanNetDe<R>();
    if (!Plan.Valide || !RoutinesNetConformes<R>()) return false;
    const R Modele{};
    TSuitesNetTypees Suites;
    Suites(Modele);
    if (!Suites.Conformes || Suites.Tailles.size() != Plan.Suites.size()) return false;
    for (size_t I = 0; I < Plan.Suites.size(); ++I) {
      const TPlanNet::TSuite& S = Plan.Suites[I];
      if ((S.Nombre == 0 ? 0 : S.Taille) != Suites.Tailles[I] || (S.Nombre > 0 && S.Taille == 0)) return false;
    }
    return true;
  }();
  return Conformes;
}

template <class R>
void EcrireNetType(IFormatter* AFormatter, const R& ARecord) {
  if (AFormatter->TamponsContigus()) {
    if (const TPlanNet& Plan = PlanNetDe<R>(); Plan.Valide) {
      EcrireSelonPlanNet(AFormatter, Plan, &ARecord);
      return;
    }
  }
  TEcritureNetTypee Ecriture{AFormatter};
  Ecriture(ARecord);
}

// The count (Int32, beyond which the generic serialiser refuses to write), then each element
// as a record is written.
template <class E>
void EcrireTableauNetType(IFormatter* AFormatter, const std::vector<E>& ATableau) {
  if (static_cast<Int64>(ATableau.size()) > INT_MAX) throw EWriteError(Texte(SErreurEcritureFlux));
  AFormatter->EcrireLongInt(static_cast<LongInt>(ATableau.size()));
  for (const E& Element : ATableau) EcrireNetType(AFormatter, Element);
}

namespace detail_netype {
// The typed walk over the runs of R, its calls made in place: the reader then lives in
// registers, not in memory that each value copied into the record might overwrite (its next
// byte's place would be read again and written back at every value).
template <class R>
[[gnu::flatten]] void LireSuitesNetTypees(IFormatter* AFormatter, const TPlanNet& APlan, R& ARecord,
                                         TMemoryStream* AMemoire = nullptr) {
  std::vector<Byte> Tampon;
  TLectureSuitesNetTypee Lecture(AFormatter, APlan, Tampon, AMemoire);
  // A record's fields visited here, not through the reader, so that the visit is made in place.
  if constexpr (AvecChampsNet<R>)
    VisiterChampsNet(ARecord, Lecture);
  else
    Lecture(ARecord);
}
}  // namespace detail_netype

template <class R>
void LireNetType(IFormatter* AFormatter, R& ARecord) {
  if (AFormatter->TamponsContigus()) {
    if (const TPlanNet& Plan = PlanNetDe<R>(); Plan.Valide) {
      if (SuitesNetTypeesConformes<R>()) {
        detail_netype::LireSuitesNetTypees(AFormatter, Plan, ARecord);
      } else {
        LireSelonPlanNet(AFormatter, Plan, &ARecord);
      }
      return;
    }
  }
  TLectureNetTypee Lecture{AFormatter};
  Lecture(ARecord);
}

}  // namespace qv

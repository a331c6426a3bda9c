// Fixed-capacity strings of stored records: a record that holds texts this way has a fixed byte
// size and is stored and read as one block.
//
// Byte layout (little-endian, no padding), N the capacity:
//
//   TypeChaineCourte<N>       2 + 2N bytes
//     0        2    FLongueur     number of characters in use (unsigned)
//     2        2N   FCaracteres   N UTF-16 code units; those past FLongueur are zero when the
//                                 value was set from a text
//   TypeChaineCourteAnsi<N>   1 + N bytes (the bytes of a Pascal string[N], TShortString<N>)
//     0        1    FLongueur     number of characters in use
//     1        N    FCaracteres   N characters of the ANSI code page (Windows-1252)
//
//   TypeChaineCourte<5> "abc"   = 03 00  61 00 62 00 63 00 00 00 00 00
//   TypeChaineCourteAnsi<4> "é" = 01  E9 00 00 00
//
// A text assigned is cut at the capacity, silently. A value read from bytes keeps the length it
// had there; a length above the capacity cannot become a text (EnChaine raises), so a damaged
// record is reported by whoever asks for its text. A stored record's reading (TexteLu, and the
// field-by-field form below) cuts a text past its room and says so: in the event journal, or,
// while a TGardeTextesCourts watches the thread (a client's record), to that guard, whose reader
// refuses the record.
//
// Each type has a descriptor (InfoTypeDe): a record of its two fields, so that a record field
// of this type has its stored offset and size, with its declared comparer (texts compared
// ignoring case, French collation), serialiser (an ordinary string of the formatter, cut at the
// capacity when read) and text form.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "core/objets/AttributsRTTI.h"
#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/base/Exception.h"
#include "core/objets/I_FormatterTypesSimples.h"
#include "core/base/OctetsLE.h"
#include "core/base/ResourceString.h"
#include "core/base/ShortString.h"

namespace qv {

QV_RESOURCESTRING(SChaineCourteTropLongue,
                  u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d")
QV_RESOURCESTRING(SChaineCourteAnsiTropLongue,
                  u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi")

QV_RESOURCESTRING(SChaineCourteCoupee, u"Texte stocké de %0:d caractères coupé à %1:d")

namespace detail {
[[noreturn]] void LeverChaineCourteTropLongue(Integer ALongueur, Integer ACapacite, bool AAnsi);
// A short text of a stored record, at AValeur, held ALongueur characters for ACapacite and was cut.
void SignalerTexteCoupe(const void* AValeur, size_t ALongueur, size_t ACapacite) noexcept;
TInfoType InfoTypeChaineCourte(const char16_t* APrefixe, size_t ACapacite, const char16_t* ASuffixe, Integer ATaille,
                               std::initializer_list<TChampDeclare> AChamps);
}  // namespace detail

// While alive, the short texts of stored records that this thread reads past their room are not
// journalled: the first one is kept (where it lies, its length and its room) for the reader that
// made the guard, which refuses what it read. Guards nest; the innermost one is told.
class TGardeTextesCourts {
 public:
  TGardeTextesCourts() noexcept;
  ~TGardeTextesCourts();
  TGardeTextesCourts(const TGardeTextesCourts&) = delete;
  TGardeTextesCourts& operator=(const TGardeTextesCourts&) = delete;

  bool TexteCoupe() const noexcept { return FAdresse != nullptr; }
  const void* Adresse() const noexcept { return FAdresse; }
  size_t Longueur() const noexcept { return FLongueur; }
  size_t Capacite() const noexcept { return FCapacite; }

 private:
  friend void detail::SignalerTexteCoupe(const void*, size_t, size_t) noexcept;
  TGardeTextesCourts* FPrecedente;
  const void* FAdresse = nullptr;
  size_t FLongueur = 0;
  size_t FCapacite = 0;
};

// ---------------------------------------------------------------------------------------------
// What both forms share, through their length, their capacity and their text in use
// (TexteBorne, which each form gives in its own character type).

namespace detail {
template <class S>
struct TChaineCourteCommune {
  // The text in use of a stored record's value: a length past the room is cut there and
  // signalled (SignalerTexteCoupe).
  auto TexteLu() const {
    const S& LValeur = static_cast<const S&>(*this);
    if (LValeur.FLongueur > S::Capacite) SignalerTexteCoupe(&LValeur, LValeur.FLongueur, S::Capacite);
    return LValeur.TexteBorne();
  }
  // Equality with a text: the same characters exactly.
  bool EgalA(StringView ATexte) const {
    const S& LValeur = static_cast<const S&>(*this);
    return LValeur.FLongueur <= S::Capacite && LValeur.TexteBorne() == ATexte;
  }
  friend bool operator==(const S& A, StringView B) { return A.EgalA(B); }

  // The stored form as one raw transfer of the formatter (its byte count, or its failure).
  Integer EcrireBloc(IFormatterTypesSimples* AFormatter) const {
    std::array<Byte, S::TailleOctets> Octets;
    static_cast<const S&>(*this).EcrireOctets(Octets.data());
    return AFormatter->EcrireTampon(Octets.data(), static_cast<Integer>(S::TailleOctets));
  }
  Integer LireBloc(IFormatterTypesSimples* AFormatter) {
    std::array<Byte, S::TailleOctets> Octets;
    const Integer Resultat = AFormatter->LireTampon(Octets.data(), static_cast<Integer>(S::TailleOctets));
    if (Resultat >= 0) static_cast<S&>(*this).LireOctets(Octets.data());
    return Resultat;
  }

  // An empty part: two values are equal by their own fields.
  friend bool operator==(const TChaineCourteCommune&, const TChaineCourteCommune&) = default;
};
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Wide form

template <size_t N>
struct TypeChaineCourte : detail::TChaineCourteCommune<TypeChaineCourte<N>> {
  static_assert(N >= 1 && N <= 65535, "a short string holds 1 to 65535 characters");
  static constexpr size_t Capacite = N;
  static constexpr size_t TailleOctets = 2 + 2 * N;

  Word FLongueur = 0;
  std::array<WideChar, N> FCaracteres{};

  TypeChaineCourte() = default;
  TypeChaineCourte(StringView ATexte) { Affecter(ATexte); }  // NOLINT: a text converts implicitly
  template <size_t M>
  explicit TypeChaineCourte(const TShortString<M>& ATexte) {
    Affecter(ATexte.VersString());
  }

  // The text cut at N characters; the characters after it zero.
  void Affecter(StringView ATexte) {
    FLongueur = static_cast<Word>(std::min(ATexte.size(), N));
    FCaracteres.fill(0);
    std::copy_n(ATexte.data(), FLongueur, FCaracteres.data());
  }
  TypeChaineCourte& operator=(StringView ATexte) {
    Affecter(ATexte);
    return *this;
  }

  // The FLongueur first characters; raises EConvertError when FLongueur exceeds N.
  String EnChaine() const {
    if (FLongueur > N) detail::LeverChaineCourteTropLongue(FLongueur, static_cast<Integer>(N), false);
    return String(FCaracteres.data(), FLongueur);
  }
  // The characters in use, never more than the capacity (a damaged length is cut there).
  StringView TexteBorne() const { return StringView(FCaracteres.data(), std::min<size_t>(FLongueur, N)); }
  friend bool operator==(const TypeChaineCourte&, const TypeChaineCourte&) = default;

  // The 2 + 2N bytes of the stored form.
  void EcrireOctets(Byte* ADestination) const {
    EcrireWordLE(ADestination, FLongueur);
    for (size_t I = 0; I < N; ++I) EcrireWordLE(ADestination + 2 + 2 * I, FCaracteres[I]);
  }
  void LireOctets(const Byte* ASource) {
    FLongueur = LireWordLE(ASource);
    for (size_t I = 0; I < N; ++I) FCaracteres[I] = static_cast<WideChar>(LireWordLE(ASource + 2 + 2 * I));
  }
};

// ---------------------------------------------------------------------------------------------
// ANSI form

template <size_t N>
struct TypeChaineCourteAnsi : detail::TChaineCourteCommune<TypeChaineCourteAnsi<N>> {
  static_assert(N >= 1 && N <= 255, "an ANSI short string holds 1 to 255 characters");
  static constexpr size_t Capacite = N;
  static constexpr size_t TailleOctets = 1 + N;

  Byte FLongueur = 0;
  std::array<AnsiChar, N> FCaracteres{};

  TypeChaineCourteAnsi() = default;
  TypeChaineCourteAnsi(StringView ATexte) { Affecter(ATexte); }  // NOLINT: a text converts implicitly
  template <size_t M>
  explicit TypeChaineCourteAnsi(const TShortString<M>& ATexte) {
    Affecter(ATexte.VersString());
  }

  // The text in the ANSI code page, cut at N characters; the characters after it zero.
  void Affecter(StringView ATexte) { AffecterOctets(StringVersAnsi(ATexte)); }
  void AffecterOctets(std::string_view AOctets) {
    FLongueur = static_cast<Byte>(std::min(AOctets.size(), N));
    FCaracteres.fill(0);
    std::copy_n(AOctets.data(), FLongueur, FCaracteres.data());
  }
  TypeChaineCourteAnsi& operator=(StringView ATexte) {
    Affecter(ATexte);
    return *this;
  }

  // The FLongueur first characters; raises EConvertError when FLongueur exceeds N.
  String EnChaine() const {
    if (FLongueur > N) detail::LeverChaineCourteTropLongue(FLongueur, static_cast<Integer>(N), true);
    return AnsiVersString(Octets());
  }
  std::string_view Octets() const { return {FCaracteres.data(), std::min<size_t>(FLongueur, N)}; }
  String TexteBorne() const { return AnsiVersString(Octets()); }
  friend bool operator==(const TypeChaineCourteAnsi&, const TypeChaineCourteAnsi&) = default;

  // The wide type of the same capacity holding the same text.
  TypeChaineCourte<N> EnLarge() const { return TypeChaineCourte<N>(TexteBorne()); }
  // The counted short string of the same capacity (the same bytes).
  TShortString<N> EnShortString() const {
    TShortString<N> R;
    R.FLongueur = static_cast<Byte>(Octets().size());
    std::copy_n(FCaracteres.data(), N, R.FCaracteres.data());
    return R;
  }

  void EcrireOctets(Byte* ADestination) const {
    ADestination[0] = FLongueur;
    std::copy_n(reinterpret_cast<const Byte*>(FCaracteres.data()), N, ADestination + 1);
  }
  void LireOctets(const Byte* ASource) {
    FLongueur = ASource[0];
    std::copy_n(ASource + 1, N, reinterpret_cast<Byte*>(FCaracteres.data()));
  }
};

// ---------------------------------------------------------------------------------------------
// Declared routines: serialiser, text form and comparer of each capacity

// The field-by-field form: an ordinary string of the formatter; read back cut at the capacity,
// the cut signalled. S is TypeChaineCourte<N> or TypeChaineCourteAnsi<N>.
template <class S>
class TSerializerChaineCourte : public TSerializerDecl {
 public:
  static const TSerializerChaineCourte& Instance() {
    static const TSerializerChaineCourte LInstance;
    return LInstance;
  }
  TSerialiseur_ GetSerialiseur() const override { return &SerialiserChaineCourte; }

  static Integer SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto& Valeur = *static_cast<S*>(AContenu);
    if (AMode == mSerialise) return AFormatter->EcrireChaine(String(Valeur.TexteBorne()));
    String Lue;
    const Integer Resultat = AFormatter->LireChaine(Lue);
    if (Resultat < 0) return Resultat;
    if constexpr (std::is_same_v<S, TypeChaineCourte<S::Capacite>>) {
      if (Lue.size() > S::Capacite) detail::SignalerTexteCoupe(AContenu, Lue.size(), S::Capacite);
      Valeur.Affecter(Lue);
    } else {
      const std::string LOctets = StringVersAnsi(Lue);
      if (LOctets.size() > S::Capacite) detail::SignalerTexteCoupe(AContenu, LOctets.size(), S::Capacite);
      Valeur.AffecterOctets(LOctets);
    }
    return Resultat;
  }

 private:
  TSerializerChaineCourte() = default;
};

template <class S>
class TStringReprChaineCourte : public TStringReprDecl {
 public:
  static const TStringReprChaineCourte& Instance() {
    static const TStringReprChaineCourte LInstance;
    return LInstance;
  }
  String ToStringRepr(const void* AContenu) const override { return static_cast<const S*>(AContenu)->EnChaine(); }
  Boolean FromStrinRepr(void* AContenu, const String& ARepr) const override {
    static_cast<S*>(AContenu)->Affecter(ARepr);
    return true;
  }

 private:
  TStringReprChaineCourte() = default;
};

template <class S>
class TComparerChaineCourte : public TComparerDecl {
 public:
  static const TComparerChaineCourte& Instance() {
    static const TComparerChaineCourte LInstance;
    return LInstance;
  }
  TComparateur_ GetComparateur() const override { return &ComparerChaineCourte; }

  // The two texts ignoring case, in the French collation.
  static Integer ComparerChaineCourte(const void* A, const void* B) {
    return ComparerTextes(static_cast<const S*>(A)->TexteBorne(), static_cast<const S*>(B)->TexteBorne(), STX_SansCasse);
  }

 private:
  TComparerChaineCourte() = default;
};

template <size_t N>
const TInfoType* InfoTypeDe(TypeChaineCourte<N>*) {
  using S = TypeChaineCourte<N>;
  static const TInfoType LInfo = AvecAttributs(
      detail::InfoTypeChaineCourte(
          u"TypeChaineCourte", N, u"", static_cast<Integer>(sizeof(S)),
          {detail::TChampDeclare{u"FLongueur", InfoType<Word>(), offsetof(S, FLongueur)},
           detail::TChampDeclare{u"FCaracteres", InfoTypeDe(static_cast<std::array<WideChar, N>*>(nullptr)), offsetof(S, FCaracteres)}}),
      DefaultComparer(TComparerChaineCourte<S>::Instance()), DefaultSerializer(TSerializerChaineCourte<S>::Instance()),
      DefaultStringRepr(TStringReprChaineCourte<S>::Instance()));
  return &LInfo;
}

template <size_t N>
const TInfoType* InfoTypeDe(TypeChaineCourteAnsi<N>*) {
  using S = TypeChaineCourteAnsi<N>;
  static const TInfoType LInfo = AvecAttributs(
      detail::InfoTypeChaineCourte(
          u"TypeChaineCourte", N, u"Ansi", static_cast<Integer>(sizeof(S)),
          {detail::TChampDeclare{u"FLongueur", InfoType<Byte>(), offsetof(S, FLongueur)},
           detail::TChampDeclare{u"FCaracteres", InfoTypeDe(static_cast<std::array<AnsiChar, N>*>(nullptr)), offsetof(S, FCaracteres)}}),
      DefaultComparer(TComparerChaineCourte<S>::Instance()), DefaultSerializer(TSerializerChaineCourte<S>::Instance()),
      DefaultStringRepr(TStringReprChaineCourte<S>::Instance()));
  return &LInfo;
}

// A text converted into the short-string type of a record field.
template <class S>
S VersChaineCourte(StringView ATexte) {
  return S(ATexte);
}

// ---------------------------------------------------------------------------------------------
// The capacities the stored records use

using TypeChaineCourte1 = TypeChaineCourte<1>;
using TypeChaineCourte2 = TypeChaineCourte<2>;
using TypeChaineCourte3 = TypeChaineCourte<3>;
using TypeChaineCourte4 = TypeChaineCourte<4>;
using TypeChaineCourte5 = TypeChaineCourte<5>;
using TypeChaineCourte6 = TypeChaineCourte<6>;
using TypeChaineCourte8 = TypeChaineCourte<8>;
using TypeChaineCourte10 = TypeChaineCourte<10>;
using TypeChaineCourte11 = TypeChaineCourte<11>;
using TypeChaineCourte12 = TypeChaineCourte<12>;
using TypeChaineCourte13 = TypeChaineCourte<13>;
using TypeChaineCourte15 = TypeChaineCourte<15>;
using TypeChaineCourte16 = TypeChaineCourte<16>;
using TypeChaineCourte20 = TypeChaineCourte<20>;
using TypeChaineCourte25 = TypeChaineCourte<25>;
using TypeChaineCourte28 = TypeChaineCourte<28>;
using TypeChaineCourte30 = TypeChaineCourte<30>;
using TypeChaineCourte32 = TypeChaineCourte<32>;
using TypeChaineCourte40 = TypeChaineCourte<40>;
using TypeChaineCourte45 = TypeChaineCourte<45>;
using TypeChaineCourte46 = TypeChaineCourte<46>;
using TypeChaineCourte48 = TypeChaineCourte<48>;
using TypeChaineCourte50 = TypeChaineCourte<50>;
using TypeChaineCourte60 = TypeChaineCourte<60>;
using TypeChaineCourte65 = TypeChaineCourte<65>;
using TypeChaineCourte80 = TypeChaineCourte<80>;
using TypeChaineCourte100 = TypeChaineCourte<100>;
using TypeChaineCourte127 = TypeChaineCourte<127>;
using TypeChaineCourte128 = TypeChaineCourte<128>;
using TypeChaineCourte150 = TypeChaineCourte<150>;
using TypeChaineCourte160 = TypeChaineCourte<160>;
using TypeChaineCourte200 = TypeChaineCourte<200>;
using TypeChaineCourte254 = TypeChaineCourte<254>;
using TypeChaineCourte255 = TypeChaineCourte<255>;

using TypeChaineCourte3Ansi = TypeChaineCourteAnsi<3>;
using TypeChaineCourte5Ansi = TypeChaineCourteAnsi<5>;
using TypeChaineCourte8Ansi = TypeChaineCourteAnsi<8>;
using TypeChaineCourte10Ansi = TypeChaineCourteAnsi<10>;
using TypeChaineCourte12Ansi = TypeChaineCourteAnsi<12>;
using TypeChaineCourte20Ansi = TypeChaineCourteAnsi<20>;
using TypeChaineCourte30Ansi = TypeChaineCourteAnsi<30>;
using TypeChaineCourte31Ansi = TypeChaineCourteAnsi<31>;
using TypeChaineCourte32Ansi = TypeChaineCourteAnsi<32>;
using TypeChaineCourte40Ansi = TypeChaineCourteAnsi<40>;
using TypeChaineCourte50Ansi = TypeChaineCourteAnsi<50>;
using TypeChaineCourte80Ansi = TypeChaineCourteAnsi<80>;
using TypeChaineCourte200Ansi = TypeChaineCourteAnsi<200>;
using TypeChaineCourte255Ansi = TypeChaineCourteAnsi<255>;

}  // namespace qv

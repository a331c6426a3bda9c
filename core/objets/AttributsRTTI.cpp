/*
 * Gives type-erased code the means to order, write and read values it knows only by address. The
 * comparison routines cast their two addresses to a concrete type and reduce to a three-way
 * result, going through a NaN-aware path for doubles and a collation for texts. The serialisation
 * routines pick the writing or the reading operation of a formatter according to the mode. Two
 * process-wide tables, guarded by one mutex, map type descriptors to default routines.
 * DeclarerAttributsParDefaut fills them for the basic types, and has to run before a lookup can
 * find those defaults.
 */
#include "core/objets/AttributsRTTI.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/objets/I_FormatterTypesSimples.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Comparison routines

namespace {

// Needs nothing but operator< of T. A NaN is neither below nor above anything and would come out
// equal to every number, so callers with doubles deal with NaN first.
template <class T>
Integer Ordre(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// The caller vouches for the type: both addresses must hold a T, since nothing here can check it.
template <class T>
Integer ComparerValeurs(const void* A, const void* B) {
  return Ordre(*static_cast<const T*>(A), *static_cast<const T*>(B));
}

// NaN first, equal to any NaN; false when neither is NaN.
bool ComparerNaN(Double A, Double B, Integer& AResultat) {
  const bool NanA = std::isnan(A), NanB = std::isnan(B);
  if (!NanA && !NanB) return false;
  // At least one side is NaN here, so equal flags mean that both are.
  AResultat = NanA == NanB ? 0 : (NanA ? -1 : 1);
  return true;
}

// Numbers months without gaps, so that they order across years: December 2024 gives 2024 x 12 + 12
// = 24300 and January 2025 gives 24301.
Integer MoisDe(TDateTime ADate) {
  Word Annee, Mois, Jour;
  DecodeDate(ADate, Annee, Mois, Jour);
  return Integer(Annee) * 12 + Mois;
}

}  // namespace

Integer ComparerReelsExacts(Double A, Double B) {
  Integer Resultat;
  if (ComparerNaN(A, B, Resultat)) return Resultat;
  return Ordre(A, B);
}

Integer ComparerReelsAvecTolerance(Double A, Double B, Double ATolerance) {
  // Also settles two equal infinities, whose difference below would be NaN and fail the tolerance
  // test.
  if (A == B) return 0;
  Integer Resultat;
  if (ComparerNaN(A, B, Resultat)) return Resultat;
  // The margin is relative for large values and never falls under ATolerance itself, which keeps
  // it usable near zero. With 1E-12, values around 1000000 may differ by about 1E-6, while 0 and
  // 5E-13 are equal through the floor of 1E-12.
  const Double Ecart = std::max(std::min(std::fabs(A), std::fabs(B)) * ATolerance, ATolerance);
  if (std::fabs(A - B) <= Ecart) return 0;
  return A < B ? -1 : 1;
}

// Read as unsigned, so characters from 128 up sort after the ASCII ones even where plain char is
// signed.
Integer TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
// Compares the stored byte and not a truth value: false (0) comes before true (1).
Integer TBaseComparer::ComparerBoolean(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
Integer TBaseComparer::ComparerByte(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
Integer TBaseComparer::ComparerChar(const void* A, const void* B) { return ComparerValeurs<uint16_t>(A, B); }
Integer TBaseComparer::ComparerWord(const void* A, const void* B) { return ComparerValeurs<uint16_t>(A, B); }
Integer TBaseComparer::ComparerCardinal(const void* A, const void* B) { return ComparerValeurs<uint32_t>(A, B); }
Integer TBaseComparer::ComparerInteger(const void* A, const void* B) { return ComparerValeurs<int32_t>(A, B); }
Integer TBaseComparer::ComparerLongInt(const void* A, const void* B) { return ComparerValeurs<int32_t>(A, B); }
Integer TBaseComparer::ComparerInt64(const void* A, const void* B) { return ComparerValeurs<int64_t>(A, B); }

// The time of day counts: 45000.25 comes before 45000.5, although both fall on the same day.
Integer TBaseComparer::ComparerDate(const void* A, const void* B) {
  return ComparerReelsExacts(*static_cast<const TDateTime*>(A), *static_cast<const TDateTime*>(B));
}

Integer TBaseComparer::ComparerDouble(const void* A, const void* B) {
  return ComparerReelsExacts(*static_cast<const Double*>(A), *static_cast<const Double*>(B));
}

Integer TBaseComparer::ComparerReal(const void* A, const void* B) {
  // Identical bytes skip the floating-point work, and give 0 for a NaN against itself as the full
  // path would. Different bytes prove nothing yet: 0.0 and -0.0 differ here and are found equal by
  // the next call.
  if (std::memcmp(A, B, sizeof(Double)) == 0) return 0;
  return ComparerReelsAvecTolerance(*static_cast<const Double*>(A), *static_cast<const Double*>(B), 1E-12);
}

Integer TBaseComparer::ComparerMois(const void* A, const void* B) {
  return Ordre(MoisDe(*static_cast<const TDateTime*>(A)), MoisDe(*static_cast<const TDateTime*>(B)));
}

Integer TBaseComparer::ComparerShortString(const void* A, const void* B) {
  return ComparerTextes(static_cast<const ShortString*>(A)->VersString(), static_cast<const ShortString*>(B)->VersString(),
                        STX_Complete);
}

Integer TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
  return ComparerTextes(static_cast<const ShortString*>(A)->VersString(), static_cast<const ShortString*>(B)->VersString(),
                        STX_SansCasse);
}

Integer TBaseComparer::ComparerString(const void* A, const void* B) {
  return ComparerTextes(*static_cast<const String*>(A), *static_cast<const String*>(B), STX_Complete);
}

Integer TBaseComparer::ComparerTexte(const void* A, const void* B) {
  const auto& TexteA = *static_cast<const String*>(A);
  const auto& TexteB = *static_cast<const String*>(B);
  // Asked of every text key of an article changed, which mostly keeps its texts: the same units
  // are the same text in any order, and need no collation.
  if (TexteA == TexteB) return 0;
  return ComparerTextes(TexteA, TexteB, STX_SansCasse);
}

Integer TBaseComparer::ComparerTObject(const void* A, const void* B) {
  // The addresses given are those of the references, hence one dereference to reach the pointers.
  // They are compared as integers because < between pointers to unrelated objects has no specified
  // result. The order depends on where the objects were allocated, so it doesn't carry over from
  // one run to another.
  return Ordre(reinterpret_cast<uintptr_t>(*static_cast<const void* const*>(A)),
               reinterpret_cast<uintptr_t>(*static_cast<const void* const*>(B)));
}

Integer TBaseComparer::ComparerTGUID(const void* A, const void* B) {
  // Padding bytes would have no defined value, and memcmp could then tell equal GUIDs apart.
  static_assert(sizeof(TGUID) == 16, "a GUID is 16 bytes without padding");
  const int R = std::memcmp(A, B, sizeof(TGUID));
  // memcmp promises only the sign of its result, which is brought down to -1, 0 or 1 here.
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Serialisation routines

namespace {

// The two formatter operations are template arguments, so each pairing is fixed at compile time
// and a T that doesn't match their signatures is refused by the compiler. AContenu itself is not
// checked: it must point to a T.
template <class T, Integer (IFormatterTypesSimples::*AEcrire)(T), Integer (IFormatterTypesSimples::*ALire)(T&)>
Integer Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  T& Valeur = *static_cast<T*>(AContenu);
  // Every mode other than mSerialise reads, and so overwrites the value.
  return AMode == mSerialise ? (AFormatter->*AEcrire)(Valeur) : (AFormatter->*ALire)(Valeur);
}

using F = IFormatterTypesSimples;

}  // namespace

Integer TBaseSerialiseur::SerialiserBool(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Boolean, &F::EcrireBooleen, &F::LireBooleen>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserChar(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<WideChar, &F::EcrireChar, &F::LireChar>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<ShortInt, &F::EcrireShortInt, &F::LireShortInt>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<SmallInt, &F::EcrireSmallInt, &F::LireSmallInt>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserLongInt(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Integer, &F::EcrireInteger, &F::LireInteger>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Int64, &F::EcrireInt64, &F::LireInt64>(M, C, AF);
}
// Uses the formatter's LongInt pair, while SerialiserLongInt uses its Integer pair. Writing and
// reading must stay on the same pair.
Integer TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<LongInt, &F::EcrireLongInt, &F::LireLongInt>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserByte(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Byte, &F::EcrireByte, &F::LireByte>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserWord(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Word, &F::EcrireWord, &F::LireWord>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserLongWord(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Cardinal, &F::EcrireCardinal, &F::LireCardinal>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<LongWord, &F::EcrireLongWord, &F::LireLongWord>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Single, &F::EcrireSingle, &F::LireSingle>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Double, &F::EcrireDouble, &F::LireDouble>(M, C, AF);
}
// Same value type as SerialiserDouble but another pair of formatter operations, so the two are not
// interchangeable for a formatter that treats them differently.
Integer TBaseSerialiseur::SerialiserReal(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<Double, &F::EcrireReal, &F::LireReal>(M, C, AF);
}
Integer TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation M, void* C, IFormatterTypesSimples* AF) {
  return Serialiser<TDateTime, &F::EcrireDateTime, &F::LireDateTime>(M, C, AF);
}

Integer TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  auto& Valeur = *static_cast<TExtended*>(AContenu);
  return AMode == mSerialise ? AFormatter->EcrireExtended(Valeur) : AFormatter->LireExtended(Valeur);
}

Integer TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  auto& Valeur = *static_cast<String*>(AContenu);
  if (AMode == mSerialise) return AFormatter->EcrireChaine(Valeur);
  // The former text is lost even if the read then reports a failure, unlike in
  // SerialiserShortString.
  Valeur.clear();
  return AFormatter->LireChaine(Valeur);
}

Integer TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                                IFormatterTypesSimples* AFormatter) {
  auto& Valeur = *static_cast<ShortString*>(AContenu);
  if (AMode == mSerialise) return AFormatter->EcrireChaine(Valeur.VersString());
  // The formatter reads into a String, so the text passes through a temporary one.
  String Lue;
  const Integer Resultat = AFormatter->LireChaine(Lue);
  // A negative result leaves the former value in place; zero or more replaces it, with an empty
  // text too.
  if (Resultat >= 0) Valeur.Affecter(Lue);
  return Resultat;
}

Integer TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  auto& Valeur = *static_cast<const TClasse**>(AContenu);
  return AMode == mSerialise ? AFormatter->EcrireClasse(Valeur) : AFormatter->LireClasse(Valeur);
}

Integer TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  auto& Valeur = *static_cast<TGUID*>(AContenu);
  return AMode == mSerialise ? AFormatter->EcrireGuid(Valeur) : AFormatter->LireGuid(Valeur);
}

// ---------------------------------------------------------------------------------------------
// Text forms

Boolean TStringReprDecl::FromStrinRepr(void* /*AContenu*/, const String& /*ARepr*/) const { return false; }

// ---------------------------------------------------------------------------------------------
// Defaults by type

namespace {

// FVerrou guards both maps. The keys are descriptor addresses, so a lookup succeeds only with the
// very descriptor that was registered, not with another one of the same name.
struct TTablesParDefaut {
  std::mutex FVerrou;
  std::unordered_map<const TInfoType*, TComparateur_> FComparateurs;
  std::unordered_map<const TInfoType*, TSerialiseur_> FSerialiseurs;
};

// The tables are built on the first call, which C++ makes thread-safe for a local static, so
// registration can start early without depending on the initialisation order of other globals.
TTablesParDefaut& Tables() {
  static auto* LTables = new TTablesParDefaut;  // kept to the very end: finalisers may compare
  return *LTables;
}

// The caller must hold FVerrou. Looking up with find adds no entry for an unknown descriptor, as
// operator[] would.
template <class TRoutine>
TRoutine Trouver(const std::unordered_map<const TInfoType*, TRoutine>& ATable, const TInfoType* AInfo) {
  const auto Trouve = ATable.find(AInfo);
  return Trouve == ATable.end() ? nullptr : Trouve->second;
}

}  // namespace

TComparateur_ ComparateurParDefaut(const TInfoType* AInfo) {
  std::lock_guard Verrou(Tables().FVerrou);
  // The routine pointer is copied out under the lock, so the caller can use it after the lock is
  // released.
  return Trouver(Tables().FComparateurs, AInfo);
}

TSerialiseur_ SerialiseurParDefaut(const TInfoType* AInfo) {
  std::lock_guard Verrou(Tables().FVerrou);
  return Trouver(Tables().FSerialiseurs, AInfo);
}

void DeclarerComparateurParDefaut(const TInfoType* AInfo, TComparateur_ AComparateur) {
  std::lock_guard Verrou(Tables().FVerrou);
  // A second declaration for the same descriptor replaces the first. Declaring a null routine
  // makes the type look as if it had no default.
  Tables().FComparateurs[AInfo] = AComparateur;
}

void DeclarerSerialiseurParDefaut(const TInfoType* AInfo, TSerialiseur_ ASerialiseur) {
  std::lock_guard Verrou(Tables().FVerrou);
  Tables().FSerialiseurs[AInfo] = ASerialiseur;
}

// Each declaration takes the lock by itself, so this must not be called with FVerrou held:
// std::mutex is not recursive. Running it again puts the same routines back, over any declared
// since for these types. The two lists differ: String gets a serialiser but no comparer here,
// AnsiChar and TGUID a comparer but no serialiser.
void DeclarerAttributsParDefaut() {
  using C = TBaseComparer;
  DeclarerComparateurParDefaut(InfoType<Cardinal>(), &C::ComparerCardinal);
  // Dates compare exactly, whereas plain doubles below get the tolerant ComparerReal: by default,
  // 1.0 and 1.0 + 5E-13 are equal as Double but not as dates.
  DeclarerComparateurParDefaut(InfoTypeDateTime(), &C::ComparerDate);
  DeclarerComparateurParDefaut(InfoType<Boolean>(), &C::ComparerBoolean);
  DeclarerComparateurParDefaut(InfoType<Integer>(), &C::ComparerInteger);
  DeclarerComparateurParDefaut(InfoType<Double>(), &C::ComparerReal);
  DeclarerComparateurParDefaut(InfoType<Word>(), &C::ComparerWord);
  DeclarerComparateurParDefaut(InfoType<WideChar>(), &C::ComparerChar);
  DeclarerComparateurParDefaut(InfoType<AnsiChar>(), &C::ComparerAnsiChar);
  DeclarerComparateurParDefaut(InfoType<Int64>(), &C::ComparerInt64);
  DeclarerComparateurParDefaut(InfoType<TGUID>(), &C::ComparerTGUID);

  using S = TBaseSerialiseur;
  DeclarerSerialiseurParDefaut(InfoType<Cardinal>(), &S::SerialiserCardinal);
  DeclarerSerialiseurParDefaut(InfoTypeDateTime(), &S::SerialiserTDateTime);
  DeclarerSerialiseurParDefaut(InfoType<Boolean>(), &S::SerialiserBool);
  DeclarerSerialiseurParDefaut(InfoType<Integer>(), &S::SerialiserInteger);
  DeclarerSerialiseurParDefaut(InfoType<Double>(), &S::SerialiserReal);
  DeclarerSerialiseurParDefaut(InfoType<Word>(), &S::SerialiserWord);
  DeclarerSerialiseurParDefaut(InfoType<WideChar>(), &S::SerialiserChar);
  DeclarerSerialiseurParDefaut(InfoType<String>(), &S::SerialiserString);
}

}  // namespace qv

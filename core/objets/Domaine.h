// Week domains: the set of a school year's weeks 1 to 52 in which something happens (a course,
// a resource link, an alternation, a period, an absence...).
//
// A domain is a 64-bit value: bit k is week k, weeks counted from the year's first date (week 1
// is the seven days beginning on it, TMethodesCalendrier::NumeroSemaine). Bits 0 and 53 to 63
// are never weeks: every operation that combines domains clears them, and equality, emptiness
// and the declared comparer look at weeks 1 to 52 only, so that stray bits never make two
// domains differ. On the wire and in the base files a domain is one little-endian 64-bit
// integer (its eight bytes). Users see it as runs of weeks between brackets ("[1..5,8]") or as
// dates ("du 03 au 28 septembre").
//
// Run: a maximal sequence of consecutive weeks of a domain; the first run starts at its lowest
// week.
#pragma once

#include <bitset>

#include "core/objets/AttributsRTTI.h"
#include "core/objets/Enregistrement.h"
#include "core/base/ListesValeurs.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

// A week number (1..52), a month of the school year (1..13) and a day of a month (1..31).
enum class TypeIntervalleDomaineHebdomadaire : Byte {};
QV_BORNES_ENUMERATION(TypeIntervalleDomaineHebdomadaire, 1, 52)
enum class TypeIntervalleDomaineMensuel : Byte {};
QV_BORNES_ENUMERATION(TypeIntervalleDomaineMensuel, 1, 13)
enum class TypeIntervalleDomaineJours : Byte {};
QV_BORNES_ENUMERATION(TypeIntervalleDomaineJours, 1, 31)

// 7 bytes: bit k of the 56-bit little-endian value is week k.
using TypeDomaineHebdomadaire = TEnsemble<TypeIntervalleDomaineHebdomadaire>;
// 2 bytes, bit m for month m.
using TypeDomaineMensuel = TEnsemble<TypeIntervalleDomaineMensuel>;
// 4 bytes, bit d for day d.
using TypeDomaineJours = TEnsemble<TypeIntervalleDomaineJours>;
// One date-time per week 1..52.
using TypeDatesParSemaine = TTableauIndexe<TypeIntervalleDomaineHebdomadaire, TDateTime>;

struct TypeDomaine {
  // Weeks 1 to 52: bits 1 to 52.
  static constexpr uint64_t Masque = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

  // The eight bytes read as a little-endian integer: the seven bytes of the weeks, then one
  // byte always 0.
  uint64_t FValeur = 0;

  constexpr TypeDomaine() = default;
  constexpr explicit TypeDomaine(uint64_t AValeur) : FValeur(AValeur) {}
  // The seven bytes of the set; the eighth 0.
  TypeDomaine(const TypeDomaineHebdomadaire& ASemaines);
  TypeDomaineHebdomadaire Semaines() const;

  constexpr uint64_t ValeurMasquee() const { return FValeur & Masque; }
  constexpr Boolean EstVide() const { return ValeurMasquee() == 0; }
  // Weeks outside 1..52 are never present.
  constexpr Boolean Contient(Integer ASemaine) const {
    return ASemaine >= 1 && ASemaine <= 52 && ((FValeur >> ASemaine) & 1) != 0;
  }

  // Adds or removes one week; a number outside 1..52 changes nothing.
  void Inclure(Integer ASemaine);
  void Exclure(Integer ASemaine);
  // Adds weeks A..B when B >= A (nothing otherwise); the result masked.
  void InclureIntervalle(Integer A, Integer B);
  Integer NombreSemaines() const;
  // The lowest / highest week present; 0 when empty.
  Integer PremiereSemaine() const;
  Integer DerniereSemaine() const;
  // The first run's first and last weeks (0 and 0 when empty, then false); true when the
  // domain is exactly that run.
  Boolean PremierBloc(Integer& ADebut, Integer& AFin) const;
  // "[1..3,5]": runs of two weeks or more as first..last, single weeks alone, "," between them.
  String VersChaine() const;
  // Reads that text back. False when it is not one; the weeks read before the fault stay.
  Boolean DepuisChaine(StringView AChaine);

  // Masked comparison; union, difference, intersection and symmetric difference, masked.
  friend constexpr bool operator==(const TypeDomaine& A, const TypeDomaine& B) {
    return A.ValeurMasquee() == B.ValeurMasquee();
  }
  friend constexpr TypeDomaine operator+(TypeDomaine A, TypeDomaine B) {
    return TypeDomaine((A.FValeur | B.FValeur) & Masque);
  }
  friend constexpr TypeDomaine operator-(TypeDomaine A, TypeDomaine B) {
    return TypeDomaine((A.FValeur & ~B.FValeur) & Masque);
  }
  friend constexpr TypeDomaine operator*(TypeDomaine A, TypeDomaine B) {
    return TypeDomaine((A.FValeur & B.FValeur) & Masque);
  }
  friend constexpr TypeDomaine operator^(TypeDomaine A, TypeDomaine B) {
    return TypeDomaine((A.FValeur ^ B.FValeur) & Masque);
  }
};
static_assert(sizeof(TypeDomaine) == 8);

using TDomaineDynArray = std::vector<TypeDomaine>;

inline constexpr TypeDomaine DomaineVide{};
inline constexpr TypeDomaine DomaineAnneeComplete{TypeDomaine::Masque};

// The two sets share a week among 1 to 52 (what lies outside those weeks never counts).
inline constexpr bool EstDomaineCommun(TypeDomaine A, TypeDomaine B) { return !(A * B).EstVide(); }

// The operations on domains, as class methods.
class TMethodesDomaine : public TClasseNonInstanciable {
 public:
  // One run; false for the empty domain.
  static Boolean EstContinu(const TypeDomaine& ADomaine);
  // Every week from the first to the last; an empty domain stays empty.
  static void RendreContinu(TypeDomaine& ADomaine);
  // Fills the gaps of every fortnightly sequence: 1, 3, 5, 8..10 become 1..5, 8..10.
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  // Removes weeks ADebut..AFin (nothing when AFin < ADebut).
  static void SupprimerLesSemaines(Cardinal ADebut, Cardinal AFin, TypeDomaine& ADomaine);
  // Toggles the weeks of the mask.
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // ASemaine in the domain: the number of domain weeks in 1..ASemaine; otherwise the number of
  // weeks of 1..ASemaine that are not in it.
  static Cardinal RangSemaine(Cardinal ASemaine, const TypeDomaine& ADomaine);
  // The 64-bit values compared as signed integers.
  static Boolean PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  // The ANombreSemaines lowest weeks (all when fewer); empty for a count <= 0.
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines);
  // Widens every run by ANombreSemainesAvant weeks before (not below 1) and
  // ANombreSemainesApres after (not above 52); a run already covered by the widening of an
  // earlier one is widened from its first week not yet covered. True when the result differs.
  static Boolean Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres, const TypeDomaine& ADomaine,
                         TypeDomaine& ADomaineEtendu);
  // The fortnightly sequence at the start of the domain: weeks 1, 3, 5, 8..10 give (1, 5, true);
  // a first run of several weeks gives its bounds and false; a lone week w without a week w + 2
  // as next run gives (w, w, false); the empty domain (0, 0, false).
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, Cardinal& ADebut, Cardinal& AFin,
                             Boolean& AEstEnQuinzaine);

  // From dates (weeks counted from APremiereDate). n, the school week of ADate: n <= 0 gives
  // the empty domain; 1..52 the single week n, or with AOnRemplit weeks 1..n (1..n-1 when not
  // ADateComprise); above 52 the empty domain, or with AOnRemplit the whole year.
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit,
                                     Boolean ADateComprise);
  // Every week between those of the two dates (in either order); empty when either is outside
  // 1..52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);

  // 52 characters, one per week: "1" present, "0" absent. Reading: empty below 52 characters;
  // any character but "0" is a week; characters after the 52nd are ignored.
  static TypeDomaine CreerDepuisString(StringView AValeur);
  static String ToStringWithoutBracket(const TypeDomaine& AValeur);

  // The bracket text with school week numbers, or with ACalendaire the calendar (ISO) week
  // numbers of those weeks. Reading accepts ranges that run over the turn of the year
  // ("[50..2]" in calendar weeks); a text without its brackets or with an item that is not an
  // integer gives the empty domain, numbers naming no week are skipped.
  static TypeDomaine CreerDepuisStrDomaine(StringView AValeur, Boolean ACalendaire, TDateTime APremiereDate);
  static String ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate);
  // The week numbers of the bracket text, in the order written, ranges enumerated; empty when
  // the text is invalid.
  static TypeListeCardinal ListeDepuisStrDomaine(StringView AValeur);
  // "semaine 3", or "semaine 3 - 7" when the last week differs from the first.
  static String ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                    Boolean AAvecSemainesCalendaires);

  // The eight bytes as a little-endian integer and back, unmasked.
  static Int64 DomaineEnInt64(const TypeDomaine& ADomaine);
  static TypeDomaine Int64EnDomaine(Int64 AValeur);
  // Months as bits: month m is bit m - 1 (bits 13 to 31 ignored on the way back).
  static Cardinal TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(Cardinal AValeur);
  // The weeks of month AMois (1..13) of the school year; empty for another number.
  static TypeDomaine SemainesDuMois(Byte AMois, TDateTime APremiereDate);

  // Date texts. AFormatDate (case and outer blanks ignored) may begin with a keyword, then holds
  // groups separated by blanks, each optional, in this order: "j" repeated (day name), "d"
  // repeated (day), "m" repeated (month), then "fyy" (the year only when the two dates' years
  // differ) or "y" repeated (year). Keywords: "le" (ToStrDatePremiereSemaine), "duau" or "au",
  // "entrele", "tiret" (ToStrDate). Day AIndJourSemDeb / AIndJourSemFin of a week is the
  // week's first date plus that many days. "?" for an empty domain.
  static String ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, Cardinal AIndJourSemDeb, StringView AFormatDate);
  static String ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                          TDateTime ADateMax, Cardinal AIndJourSemDeb, Cardinal AIndJourSemFin,
                          StringView AFormatDate);
  // One ToStrDate text per run, separated by a blank, or by " " ASeparateur " ".
  static String ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                         Cardinal AIndJourSemFin, StringView AFormatDate, StringView ASeparateur);
  static String ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                           TDateTime ADateMax, Cardinal AIndJourSemDeb, Cardinal AIndJourSemFin,
                           StringView AFormatDate);

  // Debugging aid: the bracket text of the members 1..ANombre of a set of small integers.
  static String TraceDebug(const std::bitset<256>& AEnsemble, Integer ANombre);
};

// The comparer declared on the type: the masked values in ascending order.
class TComparerDomaine : public TComparerDecl {
 public:
  static const TComparerDomaine& Instance();
  TComparateur_ GetComparateur() const override { return &ComparerDomaines; }
  static Integer ComparerDomaines(const void* A, const void* B);
  // The older order: 0 when equal on weeks 1..52, otherwise the first week present in only one
  // of the two decides, the domain holding it first.
  static Integer ComparerDomainesCompat(const void* A, const void* B);
};

// The serialiser declared on the type: the 64-bit value by the formatter's Int64 operations.
class TSerializerDomaine : public TSerializerDecl {
 public:
  static const TSerializerDomaine& Instance();
  TSerialiseur_ GetSerialiseur() const override { return &SerialiserDomaine; }
  static Integer SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
};

// The text form declared on the type: "[1,2,3,5]", every week listed, "[]" when empty.
class TStringReprDomaine : public TStringReprDecl {
 public:
  static const TStringReprDomaine& Instance();
  String ToStringRepr(const void* AContenu) const override;
};

// A tkRecord of 8 bytes stored without alignment (a set of seven bytes and one byte).
const TInfoType* InfoTypeDe(TypeDomaine*);

}  // namespace qv

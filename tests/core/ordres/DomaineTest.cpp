/*
 * Exercises a set of school weeks 1 to 52 held in one 64-bit value, where bit n stands for week n.
 * The helper D builds inputs and expected sets, and Rentree anchors week 1 wherever weeks are
 * turned into dates or ISO week numbers. Equality between domains ignores bits outside 1..52, so
 * tests that care about the raw bits compare FValeur instead. The first tests cover text forms,
 * set operations, dates and comparison without any set-up. The last two use a fixture that runs
 * InitialiserCore first, then go through streams and look types up by name.
 */
#include "core/objets/Domaine.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/objets/Calendrier.h"
#include "core/base/DateHeure.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ParametreDomaine.h"
#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

// The domain of the weeks given; {A, -B} stands for weeks A..B.
TypeDomaine D(std::initializer_list<Integer> ASemaines) {
  // Built by adding to an empty domain, so the order of the numbers and repeats do not matter,
  // except that a negative entry must directly follow its range's start.
  TypeDomaine R;
  Integer Precedente = 0;
  for (Integer S : ASemaines) {
    // The start has already been included by the time its negative end arrives: {7, -12} includes
    // 7, then 7..12. The second inclusion of 7 changes nothing.
    if (S < 0)
      R.InclureIntervalle(Precedente, -S);
    else
      R.Inclure(S);
    Precedente = S;
  }
  return R;
}

// Monday 3 September 2012: ISO week 36.
const TDateTime Rentree = EncodeDate(2012, 9, 3);

using essai::T;

// Covers writing and then reading of the bracketed text. Writing sorts the weeks and joins
// neighbours, even just two of them: 9 and 10 become "9..10".
TEST(Domaine, TexteEntreCrochets) {
  EXPECT_EQ(T(D({1, 2, 3, 5}).VersChaine()), "[1..3,5]");
  EXPECT_EQ(T(DomaineVide.VersChaine()), "[]");
  EXPECT_EQ(T(DomaineAnneeComplete.VersChaine()), "[1..52]");
  EXPECT_EQ(T(D({52, 7, 9, 10}).VersChaine()), "[7,9..10,52]");
  // Bits outside weeks 1..52 are not shown.
  EXPECT_EQ(T(TypeDomaine(1ull | D({4}).FValeur | (1ull << 53) | (1ull << 63)).VersChaine()), "[4]");

  // One text to read, the result DepuisChaine must return, and the domain it must leave behind.
  // The domain is checked for refused texts too, because a failed reading still changes the
  // target.
  struct TCas {
    const char16_t* FTexte;
    bool FValide;
    TypeDomaine FAttendu;
  };
  const TCas Cas[] = {
      {u"[1..3,5]", true, D({1, 2, 3, 5})},
      {u"[]", true, DomaineVide},
      {u"[1,]", true, D({1})},  // a trailing comma ends the text
      {u"[5..3]", true, DomaineVide},
      {u"[1..52]", true, DomaineAnneeComplete},
      {u"[0]", false, DomaineVide},
      {u"[53]", false, DomaineVide},
      {u"[,1]", false, DomaineVide},
      {u"1..3", false, DomaineVide},
      {u"[", false, DomaineVide},
      {u"]", false, DomaineVide},
      {u"[1..x]", false, DomaineVide},
      {u"[1..]", false, DomaineVide},
      {u"[99999999999999999999]", false, DomaineVide},
      // The weeks read before the faulty item stay.
      {u"[2,4..5,x,7]", false, D({2, 4, 5})},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(T(C.FTexte));
    // Starts with week 9 so that leftovers show: no refused text expects week 9, so a reading that
    // forgot to clear the target first would fail here.
    TypeDomaine Lu = D({9});
    EXPECT_EQ(Lu.DepuisChaine(C.FTexte), C.FValide);
    EXPECT_EQ(Lu, C.FAttendu);
  }
  // Every domain reads back from its text.
  for (const TypeDomaine& Domaine : {D({1, 2, 3, 5}), D({52}), D({1, 3, 5, 7, 9, 11, -40, 52}), DomaineAnneeComplete}) {
    // Reading must give back the same weeks, including for a text that mixes single weeks with a
    // range, such as 11 followed by 11..40.
    TypeDomaine Lu;
    EXPECT_TRUE(Lu.DepuisChaine(Domaine.VersChaine()));
    EXPECT_EQ(Lu, Domaine);
  }
}

TEST(Domaine, OperationsDuType) {
  // Weeks 3, 4, 5, 6, 9 and 52, hence the count of 6 below. An empty domain answers 0 for its
  // first and last week, a number no real week has.
  const TypeDomaine Domaine = D({3, -6, 9, 52});
  EXPECT_EQ(Domaine.NombreSemaines(), 6);
  EXPECT_EQ(Domaine.PremiereSemaine(), 3);
  EXPECT_EQ(Domaine.DerniereSemaine(), 52);
  EXPECT_EQ(DomaineVide.PremiereSemaine(), 0);
  EXPECT_EQ(DomaineVide.DerniereSemaine(), 0);
  EXPECT_EQ(DomaineAnneeComplete.NombreSemaines(), 52);

  // Set to -1 so that the checks prove both bounds are written, even when PremierBloc returns
  // false. In these cases it returns true for a domain made of a single run, and false when more
  // weeks follow the first run or when there are none, the bounds then being 0 and 0.
  Integer A = -1, B = -1;
  EXPECT_FALSE(Domaine.PremierBloc(A, B));
  EXPECT_EQ(A, 3);
  EXPECT_EQ(B, 6);
  EXPECT_TRUE(D({50, -52}).PremierBloc(A, B));
  EXPECT_EQ(A, 50);
  EXPECT_EQ(B, 52);
  EXPECT_FALSE(DomaineVide.PremierBloc(A, B));
  EXPECT_EQ(A, 0);
  EXPECT_EQ(B, 0);

  // Stray bits (0, 53..63) never make two domains differ, and combinations clear them.
  const TypeDomaine AvecParasites(D({4}).FValeur | 1ull | (0xFFull << 53));
  EXPECT_EQ(AvecParasites, D({4}));
  EXPECT_TRUE(TypeDomaine(1ull | (1ull << 60)).EstVide());
  // These compare FValeur because domain equality would hide leftover bits. The operators act as
  // union (+), difference (-), symmetric difference (^) and intersection (*).
  EXPECT_EQ((AvecParasites + D({5})).FValeur, D({4, 5}).FValeur);
  EXPECT_EQ((AvecParasites - D({5})).FValeur, D({4}).FValeur);
  // Week 4 cancels itself out, so a result of exactly 0 shows that bit 0 and bits 53..60 of the
  // left operand were dropped as well.
  EXPECT_EQ((AvecParasites ^ D({4})).FValeur, 0u);
  EXPECT_EQ((Domaine * D({1, -5})).FValeur, D({3, 4, 5}).FValeur);
  TypeDomaine Intervalle;
  // Bounds outside the year are clipped rather than refused: -3..70 becomes 1..52. Including the
  // single weeks 0 and 53 afterwards has no effect.
  Intervalle.InclureIntervalle(-3, 70);
  EXPECT_EQ(Intervalle.FValeur, DomaineAnneeComplete.FValeur);
  Intervalle.Inclure(0);
  Intervalle.Inclure(53);
  EXPECT_EQ(Intervalle.FValeur, DomaineAnneeComplete.FValeur);

  // The seven bytes of the set of weeks, the eighth 0.
  TypeDomaineHebdomadaire Ensemble{static_cast<TypeIntervalleDomaineHebdomadaire>(1),
                                   static_cast<TypeIntervalleDomaineHebdomadaire>(52)};
  const TypeDomaine Converti(Ensemble);
  // Pins the layout: week n sits at bit n, not n - 1, so weeks 1 and 52 give bits 1 and 52.
  // Converting back must return the same set.
  EXPECT_EQ(Converti.FValeur, (1ull << 1) | (1ull << 52));
  EXPECT_EQ(Converti.Semaines(), Ensemble);
}

TEST(Domaine, ContinuiteRangsEtPremieresSemaines) {
  // An empty domain does not count as continuous, while a single week does. Callers that need a
  // run can therefore rely on true meaning there is at least one week.
  EXPECT_FALSE(TMethodesDomaine::EstContinu(DomaineVide));
  EXPECT_TRUE(TMethodesDomaine::EstContinu(D({7})));
  EXPECT_TRUE(TMethodesDomaine::EstContinu(D({7, -12})));
  EXPECT_FALSE(TMethodesDomaine::EstContinu(D({7, 9})));

  TypeDomaine Domaine = D({3, 7});
  // Fills the gap between the first and last weeks in place: {3, 7} becomes 3..7. With no weeks
  // there are no ends to join, and the domain stays empty.
  TMethodesDomaine::RendreContinu(Domaine);
  EXPECT_EQ(Domaine, D({3, -7}));
  Domaine = DomaineVide;
  TMethodesDomaine::RendreContinu(Domaine);
  EXPECT_EQ(Domaine, DomaineVide);

  const TypeDomaine Rangs = D({2, 3, 5});
  // The rank is the number of the domain's weeks up to and including the one asked for, so an
  // absent week gets the rank of the last present week before it: 4 gives 2, for weeks 2 and 3.
  EXPECT_EQ(TMethodesDomaine::RangSemaine(5, Rangs), 3u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, Rangs), 2u);  // weeks 1 and 4 are not in it
  EXPECT_EQ(TMethodesDomaine::RangSemaine(2, Rangs), 1u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(0, Rangs), 0u);

  // Asking for more weeks than there are returns the whole domain, and a count of zero or less
  // returns an empty one.
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({4, 9, 12}), 2), D({4, 9}));
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({4, 9, 12}), 10), D({4, 9, 12}));
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({4, 9, 12}), 0), DomaineVide);
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({4, 9, 12}), -1), DomaineVide);

  // The next calls change this same domain one after the other, so each expected value builds on
  // the previous one. Both bounds of the removal are inclusive: 3, 4 and 5 go.
  Domaine = D({1, -10});
  TMethodesDomaine::SupprimerLesSemaines(3, 5, Domaine);
  EXPECT_EQ(Domaine, D({1, 2, 6, -10}));
  TMethodesDomaine::SupprimerLesSemaines(8, 7, Domaine);  // nothing when the end is before the start
  EXPECT_EQ(Domaine, D({1, 2, 6, -10}));
  // Toggles the given weeks: 1 was present and leaves, 3 was absent and comes in.
  TMethodesDomaine::InverserLesSemaines(Domaine, D({1, 3}));
  EXPECT_EQ(Domaine, D({2, 3, 6, -10}));

  // The values are compared as numbers, so the highest week decides: {52} is 2^52, and weeks 1..51
  // together only reach 2^52 - 2. The comparison is strict, so equal domains give false.
  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(D({52}), D({1, -51})));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(D({1}), D({1})));
  // Signed: a value with bit 63 set is below every domain.
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(TMethodesDomaine::Int64EnDomaine(INT64_MIN), D({1})));
}

TEST(Domaine, Etendre) {
  TypeDomaine Etendu;
  // Each run grows by the first width before it and the second after it: 5..6 becomes 4..7 and 9
  // becomes 8..10, which join into 4..10.
  EXPECT_TRUE(TMethodesDomaine::Etendre(1, 1, D({5, 6, 9}), Etendu));
  EXPECT_EQ(Etendu, D({4, -10}));
  // With both widths at 0 the result is false, yet the output still receives the source weeks,
  // replacing the 4..10 left by the previous call.
  EXPECT_FALSE(TMethodesDomaine::Etendre(0, 0, D({5, 6, 9}), Etendu));
  EXPECT_EQ(Etendu, D({5, 6, 9}));
  // Bounded by weeks 1 and 52.
  EXPECT_TRUE(TMethodesDomaine::Etendre(3, 3, D({2, 51}), Etendu));
  EXPECT_EQ(Etendu, D({1, -5, 48, -52}));
  // A run covered by the widening of an earlier one is not widened again; a run partly covered
  // is widened from its first week not yet covered.
  EXPECT_TRUE(TMethodesDomaine::Etendre(2, 3, D({5, 7, 12}), Etendu));
  EXPECT_EQ(Etendu, D({3, -8, 10, -15}));
  EXPECT_TRUE(TMethodesDomaine::Etendre(1, 3, D({5, 7, 8, 9}), Etendu));
  EXPECT_EQ(Etendu, D({4, -12}));
  EXPECT_FALSE(TMethodesDomaine::Etendre(4, 4, DomaineVide, Etendu));
  EXPECT_EQ(Etendu, DomaineVide);
  // Negative widths shrink runs and must still end.
  EXPECT_TRUE(TMethodesDomaine::Etendre(-10, 0, D({5, 9}), Etendu));
  EXPECT_EQ(Etendu, D({15, 19}));
  // 5..8 loses its last week. The run made of 20 alone would end at 19, before its start, and
  // keeps week 20.
  EXPECT_TRUE(TMethodesDomaine::Etendre(0, -1, D({5, -8, 20}), Etendu));
  EXPECT_EQ(Etendu, D({5, -7, 20}));
}

TEST(Domaine, Quinzaines) {
  struct TCas {
    TypeDomaine FDomaine;
    Cardinal FDebut, FFin;
    bool FQuinzaine;
  };
  // The run looked at is the one that begins at the domain's first week. Weeks must be exactly two
  // apart and isolated: in {1, 3, 4} week 3 touches 4, so the run is just 1. A gap of three, as in
  // {7, 10}, does not count either.
  const TCas Cas[] = {
      {D({1, 3, 5, 8, -10}), 1, 5, true},
      {D({1, 3, 4}), 1, 1, false},
      {D({7}), 7, 7, false},
      {D({7, 10}), 7, 7, false},
      {D({4, -6, 8}), 4, 6, false},
      {D({2, 4, 6, 8, 10, 12}), 2, 12, true},
      {DomaineVide, 0, 0, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(T(C.FDomaine.VersChaine()));
    // The three outputs start with values that differ from the expected ones, so an output left
    // unwritten fails the test, including for the empty domain.
    Cardinal Debut = 99, Fin = 99;
    Boolean Quinzaine = !C.FQuinzaine;
    TMethodesDomaine::EstEnQuinzaine(C.FDomaine, Debut, Fin, Quinzaine);
    EXPECT_EQ(Debut, C.FDebut);
    EXPECT_EQ(Fin, C.FFin);
    EXPECT_EQ(Quinzaine, C.FQuinzaine);
  }

  // Only the missing weeks of alternating runs are filled: 1, 3, 5 becomes 1..5, and the separate
  // run 8..10 is left as it is.
  TypeDomaine Domaine = D({1, 3, 5, 8, -10});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(Domaine);
  EXPECT_EQ(Domaine, D({1, -5, 8, -10}));
  // Several alternating runs are handled in one call: 20, 22, 24 and 40, 42 are filled, while 2
  // and 5, three apart, stay as they are.
  Domaine = D({2, 5, 20, 22, 24, 30, 40, 42});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(Domaine);
  EXPECT_EQ(Domaine, D({2, 5, 20, -24, 30, 40, -42}));
}

TEST(Domaine, CreationDepuisDates) {
  using M = TMethodesDomaine;
  const TDateTime Semaine3 = Rentree + 16;  // Wednesday of week 3
  // The first flag asks for the weeks from 1 up to the date instead of the date's week alone; the
  // second says whether the date's own week is included. Day 16 falls in week 16 / 7 + 1 = 3.
  EXPECT_EQ(M::CreerDepuisDate(Semaine3, Rentree, false, true), D({3}));
  EXPECT_EQ(M::CreerDepuisDate(Semaine3, Rentree, true, true), D({1, -3}));
  EXPECT_EQ(M::CreerDepuisDate(Semaine3, Rentree, true, false), D({1, 2}));
  EXPECT_EQ(M::CreerDepuisDate(Rentree + 2, Rentree, true, false), DomaineVide);  // week 1, not included
  // A date before week 1 gives no weeks. One after week 52 gives the full year when counting from
  // the start, but nothing when only its own week is wanted.
  EXPECT_EQ(M::CreerDepuisDate(Rentree - 1, Rentree, true, true), DomaineVide);
  EXPECT_EQ(M::CreerDepuisDate(Rentree + 7 * 52, Rentree, true, true), DomaineAnneeComplete);
  EXPECT_EQ(M::CreerDepuisDate(Rentree + 7 * 52, Rentree, false, true), DomaineVide);

  // Day 30 falls in week 30 / 7 + 1 = 5, so the dates span weeks 3 to 5.
  EXPECT_EQ(M::CreerDepuisDates(Rentree + 30, Semaine3, Rentree), D({3, -5}));  // either order
  EXPECT_EQ(M::CreerDepuisDates(Semaine3, Semaine3, Rentree), D({3}));
  // A date outside the 52 weeks empties the whole result here; the range is not clipped to the
  // part that fits.
  EXPECT_EQ(M::CreerDepuisDates(Rentree - 1, Semaine3, Rentree), DomaineVide);
  EXPECT_EQ(M::CreerDepuisDates(Semaine3, Rentree + 7 * 52, Rentree), DomaineVide);

  EXPECT_EQ(M::SemainesDuMois(0, Rentree), DomaineVide);
  EXPECT_EQ(M::SemainesDuMois(14, Rentree), DomaineVide);
  // The expected weeks come from TMethodesCalendrier, so this checks that the two agree, not fixed
  // numbers. The EstVide check keeps the comparison from passing with two empty domains.
  for (Byte Mois : {1, 4, 13}) {
    Integer Debut = 0, Fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(Mois, Rentree, Debut, Fin, true);
    TypeDomaine Attendu;
    Attendu.InclureIntervalle(Debut, Fin);
    EXPECT_FALSE(Attendu.EstVide());
    EXPECT_EQ(M::SemainesDuMois(Mois, Rentree), Attendu);
  }
}

TEST(Domaine, TextesDeCinquanteDeuxCaracteres) {
  using M = TMethodesDomaine;
  // Fewer than 52 characters give an empty domain rather than a partial one. Otherwise character n
  // - 1 stands for week n, and the characters 'x' and '?' count as present just as '1' does.
  EXPECT_EQ(M::CreerDepuisString(String(51, u'1')), DomaineVide);
  EXPECT_EQ(M::CreerDepuisString(String(52, u'x')), DomaineAnneeComplete);
  String Texte(60, u'0');
  Texte[0] = u'1';
  Texte[51] = u'?';
  Texte[55] = u'1';  // beyond the 52nd: ignored
  EXPECT_EQ(M::CreerDepuisString(Texte), D({1, 52}));
  const String Ecrit = M::ToStringWithoutBracket(D({1, 3, 52}));
  // Must stop the test on failure, since the lines below index character 51.
  ASSERT_EQ(Ecrit.size(), 52u);
  EXPECT_EQ(T(Ecrit.substr(0, 4)), "1010");
  EXPECT_EQ(Ecrit[51], u'1');
  EXPECT_EQ(M::CreerDepuisString(Ecrit), D({1, 3, 52}));
}

TEST(Domaine, ListesDeNumerosDeSemaines) {
  using M = TMethodesDomaine;
  // Copies the list into a vector so that order and repeats are compared too, which a domain could
  // not show.
  auto Liste = [](const char16_t* ATexte) {
    std::vector<Cardinal> R;
    const TypeListeCardinal L = M::ListeDepuisStrDomaine(ATexte);
    for (Integer I = 0; I < L.Count(); ++I) R.push_back(L.GetElement(I));
    return R;
  };
  EXPECT_EQ(Liste(u"[1..3,5]"), (std::vector<Cardinal>{1, 2, 3, 5}));
  EXPECT_EQ(Liste(u"  [ 4 , 2 .. 3 ]  "), (std::vector<Cardinal>{4, 2, 3}));
  // A range whose end is lower than its start wraps round the year, passing through 53 before 1.
  // The list itself is therefore not limited to 52.
  EXPECT_EQ(Liste(u"[50..2]"), (std::vector<Cardinal>{50, 51, 52, 53, 1, 2}));
  EXPECT_EQ(Liste(u"[7..7]"), (std::vector<Cardinal>{7}));
  EXPECT_EQ(Liste(u"[]"), std::vector<Cardinal>{});
  // One faulty item empties the whole list, unlike DepuisChaine, which keeps the weeks already
  // read.
  EXPECT_EQ(Liste(u"[1,x]"), std::vector<Cardinal>{});
  EXPECT_EQ(Liste(u"1,2"), std::vector<Cardinal>{});
  EXPECT_EQ(Liste(u"[1]2]"), std::vector<Cardinal>{});
  EXPECT_EQ(Liste(u"[1,,2]"), std::vector<Cardinal>{});
  // A range whose end the enumeration never reaches is refused.
  EXPECT_EQ(Liste(u"[5..60]"), std::vector<Cardinal>{});
  EXPECT_EQ(Liste(u"[5..0]"), std::vector<Cardinal>{});
  // Numbers keep their low 8 bits: 258 is 2.
  EXPECT_EQ(Liste(u"[258]"), (std::vector<Cardinal>{2}));

  // The list accepts 0, 53 and 60 as single numbers; they disappear only when it is turned into a
  // domain.
  EXPECT_EQ(M::CreerDepuisStrDomaine(u"[1..3,5,0,53,60]", false, Rentree), D({1, 2, 3, 5}));
  EXPECT_EQ(M::CreerDepuisStrDomaine(u"[1,x]", false, Rentree), DomaineVide);
  // Calendar weeks: ISO weeks 36 and 37 are the first two school weeks; weeks lower than the
  // first date's belong to the next year, and 2012 has no ISO week 53.
  EXPECT_EQ(M::CreerDepuisStrDomaine(u"[36..37]", true, Rentree), D({1, 2}));
  // Week 36 is school week 1, so 50, 51 and 52 become 15, 16 and 17. The 53 met on the way has no
  // counterpart, and weeks 1 and 2 of 2013 follow as 18 and 19.
  EXPECT_EQ(M::CreerDepuisStrDomaine(u"[50..2]", true, Rentree), D({15, -19}));
  EXPECT_EQ(M::CreerDepuisStrDomaine(u"[35]", true, Rentree), D({52}));  // the next year's week 35

  EXPECT_EQ(T(M::ToStrDomaine(D({1, 2, 4}), false, Rentree)), "[1..2,4]");
  EXPECT_EQ(T(M::ToStrDomaine(D({1, 2, 4}), true, Rentree)), "[36..37,39]");
  // Goes through the text and back with a range that crosses the new year, so both directions must
  // agree on the wrap.
  EXPECT_EQ(M::CreerDepuisStrDomaine(M::ToStrDomaine(D({1, -3, 15, -19}), true, Rentree), true, Rentree),
            D({1, -3, 15, -19}));
  EXPECT_EQ(T(M::ToStrSemaineDomaine(D({3, -7}), Rentree, false)), "semaine 3 - 7");
  // With the flag set, the numbers shown are calendar weeks: 3 + 35 = 38 and 7 + 35 = 42.
  EXPECT_EQ(T(M::ToStrSemaineDomaine(D({3, -7}), Rentree, true)), "semaine 38 - 42");
  EXPECT_EQ(T(M::ToStrSemaineDomaine(D({3}), Rentree, false)), "semaine 3");

  std::bitset<256> Ensemble;
  for (size_t I : {1, 2, 3, 5, 9}) Ensemble.set(I);
  // The second argument limits what is shown: 9 is in the set but lies beyond 6.
  EXPECT_EQ(T(M::TraceDebug(Ensemble, 6)), "[1..3,5]");
}

TEST(Domaine, EntiersEtMois) {
  using M = TMethodesDomaine;
  EXPECT_EQ(M::DomaineEnInt64(D({1})), 2);
  // Bits 1 to 52 are set and bit 0 is clear, which gives 2^53 - 2.
  EXPECT_EQ(M::DomaineEnInt64(DomaineAnneeComplete), (Int64(1) << 53) - 2);
  // Unmasked both ways.
  EXPECT_EQ(M::DomaineEnInt64(M::Int64EnDomaine(-1)), -1);

  TypeDomaineMensuel Mois{static_cast<TypeIntervalleDomaineMensuel>(1), static_cast<TypeIntervalleDomaineMensuel>(13)};
  // Months start at bit 0, unlike weeks: month 1 gives 1 and month 13 gives 2^12, together 4097.
  // Reading back drops the bits above the thirteen months.
  EXPECT_EQ(M::TypeDomaineMensuelToCardinal(Mois), 4097u);
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(4097u), Mois);
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0xFFFFFFFFu), M::CardinalToTypeDomaineMensuel(0x1FFFu));
}

TEST(Domaine, ComparateursDeclares) {
  // Checks that the type's description is wired to the very functions tested here; their addresses
  // are compared, not just their behaviour.
  const TInfoType* Info = InfoType<TypeDomaine>();
  EXPECT_EQ(Info->FGenre, TGenreType::tkRecord);
  EXPECT_EQ(Info->FNom, u"TypeDomaine");
  EXPECT_EQ(Info->FTailleStockee, 8);
  EXPECT_EQ(Info->FComparateur, &TComparerDomaine::ComparerDomaines);
  EXPECT_EQ(Info->FSerialiseur, &TSerializerDomaine::SerialiserDomaine);
  ASSERT_EQ(Info->FStringRepr, &TStringReprDomaine::Instance());

  auto Comparer = [](TypeDomaine A, TypeDomaine B) { return TComparerDomaine::ComparerDomaines(&A, &B); };
  auto Compat = [](TypeDomaine A, TypeDomaine B) { return TComparerDomaine::ComparerDomainesCompat(&A, &B); };
  EXPECT_EQ(Comparer(D({1}), D({52})), -1);
  EXPECT_EQ(Compat(D({1}), D({52})), -1);
  // The two orders part here. Comparer follows the numeric value, so week 52 puts {1, 52} after
  // {2}. In these cases ComparerDomainesCompat lets the lowest week decide, so week 1 puts it
  // before.
  EXPECT_EQ(Comparer(D({1, 52}), D({2})), 1);
  EXPECT_EQ(Compat(D({1, 52}), D({2})), -1);
  EXPECT_EQ(Compat(D({2}), D({1, 52})), 1);
  // Weeks 1 to 52 only.
  const TypeDomaine Parasite(D({5}).FValeur | 1ull | (1ull << 62));
  EXPECT_EQ(Comparer(Parasite, D({5})), 0);
  EXPECT_EQ(Compat(Parasite, D({5})), 0);
  EXPECT_EQ(Comparer(DomaineVide, TypeDomaine(1ull << 63)), 0);

  const TypeDomaine Domaine = D({1, 2, 3, 5});
  // This form lists each week and never joins neighbours, unlike VersChaine, which would give
  // "[1..3,5]".
  EXPECT_EQ(T(Info->FStringRepr->ToStringRepr(&Domaine)), "[1,2,3,5]");
  EXPECT_EQ(T(Info->FStringRepr->ToStringRepr(&DomaineVide)), "[]");
}

TEST(Domaine, DatesEnTexte) {
  using M = TMethodesDomaine;
  // Wide limits that do not affect most of the cases below. The two numbers passed after them are
  // day offsets from Monday: 0 to 4 runs from the Monday of the first week to the Friday of the
  // last.
  const TDateTime Min = Rentree - 100, Max = Rentree + 1000;
  // Monday 3 to Friday 28 September.
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Min, Max, 0, 4, u"duau dd mmmm fyy")), "du 03 au 28 septembre");
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Min, Max, 0, 4, u"  DUAU DD MMMM YYYY ")),
            "du 03 au 28 septembre 2012");
  // The end is day 5 * 7 + 4 = 39, that is 12 October. The months differ, so the start shows its
  // own month, while the shared year is written once.
  EXPECT_EQ(T(M::ToStrDate(D({1, -6}), Rentree, Min, Max, 0, 4, u"duau dd mmmm yyyy")),
            "du 03 septembre au 12 octobre 2012");
  // When both ends fall on the same day a single date is written: "duau" turns into "le", and "au"
  // leaves the bare date.
  EXPECT_EQ(T(M::ToStrDate(D({1}), Rentree, Min, Max, 0, 0, u"duau dd mm yy")), "le 03/09/12");
  EXPECT_EQ(T(M::ToStrDate(D({1}), Rentree, Min, Max, 0, 0, u"au dd mm yy")), "03/09/12");
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Min, Max, 0, 4, u"au dd mm yy")), "03/09/12 au 28/09/12");
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Min, Max, 0, 4, u"entrele dd mm yyyy")),
            "entre le 03/09/2012 et le 28/09/2012");
  // Offset 1 is Tuesday: 3 September + 7 + 1 = 11 September. "entrele" also shrinks to "le" for a
  // single date.
  EXPECT_EQ(T(M::ToStrDate(D({2}), Rentree, Min, Max, 1, 1, u"entrele jjjj dd mmmm")), "le mardi 11 septembre");
  // The dash form keeps the start's month and year.
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Min, Max, 0, 4, u"tiret dd mmmm yyyy")),
            "03 septembre 2012 - 28 septembre 2012");
  // "fyy": the year only when the two dates' years differ.
  EXPECT_EQ(T(M::ToStrDate(D({15, -19}), Rentree, Min, Max, 0, 4, u"duau dd mmmm fyy")),
            "du 10 décembre 12 au 11 janvier 13");
  // Bounded by the first and last dates.
  EXPECT_EQ(T(M::ToStrDate(D({1, -4}), Rentree, Rentree + 2, Rentree + 20, 0, 4, u"duau dd mm yy")),
            "du 05/09/12 au 23/09/12");
  EXPECT_EQ(T(M::ToStrDate(DomaineVide, Rentree, Min, Max, 0, 4, u"duau dd mm yy")), "?");
  // Groups are separated by blanks: "dd/mm/yy" counts the day group only.
  EXPECT_EQ(T(M::ToStrDatePremiereSemaine(D({1}), Rentree, Min, 0, u"dd/mm/yy")), "03");

  EXPECT_EQ(T(M::ToStrDatePremiereSemaine(D({2, 5}), Rentree, Min, 0, u"le jjjj dd mmmm yyyy")),
            "le lundi 10 septembre 2012");
  // The lower limit, Wednesday 12 September, replaces the Monday of week 2, which comes before it.
  // Single "d" and "m" write no leading zero.
  EXPECT_EQ(T(M::ToStrDatePremiereSemaine(D({2}), Rentree, Rentree + 9, 0, u"jjj d m yy")), "mer. 12 9 12");
  EXPECT_EQ(T(M::ToStrDatePremiereSemaine(DomaineVide, Rentree, Min, 0, u"dd mm")), "?");

  // Each run of weeks gets its own text, with the separator between them; ToStrDates puts only a
  // blank there.
  EXPECT_EQ(T(M::ToStrDatesAvecSeparateur(D({1, 3}), Rentree, Min, Max, 0, 4, u"duau dd mmmm", u"et")),
            "du 03 au 07 septembre et du 17 au 21 septembre");
  EXPECT_EQ(T(M::ToStrDates(D({1, 3}), Rentree, Min, Max, 0, 4, u"duau dd mmmm")),
            "du 03 au 07 septembre du 17 au 21 septembre");
  // No runs means no text at all, where ToStrDate gives "?" for an empty domain.
  EXPECT_EQ(T(M::ToStrDates(DomaineVide, Rentree, Min, Max, 0, 4, u"duau dd mmmm")), "");
}

// The tests built on this fixture find types by name and rebuild an object from a stream, so the
// core is initialised before each of them.
class DomaineSerialise : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

TEST_F(DomaineSerialise, UnEntierDe64Bits) {
  // The declared serialiser: eight bytes, little-endian, unmasked.
  TypeDomaine Domaine = D({1, 52});
  auto F = essai::Ecrivain();
  EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(mSerialise, &Domaine, F.get()), 8);
  EXPECT_OCTETS(Octets({0x02, 0, 0, 0, 0, 0, 0x10, 0}), Ecrits(*F));

  TypeDomaine Lu;
  // The last byte carries bit 63. It must survive reading in FValeur, yet the domain still equals
  // one without it.
  auto L = Lecteur(Octets({0x02, 0, 0, 0, 0, 0, 0x10, 0x80}));
  EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(mDeserialise, &Lu, L.get()), 8);
  EXPECT_EQ(Lu.FValeur, Domaine.FValeur | (1ull << 63));
  EXPECT_EQ(Lu, Domaine);

  // A stream too short is refused, the domain left as it was.
  TypeDomaine Intact = D({7});
  auto Court = Lecteur(Octets({0x02, 0, 0, 0}));
  EXPECT_THROW(TSerializerDomaine::SerialiserDomaine(mDeserialise, &Intact, Court.get()), Exception);
  EXPECT_EQ(Intact, D({7}));
  // The second argument makes the reader report a failure through a negative result instead of an
  // exception. The domain must stay untouched that way too.
  auto CourtSansException = Lecteur(Octets({0x02, 0, 0, 0}), false);
  EXPECT_LT(TSerializerDomaine::SerialiserDomaine(mDeserialise, &Intact, CourtSansException.get()), 0);
  EXPECT_EQ(Intact, D({7}));
}

TEST_F(DomaineSerialise, MethodesDeValeurEtParametre) {
  using VM = TMethodesValeurDomaine;
  EXPECT_EQ(VM::Comparer(D({1}), D({52}), 0), 1);  // the greater value first
  EXPECT_EQ(VM::Comparer(D({1}), D({52}), 1), -1);
  EXPECT_EQ(VM::Comparer(D({3}), D({3}), 0), 0);
  // Only bits 0 and 60 are set, so no week is present and the value counts as null.
  EXPECT_TRUE(VM::EstValeurNulle(TypeDomaine(1ull | (1ull << 60))));
  EXPECT_FALSE(VM::EstValeurNulle(D({1})));
  TypeDomaine Vide = D({4});
  VM::Vider(Vide, true);
  EXPECT_EQ(Vide.FValeur, 0u);
  const String Trace = VM::Tracer(D({1, 2, 3, 5}), false, nullptr);
  // The trace is searched for the type name and the weeks only, so the rest of its wording may
  // change without breaking the test.
  EXPECT_NE(Trace.find(u"TypeDomaine"), String::npos);
  EXPECT_NE(Trace.find(u"[1..3,5]"), String::npos);

  // The value type's meta-information leads to the parameter class.
  TRef<IMetaInfo> MetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(u"TypeDomaine");
  ASSERT_TRUE(MetaInfo);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(MetaInfo.get()), GUID("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"));
  TRef<IAvecClasseParametre> Classe = Supports<IAvecClasseParametre>(MetaInfo);
  ASSERT_TRUE(Classe);
  EXPECT_EQ(Classe->GetMetaInfoClasseParametre()->GetClasse(), &TParametreDomaine::Classe());

  // The parameter's complete form ends with the eight bytes, and reads back by its class name.
  TRef<TParametreDomaine> Parametre = Creer<TParametreDomaine>(u"Dom", D({1, -3, 5}));
  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<ICustomParametre*>(Parametre.get()), nullptr);
  // This local hides the Octets helper from here on, which is why the next use is spelled
  // essai::Octets.
  const TBytes Octets = Ecrits(*F);
  // Must stop the test on failure: taking the last eight bytes of a shorter buffer would step
  // before its beginning.
  ASSERT_GE(Octets.size(), 8u);
  // 0x2E is 2 + 4 + 8 + 32, the bits of weeks 1, 2, 3 and 5.
  EXPECT_OCTETS(essai::Octets({0x2E, 0, 0, 0, 0, 0, 0, 0}), TBytes(Octets.end() - 8, Octets.end()));
  auto L = Lecteur(Octets);
  TObjetPossede Objet = L->LireObjet(nullptr);
  // Relu only points into Objet, which must stay alive for as long as Relu is used.
  auto* Relu = dynamic_cast<TParametreDomaine*>(Objet.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->GetNom(), u"Dom");
  EXPECT_EQ(Relu->GetValeur(), D({1, -3, 5}));
  // Changing the value first gives Assigner something to undo; otherwise the last check would pass
  // even if it copied nothing.
  Relu->SetValeur(D({9}));
  EXPECT_EQ(Relu->GetValeur(), D({9}));
  Relu->Assigner(Parametre.get());
  EXPECT_EQ(Relu->GetValeur(), D({1, -3, 5}));

  // A truncated value is refused.
  auto Tronque = Lecteur(TBytes(Octets.begin(), Octets.end() - 3));
  EXPECT_THROW(Tronque->LireObjet(nullptr), Exception);
}

}  // namespace
}  // namespace qv

// The students table in a school base: the unique keys (names and birth date, national
// identifier, CAS login), a new student's defaults and required references, the lookups by name
// ignoring case, leaving the establishment against the clock, the division, address and town
// lookups.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/Type_EtatAttestation.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each test runs on a school base of its own, prepared with the records a new student's defaults
// point to: a default exit regime and a main establishment. Eleve builds a record in memory from
// the table's defaults, Creer stores it through the table's checks, and Changer reads a stored
// one, alters it and writes it back. The tests then question the table's lookups, so an expected
// list depends on the changes made above it in the same test.
class Eleves : public testing::Test {
 protected:
  Eleves() {
    FBase->Parametres<TParametresContact>()->InitialiserValeurs();
    TypeRegimeSortie R{};
    // The regime must exist and be named the default before a student is initialised:
    // InitialiserContenu gives its number to the record, and a student whose exit regime is 0 is
    // refused.
    FRegimeDefaut = FBase->Table<TXiRegimeSortie>()->Creer(R);
    FBase->Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(FRegimeDefaut);
    TypeEtablissementBase E{};
    E.Ident = 1;
    FEtablissementPrincipal = FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
  }

  // A login record of its own (the login key is unique).
  Cardinal Authentifiant() {
    TypeAuthentifiant A{};
    // The counter goes up before use, so the first student built holds ELEVE1 and ELEVE2, the next
    // ELEVE3 and ELEVE4. The two kinds set below do not vary, so the text alone keeps the keys
    // apart.
    A.Login.SetValeur(u"ELEVE" + IntToStr(++FCompteurLogins));
    A.GenreAuthentifiant = GAut_Dorvan;
    A.GenreConnexion = GConnex_Eleves;
    return FBase->Table<TXiAuthentifiant>()->Creer(A);
  }
  // A student at the table's defaults with the given identity and his two required login records.
  TypeEleve Eleve(const char16_t* ANom, const char16_t* APrenom, TDateTime ANaissance) {
    TypeEleve E;
    FEleves.InitialiserContenu(E);
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.InfoNaissance.Date = ANaissance;
    E.NumeroAuthentifiant = Authentifiant();
    E.NumeroAuthentifiantENT = Authentifiant();
    return E;
  }
  // Students made without a date share the birth date 40000, so only their names keep them apart.
  Cardinal Creer(const char16_t* ANom, const char16_t* APrenom, TDateTime ANaissance = 40000) {
    return FEleves.Creer(Eleve(ANom, APrenom, ANaissance));
  }
  // The record is read whole and written back whole, so the fields AChanger leaves alone keep
  // their stored values. An exception from Modifier passes through to the caller, which the tests
  // of refused changes rely on.
  template <class TChanger>
  void Changer(Cardinal ANumero, TChanger&& AChanger) {
    TypeEleve E = FEleves.Lire(ANumero);
    AChanger(E);
    FEleves.Modifier(ANumero, E);
  }

  // Must stay declared before FEleves, which is bound to a table of this base: members are built
  // in declaration order, and before the constructor's body uses them.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiEleve& FEleves = *FBase->Table<TXiEleve>();
  Cardinal FRegimeDefaut = 0, FEtablissementPrincipal = 0;
  Integer FCompteurLogins = 0;
};

TEST_F(Eleves, UnNouvelEleveTientSesDefautsEtSesReferencesObligatoires) {
  TypeEleve E;
  FEleves.InitialiserContenu(E);
  EXPECT_EQ(E.ScolariteActive.NumeroRegimeSortie, FRegimeDefaut);
  EXPECT_EQ(E.NumeroDefautEtablissementBase, FEtablissementPrincipal);
  EXPECT_EQ(E.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(E.Nom, u"");
  EXPECT_EQ(E.APER, ATT_NonRempli);
  // Without its own and workspace login records the student is refused, with both named.
  E.Nom = u"Martin";
  // Caught by hand rather than with EXPECT_THROW because the exception's content is checked: it
  // lists both missing references at once, not just the first one met.
  try {
    FEleves.Creer(E);
    FAIL() << "created without login records";
  } catch (const EExceptionReferencementInvalide& X) {
    std::vector<String> LChamps;
    for (const TReferencement* R : X.FReferencements) LChamps.push_back(R->Champ()->FNomChamp);
    EXPECT_EQ(LChamps, (std::vector<String>{u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"}));
  }
  // Given them and nothing else, it is created with its defaults kept.
  const Cardinal N = Creer(u"Martin", u"");
  ASSERT_NE(N, 0u);
  const TypeEleve L = FEleves.Lire(N);
  EXPECT_EQ(L.ScolariteActive.NumeroRegimeSortie, FRegimeDefaut);
  EXPECT_EQ(L.NumeroDefautEtablissementBase, FEtablissementPrincipal);
  EXPECT_EQ(L.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(FEleves.NumerosElevesDeRegimeSortie(FRegimeDefaut), (TCardinalDynArray{N}));
  EXPECT_TRUE(FEleves.EstModifiable(N));
  EXPECT_TRUE(FEleves.EstSupprimable(N));
  // The exit regime is required too; a reference to nothing is refused.
  TypeEleve S = Eleve(u"Petit", u"Jean", 40000);
  S.ScolariteActive.NumeroRegimeSortie = 0;
  EXPECT_THROW(FEleves.Creer(S), EExceptionReferencementInvalide);
  // Built anew so that the exit regime is valid again and the birth town is the one wrong
  // reference; no town has been created, so 99 names nothing.
  S = Eleve(u"Petit", u"Jean", 40000);
  S.InfoNaissance.NumeroVilleNaissance = 99;
  EXPECT_THROW(FEleves.Creer(S), EExceptionReferencementInvalide);
  // A login record a student holds cannot be deleted.
  EXPECT_THROW(FBase->Table<TXiAuthentifiant>()->Supprimer(L.NumeroAuthentifiantENT),
               EExceptionReferencementArticleSurSuppression);
}

// Names and birth date form the key together: a namesake born on another day is accepted, and so
// is another first name on the same day.
TEST_F(Eleves, MemesNomsEtNaissanceRefusesAutresCassesHomonymes) {
  const Cardinal LJean = Creer(u"Dupont", u"Jean", 40000);
  EXPECT_THROW(Creer(u"Dupont", u"Jean", 40000), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"DUPONT", u"jean", 40000), EExceptionCreationImpossible);  // the index ignores case
  const Cardinal LJean2 = Creer(u"DUPONT", u"JEAN", 40001);
  const Cardinal LJeanne = Creer(u"Dupont", u"Jeanne", 40000);
  const Cardinal LAutre = Creer(u"Dupond", u"Jean", 40000);
  EXPECT_EQ(FEleves.NombreArticles(), 4u);
  // A change onto another student's identity is refused too.
  EXPECT_THROW(Changer(LJean2, [](TypeEleve& E) { E.InfoNaissance.Date = 40000; }), EExceptionModificationImpossible);

  // Homonyms are matched on both names whatever the birth date, so the students of 40000 and 40001
  // come out together; the next check shows that accents do not count either.
  EXPECT_EQ(FEleves.NumerosHomonymes(u"dupont", u"JEAN"), (TCardinalDynArray{LJean, LJean2}));
  EXPECT_EQ(FEleves.NumerosHomonymes(u"Dupônt", u"Jéan"), (TCardinalDynArray{LJean, LJean2}));
  EXPECT_EQ(FEleves.NumerosHomonymes(u"Dupont", u"Jeanne"), (TCardinalDynArray{LJeanne}));
  EXPECT_TRUE(FEleves.NumerosHomonymes(u"Durand", u"Jean").empty());
  // The first name is left out of this lookup: Jean and Jeanne, both of 40000, are listed, while
  // the second Jean, of 40001, is not.
  EXPECT_EQ(FEleves.NumerosElevesDeNomEtNaissance(u"DUPONT", 40000), (TCardinalDynArray{LJean, LJeanne}));
  EXPECT_EQ(FEleves.NumerosElevesDeNomEtNaissance(u"Dupond", 40000), (TCardinalDynArray{LAutre}));

  // The rows show what FSansCasse changes: "dupont" finds Dupont even when it is false, but
  // "DÛPONT" finds him only when it is true. The birth date must match in both modes, so 40002 and
  // 39999 give 0. The row at 40001 also relies on the refused change above having left LJean2's
  // date as it was.
  struct TCas {
    const char16_t *FNom, *FPrenom;
    bool FSansCasse;
    TDateTime FNaissance;
    Cardinal FAttendu;
  } const LCas[] = {
      {u"Dupont", u"Jean", false, 40000, LJean},    {u"dupont", u"jean", false, 40000, LJean},
      {u"Dupont", u"Jean", false, 40002, 0},        {u"DÛPONT", u"jean", true, 40001, LJean2},
      {u"DÛPONT", u"jean", false, 40001, 0},        {u"Dupont", u"Jean", true, 39999, 0},
      {u"Dupont", u"Jeanne", true, 40000, LJeanne},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(FEleves.ChercherParIdentite(C.FNom, C.FPrenom, C.FSansCasse, C.FNaissance), C.FAttendu)
        << StringVersUtf8(C.FNom) << " " << C.FNaissance << " " << C.FSansCasse;

  // Only the students no other shares names with are identifiable, and only in mode 2.
  EXPECT_EQ(FEleves.NumerosElevesIdentifiablesParNomPrenom(2, false), (TCardinalDynArray{LAutre, LJeanne}));
  // The same students under mode 1 give an empty list, so the mode decides before any name is
  // compared.
  EXPECT_TRUE(FEleves.NumerosElevesIdentifiablesParNomPrenom(1, false).empty());
  // With true as second argument only extracted students are kept: Dupond, listed just above,
  // drops out because his EstExtrait was not set.
  Changer(LJeanne, [](TypeEleve& E) { E.EstExtrait = true; });
  EXPECT_EQ(FEleves.NumerosElevesIdentifiablesParNomPrenom(2, true), (TCardinalDynArray{LJeanne}));
  // The student stays extracted, so it is the past exit date alone that removes her from the list.
  Changer(LJeanne, [](TypeEleve& E) { E.DateSortieEtablissement = 1; });  // left long ago
  EXPECT_TRUE(FEleves.NumerosElevesIdentifiablesParNomPrenom(2, true).empty());
}

TEST_F(Eleves, NumerosNationauxVidesEtLoginsCASAbsentsNeSeHeurtentPas) {
  // All three are stored with an empty national number and no CAS login, which already shows that
  // these blanks do not collide in the unique keys.
  const Cardinal A = Creer(u"A", u"A"), B = Creer(u"B", u"B"), C = Creer(u"C", u"C");
  EXPECT_EQ(FEleves.ChercherParNumeroNational(u""), 0u);
  Changer(A, [](TypeEleve& E) { E.NumeroNational = u"123456789AB"; });
  EXPECT_EQ(FEleves.ChercherParNumeroNational(u"123456789AB"), A);
  EXPECT_EQ(FEleves.ChercherParNumeroNational(u"123456789AC"), 0u);
  // B and C still have an empty number at this point, yet searching for the empty text finds
  // neither of them.
  EXPECT_EQ(FEleves.ChercherParNumeroNational(u""), 0u);
  EXPECT_THROW(Changer(B, [](TypeEleve& E) { E.NumeroNational = u"123456789AB"; }), EExceptionModificationImpossible);

  // One CAS login record per student; none is no collision and lists nobody.
  const Cardinal LCAS = Authentifiant();
  Changer(B, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = LCAS; });
  EXPECT_THROW(Changer(C, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = LCAS; }), EExceptionModificationImpossible);
  EXPECT_EQ(FEleves.NumerosElevesDAuthentifiantCAS(LCAS), (TCardinalDynArray{B}));
  EXPECT_TRUE(FEleves.NumerosElevesDAuthentifiantCAS(0).empty());
  // Zero is treated differently here: for the country of birth it lists the students who have
  // none, whereas for the CAS login just above it lists nobody.
  EXPECT_EQ(FEleves.NumerosElevesDePaysNaissance(0), (TCardinalDynArray{A, B, C}));
}

TEST_F(Eleves, SortieStricteEtDateNulleLeJourDeLHorloge) {
  const Cardinal N = Creer(u"Martin", u"Léa");
  // The clock stands at three quarters through day 46000. DefinirHorloge returns the previous
  // clock, kept so that it can be put back after the loop.
  const THorloge LAncienne = DefinirHorloge([] { return 46000.75; });
  // FDate 0 means today by the clock, and FSortie 0 means no exit. A student has left only when
  // the exit date is strictly before the day asked for: 45999 against day 46000 is out, 46000 is
  // not, even though the clock reads 46000.75.
  struct TCas {
    TDateTime FSortie, FDate;
    bool FSorti;
  } const LCas[] = {
      {0, 50000, false},      // present
      {45000, 45000, false},  // leaves that day: still present
      {45000, 45001, true},   {45000, 44999, false},
      {46000, 0, false},      // today by the clock, whatever its hour
      {45999, 0, true},
  };
  for (const TCas& C : LCas) {
    Changer(N, [&](TypeEleve& E) { E.DateSortieEtablissement = C.FSortie; });
    // Set to -1 so that the check below proves EstSorti writes it in both cases: the exit date
    // when the student has left, 0 when he has not.
    TDateTime LSortie = -1;
    EXPECT_EQ(FEleves.EstSorti(N, C.FDate, LSortie), C.FSorti) << C.FSortie << " " << C.FDate;
    EXPECT_EQ(LSortie, C.FSorti ? C.FSortie : 0) << C.FSortie << " " << C.FDate;
    EXPECT_EQ(FEleves.EstPresent(N, C.FDate), !C.FSorti);
  }
  DefinirHorloge(LAncienne);
  // N is the only student, so N + 1 names none; the out value is still reset to 0.
  TDateTime LSortie = -1;
  EXPECT_FALSE(FEleves.EstSorti(N + 1, 50000, LSortie));
  EXPECT_EQ(LSortie, 0);
  EXPECT_TRUE(FEleves.EstPresent(N + 1, 50000));  // no student is present
  EXPECT_TRUE(FEleves.EstPresent(0, 50000));
}

TEST_F(Eleves, DivisionAdresseVilleDeleguesEtRegime) {
  const Cardinal A = Creer(u"A", u"A"), B = Creer(u"B", u"B"), C = Creer(u"C", u"C");

  // The division's name exactly: another case lists nobody, a missing division nobody.
  TypeDivisionGEP D{};
  D.Ident = 1;
  D.Nom = u"3A";
  const Cardinal LDivision = FBase->Table<TXiDivisionGEP>()->CreerArticleSansControle(D);
  // A student holds his division by name, not by number, and "3a" is accepted though no division
  // bears it. The lookup turns the division's number into its name and compares that text.
  Changer(A, [](TypeEleve& E) { E.NomDivisionGEP = u"3A"; });
  Changer(B, [](TypeEleve& E) { E.NomDivisionGEP = u"3a"; });
  EXPECT_EQ(FEleves.NumerosElevesDeDivisionGEP(LDivision), (TCardinalDynArray{A}));
  EXPECT_TRUE(FEleves.NumerosElevesDeDivisionGEP(LDivision + 1).empty());

  // Without an address record, and for no student, the addresses table's defaults.
  TXiCoordonnees& LAdresses = *FBase->Table<TXiCoordonnees>();
  TypeCoordonnees LDefauts;
  LAdresses.InitialiserContenu(LDefauts);
  // With this flag true the defaults are not an all-zero record, so the comparisons below cannot
  // pass on two blank ones.
  ASSERT_TRUE(LDefauts.CourrierPapierAutorise);
  // The zero is written as a Cardinal because both elements of the list must have one type for the
  // loop to compile.
  for (Cardinal N : {A, Cardinal{0}}) {
    TypeCoordonnees L{};
    FEleves.LireCoordonnees(N, L);
    EXPECT_EQ(L, LDefauts) << N;
  }
  TypeVille V{};
  V.Libelle = u"Lyon";
  // Town, address and student are stored in this order because each needs the number of the one
  // before.
  const Cardinal LLyon = FBase->Table<TXiVille>()->Creer(V);
  TypeCoordonnees LAdresse{};
  LAdresse.Adresse1 = u"1 rue de la Paix";
  LAdresse.NumeroVille = LLyon;
  const Cardinal LNumeroAdresse = LAdresses.Creer(LAdresse);
  Changer(B, [&](TypeEleve& E) { E.NumeroCoordonnees = LNumeroAdresse; });
  TypeCoordonnees L;
  FEleves.LireCoordonnees(B, L);
  EXPECT_EQ(L.Adresse1, u"1 rue de la Paix");
  // The town is reached through the address record; a student without one, and student 0, give 0.
  EXPECT_EQ(FEleves.NumeroVilleDEleve(B), LLyon);
  EXPECT_EQ(FEleves.NumeroVilleDEleve(A), 0u);
  EXPECT_EQ(FEleves.NumeroVilleDEleve(0), 0u);
  EXPECT_EQ(FEleves.NumerosElevesDeVille(LLyon), (TCardinalDynArray{B}));
  // Town 0 gathers the students with no address, so A and C are listed and B, who lives in Lyon,
  // is not.
  EXPECT_EQ(FEleves.NumerosElevesDeVille(0), (TCardinalDynArray{A, C}));
  EXPECT_EQ(FEleves.NumerosElevesDeCoordonnees(LNumeroAdresse), (TCardinalDynArray{B}));

  // C is changed before A, yet the list of delegates below comes out as A, C: it does not follow
  // the order of the changes.
  Changer(C, [](TypeEleve& E) {
    E.EstDelegue = true;
    E.RencontresSepareesDesResponsables = true;
  });
  Changer(A, [](TypeEleve& E) { E.EstDelegue = true; });
  EXPECT_EQ(FEleves.NumerosElevesDelegues(), (TCardinalDynArray{A, C}));
  EXPECT_EQ(FEleves.NombreElevesDelegues(), 2);
  EXPECT_TRUE(FEleves.EstAvecRencontresSeparees(C));
  EXPECT_FALSE(FEleves.EstAvecRencontresSeparees(A));
  EXPECT_FALSE(FEleves.EstAvecRencontresSeparees(0));

  // Unlike the exit regime, this one may be missing: the three students were created without it.
  // The answer turns false once each of them has one.
  EXPECT_TRUE(FEleves.ExisteEleveSansRegime());
  TypeRegimeEleve R{};
  R.LibelleLong = u"Externe";
  const Cardinal LRegime = FBase->Table<TXiRegimeEleve>()->Creer(R);
  for (Cardinal N : {A, B, C}) Changer(N, [&](TypeEleve& E) { E.ScolariteActive.NumeroRegimeEleve = LRegime; });
  EXPECT_FALSE(FEleves.ExisteEleveSansRegime());
}

// The value 7 gets the same text as ATT_NonRempli, so an unexpected stored value still yields a
// readable text.
TEST(EtatAttestation, Textes) {
  EXPECT_EQ(StrEtatAttestation(ATT_Delivree), u"Délivrée");
  EXPECT_EQ(StrEtatAttestation(ATT_NonDelivree), u"Non délivrée");
  EXPECT_EQ(StrEtatAttestation(ATT_NonRempli), u"Non renseigné");
  EXPECT_EQ(StrEtatAttestation(static_cast<TypeEtatAttestation>(7)), u"Non renseigné");  // read from a file
}

}  // namespace
}  // namespace qv

// The display texts of people, addresses and the homework book: the 21 name formats, an
// address's texts, an inspector's and a staff member's texts, HTML made plain text and a
// homework's date.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/teaching/RequetesVisu_CahierDeTexte.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace {

// Each row is checked twice, once with all three parts and once with the surname alone. A missing
// part takes its separator with it: MNP_Civ_Nom gives "M. Durand", then "Durand" with no leading
// space. Formats without the surname become empty.
TEST(TextesIndividus, NomEtPrenomDansChaqueMode) {
  struct TCas {
    TypeModeNomEtPrenom Mode;
    const char16_t* Complet;     // "M.", "Durand", "anne"
    const char16_t* SansCivNiPrenom;  // "", "Durand", ""
  };
  // The first name keeps its case when written in full ("anne") and is capitalised only as an
  // initial ("A."). MNP_INom_IPrenom is the special case: both initials stand together without
  // dots, "DA", but a surname alone gives "D." with one.
  const TCas Cas[] = {
      {MNP_Nom, u"Durand", u"Durand"},
      {MNP_Civ_Nom, u"M. Durand", u"Durand"},
      {MNP_Prenom, u"anne", u""},
      {MNP_Nom_Prenom, u"Durand anne", u"Durand"},
      {MNP_Civ_Nom_Prenom, u"M. Durand anne", u"Durand"},
      {MNP_Nom_IPrenom, u"Durand A.", u"Durand"},
      {MNP_Civ_Nom_IPrenom, u"M. Durand A.", u"Durand"},
      {MNP_INom_IPrenom, u"DA", u"D."},
      {MNP_IPrenom_Nom, u"A. Durand", u"Durand"},
      {MNP_Civ_IPrenom_Nom, u"M. A. Durand", u"Durand"},
      {MNP_Prenom_Nom, u"anne Durand", u"Durand"},
      {MNP_Civ_Prenom_Nom, u"M. anne Durand", u"Durand"},
      {MNP_1er_Prenom, u"anne", u""},
      {MNP_2eme_Prenom, u"", u""},
      {MNP_3eme_Prenom, u"", u""},
      {MNP_Prenoms, u"anne", u""},
      {MNP_Nom_Prenoms, u"Durand anne", u"Durand"},
      {MNP_Civ_Nom_Prenoms, u"M. Durand anne", u"Durand"},
      {MNP_Nom_PremierPrenomFormatte, u"Durand anne", u"Durand"},
      {MNP_PremierPrenomFormatte_Nom, u"anne Durand", u"Durand"},
      {MNP_1er_PrenomFormatte, u"anne", u""},
  };
  static_assert(std::size(Cas) == 21);
  for (const TCas& C : Cas) {
    // The mode is streamed as an integer so that a failure names the row it came from.
    EXPECT_EQ(FormaterNomEtPrenom(u"M.", u"Durand", u"anne", C.Mode), C.Complet) << static_cast<int>(C.Mode);
    EXPECT_EQ(FormaterNomEtPrenom(u"", u"Durand", u"", C.Mode), C.SansCivNiPrenom) << static_cast<int>(C.Mode);
  }
  // A value past the last format falls through to an empty text instead of defaulting to the
  // surname.
  EXPECT_EQ(FormaterNomEtPrenom(u"M.", u"Durand", u"anne", static_cast<TypeModeNomEtPrenom>(21)), u"");
}

// A school base with a title, a departement, a town of that departement, a country and an
// address that names the town but no departement.
class TextesBase : public testing::Test {
 protected:
  // The order matters: the town stores the departement's number, and the address stores the town's
  // and the country's. Each must exist before the next is filled in. The tests use the numbers
  // returned by creation, not the Ident values set here.
  TextesBase() {
    TypeCivilite C{};
    C.Ident = 1;
    // The blanks around the title are deliberate: the tests expect "Mme", so they also show that
    // the text is trimmed.
    C.Nom = u" Mme ";
    FCivilite = FBase->Table<TXiCivilite>()->CreerArticleSansControle(C);
    TypeDepartement D{};
    D.Ident = 2;
    D.Code = u"069";
    FDepartement = FBase->Table<TXiDepartement>()->CreerArticleSansControle(D);
    TypeVille V{};
    V.Ident = 3;
    V.Libelle = u"Lyon";
    V.NumeroDepartement = FDepartement;
    FVille = FBase->Table<TXiVille>()->CreerArticleSansControle(V);
    TypePays P{};
    P.Ident = 4;
    P.Nom = u"France";
    FPays = FBase->Table<TXiPays>()->CreerArticleSansControle(P);
    // The departement stays at zero from the braces, so the address's departement can only be
    // found through its town.
    TypeCoordonnees A{};
    A.Ident = 5;
    A.Adresse1 = u"1 rue Neuve";
    A.Adresse4 = u"BP 4";
    A.CodePostal = u"69001";
    A.NumeroVille = FVille;
    A.NumeroPays = FPays;
    A.AdressePrivee = true;
    FAdresse = FBase->Table<TXiCoordonnees>()->CreerArticleSansControle(A);
  }
  // Creates an inspector with the shared title and first name. ACoordonnees is stored unchecked,
  // so a test can pass a number that no address has.
  Cardinal Inspecteur(const char16_t* ANom, Cardinal ACoordonnees) {
    TypeInspecteurPedagogique I{};
    I.Ident = ++FIdent;
    I.NumeroCivilite = FCivilite;
    I.Nom = ANom;
    I.Prenom = u"Claire";
    I.NumeroCoordonnees = ACoordonnees;
    return FBase->Table<TXiInspecteurPedagogique>()->CreerArticleSansControle(I);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // FIdent is incremented before use, so the first inspector gets 101, clear of the 1 to 5 taken
  // in the constructor.
  Cardinal FCivilite = 0, FDepartement = 0, FVille = 0, FPays = 0, FAdresse = 0, FIdent = 100;
};

TEST_F(TextesBase, AdresseAvecLeDepartementDeSaVille) {
  const TypeInfosAdresse I = FBase->Requetes<TRequetesCoordonnees>()->GetInfosAdresse(FAdresse);
  EXPECT_EQ(I.Adresse1, u"1 rue Neuve");
  EXPECT_EQ(I.Adresse4, u"BP 4");
  EXPECT_EQ(I.CodePostal, u"69001");
  EXPECT_EQ(I.Ville, u"Lyon");
  EXPECT_EQ(I.Pays, u"France");
  // The code comes in two steps: the address names Lyon, and Lyon names the departement whose code
  // is "069".
  EXPECT_EQ(I.CodeDepartement, u"069");
  EXPECT_EQ(I.NumeroDepartement, FDepartement);
  EXPECT_EQ(I.NumeroVille, FVille);
  EXPECT_TRUE(I.AdressePrivee);
  const TRequetesVisuCoordonnees& V = *FBase->Requetes<TRequetesVisuCoordonnees>();
  EXPECT_EQ(V.GetVilleDeCoordonnees(FAdresse), u"Lyon");
  EXPECT_EQ(V.GetPaysDeCoordonnees(FAdresse), u"France");
  EXPECT_EQ(V.GetCodeDepartementDeCoordonnees(FAdresse), u"069");
  // Only one address exists, so the next number is unknown. The answer is a blank record, with
  // empty texts and zero numbers, not an exception.
  const TypeInfosAdresse Absente = V.GetInfosAdresse(FAdresse + 1);
  EXPECT_EQ(Absente.Adresse1, u"");
  EXPECT_EQ(Absente.NumeroDepartement, 0u);
  EXPECT_EQ(V.GetVilleDeCoordonnees(FAdresse + 1), u"");
}

TEST_F(TextesBase, TextesDUnInspecteur) {
  const TRequetesVisuInspecteurPedagogique& V = *FBase->Requetes<TRequetesVisuInspecteurPedagogique>();
  // The address texts are read through the interface, so its calls must reach the inspector's own
  // data; GetNomInspecteur is called on the concrete type.
  const IRequetesVisuIndividuMessage& I = V;
  // FAdresse + 7 names no address, yet the inspector is still created. This gives a person who
  // exists but whose address does not.
  const Cardinal Avec = Inspecteur(u"Martin", FAdresse), SansAdresse = Inspecteur(u"Morel", FAdresse + 7);
  // Stops the test here if creation failed: with 0, the loop below would no longer cover a real
  // person with a missing address.
  ASSERT_NE(SansAdresse, 0u);
  EXPECT_EQ(I.GetLibelleCivilite(Avec), u"Mme");
  // The stored " Mme " is trimmed, the surname is kept whole and "Claire" is cut to "C.".
  EXPECT_EQ(V.GetNomInspecteur(Avec, MNP_Civ_Nom_IPrenom), u"Mme Martin C.");
  EXPECT_EQ(I.GetAdresse1(Avec), u"1 rue Neuve");
  EXPECT_EQ(I.GetAdresse4(Avec), u"BP 4");
  EXPECT_EQ(I.GetCodePostal(Avec), u"69001");
  EXPECT_EQ(I.GetVille(Avec), u"Lyon");
  EXPECT_EQ(I.GetCodeDepartement(Avec), u"069");
  EXPECT_EQ(I.GetPays(Avec), u"France");
  // A missing address, a missing person: every text empty.
  EXPECT_EQ(I.GetNomIndividu(SansAdresse, MNP_Nom), u"Morel");
  // Three ways to have no address: a person whose address is missing, a number after the last
  // person, and zero.
  for (Cardinal N : {SansAdresse, SansAdresse + 1, 0u}) {
    EXPECT_EQ(I.GetAdresse1(N), u"");
    EXPECT_EQ(I.GetCodePostal(N), u"");
    EXPECT_EQ(I.GetVille(N), u"");
    EXPECT_EQ(I.GetCodeDepartement(N), u"");
    EXPECT_EQ(I.GetPays(N), u"");
  }
  // Asked only for the missing person, because Morel does have a title and would answer "Mme".
  EXPECT_EQ(I.GetLibelleCivilite(SansAdresse + 1), u"");
  EXPECT_EQ(I.GetNomIndividu(SansAdresse + 1, MNP_Nom), u"");
}

// Staff members and their functions held apart, as the staff tables will give them.
class TVisuPersonnelEssai : public TRequetesVisuPersonnel {
 public:
  using TRequetesVisuPersonnel::TRequetesVisuPersonnel;
  struct TMembre {
    TypeIndividuVisu Individu;
    Cardinal Fonction;
  };
  std::map<Cardinal, TMembre> FMembres;
  std::map<Cardinal, String> FFonctions;

 protected:
  // Returns false for an unknown number and leaves AIndividu as the caller passed it.
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override {
    const auto I = FMembres.find(ANumero);
    if (I == FMembres.end()) return false;
    AIndividu = I->second.Individu;
    return true;
  }
  // The map's at throws for an unknown member. The empty text expected for member 3 therefore
  // relies on the base class finding out that the person is missing before it asks for a function.
  Cardinal FonctionDePersonnel(Cardinal ANumero) const override { return FMembres.at(ANumero).Fonction; }
  String NomFonction(Cardinal ANumero) const override {
    const auto I = FFonctions.find(ANumero);
    return I == FFonctions.end() ? String() : I->second;
  }
};

TEST_F(TextesBase, TextesDUnMembreDuPersonnel) {
  // Only the title and address queries are supplied; the other dependencies are null, so the texts
  // tested here must be obtainable without them.
  TVisuPersonnelEssai V(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FBase->Requetes<TRequetesVisuCivilite>(),
                        FBase->Requetes<TRequetesVisuCoordonnees>());
  V.FFonctions[1] = u"CPE";
  V.FMembres[1] = {{FCivilite, u"Roux", u"Paul", FAdresse}, 1};
  // Member 2 has no title, first name or address, and function 9 is absent from FFonctions. He
  // exists all the same, so his surname is still returned.
  V.FMembres[2] = {{0, u"Blanc", u"", 0}, 9};
  EXPECT_EQ(V.GetFonctionPersonnel(1), u"CPE");
  EXPECT_EQ(V.GetFonctionPersonnel(2), u"");  // a function that does not exist
  EXPECT_EQ(V.GetFonctionPersonnel(3), u"");
  EXPECT_EQ(V.GetNomSeulPersonnel(1), u"Roux");
  EXPECT_EQ(V.GetPrenomPersonnel(1), u"Paul");
  EXPECT_EQ(V.GetNomPersonnel(2, MNP_Civ_Nom_Prenom), u"Blanc");
  EXPECT_EQ(V.GetVille(1), u"Lyon");
  EXPECT_EQ(V.GetVille(2), u"");
  // The base's own object reads no staff member: none is found.
  EXPECT_EQ(FBase->Requetes<TRequetesVisuPersonnel>()->GetNomPersonnel(1, MNP_Nom), u"");
}

TEST_F(TextesBase, ContenuDeCours) {
  TypeCategorieCahierDeTexte C{};
  C.Ident = 20;
  C.Libelle = u"Cours";
  const Cardinal Categorie = FBase->Table<TXiCategorieCahierDeTexte>()->CreerArticleSansControle(C);
  TypeContenuDeCours Contenu{};
  Contenu.Ident = 21;
  Contenu.NumeroCategorie = Categorie;
  Contenu.Titre = u"Chapitre 1";
  // Combines tags, a non-breaking space entity and a blank after the last tag, so that one text
  // exercises each step of the conversion.
  Contenu.Libelle = u"<p>Les <b>fractions</b>&nbsp;!</p> ";
  const Cardinal N = FBase->Table<TXiContenuDeCours>()->CreerArticleSansControle(Contenu);
  const TRequetesVisuCahierDeTexte& V = *FBase->Requetes<TRequetesVisuCahierDeTexte>();
  EXPECT_EQ(V.GetTitreContenuDeCours(N), u"Chapitre 1");
  // With false the stored HTML comes back untouched, including its trailing blank.
  EXPECT_EQ(V.GetLibelleContenuDeCours(N, false), Contenu.Libelle);
  // The tags go, the entity becomes an ordinary space, and the blank after the closing paragraph
  // tag does not appear in the result.
  EXPECT_EQ(V.GetLibelleContenuDeCours(N, true), u"Les fractions !");
  EXPECT_EQ(V.GetCategorieContenuDeCours(N), u"Cours");
  EXPECT_EQ(V.GetTitreContenuDeCours(N + 1), u"");
  // No homework has been created yet, so number 1 is unknown and both its text and its date are
  // empty.
  EXPECT_EQ(V.GetLibelleTravailAFaire(1, true), u"");
  EXPECT_EQ(V.GetDateTravailAFaire(1, true), u"");

  // A homework's text and date; one without a date has no date text.
  TypeTravailAFaire T{};
  T.Ident = 30;
  T.Date = EncodeDate(2026, 9, 2);
  T.Libelle = u"<p>Exercice&nbsp;3</p>";
  const Cardinal Travail = FBase->Table<TXiTravailAFaire>()->CreerArticleSansControle(T);
  T.Ident = 31;
  // Zero means no date. The rest of T is reused, so the two homeworks differ only in identifier
  // and date.
  T.Date = 0;
  const Cardinal SansDate = FBase->Table<TXiTravailAFaire>()->CreerArticleSansControle(T);
  EXPECT_EQ(V.GetLibelleTravailAFaire(Travail, false), T.Libelle);
  EXPECT_EQ(V.GetLibelleTravailAFaire(Travail, true), u"Exercice 3");
  EXPECT_EQ(V.GetDateTravailAFaire(Travail, true), u"mercredi 2 septembre");
  EXPECT_EQ(V.GetDateTravailAFaire(SansDate, false), u"");
  // Five past the first homework, because the very next number may belong to the undated one.
  EXPECT_EQ(V.GetDateTravailAFaire(Travail + 5, false), u"");
}

TEST(TextesCahierDeTexte, TexteBrutDeHtml) {
  struct TCas {
    const char16_t* Html;
    const char16_t* Texte;
  };
  // Tags are removed without putting anything in their place, so a line break between "a" and "b"
  // gives "ab". A tag left open swallows the rest of the text, as in the last row, where the blank
  // before it is kept. Entities are decoded only if the text held a tag, which is why the third
  // row comes back unchanged.
  const TCas Cas[] = {
      {u"a<br>b", u"ab"},
      {u"<p>un <b>mot</b> gras</p>", u"un mot gras"},
      {u"A &amp; B", u"A &amp; B"},        // no tag: as it is
      {u"<i>A</i> &amp;&nbsp;B", u"A & B"},  // decoded after the tags, the non-breaking space ordinary
      {u"<i>A</i> &zzz; B", u"A &zzz; B"},   // a malformed entity: kept undecoded
      {u"a<b c>d> e", u"ad e"},            // a stray ">" closes nothing
      {u"a<BR>b", u"ab"},
      {u"x <i", u"x "},
  };
  for (const TCas& C : Cas) EXPECT_EQ(TRequetesVisuCahierDeTexte::TexteBrutDeHtml(C.Html), C.Texte);
}

TEST(TextesCahierDeTexte, DateDUnTravail) {
  EXPECT_EQ(TRequetesVisuCahierDeTexte::ChaineDateTravailAFaire(0, true), u"");
  // The flag chooses between full and abbreviated day and month names; neither form shows the
  // year.
  EXPECT_EQ(TRequetesVisuCahierDeTexte::ChaineDateTravailAFaire(EncodeDate(2026, 9, 2), true), u"mercredi 2 septembre");
  EXPECT_EQ(TRequetesVisuCahierDeTexte::ChaineDateTravailAFaire(EncodeDate(2026, 9, 2), false), u"mer. 2 sept.");
}

}  // namespace
}  // namespace qv

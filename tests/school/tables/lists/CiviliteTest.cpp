// Civilities, teachers' functions and grades with their built-in articles, the civility texts
// of each country, and the inspectors.
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

#include "core/base/Unicode.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The origin depends on three things: the text, trimmed and compared without regard to case, the
// variant and the current country. A text matching nothing for that combination counts as the
// user's own.
TEST(Civilite, OrigineCivilitePredefinieSelonLePays) {
  struct TCas {
    Byte FPays;
    const char16_t* FTexte;
    Integer FVariante;
    TypeOrigineCreationCivilite FAttendue;
  };
  // For country 0 the variant decides which couple text is recognised: "M,Mme" with 2 and "M. et
  // Mme" with 3. Swapping them gives OCC_Utilisateur. Country 6 has its own couple text for
  // variant 2, but takes the French one for variant 3.
  const TCas LCas[] = {
      {0, u" mme ", 0, OCC_Pre_Madame},
      {0, u"M.", 0, OCC_Pre_Monsieur},
      {0, u"MLLE", 3, OCC_Pre_Mademoiselle},
      {0, u"M,Mme", 2, OCC_Pre_MonsieurMadame},
      {0, u"M,Mme", 3, OCC_Utilisateur},
      {0, u"M. et Mme", 3, OCC_Pre_MonsieurMadame},
      {0, u"M. et Mme", 2, OCC_Utilisateur},
      {0, u"Mr", 0, OCC_Utilisateur},
      {0, u"", 2, OCC_Utilisateur},
      {6, u"Ms", 0, OCC_Pre_Mademoiselle},  // Miss is tested before Mrs
      {6, u"mr, mrs", 2, OCC_Pre_MonsieurMadame},
      {6, u"M. et Mme", 3, OCC_Pre_MonsieurMadame},
      {6, u"Mme", 0, OCC_Utilisateur},
      {1, u"prof.ssa", 0, OCC_Pre_Mademoiselle},
      {1, u"Sig", 0, OCC_Pre_Madame},
      {1, u"Prof., Prof.ssa", 2, OCC_Pre_MonsieurMadame},
      {5, u"Mme", 0, OCC_Pre_Madame},  // the other countries take the French texts
  };
  for (const TCas& C : LCas) {
    // The country is state held outside the function under test, so it has to be set before each
    // call.
    SetPaysCourantPourEssai(C.FPays);
    EXPECT_EQ(OrigineCivilitePredefinie(C.FTexte, C.FVariante), C.FAttendue)
        << int(C.FPays) << " \"" << StringVersUtf8(C.FTexte) << "\" variant " << C.FVariante;
  }
  // The country outlives this test, so it is left at 0 for whatever runs next in the same process.
  SetPaysCourantPourEssai(0);
}

TEST(Civilite, RecherchesParNom) {
  TXiCivilite LTable;
  TypeCivilite C;
  LTable.InitialiserContenu(C);
  C.Nom = u"Mère";
  const Cardinal LMere = LTable.Creer(C);
  // A name made only of blanks can be stored, and it takes part in uniqueness like any other: the
  // second creation just below throws.
  C.Nom = u"  ";
  const Cardinal LBlanc = LTable.Creer(C);
  EXPECT_ANY_THROW(LTable.Creer(C));  // unique name
  EXPECT_EQ(LTable.ChercherParNom(u"Mère"), LMere);
  // "MERE" differs from "Mère" in both case and accent. It is found only when the flag is true.
  EXPECT_EQ(LTable.ChercherParNomSansAccents(u"MERE", false), 0u);
  EXPECT_EQ(LTable.ChercherParNomSansAccents(u"MERE", true), LMere);
  EXPECT_EQ(LTable.ChercherParNomSansAccents(u"Père", true), 0u);
  EXPECT_TRUE(LTable.EstRenseignee(LMere));
  // The article exists, but its blank name does not count as filled in. A number with no article
  // gives the same answer.
  EXPECT_FALSE(LTable.EstRenseignee(LBlanc));
  EXPECT_FALSE(LTable.EstRenseignee(99));
}

// Built-in articles as a table: a built-in one neither modifiable nor deletable, a user's one
// both; a missing number as each table answers it.
TEST(ArticlesPredefinis, NiModifiablesNiSupprimables) {
  // The tables stand alone here, without a school base. Each one receives one built-in article and
  // one of the user's.
  TXiCivilite LCivilites;
  TXiFonctionProf LFonctions;
  TXiGrade LGrades;
  TXiAutorisationProfesseur LProfils;

  TypeCivilite C;
  LCivilites.InitialiserContenu(C);
  C.Nom = u"M.";
  C.OrigineCreation = OCC_Pre_Monsieur;
  const Cardinal LCivilitePre = LCivilites.Creer(C);
  // Registration takes the article's number, so it can only follow creation. Civilities and
  // functions are registered this way, whereas the grades and profiles below are only given their
  // origin.
  LCivilites.AjouterCivilitePredefinie(LCivilitePre);
  C.Nom = u"Dr";
  C.OrigineCreation = OCC_Utilisateur;
  const Cardinal LCiviliteUti = LCivilites.Creer(C);

  TypeFonctionProf F{};
  F.Libelle = u"Enseignement";
  F.OrigineCreation = OCFP_Pre_Enseignement;
  const Cardinal LFonctionPre = LFonctions.Creer(F);
  LFonctions.AjouterFonctionPredefinie(LFonctionPre);
  F.Libelle = u"Intendance";
  F.OrigineCreation = OCFP_Utilisateur;
  const Cardinal LFonctionUti = LFonctions.Creer(F);

  TypeGrade G;
  // The user's grade sets no origin of its own, so what InitialiserContenu leaves there must count
  // as the user's. The user's profile below relies on the same default.
  LGrades.InitialiserContenu(G);
  G.Libelle = u"Certifié";
  const Cardinal LGradeUti = LGrades.Creer(G);
  G.Libelle = u"Agrégé";
  G.OrigineCreation = OCG_Pre_AGREGE;
  const Cardinal LGradePre = LGrades.Creer(G);

  TypeAutorisationProfesseur P;
  LProfils.InitialiserContenu(P);
  P.Libelle = u"Mon profil";
  const Cardinal LProfilUti = LProfils.Creer(P);
  P.Libelle = u"Profil 2";
  P.OrigineCreation = OCAPr_Pre_Profil2;
  const Cardinal LProfilPre = LProfils.Creer(P);

  struct TCas {
    const char* FQuoi;
    // The common base type lets one loop question four different tables.
    TXi_* FTable;
    Cardinal FNumero;
    bool FAttendu;
  };
  // The tables disagree on number 99: a missing grade is modifiable and deletable, a missing
  // profile is neither. Code handling both cannot assume one answer for missing articles.
  const TCas LCas[] = {
      {"built-in civility", &LCivilites, LCivilitePre, false},   {"user's civility", &LCivilites, LCiviliteUti, true},
      {"built-in function", &LFonctions, LFonctionPre, false},   {"user's function", &LFonctions, LFonctionUti, true},
      {"built-in grade", &LGrades, LGradePre, false},            {"user's grade", &LGrades, LGradeUti, true},
      {"missing grade", &LGrades, 99, true},                     {"built-in profile", &LProfils, LProfilPre, false},
      {"user's profile", &LProfils, LProfilUti, true},           {"missing profile", &LProfils, 99, false},
  };
  for (const TCas& L : LCas) {
    EXPECT_EQ(L.FTable->EstModifiable(L.FNumero), L.FAttendu) << L.FQuoi;
    EXPECT_EQ(L.FTable->EstSupprimable(L.FNumero), L.FAttendu) << L.FQuoi;
  }
  EXPECT_TRUE(LGrades.EstPredefini(LGradePre));
  EXPECT_FALSE(LGrades.EstPredefini(99));

  // Emptying the civilities empties their built-in set.
  LCivilites.Vider();
  EXPECT_FALSE(LCivilites.NumerosCivilitesPredefinies.Contient(LCivilitePre));
}

// For functions, membership of the set decides, not the stored origin: the article keeps
// OCFP_Pre_Direction throughout, yet becomes modifiable again once its number leaves the set.
TEST(ArticlesPredefinis, LEnsembleDesFonctionsSuitLesTransactions) {
  TXiFonctionProf LFonctions;
  TypeFonctionProf F{};
  F.Libelle = u"Direction";
  F.OrigineCreation = OCFP_Pre_Direction;
  const Cardinal LDirection = LFonctions.Creer(F);
  // Opened after the article is created, so cancelling undoes only the addition to the set and the
  // function itself remains.
  const TypeTransactionXi LTransaction = LFonctions.DebuterTransaction();
  LFonctions.AjouterFonctionPredefinie(LDirection);
  EXPECT_FALSE(LFonctions.EstModifiable(LDirection));
  LTransaction.Annuler();
  EXPECT_TRUE(LFonctions.EstModifiable(LDirection));
  LFonctions.AjouterFonctionPredefinie(LDirection);
  // Deleting the article must also remove its number from the set, otherwise the set would keep a
  // number with no article behind it.
  LFonctions.Supprimer(LDirection);
  EXPECT_FALSE(LFonctions.NumerosFonctionsPredefinies->Contains(LDirection));
}

// Wires seven tables together by pointer, without a school base. Members are declared so that each
// table follows those it points to; they are therefore built after them and destroyed before them.
class Inspecteurs : public testing::Test {
 protected:
  Inspecteurs()
      : FVilles(&FDepartements),
        FCoordonnees(&FContact, &FDepartements, &FPays, &FVilles),
        FInspecteurs(&FAuthentifiants, &FCivilites, &FCoordonnees) {
    FContact.InitialiserValeurs();
    // References are declared once all the tables are constructed and before any test creates an
    // article. The list type is spelled out because pointers to different table types do not
    // deduce to a common one. FContact holds parameters and is not part of the loop.
    for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
             &FDepartements, &FPays, &FVilles, &FCoordonnees, &FAuthentifiants, &FCivilites, &FInspecteurs})
      T->DeclarerReferences();
  }
  // A new inspector with his two required login records.
  Cardinal Inspecteur(const char16_t* ANom, const char16_t* APrenom, bool AExtrait, Cardinal ACoordonnees = 0) {
    // Both login records are created before the inspector, since he stores their numbers. They
    // share the surname as login text, which is accepted because the records are of different
    // kinds.
    TypeInspecteurPedagogique I;
    FInspecteurs.InitialiserContenu(I);
    I.Nom = ANom;
    I.Prenom = APrenom;
    I.EstExtrait = AExtrait;
    I.NumeroCoordonnees = ACoordonnees;
    TypeAuthentifiant A;
    FAuthentifiants.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Academie, A);
    A.Login.SetValeur(ANom);
    I.NumeroAuthentifiant = FAuthentifiants.Creer(A);
    FAuthentifiants.InitialiserAuthentifiantENT(GConnex_Academie, A);
    // The second initialisation prepares A afresh for the other kind of record, so the login is
    // set again.
    A.Login.SetValeur(ANom);
    I.NumeroAuthentifiantENT = FAuthentifiants.Creer(A);
    return FInspecteurs.Creer(I);
  }

  TParametresContact FContact;
  TXiDepartement FDepartements;
  TXiPays FPays;
  TXiVille FVilles;
  TXiCoordonnees FCoordonnees;
  TXiAuthentifiant FAuthentifiants;
  TXiCivilite FCivilites;
  TXiInspecteurPedagogique FInspecteurs;
};

TEST_F(Inspecteurs, SansAdresseIlLitLesDefautsDesAdresses) {
  const Cardinal LSansAdresse = Inspecteur(u"Martin", u"Anne", true);
  TypeCoordonnees C;
  // Filled in beforehand to show that reading a missing address overwrites the whole record: the
  // text must be gone afterwards, not left over from the caller.
  C.Email = u"reste@exemple.fr";
  FInspecteurs.LireCoordonnees(LSansAdresse, C);
  EXPECT_TRUE(C.CourrierPapierAutorise);
  EXPECT_EQ(C.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(C.Email, u"");
  EXPECT_TRUE(FInspecteurs.CourrierPapierAutoriseInspecteur(LSansAdresse));
  // An unknown inspector gets the same answer as one without an address: paper mail is allowed by
  // default.
  EXPECT_TRUE(FInspecteurs.CourrierPapierAutoriseInspecteur(99));  // no inspector either
  EXPECT_FALSE(FInspecteurs.EmailAutoriseInspecteur(LSansAdresse));

  TypeVille V{};
  V.Libelle = u"Lyon";
  const Cardinal LLyon = FVilles.Creer(V);
  TypeCoordonnees LAdresse;
  FCoordonnees.InitialiserContenu(LAdresse);
  LAdresse.NumeroVille = LLyon;
  // The opposite of the default, so the answer below can only come from the address itself.
  LAdresse.CourrierPapierAutorise = false;
  LAdresse.SMSAutorise = true;
  const Cardinal LAvecAdresse = Inspecteur(u"Durand", u"Paul", true, FCoordonnees.Creer(LAdresse));
  EXPECT_FALSE(FInspecteurs.CourrierPapierAutoriseInspecteur(LAvecAdresse));
  EXPECT_TRUE(FInspecteurs.SMSAutoriseInspecteur(LAvecAdresse));
  EXPECT_EQ(FInspecteurs.VilleDInspecteur(LAvecAdresse), LLyon);
  TCardinalDynArray LNumeros;
  FInspecteurs.NumerosInspecteursDeVille(LLyon, LNumeros);
  // The town is reached through the address, so Martin, who has none, is not listed.
  EXPECT_EQ(LNumeros, TCardinalDynArray{LAvecAdresse});
  EXPECT_EQ(FInspecteurs.NombreInspecteursDeVille(LLyon), 1u);
}

// The second index puts extracted inspectors first and sorts by name within that, so Zola precedes
// Abel; the plain name index keeps Abel first. Ranks start at 1.
TEST_F(Inspecteurs, UnNouveauEstExtraitEtPasseEnTeteDuSecondIndex) {
  const Cardinal LAbel = Inspecteur(u"Abel", u"Jean", false);
  TypeInspecteurPedagogique I;
  FInspecteurs.InitialiserContenu(I);
  EXPECT_TRUE(I.EstExtrait);
  // A new record has no login, although one is required for creation, which is why the helper
  // always supplies it.
  EXPECT_EQ(I.NumeroAuthentifiant, 0u);
  const Cardinal LZola = Inspecteur(u"Zola", u"Émile", I.EstExtrait);
  EXPECT_EQ(FInspecteurs.FIndexExtraitNomPrenom->NumeroDeRang(1), LZola);
  EXPECT_EQ(FInspecteurs.FIndexExtraitNomPrenom->NumeroDeRang(2), LAbel);
  EXPECT_EQ(FInspecteurs.FIndexNomPrenom->NumeroDeRang(1), LAbel);
  EXPECT_ANY_THROW(Inspecteur(u"Zola", u"Émile", true));  // unique names
}

TEST_F(Inspecteurs, RecherchesEtReferences) {
  const Cardinal LZola = Inspecteur(u"Zola", u"Émile", true);
  EXPECT_EQ(FInspecteurs.ChercherParNomPrenom(u"Zola", u"Émile"), LZola);
  // As with the civilities, the flag must be true for a spelling that differs in case and accents
  // to match.
  EXPECT_EQ(FInspecteurs.ChercherParNomPrenomSansAccents(u"zola", u"EMILE", false), 0u);
  EXPECT_EQ(FInspecteurs.ChercherParNomPrenomSansAccents(u"zola", u"EMILE", true), LZola);
  // Setting accents aside does not loosen the rest of the comparison: "Emilie" is not "Émile".
  EXPECT_EQ(FInspecteurs.ChercherParNomPrenomSansAccents(u"Zola", u"Emilie", true), 0u);
  const TypeInspecteurPedagogique I = FInspecteurs.Lire(LZola);
  TCardinalDynArray L;
  FInspecteurs.NumerosInspecteursDAuthentifiant(I.NumeroAuthentifiant, L);
  EXPECT_EQ(L, TCardinalDynArray{LZola});
  FInspecteurs.NumerosInspecteursDAuthentifiantENT(I.NumeroAuthentifiantENT, L);
  EXPECT_EQ(L, TCardinalDynArray{LZola});
  // The number belongs to a real login record, but the inspector holds it in another field. Each
  // of the three lookups searches its own field only.
  FInspecteurs.NumerosInspecteursDAuthentifiantCAS(I.NumeroAuthentifiant, L);
  EXPECT_TRUE(L.empty());
  // The required login record, and a missing civility, are refused.
  TypeInspecteurPedagogique LSansLogin = I;
  // The copy gets a new surname so that the unique name cannot be what causes the refusal.
  LSansLogin.Nom = u"Hugo";
  LSansLogin.NumeroAuthentifiant = 0;
  EXPECT_ANY_THROW(FInspecteurs.Creer(LSansLogin));
  // The login is put back first, so the second refusal comes from civility 42, which was never
  // created, and not from the missing login.
  LSansLogin.NumeroAuthentifiant = I.NumeroAuthentifiant;
  LSansLogin.NumeroCivilite = 42;
  EXPECT_ANY_THROW(FInspecteurs.Creer(LSansLogin));
}

}  // namespace
}  // namespace qv

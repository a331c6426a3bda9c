// Teachers and classes on a school base: a new teacher's and a new class's defaults and what
// they still lack before they can be created, the built-in teachers and the empty class left
// out of lists and counts, the lookups by name, the forbidden principal teacher, and the
// classes' colour and last period. Built-in numbers are set through the tables' setters, as the
// stored base's managers do.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "tables/XiCS.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_Support.h"
#include "school/tables/parameters/TypesGenresVlt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

using TChamps = std::set<std::string>;

// Every test here calls ArticlesPredefinis first: the defaults that InitialiserContenu gives a
// teacher or a class point to the records it creates, and Professeur hands out the login number it
// keeps. Creer then goes through the tables' checked creation, so a reference that names no record
// stops the helper with an exception instead of leaving a half-valid record.
class ProfesseursClasses : public testing::Test {
 protected:
  // A new record of the table with its defaults, changed by AModifier, then created (checked).
  template <class TTable>
  Cardinal Creer(TTable& ATable, const std::function<void(typename TTable::TEnregistrement&)>& AModifier = {}) {
    typename TTable::TEnregistrement L;
    ATable.InitialiserContenu(L);
    // The modifier runs after the defaults, so whatever a test sets wins over them, and before the
    // creation, so the checks see the final values. An empty function leaves the plain defaults.
    if (AModifier) AModifier(L);
    return ATable.Creer(L);
  }

  // What the stored base's built-in managers leave: the permanent status, the empty subject,
  // the first rights profile, the "Standard" layout, the main establishment; and one login
  // record for every teacher.
  void ArticlesPredefinis() {
    // The status and the rights profile are given no setter call: they carry only an origin, and a
    // new teacher's defaults are still expected to find them.
    FDefinitif = Creer(FStatuts, [](TypeStatut& S) { S.Libelle = u"Définitif", S.OrigineCreation = OCST_Pre_Definitif; });
    // A subject made of defaults alone becomes the empty one through the setter; a new teacher's
    // preferred subject is then this number.
    FMatieres.SetNumeroMatiereVide(Creer(FMatieres));
    FProfil1 = Creer(FAutorisations, [](TypeAutorisationProfesseur& A) {
      A.Libelle = u"Profil 1", A.OrigineCreation = OCAPr_Pre_Profil1;
    });
    // The heading comes before the layout because the layout's NumeroEntete must name a record
    // that already exists.
    const Cardinal LEntete =
        Creer(FEntetes, [](TypeEnteteCP& E) { E.Libelle = u"Principal", E.OrigineCreation = OCE_Pre_Principal; });
    FEntetes.SetNumeroEntetePrincipal(LEntete);
    FMaquettes.SetNumeroMaquetteStandard(Creer(FMaquettes, [&](TypeMaquetteReleve& M) {
      M.Libelle = u"Standard", M.OrigineCreation = OCMR_Pre_Standard, M.NumeroEntete = LEntete;
    }));
    const Cardinal LEtablissement = Creer(FEtablissements, [](TypeEtablissement& E) { E.Nom = u"Lycée Hugo"; });
    // FPrincipal is the number of this record of the base, not of the establishment it points to;
    // a new class's NumeroEtablissementBase is compared with it.
    FPrincipal = Creer(FEtablissementsBase, [&](TypeEtablissementBase& E) {
      E.Rang = Et_Principal, E.NumeroEtablissement = LEtablissement;
    });
    TypeAuthentifiant A;
    // The table fills a login record from its two kinds, so this one does not go through the Creer
    // helper. All teachers of a test share the single record, which is why a search by login
    // returns them all.
    FAuthentifiants.InitialiserAuthentifiant(GAut_Dorvan, GConnex_PersonnelProfs, A);
    FAuthentifiant = FAuthentifiants.Creer(A);
  }
  // A teacher given what the creating service gives: login records and constraints.
  Cardinal Professeur(const char16_t* ANom, const char16_t* APrenom,
                      const std::function<void(TypeProfesseur&)>& AModifier = {}) {
    // AModifier is applied last, so a test can undo what the helper sets, for example put
    // NumeroAutorisation back to 0 to get a refusal. Capturing by reference is enough because
    // Creer runs the lambda before it returns.
    return Creer(FProfesseurs, [&](TypeProfesseur& P) {
      P.Nom = ANom, P.Prenom = APrenom;
      // Three of the login fields get the same number. The single sign-on one keeps its default,
      // so a search by NumerosProfesseursDAuthentifiantCAS finds nobody.
      P.NumeroAuthentifiant = P.NumeroAuthentifiantENT = P.NumeroAuthentifiantDastrel = FAuthentifiant;
      // The constraints are created while the teacher is still being filled in, because their
      // number has to exist when the teacher's references are checked. Each teacher gets its own
      // record.
      P.NumeroContraintes = Creer(FContraintesProfesseur);
      if (AModifier) AModifier(P);
    });
  }
  Cardinal Classe(const char16_t* ANom, const std::function<void(TypeClasse&)>& AModifier = {}) {
    return Creer(FClasses, [&](TypeClasse& C) {
      C.Nom = ANom;
      // This is the one required reference that the defaults of a class do not fill; without it
      // the creation is refused.
      C.NumeroContraintes = Creer(FContraintesClasse);
      if (AModifier) AModifier(C);
    });
  }
  // The fields of the references a refused creation reports.
  static TChamps ChampsRefuses(const std::function<void()>& ACreation) {
    // Only the refusal for invalid references is turned into field names. Another exception passes
    // through and fails the calling test, so it cannot be mistaken for a missing reference.
    try {
      ACreation();
    } catch (const EExceptionReferencementInvalide& E) {
      TChamps L;
      // A set makes the comparison independent of the order in which the references are reported.
      for (const TReferencement* R : E.FReferencements) L.insert(StringVersUtf8(R->Champ()->FNomChamp));
      return L;
    }
    // A creation that goes through is recorded as a failure, and the empty set returned also
    // differs from the fields the caller expects.
    ADD_FAILURE() << "not refused";
    return {};
  }

  // FBase must stay the first member: the references below are initialised from it in declaration
  // order, and members are destroyed in reverse, so the base goes last.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiStatut& FStatuts = *FBase->Table<TXiStatut>();
  TXiMatiere& FMatieres = *FBase->Table<TXiMatiere>();
  TXiAutorisationProfesseur& FAutorisations = *FBase->Table<TXiAutorisationProfesseur>();
  TXiAuthentifiant& FAuthentifiants = *FBase->Table<TXiAuthentifiant>();
  TXiContraintesProfesseur& FContraintesProfesseur = *FBase->Table<TXiContraintesProfesseur>();
  TXiContraintesClasse& FContraintesClasse = *FBase->Table<TXiContraintesClasse>();
  TXiCoordonnees& FCoordonnees = *FBase->Table<TXiCoordonnees>();
  TXiVille& FVilles = *FBase->Table<TXiVille>();
  TXiEntete& FEntetes = *FBase->Table<TXiEntete>();
  TXiMaquetteReleve& FMaquettes = *FBase->Table<TXiMaquetteReleve>();
  TXiEtablissement& FEtablissements = *FBase->Table<TXiEtablissement>();
  TXiEtablissementBase& FEtablissementsBase = *FBase->Table<TXiEtablissementBase>();
  TXiProfesseur& FProfesseurs = *FBase->Table<TXiProfesseur>();
  TXiClasse& FClasses = *FBase->Table<TXiClasse>();
  // These stay 0 until ArticlesPredefinis runs. A teacher built before that would carry login
  // number 0 and be refused.
  Cardinal FDefinitif = 0, FProfil1 = 0, FPrincipal = 0, FAuthentifiant = 0;
};

// One record P is completed step by step, so each refusal shows exactly which references are still
// missing at that point.
TEST_F(ProfesseursClasses, NouveauProfesseurIncompletJusquAuxAuthentifiantsEtContraintes) {
  ArticlesPredefinis();
  // The parameter is set before InitialiserContenu because the default share of service is taken
  // from it there. 18.0 / 24 is 0.75, which a double holds exactly.
  FBase->Parametres<TParametresRessources>()->SetQuotiteProfesseurParDefaut(18.0 / 24);
  TypeProfesseur P;
  FProfesseurs.InitialiserContenu(P);
  EXPECT_EQ(P.NumeroMatierePref, FMatieres.NumeroMatiereVide());
  EXPECT_EQ(P.NumeroStatut, FDefinitif);
  EXPECT_EQ(P.NumeroAutorisation, FProfil1);
  EXPECT_EQ(P.NombreDOccurences, 1);
  EXPECT_EQ(P.QuotiteService, 18.0 / 24);
  EXPECT_EQ(P.MaxHeuresServices, 1.0 / 24);
  EXPECT_EQ(P.Support, Principal);
  EXPECT_TRUE(P.DestinataireInfosGenerales);
  EXPECT_FALSE(P.DestinataireInfosParent);
  P.Nom = u"MARTIN";
  // The status, subject and rights profile are not in this set, since the defaults already name
  // existing records. The number 0 counts as missing for these four fields.
  const TChamps LManquants = {"NumeroAuthentifiant", "NumeroAuthentifiantENT", "NumeroAuthentifiantDastrel",
                              "NumeroContraintes"};
  EXPECT_EQ(ChampsRefuses([&] { FProfesseurs.Creer(P); }), LManquants);
  // A refused creation leaves nothing in the table.
  EXPECT_EQ(FProfesseurs.NombreArticles(), 0u);

  // The single sign-on record may stay 0; the others must name existing records.
  P.NumeroAuthentifiant = P.NumeroAuthentifiantENT = FAuthentifiant;
  // Only one login record exists, so 99 names none. A wrong number is refused just as 0 was, and
  // now it is the only field reported.
  P.NumeroAuthentifiantDastrel = 99;
  P.NumeroContraintes = Creer(FContraintesProfesseur);
  EXPECT_EQ(ChampsRefuses([&] { FProfesseurs.Creer(P); }), TChamps{"NumeroAuthentifiantDastrel"});
  P.NumeroAuthentifiantDastrel = FAuthentifiant;
  const Cardinal LMartin = FProfesseurs.Creer(P);
  ASSERT_NE(LMartin, 0u);

  // A rights profile is required: a teacher without one is refused, and the profile a teacher
  // holds cannot be deleted.
  EXPECT_EQ(ChampsRefuses([&] { Professeur(u"DURAND", u"", [](TypeProfesseur& Q) { Q.NumeroAutorisation = 0; }); }),
            TChamps{"NumeroAutorisation"});
  const Cardinal LAutre = Creer(FAutorisations, [](TypeAutorisationProfesseur& A) { A.Libelle = u"Autre"; });
  // The whole record is read back before one field changes, because Modifier takes a complete
  // record and the other fields must keep their values.
  P = FProfesseurs.Lire(LMartin);
  P.NumeroAutorisation = LAutre;
  ASSERT_TRUE(FProfesseurs.Modifier(LMartin, P));
  // Deleting a record still in use raises another exception type than creating one with a bad
  // reference. The profile must survive the attempt.
  EXPECT_THROW(FAutorisations.Supprimer(LAutre), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FAutorisations.ArticleExiste(LAutre));

  TypeAutorisationProfesseur LProfil;
  FProfesseurs.LireAutorisation(LMartin, LProfil);
  EXPECT_EQ(LProfil.Libelle, u"Autre");
  // LProfil still holds "Autre" from the previous call, so the checks below prove that a missing
  // teacher resets the output instead of leaving it untouched.
  FProfesseurs.LireAutorisation(999, LProfil);
  EXPECT_EQ(LProfil.Ident, 0u);
  EXPECT_TRUE(LProfil.Libelle.empty());
}

TEST_F(ProfesseursClasses, ProfesseursPredefinisProtegesEtHorsExtractionsEtComptes) {
  ArticlesPredefinis();
  // Both built-in teachers are marked as extracted on purpose: when they are absent from the
  // extracted list later, the flag cannot be the reason.
  const auto LExtrait = [](TypeProfesseur& Q) { Q.EstExtrait = true; };
  const Cardinal LVide = Professeur(u"", u"", LExtrait);
  const Cardinal LNonDesigne = Professeur(u"- Non encore désigné -", u"", LExtrait);
  const Cardinal LDupont = Professeur(u"DUPONT", u"Jean", [](TypeProfesseur& Q) { Q.EstExtrait = true; });
  const Cardinal LNonExtrait = Professeur(u"ZOLA", u"Émile");
  EXPECT_EQ(FProfesseurs.NombreProfesseursUtilisateur(), 4u);  // none declared built in yet

  // The transaction opens before the two setters, so that its rollback covers them. The four
  // teachers were created earlier and stay.
  TypeTransactionXi LTransaction = FProfesseurs.DebuterTransaction();
  FProfesseurs.SetNumeroProfesseurVide(LVide);
  FProfesseurs.SetNumeroProfesseurNonDesigne(LNonDesigne);
  for (Cardinal N : {LVide, LNonDesigne}) {
    EXPECT_FALSE(FProfesseurs.EstModifiable(N));
    EXPECT_FALSE(FProfesseurs.EstSupprimable(N));
    EXPECT_FALSE(FProfesseurs.EstProfesseurUtilisateur(N));
  }
  // The number 999 names no teacher and still gets true from both methods, so neither can serve to
  // test whether a teacher exists.
  for (Cardinal N : {LDupont, LNonExtrait, Cardinal(999)}) {
    EXPECT_TRUE(FProfesseurs.EstSupprimable(N));
    EXPECT_TRUE(FProfesseurs.EstProfesseurUtilisateur(N));
  }
  // ZOLA is left out for not being extracted, the two built-in teachers in spite of being so.
  EXPECT_EQ(FProfesseurs.NumerosProfesseursExtraits().GetTableau(), std::vector<Cardinal>{LDupont});
  // Four records less the two declared numbers leave 2.
  EXPECT_EQ(FProfesseurs.NombreProfesseursUtilisateur(), 2u);

  // A rollback puts both numbers back; emptying forgets them.
  LTransaction.Annuler();
  // Both numbers were 0 before the transaction began, so 0 is what the rollback restores.
  EXPECT_EQ(FProfesseurs.NumeroProfesseurVide(), 0u);
  EXPECT_EQ(FProfesseurs.NumeroProfesseurNonDesigne(), 0u);
  FProfesseurs.SetNumeroProfesseurNonDesigne(LNonDesigne);
  EXPECT_EQ(FProfesseurs.NombreProfesseursUtilisateur(), 3u);  // only the one that is set counts
  FProfesseurs.Vider();
  EXPECT_EQ(FProfesseurs.NumeroProfesseurNonDesigne(), 0u);
  EXPECT_EQ(FProfesseurs.NombreProfesseursUtilisateur(), 0u);
}

TEST_F(ProfesseursClasses, RecherchesDeProfesseurs) {
  ArticlesPredefinis();
  const Cardinal LDupont = Professeur(u"DUPONT", u"Élodie");
  const Cardinal LDurand = Professeur(u"DURAND", u"Paul");
  // Spaces and tabs around both names are ignored, but the next line shows that an accent still
  // counts: "Elodie" does not find "Élodie".
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDeNomPrenom(u"  DUPONT ", u"\tÉlodie "), TCardinalDynArray{LDupont});
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDeNomPrenom(u"DUPONT", u"Elodie"), TCardinalDynArray{});
  EXPECT_EQ(FProfesseurs.ChercherParNomPrenom(u"DUPONT", u"Élodie"), LDupont);
  EXPECT_EQ(FProfesseurs.ChercherParIdentite(u"dupont", u"elodie", false), 0u);
  // The last argument makes the comparison ignore both case and accents. Both names must belong to
  // the same teacher, so "dupont" with "paul", DURAND's first name, finds nobody.
  EXPECT_EQ(FProfesseurs.ChercherParIdentite(u"dupont", u"elodie", true), LDupont);
  EXPECT_EQ(FProfesseurs.ChercherParIdentite(u"dupont", u"paul", true), 0u);
  EXPECT_ANY_THROW(Professeur(u"DUPONT", u"Élodie"));  // same names

  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDeStatut(FDefinitif), (TCardinalDynArray{LDupont, LDurand}));
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDAutorisation(FProfil1), (TCardinalDynArray{LDupont, LDurand}));
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDAuthentifiantENT(FAuthentifiant), (TCardinalDynArray{LDupont, LDurand}));
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDAuthentifiantCAS(FAuthentifiant), TCardinalDynArray{});

  // Addresses: a teacher without one, or a missing teacher, reads the addresses' defaults.
  const Cardinal LVille = Creer(FVilles, [](TypeVille& V) { V.Libelle = u"Lyon"; });
  // The city is reached in two steps, from the teacher to the address and from the address to its
  // NumeroVille; the city searches below depend on both links.
  const Cardinal LAdresse = Creer(FCoordonnees, [&](TypeCoordonnees& C) { C.NumeroVille = LVille; });
  TypeProfesseur P = FProfesseurs.Lire(LDurand);
  P.NumeroCoordonnees = LAdresse;
  ASSERT_TRUE(FProfesseurs.Modifier(LDurand, P));
  TypeCoordonnees LDefauts, LLues;
  FCoordonnees.InitialiserContenu(LDefauts);
  // DUPONT was given no address and 999 is no teacher: both must read the same defaults, without
  // an exception.
  for (Cardinal N : {LDupont, Cardinal(999)}) {
    FProfesseurs.LireCoordonnees(N, LLues);
    EXPECT_EQ(LLues, LDefauts);
  }
  FProfesseurs.LireCoordonnees(LDurand, LLues);
  EXPECT_EQ(LLues, FCoordonnees.Lire(LAdresse));
  EXPECT_EQ(FProfesseurs.NumeroVilleDeProfesseur(LDurand), LVille);
  EXPECT_EQ(FProfesseurs.NumeroVilleDeProfesseur(999), 0u);
  EXPECT_EQ(FProfesseurs.NumerosProfesseursDeVille(LVille).GetTableau(), std::vector<Cardinal>{LDurand});
  EXPECT_EQ(FProfesseurs.NombreProfesseursDeVille(LVille), 1u);
  // Only one city was created, so the next number names none; the count is 0 rather than an error.
  EXPECT_EQ(FProfesseurs.NombreProfesseursDeVille(LVille + 1), 0u);
}

TEST_F(ProfesseursClasses, NouvelleClasseEtClasseVide) {
  ArticlesPredefinis();
  // As with the teachers' share of service, the parameter has to be set before the defaults are
  // read.
  FBase->Parametres<TParametresNotation>()->SetNotationParDefaut(Semestrielle);
  TypeClasse C;
  FClasses.InitialiserContenu(C);
  EXPECT_EQ(C.OrigineCreation, OCCL_Utilisateur);
  EXPECT_EQ(C.GenreNotation, Semestrielle);
  EXPECT_EQ(C.NumeroMaquetteReleve, FMaquettes.GetNumeroMaquetteStandard());
  EXPECT_EQ(C.NumeroEtablissementBase, FPrincipal);
  // CouleurCommuneDeClasses falls back on this same colour when the classes share none, so the two
  // expectations go together.
  EXPECT_EQ(C.Couleur, 10092543);
  EXPECT_TRUE(C.Visible && C.PublierBrevet && C.PublierCompetence);
  EXPECT_FALSE(C.EstExtrait || C.EstExtraitPostBac);
  C.Nom = u"6A";
  EXPECT_EQ(ChampsRefuses([&] { FClasses.Creer(C); }), TChamps{"NumeroContraintes"});

  const Cardinal LVide = Classe(u"", [](TypeClasse& V) { V.OrigineCreation = OCCL_Vide; });
  // The name is new, so it is the repeated origin OCCL_Vide that gets this one refused.
  // OCCL_Utilisateur, the default origin, may be repeated.
  EXPECT_ANY_THROW(Classe(u"Autre vide", [](TypeClasse& V) { V.OrigineCreation = OCCL_Vide; }));
  const Cardinal L6A = Classe(u"6A", [](TypeClasse& K) { K.EstExtrait = true; });
  const Cardinal L5B = Classe(u"5B", [](TypeClasse& K) { K.Visible = false; });
  const Cardinal L4C = Classe(u"4C");
  EXPECT_ANY_THROW(Classe(u"6A"));
  // The count is the empty class plus 6A, 5B and 4C. The empty class counts in spite of its
  // origin: only the number given to SetNumeroClasseVide takes it out.
  EXPECT_EQ(FClasses.NombreClassesUtilisateur(), 4u);  // not declared built in yet
  FClasses.SetNumeroClasseVide(LVide);
  EXPECT_FALSE(FClasses.EstModifiable(LVide));
  EXPECT_FALSE(FClasses.EstSupprimable(LVide));
  EXPECT_TRUE(FClasses.EstSupprimable(L6A));
  // The order by name is the reverse of the creation order here. 5B is listed although it is not
  // visible, and the empty class is not listed.
  EXPECT_EQ(FClasses.NumerosClassesParNom(), (TCardinalDynArray{L4C, L5B, L6A}));
  // 5B drops out for not being visible. By name 4C would come before 6A, but 6A is extracted.
  EXPECT_EQ(FClasses.NumerosClassesVisibles(), (TCardinalDynArray{L6A, L4C}));  // the extracted first
  EXPECT_EQ(FClasses.NumerosClassesVisiblesExtraites(), TCardinalDynArray{L6A});
  EXPECT_EQ(FClasses.NombreClassesUtilisateur(), 3u);
  // The empty class is hidden from lists and counts, yet an exact search for the empty name still
  // finds it.
  EXPECT_EQ(FClasses.ChercherParNomExact(u""), LVide);
  FClasses.Vider();
  EXPECT_EQ(FClasses.NumeroClasseVide(), 0u);
}

TEST_F(ProfesseursClasses, ProfesseurVideInterditCommePrincipalUneFoisDeclare) {
  ArticlesPredefinis();
  TypeProfesseur P;
  FProfesseurs.InitialiserContenu(P);
  // This teacher has neither login records nor constraints, so the checked creation would refuse
  // it.
  const Cardinal LVide = FProfesseurs.CreerArticleSansControle(P);
  FProfesseurs.SetNumeroProfesseurVide(LVide);
  const Cardinal LMartin = Professeur(u"MARTIN", u"Luc");
  // Before the declaration (the base is not loaded yet), the empty teacher passes.
  EXPECT_NE(Classe(u"Avant", [&](TypeClasse& C) { C.NumeroProfPrincipal = LVide; }), 0u);

  // From this call on, the number of the empty teacher is refused as a principal teacher, although
  // the record exists.
  FClasses.DeclarerValeursInterdites();
  // Pointers to members run the same check on both principal teacher fields. The refused classes
  // are not stored, which is why the unique name "Après" is free again for the creation below.
  for (auto LChamp : {&TypeClasse::NumeroProfPrincipal, &TypeClasse::NumeroProfPrincipal2})
    EXPECT_THROW(Classe(u"Après", [&](TypeClasse& C) { C.*LChamp = LVide; }), EExceptionReferencementInvalide);
  const Cardinal LClasse = Classe(u"Après", [&](TypeClasse& C) { C.NumeroProfPrincipal2 = LMartin; });
  // Only the second place is filled; the first one, left at its default, adds neither an entry to
  // the list nor one to the count.
  EXPECT_EQ(FClasses.NumerosProfsPrincipauxDeClasse(LClasse), TCardinalDynArray{LMartin});
  EXPECT_EQ(FClasses.NombreProfsPrincipauxDeClasse(LClasse), 1u);
  EXPECT_EQ(FClasses.NumerosClassesDeProfPrincipal2(LMartin), TCardinalDynArray{LClasse});
  struct TCas {
    Cardinal FClasse, FProf;
    Integer FGenre;
    bool FAttendu;
  };
  // The third value chooses the place: 0 accepts either, 1 the first, 2 the second. LMartin holds
  // only the second, so 0 and 2 match while 1 does not, and 3 matches nothing. Teacher 0 must not
  // match the unfilled first place, and a missing class gives false.
  for (const TCas& K : {TCas{LClasse, LMartin, 0, true}, {LClasse, LMartin, 1, false}, {LClasse, LMartin, 2, true},
                        {LClasse, LMartin, 3, false}, {LClasse, 0, 0, false}, {999, LMartin, 0, false}})
    EXPECT_EQ(FClasses.EstProfPrincipal(K.FClasse, K.FProf, K.FGenre), K.FAttendu) << K.FGenre;
}

TEST_F(ProfesseursClasses, RecherchesDeClassesParNom) {
  ArticlesPredefinis();
  const Cardinal L2A = Classe(u"2NDE A");
  const Cardinal L2B = Classe(u"2NDE B", [](TypeClasse& C) { C.EstExtrait = true; });
  const Cardinal LTerm = Classe(u"Terminale É");
  EXPECT_EQ(FClasses.PremiereClasseAPartirDeNom(u"ZZZ", false), 0u);  // past every name
  // No class is named exactly "2NDE"; the search returns the first name at or after that point in
  // name order, here "2NDE A".
  EXPECT_EQ(FClasses.PremiereClasseAPartirDeNom(u"2NDE", false), L2A);
  // With true, only extracted classes count, so "2NDE A" is passed over.
  EXPECT_EQ(FClasses.PremiereClasseAPartirDeNom(u"2NDE", true), L2B);
  EXPECT_EQ(FClasses.PremiereClasseAPartirDeNom(u"3", false), LTerm);  // the name is not compared
  // Only "Terminale É" comes after "2NDE C", and it is not extracted, so nothing is left.
  EXPECT_EQ(FClasses.PremiereClasseAPartirDeNom(u"2NDE C", true), 0u);
  EXPECT_EQ(FClasses.ChercherParNom(u"terminale e", false), 0u);
  EXPECT_EQ(FClasses.ChercherParNom(u"terminale e", true), LTerm);
  // Ignoring case and accents does not turn this into a search by prefix: "2nde" is not the whole
  // name of any class.
  EXPECT_EQ(FClasses.ChercherParNom(u"2nde", true), 0u);
}

TEST_F(ProfesseursClasses, CouleurCommuneEtDebutDeDernierePeriode) {
  ArticlesPredefinis();
  const Cardinal LRouge = Classe(u"A", [](TypeClasse& C) { C.Couleur = 255; });
  const Cardinal LRouge2 = Classe(u"B", [](TypeClasse& C) { C.Couleur = 255; });
  const Cardinal LDefaut = Classe(u"C");
  struct TCasCouleur {
    // Inside the structure this name is a list of class numbers; the loop below uses it as
    // K.FClasses, next to the fixture's table of the same name.
    TCardinalDynArray FClasses;
    Integer FAttendue;
  };
  // One differing class is enough for the default colour. A missing class counts as differing
  // rather than being skipped: LRouge with 999 gives the default, not 255.
  for (const TCasCouleur& K : {TCasCouleur{{}, 10092543}, {{LRouge}, 255}, {{LRouge, LRouge2}, 255},
                               {{LRouge, LDefaut}, 10092543}, {{LRouge, 999}, 10092543}, {{LDefaut, 999}, 10092543}})
    EXPECT_EQ(FClasses.CouleurCommuneDeClasses(K.FClasses), K.FAttendue) << K.FClasses.size();

  TParametresAnnee& LAnnee = *FBase->Parametres<TParametresAnnee>();
  // The last period starts the day after the one before it ends: a second trimester ending on 12
  // March puts the third on 13 March, and a first semester ending on 29 January puts the second on
  // 30 January.
  LAnnee.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, EncodeDate(2027, 3, 12));
  LAnnee.SetDateFinPeriodeNotationOfficielle(PremierSemestre, EncodeDate(2027, 1, 29));
  struct TCasPeriode {
    TypeGenreNotation FGenre;
    TDateTime FAttendue;
  };
  // A class with no marking periods, or with several kinds, has no single last period and gets 0.
  // A yearly one has a single period, which starts on the first date of the year.
  for (const TCasPeriode& K : {TCasPeriode{Aucun, 0}, {Multiple, 0}, {Trimestrielle, EncodeDate(2027, 3, 13)},
                               {Semestrielle, EncodeDate(2027, 1, 30)}, {Annuelle, LAnnee.GetPremiereDate()}}) {
    // The class is never stored: the date is worked out from the record passed in, and its
    // GenreNotation is the only field set.
    TypeClasse C{};
    C.GenreNotation = K.FGenre;
    EXPECT_EQ(FClasses.DateDebutDernierePeriode(C), K.FAttendue) << static_cast<int>(K.FGenre);
  }
}

}  // namespace
}  // namespace qv

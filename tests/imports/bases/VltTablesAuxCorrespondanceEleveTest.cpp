// The student matcher: its searches over the destination base, its rows, the reference articles
// it carries between the bases, and the second and third first names of a matched student.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/Unicode.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tests/support/core/config/JournauxEssai.h"

#include <stdexcept>

namespace qv {
namespace test {
namespace {

// Drives TraiterPrenomsEleveImportDonnees, whose last two arguments are read and rewritten in
// place. An empty imported second or third name is filled from the base's, but a name already told
// by the first name ends empty. Told means standing at its very start or just after the separator
// character.
TEST(PrenomsEleveImport, SecondsEtTroisiemesPrenoms) {
  struct TCas {
    const char16_t* Nom;
    // Prenom2DB and Prenom3DB are what the base holds, while Prenom2 and Prenom3 are the imported
    // values going in. The initialisers below are positional, so moving a field here silently
    // shifts the meaning of the rows.
    String Prenom1, Prenom2DB, Prenom3DB, Prenom2, Prenom3;
    String Prenom2Apres, Prenom3Apres;
  };
  // Built as a one-character String so that the concatenations in the table use String's
  // operator+; two bare literals could not be added together.
  const String Sep(1, u'\x14');
  // The space and separator rows differ in outcome: "Pierre" after a space in "Jean Pierre" is
  // kept, while "Pierre" after the separator is blanked. In the "Marie-Anne" row the first "Anne"
  // follows a hyphen and does not count, so the search has to go on to the occurrence behind the
  // separator.
  const TCas Cas[] = {
      {u"begins the first name", u"Jean Pierre", u"Jean", u"", u"", u"", u"", u""},
      {u"follows a space", u"Jean Pierre", u"Pierre", u"", u"", u"", u"Pierre", u""},
      {u"follows the separator", u"Jean" + Sep + u"Pierre", u"", u"Pierre", u"", u"", u"", u""},
      {u"an occurrence at neither, a later one after the separator", u"Marie-Anne" + Sep + u"Anne", u"Anne", u"", u"",
       u"", u"", u""},
      {u"case counts", u"Jean", u"jean", u"JEAN", u"", u"", u"jean", u"JEAN"},
      {u"equal to the first name", u"Luc", u"", u"", u"Luc", u"Luc", u"", u""},
      {u"an imported one is kept over the base's", u"Luc", u"Marc", u"Paul", u"Yves", u"", u"Yves", u"Paul"},
      {u"no first name: nothing changes", u"", u"Marc", u"Paul", u"", u"Yves", u"", u"Yves"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom));
    // Copies are needed because the cases are const and the function writes its result over the
    // imported names.
    String P2 = C.Prenom2, P3 = C.Prenom3;
    TraiterPrenomsEleveImportDonnees(C.Prenom1, C.Prenom2DB, C.Prenom3DB, P2, P3);
    EXPECT_EQ(StringVersUtf8(P2), StringVersUtf8(C.Prenom2Apres));
    EXPECT_EQ(StringVersUtf8(P3), StringVersUtf8(C.Prenom3Apres));
  }
}

// A destination base over the year [1, 300]: classes 6A and 6B; Martin Jean (6A, national
// number A1, born 1000), Dupont Luc (6B, national number B2), Martin Paul (6B, born 1500; the
// students' table keeps a national number to one student, so no two share one), Lefevre Anne (6A, identifier 77 in the principal
// establishment) and Lefevre Anne born 2000 (6A, identifier 77 in another establishment).
class CorrespondanceEleve : public BaseCourante {
 protected:
  // Fills the destination base before the matcher is built over it. The correspondence base must
  // be open before PreparerEleves can fill it, so these last calls keep this order.
  void SetUp() override {
    BaseCourante::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 300, 1);
    K6A = Ajouter<TXiClasse>([](TypeClasse& X) { X.Nom = u"6A"; });
    K6B = Ajouter<TXiClasse>([](TypeClasse& X) { X.Nom = u"6B"; });
    const Cardinal Principal = FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    // A failure here ends SetUp at once and leaves FMatcheur empty, so nothing below may be relied
    // on without a principal establishment.
    ASSERT_NE(Principal, 0u);
    const Cardinal Autre = Ajouter<TXiEtablissementBase>([](TypeEtablissementBase& X) { X.Rang = Et_Secondaire; });
    Jean = Eleve(u"Martin", u"Jean", 1000, u"A1", K6A);
    Luc = Eleve(u"Dupont", u"Luc", 1000, u"B2", K6B);
    Paul = Eleve(u"Martin", u"Paul", 1500, u"", K6B);
    Anne = Eleve(u"Lefevre", u"Anne", 1000, u"", K6A, 77, Principal);
    // The number of this second Anne is not kept. She exists so that identifier 77 is held twice
    // and a search by it has to pick the one in the principal establishment.
    Eleve(u"Lefevre", u"Anne", 2000, u"", K6A, 77, Autre);
    FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiAscii, TypeSetDonneeImportKRT{});
    FMatcheur->OuvrirCorrespondanceEleve();
    // The built-in articles a stored base's start-up makes.
    PreparerEleves(*FMatcheur->BaseXiCorrespondance());
  }
  // Makes one article of table T in the destination base. AChanger receives the record to set just
  // the fields a test cares about.
  template <class T, class F>
  Cardinal Ajouter(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  // Makes a destination student and enrols him in AClasse from day 1 to day 300, the whole year of
  // the fixture, so a class lookup within the year finds him. Returns his article number in the
  // destination base.
  Cardinal Eleve(const String& ANom, const String& APrenom, TDateTime ANaissance, const String& ANational,
                 Cardinal AClasse, Cardinal ASconet = 0, Cardinal AEtablissement = 0) {
    const Cardinal E = Ajouter<TXiEleve>([&](TypeEleve& X) {
      X.Nom = ANom, X.Prenom = APrenom, X.InfoNaissance.Date = ANaissance, X.NumeroNational = ANational;
      X.IdentSconet = ASconet;
      // Zero means that the caller does not care. The establishment then keeps what the record
      // already held instead of being overwritten with 0.
      if (AEtablissement != 0) X.NumeroDefautEtablissementBase = AEtablissement;
    });
    Membre(E, Classe, AClasse, 1, 300);
    return E;
  }
  // The searches tell their candidate through the table's current article as well as through the
  // row, so tests read the cursor back here. 0 stands for no student.
  Cardinal Curseur() { return FBase->Table<TXiEleve>()->Courant().NumeroArticleCourant(); }

  Cardinal FIdent = 5000;
  Cardinal K6A = 0, K6B = 0, Jean = 0, Luc = 0, Paul = 0, Anne = 0;
  // A student record of the correspondence base's defaults, staged for the last row.
  Cardinal Stager(const String& ANom, const String& APrenom, TDateTime ANaissance, Cardinal ASconet = 0,
                  const String& ANational = u"") {
    TypeEleve E;
    // The defaults go in first, since filling the record afterwards would wipe the identity set
    // below.
    FMatcheur->BaseXiCorrespondance()->Table<TXiEleve>()->InitialiserContenu(E);
    E.Nom = ANom, E.Prenom = APrenom, E.InfoNaissance.Date = ANaissance, E.IdentSconet = ASconet;
    E.NumeroNational = ANational;
    return FMatcheur->ChercherOuCreerEleveSansAuthentifiants(E, TypeCoordonnees{});
  }
  // Adds a row pairing an imported identity with destination student ACandidat. It starts out
  // matched, so a test that wants a rejection has to toggle the line with
  // ModifierCorrespondDeLigne.
  Cardinal Ligne(const String& ANom, const String& APrenom, TDateTime ANaissance, Cardinal ACandidat) {
    TypeCorrespondanceEleve R{};
    R.NomEleveImport = ANom, R.PrenomEleveImport = APrenom, R.DateNaisEleveImport = ANaissance;
    R.NumeroEleveVLT = ACandidat, R.Correspond = true;
    return FMatcheur->AjouterCorresponanceEleve(R);
  }
  TypeEleve LireEleve(Cardinal N) { return FBase->Table<TXiEleve>()->Lire(N); }
  // The matcher works on FBase, so it is destroyed before the base class tears that base down. A
  // test that has already reset it loses nothing, as resetting an empty pointer does nothing.
  void TearDown() override {
    FMatcheur.reset();
    BaseCourante::TearDown();
  }
  // Held by pointer so that a test can replace the matcher with one for another import kind, or
  // destroy it early to see what its end releases.
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FMatcheur;
};

// Each search on an imported identity: whether it records a row, for which candidate, and where
// it leaves the students' cursor.
TEST_F(CorrespondanceEleve, Recherches) {
  // Selects which of the three search methods a case calls. Fields that the chosen method does not
  // take are filled with neutral values.
  enum TGenre { National, NationalOuSconet, DeuxElements };
  struct TCas {
    const char* Nom;
    TGenre Genre;
    String NomEleve, Prenom;
    TDateTime Naissance;
    String National;
    Cardinal Sconet;
    // Points at a fixture member such as K6A. It is dereferenced for the DeuxElements cases alone,
    // so those must give one and the others may leave it null.
    Cardinal* Classe;
    Cardinal* Attendu;  // nullptr: no row
  };
  Cardinal Aucun = 0;
  // The first row shows that a national number decides by itself: "J." and birth date 1 disagree
  // with Martin Jean, yet A1 finds him. The DeuxElements rows need two of name, first name and
  // birth date, plus the class. "MARTÍN" born 1500 reaches Paul by name and date although "Pierre"
  // is not his first name.
  const TCas Cas[] = {
      {"national number", National, u"Martin", u"J.", 1, u"A1", 0, nullptr, &Jean},
      {"empty national number", National, u"Martin", u"Jean", 1000, u"", 0, nullptr, nullptr},
      {"another national number", National, u"X", u"Y", 1, u"B2", 0, nullptr, &Luc},
      {"unknown national number, identifier in the principal establishment", NationalOuSconet, u"X", u"Y", 1, u"Z9",
       77, nullptr, &Anne},
      {"identifier 0 not searched", NationalOuSconet, u"X", u"Y", 1, u"Z9", 0, nullptr, nullptr},
      {"name and first name in the class", DeuxElements, u"Martin", u"Jean", 999, u"", 0, &K6A, &Jean},
      {"name and first name in another class", DeuxElements, u"Martin", u"Jean", 999, u"", 0, &K6B, nullptr},
      {"name ignoring case and accents and birth date", DeuxElements, u"MARTÍN", u"Pierre", 1500, u"", 0, &K6B, &Paul},
      {"no namesake", DeuxElements, u"Durand", u"Jean", 1000, u"", 0, &K6A, nullptr},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Parks the cursor on a known student, so that what the previous case left behind cannot be
    // read as this case's result.
    FBase->Table<TXiEleve>()->Courant().Acceder(Anne);
    // An arbitrary mark: a search that finds nobody must leave this output argument untouched,
    // which is checked at the end of the case.
    Cardinal Ligne = 12345;
    // The rows of earlier cases stay in the matcher, so counts are compared with this starting
    // point. The first case goes from 0 rows to 1 and gets number 1; the third starts at 1 and
    // gets number 2.
    const Integer Avant = FMatcheur->NombreCorrespondanceEleve();
    Boolean Trouve = false;
    switch (C.Genre) {
      case National:
        Trouve = FMatcheur->TrouverElevesDeMemeNumeroNational(C.NomEleve, C.Prenom, C.Naissance, C.National, Ligne);
        break;
      case NationalOuSconet:
        Trouve = FMatcheur->TrouverElevesDeMemeNumeroNationalOuIdentSconet(C.NomEleve, C.Prenom, C.Naissance, C.National,
                                                                        C.Sconet, Ligne);
        break;
      case DeuxElements:
        Trouve = FMatcheur->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(C.NomEleve, C.Prenom, C.Naissance,
                                                                               *C.Classe, Ligne);
        break;
    }
    EXPECT_EQ(Trouve, C.Attendu != nullptr);
    EXPECT_EQ(FMatcheur->NombreCorrespondanceEleve(), Avant + (C.Attendu ? 1 : 0));
    if (C.Attendu) {
      // This number follows creation order. It is not the line position taken by ContenuDeLigne
      // and its like, which follows the sorted display.
      EXPECT_EQ(Ligne, static_cast<Cardinal>(Avant + 1)) << "rows numbered in creation order";
      EXPECT_EQ(Curseur(), *C.Attendu);
    } else {
      EXPECT_EQ(Ligne, 12345u);
    }
  }
  // A namesake kept but in another class leaves the cursor on no student; a search that kept
  // nobody leaves it where it was.
  Cardinal Ligne = 0;
  // Martin Jean exists but sits in 6A while 6B is asked for, so he is first kept by name and then
  // dropped by class. Starting from Anne proves that the 0 read below comes from the search
  // itself.
  FBase->Table<TXiEleve>()->Courant().Acceder(Anne);
  ASSERT_FALSE(FMatcheur->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(u"Martin", u"Jean", 1, K6B, Ligne));
  EXPECT_EQ(Curseur(), Aucun);
}

// Lines follow the imported name and first name ignoring case, then the birth date; toggling a
// line's pair; lines out of range give the empty row, 0, and change nothing.
TEST_F(CorrespondanceEleve, LignesTrieesEtBasculees) {
  // Candidat serves here as a mere label from 1 to 5 to recognise the rows after sorting. The
  // lines are never validated, so it need not be the number of a real student.
  const struct {
    String Nom, Prenom;
    TDateTime Naissance;
    Cardinal Candidat;
  } Lignes[] = {{u"martin", u"Jean", 20, 1}, {u"Dupont", u"luc", 5, 2}, {u"MARTIN", u"jean", 10, 3},
                {u"Martin", u"Albert", 30, 4}, {u"Émile", u"Zoé", 1, 5}};
  for (const auto& L : Lignes) {
    TypeCorrespondanceEleve R{};
    R.NomEleveImport = L.Nom, R.PrenomEleveImport = L.Prenom, R.DateNaisEleveImport = L.Naissance;
    R.NumeroEleveVLT = L.Candidat, R.Correspond = true;
    FMatcheur->AjouterCorresponanceEleve(R);
  }
  ASSERT_EQ(FMatcheur->NombreCorrespondanceEleve(), 5);
  // Reading the candidates line by line gives the sorted order as a list of labels. Lines count
  // from 1.
  std::vector<Cardinal> Ordre;
  for (Cardinal Ligne = 1; Ligne <= 5; ++Ligne) Ordre.push_back(FMatcheur->NumeroEleveVLTDeLigne(Ligne));
  // Dupont, Émile (é sorts with e, before m), Martin Albert, then the two Martin Jean by date.
  EXPECT_EQ(Ordre, (std::vector<Cardinal>{2, 5, 4, 3, 1}));

  FMatcheur->ModifierCorrespondDeLigne(4);
  EXPECT_FALSE(FMatcheur->ContenuDeLigne(4).Correspond);
  EXPECT_TRUE(FMatcheur->ContenuDeLigne(5).Correspond);
  FMatcheur->ModifierCorrespondDeLigne(4);
  EXPECT_TRUE(FMatcheur->ContenuDeLigne(4).Correspond);
  // The two values just outside the valid range 1 to 5. Neither may throw, toggle a neighbour or
  // return another line's content.
  for (Cardinal Ligne : {0u, 6u}) {
    FMatcheur->ModifierCorrespondDeLigne(Ligne);
    EXPECT_EQ(FMatcheur->NumeroEleveVLTDeLigne(Ligne), 0u);
    EXPECT_TRUE(FMatcheur->ContenuDeLigne(Ligne).NomEleveImport.empty());
  }
  // Closing discards the rows, so the count drops from 5 to 0 while the matcher itself is still
  // alive.
  FMatcheur->FermerCorrespondanceEleve();
  EXPECT_EQ(FMatcheur->NombreCorrespondanceEleve(), 0);
}

// The correspondence base lives under its own number, with the product's services, and its number
// is free again once the matcher is gone, also when an exception unwinds the staging.
TEST_F(CorrespondanceEleve, BaseCorrespondance) {
  // The number is read again through EstNetBaseAssignee after the matcher is gone, so it is copied
  // here while the matcher can still be asked.
  const Integer N = FMatcheur->NumeroBaseCorrespondance();
  EXPECT_GT(N, 1);
  ASSERT_TRUE(EstNetBaseAssignee(N));
  EXPECT_TRUE(GetServiceEleve(FMatcheur->BaseXiCorrespondance()->Services()));
  // Declared outside the try block because it has to outlive the local matcher. The -1 is replaced
  // as soon as that matcher exists.
  Integer Autre = -1;
  try {
    // A second matcher living beside the fixture's one. It has its number from construction on,
    // before its base is opened, and the two numbers have to differ.
    TUtilitaireCorrespondanceEleve Local(FBase, tiAscii, {});
    Autre = Local.NumeroBaseCorrespondance();
    EXPECT_NE(Autre, N);
    Local.OuvrirCorrespondanceEleve();
    PreparerEleves(*Local.BaseXiCorrespondance());
    TypeEleve E;
    Local.BaseXiCorrespondance()->Table<TXiEleve>()->InitialiserContenu(E);
    E.Nom = u"Neuf", E.Prenom = u"Ali", E.InfoNaissance.Date = 10;
    EXPECT_NE(Local.ChercherOuCreerEleveSansAuthentifiants(E, TypeCoordonnees{}), 0u);
    // Thrown while a student is staged and the base is open. Unwinding destroys the local matcher
    // before the handler runs, so its destructor alone has to give the number back.
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(EstNetBaseAssignee(Autre));
  // The ordinary release path, checked next to the exceptional one. TearDown will reset the
  // pointer again without effect.
  FMatcheur.reset();
  EXPECT_FALSE(EstNetBaseAssignee(N));
}

// Validation of one row (the candidate Martin Jean, born 1000) against the imported student
// staged for it, by the permissions and the operator's choice.
TEST_F(CorrespondanceEleve, Validation) {
  // The first three flags are the inputs: the operator's choice on the row, then the two
  // permissions. The Attendu fields describe Martin Jean after validation, and Cree tells whether
  // a further student has to appear.
  struct TCas {
    const char* Nom;
    bool Correspond, Modification, Creation;
    String NomImport;
    TDateTime NaissanceImport;
    String NomAttendu;
    TDateTime NaissanceAttendue;
    Cardinal SconetAttendu;
    bool Cree;
  };
  // Identifier 55 is the witness of a merge, as the staged student carries it and Martin Jean
  // starts with 0. It arrives even when the identities agree, and stays 0 when modification is
  // barred or the row is rejected. In the third case the name and 55 are merged but birth date 0
  // leaves 1000 standing.
  const TCas Cas[] = {
      {"matched, same identity: fields merged", true, true, false, u"Martin", 1000, u"Martin", 1000, 55, false},
      {"matched, other name and date: rewritten", true, true, false, u"MARTIN", 1200, u"MARTIN", 1200, 55, false},
      {"matched, birth date 0 never written", true, true, false, u"Martin", 0, u"Martin", 1000, 55, false},
      {"matched, modification not allowed", true, false, true, u"MARTIN", 1200, u"Martin", 1000, 0, false},
      {"rejected, creation allowed", false, true, true, u"Martinez", 1001, u"Martin", 1000, 0, true},
      {"rejected, creation not allowed", false, true, false, u"Martinez", 1001, u"Martin", 1000, 0, false},
  };
  bool Premier = true;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    if (!Premier) {
      // A validated case changes the destination student for good, so both bases are rebuilt for
      // the next one. The first case uses the SetUp already run by the test framework, and the
      // framework's own TearDown ends the last.
      TearDown();
      SetUp();
    }
    Premier = false;
    // A matcher for a text import starts with both permissions off, so a case has to set them
    // before Valider reads them.
    FMatcheur->FModificationAutorisee = C.Modification;
    FMatcheur->FCreationAutorisee = C.Creation;
    const Cardinal NombreAvant = FBase->Table<TXiEleve>()->NombreArticles();
    Ligne(C.NomImport, u"Jean", C.NaissanceImport, Jean);
    // The staged student is the imported one.
    ASSERT_NE(Stager(C.NomImport, u"Jean", C.NaissanceImport, 55, u"Z7"), 0u);
    if (!C.Correspond) FMatcheur->ModifierCorrespondDeLigne(1);
    FMatcheur->Valider();
    const TypeEleve E = LireEleve(Jean);
    EXPECT_EQ(StringVersUtf8(E.Nom), StringVersUtf8(C.NomAttendu));
    EXPECT_EQ(E.InfoNaissance.Date, C.NaissanceAttendue);
    EXPECT_EQ(E.IdentSconet, C.SconetAttendu);
    EXPECT_EQ(FBase->Table<TXiEleve>()->NombreArticles(), NombreAvant + (C.Cree ? 1 : 0));
    // The association is keyed by the candidate of the rejected row and gives the destination
    // number of the student created in his place, or 0 when none was created.
    const Cardinal Nouveau = FMatcheur->AssociationCorrespondanceEleve().GetValeur(Jean);
    EXPECT_EQ(Nouveau != 0, C.Cree);
    if (C.Cree) {
      const TypeEleve N = LireEleve(Nouveau);
      EXPECT_EQ(StringVersUtf8(N.Nom), "Martinez");
      EXPECT_EQ(N.IdentSconet, 55u);
      EXPECT_TRUE(N.NumeroNational.empty()) << "a created student carries no national number";
    }
    // A row left alone for lack of permission is an ordinary outcome and does not count as a
    // failure.
    EXPECT_EQ(FMatcheur->NombreEchecs(), 0);
  }
}

// One imported student met twice is staged once and both rows validate against him; by creation
// order the second row would have merged the next staged student into the first candidate.
TEST_F(CorrespondanceEleve, ApparieParEleveStage) {
  FMatcheur->FModificationAutorisee = true;
  Ligne(u"Martin", u"Jean", 1000, Jean);
  const Cardinal A = Stager(u"Martin", u"Jean", 1000, 11);
  Ligne(u"Martin", u"Jean", 1000, Jean);
  // The second meeting must return the number of the first. The article count of 2 after three
  // staging calls confirms that no duplicate was added.
  EXPECT_EQ(Stager(u"Martin", u"Jean", 1000, 11), A);
  Ligne(u"Dupont", u"Luc", 1000, Luc);
  const Cardinal B = Stager(u"Dupont", u"Luc", 1000, 22);
  ASSERT_NE(A, 0u);
  ASSERT_NE(B, A);
  EXPECT_EQ(FMatcheur->BaseXiCorrespondance()->Table<TXiEleve>()->NombreArticles(), 2u);
  FMatcheur->Valider();
  EXPECT_EQ(LireEleve(Jean).IdentSconet, 11u);
  EXPECT_EQ(LireEleve(Luc).IdentSconet, 22u);
}

// A staged creation the destination refuses (a student of that identity exists) is journalled
// by the student's names and counted; the association gains nothing.
TEST_F(CorrespondanceEleve, CreationRefuseeJournalisee) {
  // Has to exist before Valider runs, so that the entries published during validation land in its
  // list.
  TJournauxEssaiPublies Journaux;
  FMatcheur->FCreationAutorisee = true;
  // The candidate is Jean although the imported identity is that of Dupont Luc. Rejecting the pair
  // asks for the creation of a second Dupont Luc born 1000, which the destination already has.
  Ligne(u"Dupont", u"Luc", 1000, Jean);
  ASSERT_NE(Stager(u"Dupont", u"Luc", 1000), 0u);
  FMatcheur->ModifierCorrespondDeLigne(1);
  const Cardinal NombreAvant = FBase->Table<TXiEleve>()->NombreArticles();
  FMatcheur->Valider();
  EXPECT_EQ(FBase->Table<TXiEleve>()->NombreArticles(), NombreAvant);
  // The refusal does not escape as an exception: Valider returns normally, and this count together
  // with the journal entry is how the caller learns of it.
  EXPECT_EQ(FMatcheur->NombreEchecs(), 1);
  EXPECT_EQ(FMatcheur->AssociationCorrespondanceEleve().GetValeur(Jean), 0u);
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(StringVersUtf8(Journaux->FEntrees[0]).find("Dupont Luc"), std::string::npos);
}

// A created student takes the staged logins when both the own and the workspace ones are free;
// one held by another person leaves him the logins he received at creation.
TEST_F(CorrespondanceEleve, LoginsDeLEleveCree) {
  // Occupies the login PRIS.X in the destination before anything is validated, which makes the
  // second case collide.
  CreerEleve(*FBase, u"Pris", CreerAuthentifiant(*FBase, u"PRIS.X", GAut_Dorvan, GConnex_Eleves));
  FMatcheur->FCreationAutorisee = true;
  TXiAuthentifiant& LoginsCorrespondance = *FMatcheur->BaseXiCorrespondance()->Table<TXiAuthentifiant>();
  const struct {
    const char* Nom;
    const char16_t* Login;
    bool Garde;
  } Cas[] = {{"free", u"LIBRE.X", true}, {"held by another student", u"PRIS.X", false}};
  // Raised by one per case, giving birth dates 3001 and 3002. Both students are called Neuf Ali,
  // so the date alone keeps them two identities and lets them be found again later.
  Cardinal Date = 3000;
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Ligne(u"Neuf", u"Ali", ++Date, Jean);
    TypeEleve E;
    FMatcheur->BaseXiCorrespondance()->Table<TXiEleve>()->InitialiserContenu(E);
    E.Nom = u"Neuf", E.Prenom = u"Ali", E.InfoNaissance.Date = Date;
    TypeAuthentifiant L, CAS, ENT;
    // The three login records are initialised by the correspondence base's own table, each for its
    // kind, before a login text is put into them. The CAS one is staged as initialised.
    LoginsCorrespondance.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Eleves, L);
    LoginsCorrespondance.InitialiserAuthentifiant(GAut_CAS, GConnex_Eleves, CAS);
    LoginsCorrespondance.InitialiserAuthentifiant(GAut_ENT, GConnex_Eleves, ENT);
    L.Login.SetValeur(C.Login);
    // The workspace logins become ENTLIBRE.X and ENTPRIS.X, and nobody in this test holds either.
    // The second case therefore turns on the student's own login alone.
    ENT.Login.SetValeur(u"ENT" + String(C.Login));
    ASSERT_NE(FMatcheur->ChercherOuCreerEleveSurModele(E, TypeCoordonnees{}, L, CAS, ENT), 0u);
    // Lines are sorted, so the row just added is looked up by its birth date instead of being
    // assumed last. Toggling just the line of this date matters, as a second toggle would turn the
    // earlier case's row back to matched.
    for (Cardinal I = 1; I <= static_cast<Cardinal>(FMatcheur->NombreCorrespondanceEleve()); ++I)
      if (FMatcheur->ContenuDeLigne(I).DateNaisEleveImport == Date) FMatcheur->ModifierCorrespondDeLigne(I);
  }
  // Both rows go through in a single validation. A login held by somebody else does not make the
  // creation fail, hence the zero failures.
  FMatcheur->Valider();
  EXPECT_EQ(FMatcheur->NombreEchecs(), 0);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  TXiAuthentifiant& Logins = *FBase->Table<TXiAuthentifiant>();
  // Starts over so that the second loop goes through the same dates, 3001 then 3002, in step with
  // the cases.
  Date = 3000;
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TypeEleve Cle{};
    Cle.Nom = u"Neuf", Cle.Prenom = u"Ali", Cle.InfoNaissance.Date = ++Date;
    // The index covers name, first name and birth date, so a key record holding just these three
    // is enough to find the created student.
    const Cardinal N = Eleves.NumeroDeCle(Eleves.FIndexNomPrenomNaissance, Cle);
    ASSERT_NE(N, 0u);
    TypeLoginCrypte Attendu;
    Attendu.SetValeur(C.Login);
    const TypeLoginCrypte Login = Logins.Lire(Eleves.Lire(N).NumeroAuthentifiant).Login;
    // Logins are compared in their encrypted form, 0 meaning equal. For the held login the test
    // requires a difference from PRIS.X and does not fix which login he got instead.
    EXPECT_EQ(ComparerLoginsCryptes(&Login, &Attendu) == 0, C.Garde);
  }
}

// A destination article is found again, or created once, in the correspondence base, and the
// pair translates a staged reference back; 0 stays 0 and a number the destination lacks is kept.
TEST_F(CorrespondanceEleve, ChercherOuCreerReferences) {
  const Cardinal Monsieur = Ajouter<TXiCivilite>([](TypeCivilite& X) { X.Nom = u"M."; });
  const Cardinal G1 = Ajouter<TXiGroupe>([](TypeGroupe& X) { X.NomVELTRAC = X.NomKRT = u"G1"; });
  TBaseXiVlt& Correspondance = *FMatcheur->BaseXiCorrespondance();
  // Counted beforehand, since the check is on the growth: two calls for the same article may add
  // one article and no more.
  const Cardinal Avant = Correspondance.Table<TXiCivilite>()->NombreArticles();
  const Cardinal C = FMatcheur->ChercherOuCreerCivilite(Monsieur);
  ASSERT_NE(C, 0u);
  EXPECT_EQ(StringVersUtf8(Correspondance.Table<TXiCivilite>()->Lire(C).Nom), "M.");
  EXPECT_EQ(FMatcheur->ChercherOuCreerCivilite(Monsieur), C);
  EXPECT_EQ(Correspondance.Table<TXiCivilite>()->NombreArticles(), Avant + 1);
  EXPECT_EQ(FMatcheur->ChercherOuCreerCivilite(0), 0u);
  EXPECT_EQ(FMatcheur->ChercherOuCreerCivilite(999), 999u);

  // The list form treats its entries one by one and keeps length and positions, so {G1, 0, 999}
  // gives a staged number, 0 and 999 in that order.
  const TCardinalDynArray Groupes = FMatcheur->ChercherOuCreerGroupe({G1, 0, 999});
  ASSERT_EQ(Groupes.size(), 3u);
  EXPECT_NE(Groupes[0], 0u);
  EXPECT_EQ(StringVersUtf8(Correspondance.Table<TXiGroupe>()->Lire(Groupes[0]).NomVELTRAC), "G1");
  EXPECT_EQ(Groupes[1], 0u);
  EXPECT_EQ(Groupes[2], 999u);

  TypeEleve E;
  Correspondance.Table<TXiEleve>()->InitialiserContenu(E);
  E.NumeroCivilite = C;
  // Rewrites the record in place. C becomes Monsieur again through the pair recorded above, while
  // the establishment reference has no pair and is cleared, as a number of the other base would
  // point at an unrelated article here.
  FMatcheur->TranslaterReferences(E);
  EXPECT_EQ(E.NumeroCivilite, Monsieur);
  EXPECT_EQ(E.NumeroDefautEtablissementBase, 0u) << "a reference the translator does not know";
}

// One reference table: a destination article of that key is created once in the correspondence
// base (its key field AChamp copied) and found again; without a creating service nothing is made.
class ArticlesCorrespondance : public CorrespondanceEleve {
 protected:
  using TOperation = Cardinal (TUtilitaireCorrespondanceEleve::*)(Cardinal);
  // AChanger fills the destination article and AChamp names the text field that must arrive in the
  // copy. Articles are compared by that field and not by number, because the bases number their
  // articles separately. ACreable false is for tables where the matcher must return 0 and add
  // nothing.
  template <class T, class F>
  void Verifier(const char* ANom, TOperation AOperation, F&& AChanger, String T::TEnregistrement::*AChamp,
                bool ACreable = true) {
    SCOPED_TRACE(ANom);
    T& Correspondance = *FMatcheur->BaseXiCorrespondance()->template Table<T>();
    const Cardinal Dest = Ajouter<T>(AChanger);
    const Cardinal Avant = Correspondance.NombreArticles();
    // The raw pointer is fetched because std::unique_ptr offers no operator for calling through a
    // pointer to member.
    const Cardinal N = (FMatcheur.get()->*AOperation)(Dest);
    if (!ACreable) {
      EXPECT_EQ(N, 0u);
      EXPECT_EQ(Correspondance.NombreArticles(), Avant);
      return;
    }
    // Leaves this helper alone on failure, so the remaining tables of the calling test are still
    // checked.
    ASSERT_NE(N, 0u);
    EXPECT_EQ(StringVersUtf8(Correspondance.Lire(N).*AChamp), StringVersUtf8(FBase->Table<T>()->Lire(Dest).*AChamp));
    EXPECT_EQ((FMatcheur.get()->*AOperation)(Dest), N) << "found again";
    EXPECT_EQ(Correspondance.NombreArticles(), Avant + 1);
  }
};

TEST_F(ArticlesCorrespondance, CreesUneFoisPuisRetrouves) {
  using U = TUtilitaireCorrespondanceEleve;
  Verifier<TXiDepartement>("department", &U::ChercherOuCreerDepartement, [](TypeDepartement& X) {
    X.Code = u"069", X.Libelle = u"Rhône";
  }, &TypeDepartement::Code);
  Verifier<TXiVille>("town", &U::ChercherOuCreerVille, [](TypeVille& X) { X.Libelle = u"LYON"; }, &TypeVille::Libelle);
  Verifier<TXiPays>("country", &U::ChercherOuCreerPays, [](TypePays& X) {
    X.Nom = u"Italie", X.Nationalite = u"italienne", X.Code = u"IT";
  }, &TypePays::Nationalite);
  Verifier<TXiMEF>("training module", &U::ChercherOuCreerMEF, [](TypeMEF& X) {
    X.Code = u"10010012110", X.Libelle = X.LibelleLong = u"6EME";
  }, &TypeMEF::LibelleLong);
  Verifier<TXiMotifDeSortie>("reason for leaving", &U::ChercherOuCreerMotifDeSortie,
                             [](TypeMotifDeSortie& X) { X.LibelleLong = u"Déménagement"; }, &TypeMotifDeSortie::LibelleLong);
  Verifier<TXiProvenance>("origin", &U::ChercherOuCreerProvenance, [](TypeProvenance& X) { X.LibelleLong = u"Collège"; },
                          &TypeProvenance::LibelleLong);
  Verifier<TXiEtablissement>("establishment by national number", &U::ChercherOuCreerEtablissement,
                             [](TypeEtablissement& X) { X.Nom = u"Jean Moulin", X.NumeroRNE = u"0690001A"; },
                             &TypeEtablissement::NumeroRNE);
  // The previous call already staged a Jean Moulin with a national number. This one has the same
  // name and no number, and must get an article of its own, since the helper requires the count to
  // grow by one.
  Verifier<TXiEtablissement>("establishment without one, by name", &U::ChercherOuCreerEtablissement,
                             [](TypeEtablissement& X) { X.Nom = u"Jean Moulin"; }, &TypeEtablissement::Nom);
  Verifier<TXiDossierMedical>("medical file", &U::ChercherOuCreerDossierMedical,
                              [](TypeDossierMedical& X) { X.NomMedecin = u"Dr Roux"; }, &TypeDossierMedical::NomMedecin);
  Verifier<TXiCompagnieAssurance>("insurer", &U::ChercherOuCreerCieAssurance,
                                  [](TypeCompagnieAssurance& X) { X.Nom = u"MAIF"; }, &TypeCompagnieAssurance::Nom);
  Verifier<TXiStatutEleve>("status", &U::ChercherOuCreerStatutEleve, [](TypeStatutEleve& X) { X.LibelleLong = u"Scolaire"; },
                           &TypeStatutEleve::LibelleLong);
  Verifier<TXiExamenScolaire>("exam", &U::ChercherOuCreerExamenScolaire, [](TypeExamenScolaire& X) {
    X.Abreviation = u"DNB", X.LibelleLong = u"Brevet";
  }, &TypeExamenScolaire::LibelleLong);
  // The test's default exit regime holds ident 1, the table's counter not moved.
  FMatcheur->BaseXiCorrespondance()->Table<TXiRegimeSortie>()->SetCompteurIdent(1);
  Verifier<TXiRegimeSortie>("exit regime", &U::ChercherOuCreerRegimeSortie, [](TypeRegimeSortie& X) {
    X.Code = u"L", X.Description = u"Libre";
  }, &TypeRegimeSortie::Description);
  Verifier<TXiMatiere>("subject", &U::ChercherOuCreerMatiere, [](TypeMatiere& X) {
    X.Libelle = u"MATHS", X.Code = u"M1";
  }, &TypeMatiere::Code);
  // For this table and the next two the last argument is false: the matcher has to return 0 and
  // leave the correspondence table as it was.
  Verifier<TXiMEFGEP>("national training module", &U::ChercherOuCreerMEFGEP, [](TypeMEFGEP& X) { X.Code = u"1001"; },
                      &TypeMEFGEP::Code, false);
  Verifier<TXiMEFStat4GEP>("statistical code", &U::ChercherOuCreerMEFStat4GEP, [](TypeMEFStat4GEP& X) { X.Code = u"1001"; },
                           &TypeMEFStat4GEP::Code, false);
  Verifier<TXiEleveGEP>("national-import student", &U::ChercherOuCreerEleveGEP, [](TypeEleveGEP& X) {
    X.Nom = u"Neuf", X.Prenom = u"Ali";
  }, &TypeEleveGEP::Nom, false);

  // A town whose department is staged already keeps it there.
  const Cardinal Ain = Ajouter<TXiDepartement>([](TypeDepartement& X) { X.Code = u"001"; });
  // Staged before the town that refers to it. The town's department must then be this staged
  // number, not the destination number Ain copied as it stands.
  const Cardinal AinStage = FMatcheur->ChercherOuCreerDepartement(Ain);
  const Cardinal Bourg = Ajouter<TXiVille>([&](TypeVille& X) { X.Libelle = u"BOURG", X.NumeroDepartement = Ain; });
  const Cardinal BourgStage = FMatcheur->ChercherOuCreerVille(Bourg);
  ASSERT_NE(BourgStage, 0u);
  EXPECT_EQ(FMatcheur->BaseXiCorrespondance()->Table<TXiVille>()->Lire(BourgStage).NumeroDepartement, AinStage);

  // The main establishment base is the correspondence base's own main one: found, not made.
  TXiEtablissementBase& Bases = *FMatcheur->BaseXiCorrespondance()->Table<TXiEtablissementBase>();
  // Counted before the call, because finding the principal establishment must not add a second
  // one.
  const Cardinal Avant = Bases.NombreArticles();
  const Cardinal Principal =
      FMatcheur->ChercherOuCreerEtablissementBase(FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal());
  EXPECT_EQ(Principal, Bases.GetNumeroEtablissementPrincipal());
  EXPECT_EQ(Bases.NombreArticles(), Avant);
}

// A rejected student created in the destination: a reference the translator does not know is
// the destination's article of the staged one's key, else that article made there; his staged
// subjects follow him, but for a national import.
TEST_F(CorrespondanceEleve, CreationReporteReferencesEtMatieres) {
  const Cardinal Italie = Ajouter<TXiPays>([](TypePays& X) { X.Nom = u"Italie", X.Nationalite = u"italienne"; });
  const Cardinal Maths = Ajouter<TXiMatiere>([](TypeMatiere& X) { X.Libelle = u"MATHS", X.Code = u"M1"; });
  TXiProvenance& Provenances = *FBase->Table<TXiProvenance>();
  TXiPays& Pays = *FBase->Table<TXiPays>();
  // The two passes share one destination base, so names differ: a second Neuf Ali born 3000 would
  // be refused as already existing. The origin's label is built from the name, so it too is new to
  // the destination in both passes.
  const struct {
    TypeImport Genre;
    const char16_t* Nom;
    bool Matieres;
  } Cas[] = {{tiAscii, u"Neuf", true}, {tiSconet, u"Autre", false}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Genre);
    // The new matcher is built before the old one is destroyed, so two correspondence bases exist
    // for a moment, each under its own number.
    FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, C.Genre, TypeSetDonneeImportKRT{});
    FMatcheur->OuvrirCorrespondanceEleve();
    TBaseXiVlt& Correspondance = *FMatcheur->BaseXiCorrespondance();
    PreparerEleves(Correspondance);
    // Neither of these import kinds grants creation by itself, so without this the rejected row
    // would produce nobody.
    FMatcheur->FCreationAutorisee = true;
    // Made in the correspondence base alone: an origin the destination lacks, a country it has.
    Cardinal Ident = 7000;
    const String Origine = String(u"Lycée ") + C.Nom;
    // Origin and country are written straight into the correspondence base, which leaves the
    // matcher without a pair for them and forces the lookup by key. The subject below goes through
    // the matcher and so does have a pair.
    const Cardinal OrigineStage =
        ArticleEssai<TXiProvenance>(Correspondance, Ident, [&](TypeProvenance& X) { X.LibelleLong = Origine; });
    const Cardinal PaysStage = ArticleEssai<TXiPays>(Correspondance, Ident, [](TypePays& X) {
      X.Nom = u"Italie", X.Nationalite = u"italienne";
    });
    const Cardinal MathsStage = FMatcheur->ChercherOuCreerMatiere(Maths);
    ASSERT_NE(MathsStage, 0u);
    Ligne(C.Nom, u"Ali", 3000, Luc);
    TypeEleve E;
    Correspondance.Table<TXiEleve>()->InitialiserContenu(E);
    E.Nom = C.Nom, E.Prenom = u"Ali", E.InfoNaissance.Date = 3000;
    E.NumeroProvenance = OrigineStage, E.InfoNaissance.NumeroPaysNaissance = PaysStage;
    const Cardinal S = FMatcheur->ChercherOuCreerEleveSansAuthentifiants(E, TypeCoordonnees{});
    ASSERT_NE(S, 0u);
    // Attaches the staged subject to the staged student, both under correspondence numbers.
    // Validation has to translate the two of them for the link to mean anything in the
    // destination.
    TypeRelationMatiereEleve R{};
    R.Ident = ++Ident, R.NumeroMatiere = MathsStage, R.NumeroEleve = S, R.Ordre = 1, R.GenreAnnee = IA_EnCours;
    ASSERT_NE(Correspondance.Table<TXiRelationMatiereEleve>()->CreerArticleSansControle(R), 0u);
    FMatcheur->ModifierCorrespondDeLigne(1);
    // Taken just before validation, so that an added duplicate of Italie would show up as a
    // difference of one.
    const Cardinal PaysAvant = Pays.NombreArticles();
    FMatcheur->Valider();

    // Luc is merely the rejected candidate here, and his number is the key under which the created
    // student is recorded.
    const Cardinal N = FMatcheur->AssociationCorrespondanceEleve().GetValeur(Luc);
    ASSERT_NE(N, 0u);
    const TypeEleve Cree = LireEleve(N);
    ASSERT_NE(Cree.NumeroProvenance, 0u);
    EXPECT_EQ(StringVersUtf8(Provenances.Lire(Cree.NumeroProvenance).LibelleLong), StringVersUtf8(Origine));
    EXPECT_EQ(Cree.InfoNaissance.NumeroPaysNaissance, Italie);
    EXPECT_EQ(Pays.NombreArticles(), PaysAvant) << "the destination's country of that name taken";
    const TXiRelationMatiereEleve& Relations = *FBase->Table<TXiRelationMatiereEleve>();
    const TCardinalDynArray Matieres = Relations.GetListeRelationsDEleve(N);
    ASSERT_EQ(Matieres.size(), C.Matieres ? 1u : 0u);
    if (C.Matieres) {
      EXPECT_EQ(Relations.Lire(Matieres[0]).NumeroMatiere, Maths);
      EXPECT_EQ(Relations.Lire(Matieres[0]).Ordre, 1u);
    }
    EXPECT_EQ(FMatcheur->NombreEchecs(), 0);
  }
}

// The timetable rows of the test: per staged student his row's NumEleveVLT, the destination class
// ident his class row gives, his groups, and their rows' NumEleveVLT; the class changes removed.
class TLignesKrTEssai : public ILignesImportKrT, public IChangementsClassePostImport {
 public:
  // The lookup comes first because operator[] on a map would otherwise add a row for a staged
  // student who has none.
  void ModifierNumEleveVLTDeEleve(Cardinal AStage, Cardinal AVLT) override {
    if (FEleves.count(AStage)) FEleves[AStage] = AVLT;
  }
  // 0 tells the matcher that no class is known for this student. The value is a class ident, not
  // an article number of the destination.
  Cardinal IdentClasseVLTDeEleve(Cardinal AStage) const override {
    const auto I = FClasses.find(AStage);
    return I == FClasses.end() ? 0 : I->second;
  }
  std::vector<TypeGroupeDeEleveKrT> GroupesDeEleve(Cardinal AStage) const override {
    const auto I = FGroupes.find(AStage);
    return I == FGroupes.end() ? std::vector<TypeGroupeDeEleveKrT>{} : I->second;
  }
  // Records the call unconditionally, unlike the student rows, so an entry in the map proves that
  // the matcher asked for the change.
  void ModifierNumEleveVLTDesGroupes(Cardinal AStage, Cardinal AVLT) override { FGroupesVLT[AStage] = AVLT; }
  void SupprimerChangementsDeClasse(Cardinal AIdent) override { FChangementsSupprimes.push_back(AIdent); }

  // The keys are staged student numbers from the correspondence base. FEleves and FGroupesVLT hold
  // destination student numbers, whereas FClasses holds class idents.
  std::map<Cardinal, Cardinal> FEleves, FClasses, FGroupesVLT;
  std::map<Cardinal, std::vector<TypeGroupeDeEleveKrT>> FGroupes;
  std::vector<Cardinal> FChangementsSupprimes;
};

// A timetable import bringing new students: a matched row's timetable link is reset to 0; a
// rejected one is created under the imported identity, in the class its rows give, in its
// groups but the GAEV one and the one without row, and its rows then name him.
TEST_F(CorrespondanceEleve, ImportEmploiDuTemps) {
  // This kind of import with the new-student data grants creation and withholds modification, so
  // the test sets no permission by hand.
  FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiKRT, TypeSetDonneeImportKRT{I_KRT_Eleve});
  FMatcheur->OuvrirCorrespondanceEleve();
  PreparerEleves(*FMatcheur->BaseXiCorrespondance());
  TLignesKrTEssai Lignes;
  // The same object is registered in both roles, and this must be done before Valider, which reads
  // the rows and writes back to them.
  FMatcheur->SetLignesKrT(&Lignes);
  FMatcheur->SetChangementsClasse(&Lignes);
  const Cardinal G1 = Ajouter<TXiGroupe>([](TypeGroupe& X) { X.NomVELTRAC = X.NomKRT = u"G1"; });
  const Cardinal G2 = Ajouter<TXiGroupe>([](TypeGroupe& X) { X.NomVELTRAC = X.NomKRT = u"G2"; });
  // The timetable rows name classes and groups by ident, while the fixture keeps article numbers,
  // hence this conversion.
  const auto Ident = [&](auto* ATable, Cardinal N) { return ATable->IdentDeNumero(N); };

  Ligne(u"Martin", u"Jean", 1000, Jean);
  const Cardinal S1 = Stager(u"Martin", u"Jean", 1000);
  // The row says NEUF and the staged student Neuf. The created student is expected to be NEUF,
  // which shows that the row's identity is the one written.
  Ligne(u"NEUF", u"Ali", 3000, Luc);
  const Cardinal S2 = Stager(u"Neuf", u"Ali", 3000);
  ASSERT_NE(S1, 0u);
  ASSERT_NE(S2, 0u);
  FMatcheur->ModifierCorrespondDeLigne(2);  // lines sorted: Martin then NEUF
  // Before validation both rows name their candidates. Afterwards the matched one must read 0, and
  // the rejected one must name the created student instead of Luc.
  Lignes.FEleves = {{S1, Jean}, {S2, Luc}};
  Lignes.FClasses[S2] = Ident(FBase->Table<TXiClasse>(), K6B);
  // Three groups for one student: an ordinary one, one with the GAEV flag set, and one whose ident
  // 0 means it has no row. G1 alone may become a membership.
  Lignes.FGroupes[S2] = {{Ident(FBase->Table<TXiGroupe>(), G1), false},
                         {Ident(FBase->Table<TXiGroupe>(), G2), true},
                         {0, false}};
  FMatcheur->Valider();

  EXPECT_EQ(Lignes.FEleves[S1], 0u);
  const Cardinal N = FMatcheur->AssociationCorrespondanceEleve().GetValeur(Luc);
  ASSERT_NE(N, 0u);
  const TypeEleve Cree = LireEleve(N);
  EXPECT_EQ(StringVersUtf8(Cree.Nom), "NEUF");
  EXPECT_EQ(FBase->Requetes<TRequetesEleveVlt>()->GetClasseDeLEleve(N), K6B);
  std::vector<Cardinal> Groupes;
  TXiRelationRessourceEleve& Relations = *FBase->Table<TXiRelationRessourceEleve>();
  // The table is read from end to end because class and group memberships share it. Filtering on
  // the kind keeps the enrolment in 6B out of the list, and articles that cannot be read are
  // skipped.
  for (Cardinal R = 1; R <= Relations.NombreArticles(); ++R) {
    TypeRelationRessourceEleve Rel{};
    if (Relations.LireArticle(R, Rel) && Rel.NumeroEleve == N && Rel.GenreRessource == Groupe)
      Groupes.push_back(Rel.NumeroRessource);
  }
  EXPECT_EQ(Groupes, std::vector<Cardinal>{G1});
  EXPECT_EQ(Lignes.FEleves[S2], N);
  EXPECT_EQ(Lignes.FGroupesVLT[S2], N);
  // Two rows were validated but one student was created, and a single removal of class changes is
  // expected.
  EXPECT_EQ(Lignes.FChangementsSupprimes.size(), 1u);
  EXPECT_EQ(FMatcheur->NombreEchecs(), 0);
}

// A text import creates a rejected student in his staged class, translated to the destination's.
TEST_F(CorrespondanceEleve, ClasseDeCreationImportTexte) {
  // The standard report template and report card a new class takes.
  TBaseXiVlt& Correspondance = *FMatcheur->BaseXiCorrespondance();
  TypeMaquetteReleve M{};
  M.Ident = 1;
  // The new article's number is handed on directly as the standard one. Both standards have to be
  // in place before ChercherOuCreerClasse creates the class further down.
  Correspondance.Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
      Correspondance.Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
  TypeBulletin B{};
  B.Ident = 1;
  Correspondance.Table<TXiBulletin>()->SetNumeroBulletinStandard(
      Correspondance.Table<TXiBulletin>()->CreerArticleSansControle(B));
  FMatcheur->FCreationAutorisee = true;
  // A number in the correspondence base, good for the staged membership below but not for a
  // comparison with K6B.
  const Cardinal Classe6B = FMatcheur->ChercherOuCreerClasse(K6B);
  ASSERT_NE(Classe6B, 0u);
  EXPECT_EQ(FMatcheur->ChercherOuCreerClasse(K6B), Classe6B) << "found again, not created twice";
  Ligne(u"Neuf", u"Ali", 3000, Luc);
  const Cardinal S = Stager(u"Neuf", u"Ali", 3000);
  // Puts the staged student in the staged class for the whole year, days 1 to 300. For a text
  // import this membership is where the class of the created student comes from.
  TypeRelationRessourceEleve R{};
  R.Ident = 9000, R.GenreRessource = Classe, R.NumeroRessource = Classe6B, R.NumeroEleve = S;
  R.DateDebut = 1, R.DateFin = 300;
  FMatcheur->BaseXiCorrespondance()->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(R);
  FMatcheur->ModifierCorrespondDeLigne(1);
  FMatcheur->Valider();
  const Cardinal N = FMatcheur->AssociationCorrespondanceEleve().GetValeur(Luc);
  ASSERT_NE(N, 0u);
  // Compared with the destination's own number for 6B, so the staged class number must have been
  // translated on the way.
  EXPECT_EQ(FBase->Requetes<TRequetesEleveVlt>()->GetClasseDeLEleve(N), K6B);
}

// The permissions a timetable import's data give; the other kinds allow nothing.
TEST(UtilitaireCorrespondanceEleve, Permissions) {
  const struct {
    TypeImport Genre;
    TypeSetDonneeImportKRT Infos;
    bool Creation, Modification;
  } Cas[] = {
      {tiKRT, {I_KRT_Eleve}, true, false},
      {tiKRT, {I_KRT_MAJEleve, I_KRT_Cours}, false, true},
      {tiAscii, {I_KRT_Eleve, I_KRT_MAJEleve}, false, false},
      {tiSconet, {I_KRT_Eleve, I_KRT_MAJEleve}, false, false},
  };
  for (const auto& C : Cas) {
    // The permissions are settled in the constructor. No base is needed as long as the
    // correspondence is not opened, hence the null pointer.
    const TUtilitaireCorrespondanceEleve M(nullptr, C.Genre, C.Infos);
    EXPECT_EQ(M.FCreationAutorisee, C.Creation) << int(C.Genre);
    EXPECT_EQ(M.FModificationAutorisee, C.Modification) << int(C.Genre);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

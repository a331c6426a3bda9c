// The teachers, absence reasons and absences of the timetable product brought into the base:
// products teachers standing for several people left alone, the linked ones updated only when the
// run asks it (never their credentials), a link to a built-in teacher counting as none, a taken
// login withheld while the other credentials are given, the consents changed only by their
// meaningful values, replacing teachers -1 and -2 kept, a base absence met again keeping its
// number, and the towns found, created or given their departement.
#include <gtest/gtest.h>

#include "imports/timetable/VltImportProfesseursKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "tests/imports/timetable/AideImportKrT.h"

namespace qv {
namespace test {
namespace {

// These tests run the import functions on a real base and real product tables and read both sides
// back. Each one first creates the records it needs, then in most cases sets the kinds of data
// asked for in the context, calls the import and checks the result. The two sides are tied by
// idents kept in the product records, while base tables are read by record number, so the tests
// keep converting one to the other. An ident of 0 in a product record means no link yet, and the
// import writes the link back there. Product records must therefore be read again after a run.
class ImportProfesseursKrT : public ImportKrTEssai {
 protected:
  TypeCoordonnees Coordonnees(Cardinal AProfesseur) {
    TypeCoordonnees C;
    Professeurs().LireCoordonnees(AProfesseur, C);
    return C;
  }
  TRequetesAuthentifiantProfesseur Requetes() {
    return TRequetesAuthentifiantProfesseur(FBase->Table<TXiAuthentifiant>(), &Professeurs());
  }
  // A product credential of that ident and login (its password "motdepasse").
  void AuthentifiantKrT(Cardinal AIdent, const String& ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiantKRT A{};
    A.IdentKRT = AIdent;
    A.GenreAuthentifiant = AGenre;
    A.Login.SetValeur(ALogin);
    A.MotDePasse.SetValeur(u"motdepasse");
    // ASSERT_NE can only be used in a function returning void. On failure it leaves this helper
    // alone, and the calling test goes on.
    ASSERT_NE(FTables.XiAuthentifiantKrT->Creer(A), 0u);
  }
  Cardinal Ident(Cardinal ANumero) { return Professeurs().IdentDeNumero(ANumero); }
};

TEST_F(ImportProfesseursKrT, PlusieursPersonnesNiCreeesNiLiees) {
  FContexte->Donnees = {I_KRT_Professeur};
  TImportConseilsDeClasseKRT Conseils;
  // The context keeps the address of a local, so the import may only be run with this context
  // while the test body is still active.
  FContexte->ImportConseils = &Conseils;
  FContexte->Genre = cGenreImportConstructionKRT;
  const Cardinal Zero = ProfesseurKrT(1, u"EQUIPE", u"A");
  const Cardinal Deux = ProfesseurKrT(2, u"EQUIPE", u"B");
  const Cardinal Un = ProfesseurKrT(3, u"LEROY", u"Marc");
  // Both 0 and 2 must be refused. A check only for more than one person would let the 0 through
  // and create a teacher for it.
  ChangerProfesseurKrT(Zero, [](TypeProfesseurKrT& P) { P.NombreDOccurences = 0; });
  ChangerProfesseurKrT(Deux, [](TypeProfesseurKrT& P) { P.NombreDOccurences = 2; });
  ChangerProfesseurKrT(Un, [](TypeProfesseurKrT& P) {
    P.EMailKrT = u"marc.leroy@ecole.fr";
    P.Adresse1KrT = u"3 rue Haute";
    P.NUMEN = u"12E3456789ABC";
  });
  // Counted once the product records exist but before the import, so the later difference of one
  // comes from the import alone.
  const Cardinal Avant = Professeurs().NombreArticles();

  ImporterProfesseursKrT(*FContexte, false);

  EXPECT_TRUE(FContexte->ImportProfesseursFait);
  EXPECT_EQ(LireProfesseurKrT(Zero).IdentProfesseurVLT, 0u);
  EXPECT_EQ(LireProfesseurKrT(Deux).IdentProfesseurVLT, 0u);
  ASSERT_EQ(Professeurs().NombreArticles(), Avant + 1);
  // The link holds an ident, which must be turned into a record number before the teacher can be
  // read.
  const Cardinal Cree = Professeurs().NumeroDeIdent(LireProfesseurKrT(Un).IdentProfesseurVLT);
  ASSERT_NE(Cree, 0u);
  const TypeProfesseur P = Professeurs().Lire(Cree);
  EXPECT_EQ(P.Nom, u"LEROY");
  EXPECT_EQ(P.NUMEN, u"12E3456789ABC");
  // The one product NUMEN is expected in two fields of the base teacher.
  EXPECT_EQ(P.NumeroInsee, u"12E3456789ABC");
  EXPECT_TRUE(P.EstExtrait);
  EXPECT_EQ(Coordonnees(Cree).Email, u"marc.leroy@ecole.fr");
  EXPECT_EQ(Coordonnees(Cree).Adresse1, u"3 rue Haute");

  // The council importer learnt the created teacher's ident: its council names him, whatever
  // names it holds.
  Conseils.AddProfesseur(3, 0, u"INCONNU", u"X");
  Conseils.AddClasse(10, 0, u"3A");
  ClasseBase(u"3A");
  // The idents chain the council together: session 5 holds course 50, which has class 10 and
  // teacher 3. Teacher 3 is the ident of LEROY's product record.
  Conseils.AddSessionConseil(5, u"T1", EncodeDate(2024, 1, 15), EncodeDate(2024, 1, 19), 0);
  Conseils.AddCoursConseil(50, 600, 60);
  Conseils.AddCoursALaSessionConseil(5, 50);
  Conseils.AddClasseAuCoursConseil(50, 10);
  Conseils.AddProfesseurAuCoursConseil(50, 3);
  // The second run is needed because teacher 3 was unknown to the council importer during the
  // first. It has to come after AddProfesseur and before Importer, since INCONNU matches no
  // teacher and only the ident passed on by this run can lead to LEROY.
  ImporterProfesseursKrT(*FContexte, false);
  Conseils.Importer();
  const TCardinalDynArray Evenements = FBase->Table<TXiInternetEvenement>()->GetListeNumerosConseilsDeClasse();
  ASSERT_EQ(Evenements.size(), 1u);
  TXiInternetRelationEvenementPublic& Publics = *FBase->Table<TXiInternetRelationEvenementPublic>();
  const TCardinalDynArray Profs = Publics.GetListeNumerosParEvenementEtGenre(Evenements[0], InternetPublic_Professeur);
  ASSERT_EQ(Profs.size(), 1u);
  // The public is stored as a record number, so it is compared with Cree directly and not with an
  // ident.
  EXPECT_EQ(Publics.GetNumeroPublic(Profs[0]), Cree);
}

TEST_F(ImportProfesseursKrT, MiseAJourSeulementSurDemandeSansToucherAuxIdentifiants) {
  const Cardinal Martin = ProfesseurBase(u"MARTIN", u"Paul");
  // Read before any run, as the reference for the check that the update leaves the login alone.
  const String LoginAvant = Requetes().GetLogin(Martin).GetValeur();
  AuthentifiantKrT(70, u"NOUVEAULOGIN", GAut_Dorvan);
  const Cardinal N = ProfesseurKrT(1, u"MARTIN", u"Paul", Ident(Martin));
  ChangerProfesseurKrT(N, [](TypeProfesseurKrT& P) {
    P.EMailKrT = u"paul@ecole.fr";
    P.IdentAuthentifiantKrT = 70;
  });

  // Asking for teachers is not enough to change one already linked: the address stays empty after
  // this run.
  FContexte->Donnees = {I_KRT_Professeur, I_KRT_Cours};
  ImporterProfesseursKrT(*FContexte, false);
  EXPECT_EQ(Coordonnees(Martin).Email, u"");

  // With the update asked, the same product record now fills the address. Credential 70 is still
  // attached to it, so an unchanged login shows that the update skips credentials rather than
  // finding none.
  FContexte->Donnees = {I_KRT_MAJProfesseur};
  const Cardinal Avant = Professeurs().NombreArticles();
  ImporterProfesseursKrT(*FContexte, false);
  EXPECT_EQ(Coordonnees(Martin).Email, u"paul@ecole.fr");
  EXPECT_EQ(Requetes().GetLogin(Martin).GetValeur(), LoginAvant);
  EXPECT_EQ(Professeurs().NombreArticles(), Avant);
}

TEST_F(ImportProfesseursKrT, LieAUnProfesseurPredefiniRecree) {
  const Cardinal Predefini = ProfesseurBase(u"", u"");
  // Marks the base record as the built-in empty teacher. The product record below is linked to it,
  // and the import must replace that link with one to a newly created teacher.
  Professeurs().SetNumeroProfesseurVide(Predefini);
  const Cardinal N = ProfesseurKrT(1, u"BLANC", u"Eva", Ident(Predefini));
  FContexte->Donnees = {I_KRT_Professeur};
  ImporterProfesseursKrT(*FContexte, false);
  const Cardinal Nouveau = Professeurs().NumeroDeIdent(LireProfesseurKrT(N).IdentProfesseurVLT);
  ASSERT_NE(Nouveau, 0u);
  EXPECT_NE(Nouveau, Predefini);
  EXPECT_EQ(Professeurs().Lire(Nouveau).Nom, u"BLANC");
}

TEST_F(ImportProfesseursKrT, LoginPrisRetenuLesAutresDonnes) {
  // The login is held by a credential of another connection kind, pupils, so the clash has to be
  // found beyond the teachers' own credentials.
  CreerAuthentifiant(*FBase, u"DEJAPRIS", GAut_Dorvan, GConnex_Eleves);
  AuthentifiantKrT(71, u"DEJAPRIS", GAut_Dorvan);
  AuthentifiantKrT(72, u"ENTLIBRE12345678", GAut_ENT);
  const Cardinal N = ProfesseurKrT(1, u"NOIR", u"Luc");
  ChangerProfesseurKrT(N, [](TypeProfesseurKrT& P) {
    P.IdentAuthentifiantKrT = 71;
    P.IdentAuthentifiantENTKrT = 72;
    P.IdentAuthentifiantCASKrT = 99;  // no such product credential
  });
  // The only call here that passes true, and the one where a created teacher receives product
  // credentials. Of the three idents, 71 is withheld for its login, 72 is given and 99 finds
  // nothing, without stopping the others.
  ImporterProfesseursKrT(*FContexte, true);
  const Cardinal Cree = Professeurs().NumeroDeIdent(LireProfesseurKrT(N).IdentProfesseurVLT);
  ASSERT_NE(Cree, 0u);
  // Only the taken login is ruled out; what the teacher holds in its place is left open.
  EXPECT_NE(Requetes().GetLogin(Cree).GetValeur(), u"DEJAPRIS");
  EXPECT_EQ(Requetes().GetLoginENT(Cree).GetValeur(), u"ENTLIBRE12345678");
  TypeAuthentifiant A;
  Requetes().LireAuthentifiantENT(Cree, A);
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"motdepasse");
  EXPECT_EQ(A.GenreModifMDP, TMMDP_RecuperationKRT);
}

TEST_F(ImportProfesseursKrT, ConsentementsSeulementParLeursValeursUtiles) {
  struct TCas {
    Cardinal FCourrier, FSMS;
    bool FCourrierAttendu, FSMSAttendu;
  };
  // A 1 grants the consent, a 0 withdraws it and a 2 leaves it as it was. Each teacher starts with
  // post accepted and SMS refused, so {0, 1} turns both over, giving false and true, while {2, 2}
  // keeps true and false.
  const TCas Cas[] = {{1, 0, true, false}, {0, 1, false, true}, {2, 2, true, false}};
  FContexte->Donnees = {I_KRT_MAJProfesseur};
  Cardinal Ident = 1;
  for (const TCas& C : Cas) {
    const Cardinal B = ProfesseurBase(u"P" + IntToStr(Ident), u"X");
    // The two starting values differ on purpose: a 2 read as yes would turn SMS on, and a 2 read
    // as no would turn post off, so either mistake shows in the last case.
    GetServiceProfesseur(Liste())->ModifierAccepteCourrier(B, true);
    GetServiceProfesseur(Liste())->ModifierAccepteSMS(B, false);
    // The local counter hides the fixture's Ident method here, hence the direct call to
    // IdentDeNumero. The counter moves on only after the base name above has used it.
    const Cardinal N = ProfesseurKrT(Ident++, u"P", u"X", Professeurs().IdentDeNumero(B));
    ChangerProfesseurKrT(N, [&](TypeProfesseurKrT& P) {
      P.CourrierAutoriseKrt = C.FCourrier;
      P.SMSAutoriseKrt = C.FSMS;
    });
    ImporterProfesseursKrT(*FContexte, false);
    EXPECT_EQ(Coordonnees(B).CourrierPapierAutorise, C.FCourrierAttendu) << C.FCourrier;
    EXPECT_EQ(Coordonnees(B).SMSAutorise, C.FSMSAttendu) << C.FSMS;
  }
}

TEST_F(ImportProfesseursKrT, AbsencesRemplacantsEtFinDeplacee) {
  const Cardinal Prof = ProfesseurBase(u"ROUX", u"Ines");
  ProfesseurKrT(1, u"ROUX", u"Ines", Ident(Prof));
  TXiMotifAbsenceRessource& Motifs = *FBase->Table<TXiMotifAbsenceRessource>();
  TXiAbsenceRessource& Absences = *FBase->Table<TXiAbsenceRessource>();
  const Cardinal Maladie = ArticleEssai<TXiMotifAbsenceRessource>(*FBase, FIdent, [](TypeMotifAbsenceRessource& M) {
    M.Libelle = u"Maladie";
  });
  auto AbsenceBase = [&](Cardinal ADebut, Cardinal AFin) {
    return ArticleEssai<TXiAbsenceRessource>(*FBase, FIdent, [&](TypeAbsenceRessource& A) {
      A.GenreRessource = Professeur;
      A.NumeroRessource = Prof;
      A.NumeroMotif = Maladie;
      A.PlaceDebut = ADebut;
      A.PlaceFin = AFin;
    });
  };
  const Cardinal Retrouvee = AbsenceBase(10, 12);
  const Cardinal Disparue = AbsenceBase(40, 41);
  auto AbsenceKrT = [&](Cardinal AIdent, Integer ADebut, Integer AFin, Integer ARemplacant, TypeGenreAbsenceKRT AGenre) {
    TypeAbsenceRessourceKrT A{};
    A.Ident = AIdent;
    // Points to the product teacher of ident 1 created above, whose own link leads to Prof in the
    // base.
    A.IdentRessourceKrt = 1;
    A.IdentMotifAbsenceVLT = static_cast<Integer>(Motifs.IdentDeNumero(Maladie));
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.IdentProfRemplacantVLT = ARemplacant;
    A.Genre = AGenre;
    return FTables.XiAbsenceRessourceKrT->Creer(A);
  };
  // Starts at 10 like the base absence 10 to 12, so it is taken as the same one and only its end
  // moves, to 15. Nothing in the product matches 40 to 41, which must be deleted.
  AbsenceKrT(1, 10, 15, 0, KRT_GA_Professeur);
  const Cardinal Moins1 = AbsenceKrT(2, 20, 21, -1, KRT_GA_Professeur);
  const Cardinal Moins2 = AbsenceKrT(3, 30, 31, -2, KRT_GA_Professeur);
  // Absences of this kind are not brought in, so 50 to 51 adds nothing to the count of three
  // checked below.
  AbsenceKrT(4, 50, 51, 0, KRT_GA_NonTraite);
  FContexte->NouvelleGestionKRTDImportDesCours = true;

  ImporterAbsencesRessourcesKrT(*FContexte);

  EXPECT_EQ(Absences.Lire(Retrouvee).PlaceFin, 15u);
  EXPECT_FALSE(Absences.ArticleExiste(Disparue));
  EXPECT_EQ(Absences.NombreArticles(), 3u);  // the one met again and the two new ones
  EXPECT_EQ(FTables.XiAbsenceRessourceKrT->Lire(Moins1).IdentProfRemplacantVLT, -1);
  EXPECT_EQ(FTables.XiAbsenceRessourceKrT->Lire(Moins2).IdentProfRemplacantVLT, -2);
  // The product absence was created with this field at zero; the import fills it with the ident of
  // the base teacher.
  EXPECT_EQ(FTables.XiAbsenceRessourceKrT->Lire(Moins1).IdentRessourceVLT, static_cast<Integer>(Ident(Prof)));
}

TEST_F(ImportProfesseursKrT, MotifsNonLiesCrees) {
  // Zeroed, so the reason starts without a link and the import has to create its base counterpart.
  TypeMotifAbsenceProfKrT M{};
  M.Ident = 8;
  M.Libelle = u"Formation";
  M.Couleur = 255;
  const Cardinal N = FTables.XiMotifAbsenceProfKrT->Creer(M);
  ImporterMotifsAbsenceKrT(*FContexte);
  TXiMotifAbsenceRessource& Motifs = *FBase->Table<TXiMotifAbsenceRessource>();
  const Cardinal Base = Motifs.NumeroDeIdent(FTables.XiMotifAbsenceProfKrT->Lire(N).IdentVLT);
  ASSERT_NE(Base, 0u);
  EXPECT_EQ(Motifs.Lire(Base).Libelle, u"Formation");
  const Cardinal Total = Motifs.NombreArticles();
  // The first run stored the link, so a second one finds the reason again and must not add a
  // duplicate.
  ImporterMotifsAbsenceKrT(*FContexte);
  EXPECT_EQ(Motifs.NombreArticles(), Total);
}

TEST_F(ImportProfesseursKrT, VillesTrouveesCreeesOuDepartementDonne) {
  TXiVille& Villes = *FBase->Table<TXiVille>();
  TXiDepartement& Departements = *FBase->Table<TXiDepartement>();
  // Stored with a leading zero, while the calls below ask for 69: the two forms must be taken as
  // the same departement.
  const Cardinal Rhone = ArticleEssai<TXiDepartement>(*FBase, FIdent, [](TypeDepartement& D) { D.Code = u"069"; });
  const Cardinal Lyon = ArticleEssai<TXiVille>(*FBase, FIdent, [&](TypeVille& V) {
    V.Libelle = u"Lyon";
    V.NumeroDepartement = Rhone;
  });
  const Cardinal Paris = ArticleEssai<TXiVille>(*FBase, FIdent, [](TypeVille& V) { V.Libelle = u"Paris"; });

  // The function only returns whether it succeeded. The town itself is left as the current record
  // of the table, so it has to be read before another call moves it.
  EXPECT_TRUE(TrouverOuCreerVille(u" Lyon ", u"69"));
  EXPECT_EQ(Villes.Courant().NumeroArticleCourant(), Lyon);
  // Letter case is ignored, and an empty departement does not prevent the match.
  EXPECT_TRUE(TrouverOuCreerVille(u"LYON", u""));
  EXPECT_EQ(Villes.Courant().NumeroArticleCourant(), Lyon);

  // A town known without departement gets the one given, created first.
  EXPECT_TRUE(TrouverOuCreerVille(u"Paris", u"75"));
  EXPECT_EQ(Villes.Courant().NumeroArticleCourant(), Paris);
  const Cardinal Seine = Departements.ChercherParCode(u"75");
  ASSERT_NE(Seine, 0u);
  EXPECT_EQ(Villes.Lire(Paris).NumeroDepartement, Seine);

  const Cardinal Avant = Villes.NombreArticles();
  EXPECT_TRUE(TrouverOuCreerVille(u"Brest", u"29"));
  EXPECT_EQ(Villes.NombreArticles(), Avant + 1);
  const TypeVille Brest = Villes.Lire(Villes.Courant().NumeroArticleCourant());
  EXPECT_EQ(Brest.Libelle, u"Brest");
  EXPECT_EQ(Brest.NumeroDepartement, Departements.ChercherParCode(u"29"));

  // A name made only of blanks is refused and creates no town, even with a valid code beside it.
  EXPECT_FALSE(TrouverOuCreerVille(u" \t", u"29"));
  EXPECT_EQ(Villes.NombreArticles(), Avant + 1);

  // From a place "town (code)".
  EXPECT_TRUE(TrouverVilleDepuisLieu(u"Lyon (69)"));
  EXPECT_EQ(Villes.Courant().NumeroArticleCourant(), Lyon);
  // The text is split into the name Quimper and the code 29. The town is created, and its
  // departement is the one already added for Brest.
  EXPECT_TRUE(TrouverVilleDepuisLieu(u"Quimper (29)"));
  const TypeVille Quimper = Villes.Lire(Villes.Courant().NumeroArticleCourant());
  EXPECT_EQ(Quimper.Libelle, u"Quimper");
  EXPECT_EQ(Quimper.NumeroDepartement, Departements.ChercherParCode(u"29"));
  // With nothing before the bracket there is no town name, so the call fails although the code is
  // known.
  EXPECT_FALSE(TrouverVilleDepuisLieu(u" (29)"));
}

}  // namespace
}  // namespace test
}  // namespace qv

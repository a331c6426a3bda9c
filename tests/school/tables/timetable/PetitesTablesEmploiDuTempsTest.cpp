// The small tables around the timetable, in a school base: the grid's sequences, the travel
// times between sites, the entry precisions of course-resource links and the subject
// relaxations of the resources (with their built-in empty row).
#include "AideRelationsCours.h"

#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "school/tables/teaching/TableDor_Sequence.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"

namespace qv {
namespace {

// Sequences and travels go in through Creer, with the table's controls, so a refused row shows up
// as an exception from the helper itself. The tests try a duplicate or a bad reference, then check
// that the rows already there are unchanged and that rows still referred to cannot be deleted.
class PetitesTablesEmploiDuTemps : public TAideRelationsCours {
 protected:
  Cardinal Sequence(const char16_t* ACode, Cardinal APlace) {
    TypeSequence S{};
    S.CodeSequence = ACode;
    S.PlaceDebut = APlace;
    S.DureeSequence = 2;
    return FSequences.Creer(S);
  }
  Cardinal Site(Cardinal AIdent, const char16_t* ANom) {
    return Article(FSites, AIdent, [&](TypeSite& S) { S.Nom = ANom; });
  }
  Cardinal Trajet(Cardinal AA, Cardinal AB, Double AJours) {
    TypeTrajetSite T{};
    T.NumeroSiteA = AA;
    T.NumeroSiteB = AB;
    // The duration is given in days: 0.01 is 14.4 minutes.
    T.DureeTrajet = TypeDuree::Creer(AJours);
    return FTrajets.Creer(T);
  }

  // The base class is constructed before these members, so FBase already exists when the
  // references are bound to its tables.
  TXiSequence& FSequences = *FBase->Table<TXiSequence>();
  TXiSequenceGrille& FSequencesGrille = *FBase->Table<TXiSequenceGrille>();
  TXiSite& FSites = *FBase->Table<TXiSite>();
  TXiTrajetSite& FTrajets = *FBase->Table<TXiTrajetSite>();
};

TEST_F(PetitesTablesEmploiDuTemps, UnCodeParSequenceEtDesNomsDeSequencesDeGrilleLibres) {
  const Cardinal M1 = Sequence(u"M1", 0);
  // A refused creation must leave nothing behind: further down the table holds two rows only, and
  // M1 still starts at place 0, not 4.
  EXPECT_ANY_THROW(Sequence(u"M1", 4));
  // Codes compare as the engine compares texts: a code differing by case only is the same.
  EXPECT_ANY_THROW(Sequence(u"m1", 4));
  Sequence(u"M2", 4);
  EXPECT_EQ(FSequences.NombreArticles(), 2u);
  EXPECT_EQ(FSequences.Lire(M1).PlaceDebut, 0u);

  // Value-initialised, so each display flag starts false and only the one for printing is set. The
  // same content is then created twice, which shows that the name is no key here.
  TypeSequenceGrille G{};
  G.Nom = u"Matin";
  G.AffichageSequence[PourImpression] = true;
  const Cardinal G1 = FSequencesGrille.Creer(G);
  const Cardinal G2 = FSequencesGrille.Creer(G);
  EXPECT_NE(G1, G2);
  EXPECT_FALSE(FSequencesGrille.Lire(G2).AffichageSequence[PourEcran]);
  EXPECT_TRUE(FSequencesGrille.Lire(G2).AffichageSequence[PourImpression]);
}

TEST_F(PetitesTablesEmploiDuTemps, UnTrajetParCoupleOrdonneDeSites) {
  const Cardinal A = Site(1, u"Centre"), B = Site(2, u"Annexe"), C = Site(3, u"Stade");
  const Cardinal AB = Trajet(A, B, 0.01);
  // The key is the ordered pair of sites: another duration does not make another travel, whereas B
  // to A is a different pair.
  EXPECT_ANY_THROW(Trajet(A, B, 0.02));
  // The way back may take another time; a site to itself is accepted.
  const Cardinal BA = Trajet(B, A, 0.02);
  const Cardinal AA = Trajet(A, A, 0);
  const Cardinal CA = Trajet(C, A, 0.03);
  EXPECT_EQ(FTrajets.Lire(BA).DureeTrajet, TypeDuree::Creer(0.02));
  // The lists follow the site at the other end, not the order of creation: A to A was created
  // after A to B and yet comes first, since site A precedes site B.
  EXPECT_EQ(FTrajets.TrajetsDepuisSite(A), (TCardinalDynArray{AA, AB}));
  EXPECT_EQ(FTrajets.TrajetsVersSite(A), (TCardinalDynArray{AA, BA, CA}));
  // Neither site 0 nor a missing site.
  EXPECT_ANY_THROW(Trajet(0, B, 0));
  EXPECT_ANY_THROW(Trajet(B, C + 50, 0));
  // A site stays while a travel names it.
  EXPECT_ANY_THROW(FSites.Supprimer(C));
  // CA is the only travel that names site C, so deleting it first is what lets the site go.
  FTrajets.Supprimer(CA);
  FSites.Supprimer(C);
  EXPECT_FALSE(FSites.ArticleExiste(C));
}

// The constructor lays down what a precision refers to: a main weighting, a partition and a link
// between a course and a teacher. LPrecision then builds content on that link without inserting
// it, so that a test can alter one field before trying Creer.
class SaisiesPrecision : public TAideRelationsCours {
 protected:
  SaisiesPrecision() {
    TypePonderation P{};
    P.Ident = 70;
    P.Numerateur = 1;
    P.Denominateur = 1;
    FPrincipale = FPonderations.CreerArticleSansControle(P);
    // Has to come before LPrecision is used, because InitialiserContenu puts the number of the
    // main weighting into new content.
    FPonderations.SetNumeroPonderationPrincipale(FPrincipale);
    FPartition = Article(FPartitions, 80, [](TypePartition& P) { P.Nom = u"Groupes"; });
    FLien = Relier(Cours(1, 2), Professeur, UnProfesseur(11, u"DUPONT"));
  }
  // InitialiserContenu supplies the built-in subject, the built-in alternation, the main weighting
  // and no partition. The link and the index are added by hand, and together they form the key.
  TypeSaisiePrecision LPrecision(Integer AIndice) {
    TypeSaisiePrecision S;
    FPrecisions.InitialiserContenu(S);
    S.NumeroRelationCoursRessource = FLien;
    S.IndiceGroupePrecision = AIndice;
    return S;
  }

  // Members are initialised in order of declaration before the constructor body runs, so the
  // tables are bound, and the numbers zeroed, by the time the body fills them.
  TXiPonderation& FPonderations = *FBase->Table<TXiPonderation>();
  TXiPartition& FPartitions = *FBase->Table<TXiPartition>();
  TXiSaisiePrecision& FPrecisions = *FBase->Table<TXiSaisiePrecision>();
  Cardinal FPrincipale = 0, FPartition = 0, FLien = 0;
};

TEST_F(SaisiesPrecision, UnGroupeParLienEtDesReferencesExistantesDesLaCreation) {
  const TypeSaisiePrecision D = LPrecision(1);
  EXPECT_EQ(D.NumeroMatierePrecisee, FMatiereVide);
  EXPECT_EQ(D.NumeroAlternancePrecisee, FVide);
  EXPECT_EQ(D.NumeroPonderationPrecisee, FPrincipale);
  EXPECT_EQ(D.NumeroPartitionImposee, 0u);
  // Given a link only, it passes the reference checks.
  const Cardinal P1 = FPrecisions.Creer(D);
  // Same link and same index as P1: refused.
  EXPECT_ANY_THROW(FPrecisions.Creer(LPrecision(1)));
  TypeSaisiePrecision P = LPrecision(-1);
  P.NumeroPartitionImposee = FPartition;
  P.NumeroMatierePrecisee = FMaths;
  const Cardinal PMoins1 = FPrecisions.Creer(P);
  // Listed by index within the link: -1 precedes 1 although its row was created second. The lists
  // by alternation and by weighting below give the two rows in creation order instead.
  EXPECT_EQ(FPrecisions.PrecisionsDeRelation(FLien), (TCardinalDynArray{PMoins1, P1}));
  EXPECT_EQ(FPrecisions.PrecisionsDePartition(FPartition), TCardinalDynArray{PMoins1});
  EXPECT_EQ(FPrecisions.PrecisionsDeMatiere(FMatiereVide), TCardinalDynArray{P1});
  EXPECT_EQ(FPrecisions.PrecisionsDAlternance(FVide), (TCardinalDynArray{P1, PMoins1}));
  EXPECT_EQ(FPrecisions.PrecisionsDePonderation(FPrincipale), (TCardinalDynArray{P1, PMoins1}));

  // Weighting, subject, alternation and link are required; the partition is not.
  struct TCas {
    const char* Nom;
    // A plain function pointer is enough because the lambdas capture nothing. Each one spoils a
    // single field of content that would otherwise be accepted.
    void (*Changer)(TypeSaisiePrecision&);
  };
  const TCas Refuses[] = {
      {"ponderation 0", [](TypeSaisiePrecision& S) { S.NumeroPonderationPrecisee = 0; }},
      {"matiere 0", [](TypeSaisiePrecision& S) { S.NumeroMatierePrecisee = 0; }},
      {"alternance 0", [](TypeSaisiePrecision& S) { S.NumeroAlternancePrecisee = 0; }},
      {"lien 0", [](TypeSaisiePrecision& S) { S.NumeroRelationCoursRessource = 0; }},
      {"partition absente", [](TypeSaisiePrecision& S) { S.NumeroPartitionImposee = 99; }},
  };
  Integer Indice = 10;
  for (const TCas& C : Refuses) {
    // Indices run from 11 to 15, unused so far, so a refusal cannot come from a duplicate of link
    // and index.
    TypeSaisiePrecision S = LPrecision(++Indice);
    C.Changer(S);
    EXPECT_ANY_THROW(FPrecisions.Creer(S)) << C.Nom;
  }
  // The two rows are P1 and PMoins1: none of the refused creations left one.
  EXPECT_EQ(FPrecisions.NombreArticles(), 2u);
  // A link that precisions name stays.
  EXPECT_ANY_THROW(FLiens.Supprimer(FLien));
}

// The constructor builds the built-in row before any test runs: an empty class is created and
// declared, then a row of built-in origin joins it to the empty subject, and the table is told
// that row's number. The tests add relaxations for class 6A beside it and check what protects the
// built-in row and what defines its shape.
class Assouplissements : public TAideRelationsCours {
 protected:
  Assouplissements() {
    FClasseVide = UneClasse(30, u"");
    FClasses.SetNumeroClasseVide(FClasseVide);
    F6A = UneClasse(31, u"6A");
    TypeRelationAssouplissementMatiereRessource V;
    FAssouplissements.InitialiserContenu(V);
    V.OrigineCreation = OCRAMR_Vide;
    V.GenreRessource = TypeGenreRessource::Classe;
    // The empty class has to exist by now, since Creer refuses a row whose resource is not in its
    // table.
    V.NumeroRessource = FClasseVide;
    V.NumeroMatiere = FMatiereVide;
    FVideAssouplissement = FAssouplissements.Creer(V);
    // Protection hangs on this number and not on the row's content: once Vider has put it back to
    // 0, the same number counts as deletable.
    FAssouplissements.SetNumeroAssouplissementVide(FVideAssouplissement);
  }
  // Only builds the content; the origin keeps its default, the user's. Subject 0 is harmless as
  // long as the content is not passed to Creer.
  TypeRelationAssouplissementMatiereRessource LAssouplissement(TypeDiagnostic ADiagnostic, Cardinal AMatiere) {
    TypeRelationAssouplissementMatiereRessource A;
    FAssouplissements.InitialiserContenu(A);
    A.Diagnostic = ADiagnostic;
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = F6A;
    A.NumeroMatiere = AMatiere;
    return A;
  }

  TXiRelationAssouplissementMatiereRessource& FAssouplissements =
      *FBase->Table<TXiRelationAssouplissementMatiereRessource>();
  Cardinal FClasseVide = 0, F6A = 0, FVideAssouplissement = 0;
};

TEST_F(Assouplissements, CreesEtSupprimesJamaisModifiesEtLaLigneVideReste) {
  EXPECT_EQ(LAssouplissement(DiagAucun, 0).OrigineCreation, OCRAMR_Utilisateur);
  const Cardinal A = FAssouplissements.Creer(LAssouplissement(DiagRecreation, FMaths));
  // Diagnostic, class and subject are all the same as A's, hence the refusal. The next row changes
  // the diagnostic alone and is accepted, so the diagnostic is part of the key.
  EXPECT_ANY_THROW(FAssouplissements.Creer(LAssouplissement(DiagRecreation, FMaths)));
  const Cardinal B = FAssouplissements.Creer(LAssouplissement(DiagIndisponibiliteSoupleProf, FMaths));
  EXPECT_EQ(FAssouplissements.AssouplissementsDeClasse(F6A), (TCardinalDynArray{A, B}));
  EXPECT_EQ(FAssouplissements.AssouplissementsDeMatiere(FMaths), (TCardinalDynArray{A, B}));
  // No relaxation is modifiable; the built-in row alone is not deletable.
  for (const Cardinal N : {A, B, FVideAssouplissement}) EXPECT_FALSE(FAssouplissements.EstModifiable(N)) << N;
  EXPECT_FALSE(FAssouplissements.EstSupprimable(FVideAssouplissement));
  EXPECT_TRUE(FAssouplissements.EstSupprimable(A));
  EXPECT_TRUE(FAssouplissements.EstSupprimable(B));
  FAssouplissements.Supprimer(B);
  EXPECT_FALSE(FAssouplissements.ArticleExiste(B));
  // A missing resource or subject.
  TypeRelationAssouplissementMatiereRessource X = LAssouplissement(DiagRecreation, FFrancais);
  X.NumeroRessource = F6A + 50;
  EXPECT_ANY_THROW(FAssouplissements.Creer(X));
  EXPECT_ANY_THROW(FAssouplissements.Creer(LAssouplissement(DiagRecreation, 0)));
}

TEST_F(Assouplissements, LaLigneVideEstUniqueEtSaForme) {
  EXPECT_EQ(FAssouplissements.ArticleDOrigine(OCRAMR_Vide), FVideAssouplissement);
  FAssouplissements.Creer(LAssouplissement(DiagRecreation, FMaths));
  // A user row was created just above, yet the answer is 0: by origin, the lookup gives the
  // built-in row and not the user's.
  EXPECT_EQ(FAssouplissements.ArticleDOrigine(OCRAMR_Utilisateur), 0u);
  // A second built-in row, even of another shape.
  TypeRelationAssouplissementMatiereRessource V = LAssouplissement(DiagRecreation, FFrancais);
  V.OrigineCreation = OCRAMR_Vide;
  // The subject, class and diagnostic all differ from those of the existing built-in row, so it is
  // the origin alone that may not occur twice.
  EXPECT_ANY_THROW(FAssouplissements.Creer(V));

  EXPECT_TRUE(FAssouplissements.EstArticleVide(FAssouplissements.Lire(FVideAssouplissement)));
  struct TCas {
    const char* Nom;
    void (*Changer)(TypeRelationAssouplissementMatiereRessource&, Cardinal);
  };
  // Each entry changes one field, so each of the four is shown to be necessary to the shape of the
  // built-in row.
  const TCas PasVide[] = {
      {"diagnostic", [](TypeRelationAssouplissementMatiereRessource& R, Cardinal) { R.Diagnostic = DiagRecreation; }},
      {"genre", [](TypeRelationAssouplissementMatiereRessource& R, Cardinal) { R.GenreRessource = Salle; }},
      {"classe", [](TypeRelationAssouplissementMatiereRessource& R, Cardinal A) { R.NumeroRessource = A; }},
      {"matiere", [](TypeRelationAssouplissementMatiereRessource& R, Cardinal A) { R.NumeroMatiere = A; }},
  };
  for (const TCas& C : PasVide) {
    // Read afresh on every round, so that changes do not add up from one case to the next.
    TypeRelationAssouplissementMatiereRessource R = FAssouplissements.Lire(FVideAssouplissement);
    C.Changer(R, F6A == FMaths ? F6A + 1 : F6A);
    EXPECT_FALSE(FAssouplissements.EstArticleVide(R)) << C.Nom;
  }
  // Once the table is emptied, no row is protected.
  FAssouplissements.Vider();
  EXPECT_EQ(FAssouplissements.NumeroAssouplissementVide(), 0u);
  EXPECT_TRUE(FAssouplissements.EstSupprimable(FVideAssouplissement));
}

}  // namespace
}  // namespace qv

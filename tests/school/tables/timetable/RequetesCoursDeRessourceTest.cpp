// A resource widened into its associated resources, and its place in a course: the links found
// for it or its associated resources, the greatest number of its links in one week, the subject
// and alternation it follows there and its share of the course's duration.
#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_PartiesDeClasse.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"

namespace qv {
namespace {

using TListe = std::vector<TypeGenreRessourceEtNumero>;

// Builds a small school in which most resources are related to others, then checks how queries on
// one resource reach its relatives and their courses. Class 6A has two parts, with a link from P1
// to P2; the group LATIN is made of P1 and the group TOUS of the whole class; room group GR holds
// S2 and S3, while SEULE is in no group. The constructor creates these in order of dependence, and
// the tests add courses and links to them. Unchecked creations let a test set up what the checked
// one refuses, such as two links of one resource to one course.
class RessourcesDeCours : public TAideRelationsCours {
 protected:
  // The order matters: Partie reads F6A, the groups name a part or the class as component, and
  // Membre needs the numbers of the rooms. A member used before it is set would still hold 0.
  RessourcesDeCours() {
    FDupont = UnProfesseur(11, u"DUPONT");
    F6A = UneClasse(21, u"6A");
    FP1 = Partie(31, u"P1");
    FP2 = Partie(32, u"P2");
    FLatin = UnGroupe(41, u"LATIN", PartieDivision, FP1);
    FTous = UnGroupe(42, u"TOUS", TypeGenreRessource::Classe, F6A);
    FSeule = UneSalle(51, u"SEULE", 1);
    FGroupeSalles = UneSalle(52, u"GR", 2);
    FS2 = UneSalle(53, u"S2", 1);
    FS3 = UneSalle(54, u"S3", 1);
    Membre(FGroupeSalles, FS2);
    Membre(FGroupeSalles, FS3);
    FLiensParties.Creer(LienParties(FP1, FP2));
  }
  // Attaches the part to F6A, which must be set before the call. The part has no partition until a
  // test gives it one.
  Cardinal Partie(Cardinal AIdent, const char16_t* ANom) {
    return Article(FParties, AIdent, [&](TypePartieDeClasse& P) {
      P.Nom = ANom;
      P.NumeroClasse = F6A;
    });
  }
  // Creates a group together with its first component, whose identifier is the group's plus 100:
  // 141 for LATIN. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
  // function that returns a value.
  Cardinal UnGroupe(Cardinal AIdent, const char16_t* ANom, TypeGenreRessource AGenre, Cardinal AComposante) {
    const Cardinal G = Article(FGroupes, AIdent, [&](TypeGroupe& L) { L.NomVELTRAC = L.NomKRT = ANom; });
    TypeRelationGroupeComposante C{};
    C.Ident = AIdent + 100;
    C.NumeroGroupe = G;
    C.GenreComposante = AGenre;
    C.NumeroComposante = AComposante;
    EXPECT_NE(FComposantes.CreerArticleSansControle(C), 0u);
    return G;
  }
  // The number of occurrences is 1 for a plain room and 2 for GR, which has two member rooms.
  Cardinal UneSalle(Cardinal AIdent, const char16_t* ANom, Integer AOccurences) {
    return Article(FSalles, AIdent, [&](TypeSalle& S) {
      S.Nom = ANom;
      S.NombreDOccurences = AOccurences;
    });
  }
  // The link's identifier comes from the room, 1053 for room 53. Putting the same room into a
  // second group through this helper would use the same identifier again.
  void Membre(Cardinal AGroupe, Cardinal ASalle) {
    TypeRelationSalles L{};
    L.Ident = ASalle + 1000;
    L.NumeroGroupe = AGroupe;
    L.NumeroSalle = ASalle;
    EXPECT_NE(FRelationsSalles.CreerArticleSansControle(L), 0u);
  }
  // A second link of one resource to one course, which the checked creation refuses.
  void LienSansControle(TypeRelationCoursRessource L) {
    // The link is received by value, so the identifier is written into a copy and the caller's
    // record can serve again.
    L.Ident = ++FIdentLien;
    EXPECT_NE(FLiens.CreerArticleSansControle(L), 0u);
  }
  // The pair is ordered: the link goes from A to B, and swapping the arguments describes another
  // link.
  static TypeRelationPartiesDeClasse LienParties(Cardinal A, Cardinal B) {
    TypeRelationPartiesDeClasse L{};
    L.NumeroPartie1 = A;
    L.NumeroPartie2 = B;
    return L;
  }
  static TypeGenreRessourceEtNumero R(TypeGenreRessource G, Cardinal N) { return GenreRessourceEtNumero(G, N); }

  // The base class is constructed before these members, so FBase is ready when the references are
  // bound. The constructor body, which uses them, runs last.
  TXiPartieDeClasse& FParties = *FBase->Table<TXiPartieDeClasse>();
  TXiRelationGroupeComposante& FComposantes = *FBase->Table<TXiRelationGroupeComposante>();
  TXiSalle& FSalles = *FBase->Table<TXiSalle>();
  TXiRelationSalles& FRelationsSalles = *FBase->Table<TXiRelationSalles>();
  TXiPartition& FPartitions = *FBase->Table<TXiPartition>();
  TXiRelationPartiesDeClasse& FLiensParties = *FBase->Table<TXiRelationPartiesDeClasse>();
  TRequetesRessource& FRessources = *FBase->Requetes<TRequetesRessource>();
  TRequetesCoursDeRessource& FRequetes = *FBase->Requetes<TRequetesCoursDeRessource>();
  Cardinal FDupont = 0, F6A = 0, FP1 = 0, FP2 = 0, FLatin = 0, FTous = 0, FSeule = 0, FGroupeSalles = 0, FS2 = 0,
           FS3 = 0, FIdentLien = 5000;
};

TEST_F(RessourcesDeCours, RessourcesAssocieesParGenreEtDrapeaux) {
  const auto C = TypeGenreRessource::Classe;
  // The four flags are passed to RessourcesAssociees in the order in which they are declared here.
  struct Cas {
    TypeGenreRessource Genre;
    Cardinal Numero;
    bool Entier, Groupes, Parents, Composantes;
    TListe Attendu;
  };
  // Lists are compared in order: groups, then classes, then parts. Widening goes one step: P1
  // brings LATIN and 6A but not TOUS, the group of its class, and 6A does not bring LATIN, made of
  // P1 alone. For room S2, Parents adds GR, Parents with Composantes also adds its neighbour S3,
  // and Composantes alone adds nothing; Entier alone is enough to take the whole room group.
  const Cas LCas[] = {
      {Professeur, FDupont, true, true, true, true, {R(Professeur, FDupont)}},
      {C, F6A, false, true, false, true, {R(Groupe, FTous), R(C, F6A), R(PartieDivision, FP1), R(PartieDivision, FP2)}},
      {C, F6A, false, false, true, false, {R(C, F6A)}},
      {PartieDivision, FP1, false, true, true, true,
       {R(Groupe, FLatin), R(C, F6A), R(PartieDivision, FP1), R(PartieDivision, FP2)}},
      {PartieDivision, FP2, false, false, false, true, {R(PartieDivision, FP2)}},  // links go one way
      {Groupe, FLatin, false, false, false, true, {R(Groupe, FLatin), R(PartieDivision, FP1)}},
      {Groupe, FLatin, false, false, false, false, {R(Groupe, FLatin)}},
      // A room in no group is alone whatever the flags.
      {Salle, FSeule, true, true, true, true, {R(Salle, FSeule)}},
      {Salle, FS2, true, false, false, false, {R(Salle, FGroupeSalles), R(Salle, FS2), R(Salle, FS3)}},
      {Salle, FS2, false, false, true, true, {R(Salle, FGroupeSalles), R(Salle, FS2), R(Salle, FS3)}},
      {Salle, FS2, false, false, true, false, {R(Salle, FGroupeSalles), R(Salle, FS2)}},
      {Salle, FS2, false, false, false, true, {R(Salle, FS2)}},
      {Salle, FGroupeSalles, false, false, false, true, {R(Salle, FGroupeSalles), R(Salle, FS2), R(Salle, FS3)}},
      {Salle, FGroupeSalles, false, false, false, false, {R(Salle, FGroupeSalles)}},
  };
  for (const Cas& X : LCas)
    EXPECT_EQ(FRessources.RessourcesAssociees(X.Genre, X.Numero, X.Entier, X.Groupes, X.Parents, X.Composantes)
                  .GetTableau(),
              X.Attendu)
        << int(X.Genre) << " " << X.Numero << " " << X.Entier << X.Groupes << X.Parents << X.Composantes;
}

TEST_F(RessourcesDeCours, LiensEntrePartiesEtRessourcesLiees) {
  EXPECT_ANY_THROW(FLiensParties.Creer(LienParties(FP1, FP2)));  // once per ordered pair
  // The reverse link is a different ordered pair, so it is accepted beside the one made by the
  // constructor.
  const Cardinal LRetour = FLiensParties.Creer(LienParties(FP2, FP1));
  // Both directions are returned whichever way the question is put, but the link matching the
  // order asked, here P2 to P1, comes first.
  EXPECT_EQ(FLiensParties.NumerosRelationsEntreParties(FP2, FP1).size(), 2u);
  EXPECT_EQ(FLiensParties.NumerosRelationsEntreParties(FP2, FP1).front(), LRetour);
  // P2 is listed once, although two links now join the parts.
  EXPECT_EQ(FLiensParties.PartiesLieesA(FP1), TCardinalDynArray{FP2});
  EXPECT_EQ(FLiensParties.NumerosRelationsDePartie(FP1).size(), 2u);
  // Part 999 does not exist, and the checked creation refuses a link to it.
  EXPECT_ANY_THROW(FLiensParties.Creer(LienParties(FP1, 999)));
  EXPECT_TRUE(FRessources.EstRessourceLiee(PartieDivision, FP1, FP2));
  // A part is not linked to itself. For rooms, below, the relation goes from the group to its
  // member and not back; number 0 and a teacher give false without throwing.
  EXPECT_FALSE(FRessources.EstRessourceLiee(PartieDivision, FP1, FP1));
  EXPECT_TRUE(FRessources.EstRessourceLiee(Salle, FGroupeSalles, FS2));
  EXPECT_FALSE(FRessources.EstRessourceLiee(Salle, FS2, FGroupeSalles));
  EXPECT_FALSE(FRessources.EstRessourceLiee(Salle, 0, FSeule));
  EXPECT_FALSE(FRessources.EstRessourceLiee(Professeur, FDupont, FDupont));
}

TEST_F(RessourcesDeCours, UneClassePresenteParSaPartieDansUnCoursFils) {
  const Cardinal LPere = Cours(1, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere);
  TypeCours LFils = FCours.Lire(Cours(0, 1, DomaineAnneeComplete, EnseignementNormal, CoursFils));
  LFils.NumeroCoursPere = LPere;
  // The record read back still has the identifier of the course it came from, so it is given 999
  // before being created as a second course. This one has LPere as father; the course first
  // created has none.
  const Cardinal NFils = FCours.CreerArticleSansControle([&] { LFils.Ident = 999; return LFils; }());
  const Cardinal LLien = Relier(NFils, PartieDivision, FP1);
  Cardinal L = 0;
  // The class has no link of its own to LPere. With the flag at false, its part is not considered
  // and nothing is found.
  EXPECT_FALSE(FRequetes.TrouverRelationRessourceDansCours(TypeGenreRessource::Classe, F6A, LPere,
                                                           DomaineAnneeComplete, {}, false, L));
  // With the flag at true the search goes down twice, from the class to its part P1 and from the
  // father course to its child, and L receives the link found there.
  EXPECT_TRUE(FRequetes.TrouverRelationRessourceDansCours(TypeGenreRessource::Classe, F6A, LPere,
                                                          DomaineAnneeComplete, {}, true, L));
  EXPECT_EQ(L, LLien);
  // The excluded link is passed over; weeks the link does not meet find nothing.
  EXPECT_FALSE(FRequetes.RessourceEstDansCours(TypeGenreRessource::Classe, F6A, LPere, DomaineAnneeComplete,
                                               {LLien}, true));
  EXPECT_TRUE(FRequetes.RessourceAssocieeEstDansCours(TypeGenreRessource::Classe, F6A, LPere, DomaineAnneeComplete,
                                                      {}, true, false, false));
  // An unknown course gives false rather than an exception.
  EXPECT_FALSE(FRequetes.RessourceAssocieeEstDansCours(TypeGenreRessource::Classe, F6A, 12345,
                                                       DomaineAnneeComplete, {}, true, false, false));
}

TEST_F(RessourcesDeCours, NombreMaxDeLiensDansUneSemaine) {
  const Cardinal LChevauchants = Cours(1, 1), LDisjoints = Cours(2, 1);
  LienSansControle(Lien(LChevauchants, Salle, FS2, Semaines(1, 10)));
  LienSansControle(Lien(LChevauchants, Salle, FS2, Semaines(5, 15)));
  LienSansControle(Lien(LDisjoints, Salle, FS2, Semaines(1, 4)));
  LienSansControle(Lien(LDisjoints, Salle, FS2, Semaines(5, 8)));
  // Links of weeks 1 to 10 and 5 to 15 are both present in weeks 5 to 10, hence 2. The maximum is
  // taken week by week, not over the total number of links.
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LChevauchants, Salle, FS2, DomaineAnneeComplete, false), 2);
  // From week 11 on the second link alone remains, in weeks 11 to 15.
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LChevauchants, Salle, FS2, Semaines(11, 20), false), 1);
  // Weeks 1 to 4 and 5 to 8 never meet, so two links still give 1; with no week asked, the next
  // check gives 0.
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LDisjoints, Salle, FS2, DomaineAnneeComplete, false), 1);
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LDisjoints, Salle, FS2, TypeDomaine{}, false), 0);
  // Through the room group, with the linked flag only.
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LChevauchants, Salle, FGroupeSalles, DomaineAnneeComplete, false), 0);
  // The links belong to S2; the flag lets the room group count those of its members.
  EXPECT_EQ(FRequetes.NombreMaxLiensParSemaine(LChevauchants, Salle, FGroupeSalles, DomaineAnneeComplete, true), 2);
  // The room's courses, by itself or through its group.
  EXPECT_EQ(FRequetes.CoursDeRessourceEtAssociees(Salle, FS3, cTousStatuts, DomaineAnneeComplete, true),
            (TCardinalDynArray{LChevauchants, LDisjoints}));
  EXPECT_TRUE(FRequetes.CoursDeRessourceEtAssociees(Salle, FS3, cTousStatuts, DomaineAnneeComplete, false).empty());
}

TEST_F(RessourcesDeCours, MatiereDUnProfesseurDansUnCoursCoAnime) {
  const Cardinal LAnglais = Matiere(4, u"ANGL");
  const Cardinal LCoAnime = Cours(1, 1), LSimple = Cours(2, 1);
  // The links are made without control because the same teacher is linked twice to LCoAnime, once
  // for each subject.
  auto LienMatiere = [&](Cardinal ACours, Cardinal AMatiere) {
    TypeRelationCoursRessource L = Lien(ACours, Professeur, FDupont);
    L.NumeroMatiere = AMatiere;
    LienSansControle(L);
  };
  LienMatiere(LCoAnime, FMaths);
  LienMatiere(LCoAnime, LAnglais);
  LienMatiere(LSimple, FMaths);
  Relier(LSimple, TypeGenreRessource::Classe, F6A);
  // Two different subjects leave no single answer, so the course's own subject is returned. In
  // LSimple, his one subject is.
  EXPECT_EQ(FRequetes.MatiereDeRessourceDansCours(LCoAnime, Professeur, FDupont, DomaineAnneeComplete), FFrancais);
  EXPECT_EQ(FRequetes.MatiereDeRessourceDansCours(LSimple, Professeur, FDupont, DomaineAnneeComplete), FMaths);
  // Other genres follow the course's subject when they are in it.
  EXPECT_EQ(FRequetes.MatiereDeRessourceDansCours(LSimple, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete),
            FFrancais);
  // The class has no link to LCoAnime, so the answer is 0 and not the course's subject.
  EXPECT_EQ(FRequetes.MatiereDeRessourceDansCours(LCoAnime, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete),
            0u);
  TypeListeCardinal L;
  // FMaths comes from the teacher's link: for a class, the list takes in what is taught by the
  // teacher of the course. The flag set to true asks for the course's subject as well.
  FRequetes.MatieresDeRessourceDansCours(LSimple, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, true, L);
  EXPECT_EQ(L.GetTableau(), (std::vector<Cardinal>{FMaths, FFrancais}));
}

// A teacher's subjects in a course follow the weeks asked: a link of his own subject over them
// gives it, a link without one the course's, and weeks outside all his links nothing at all.
TEST_F(RessourcesDeCours, MatieresDUnProfesseurSelonLesSemainesDeSesLiens) {
  const Cardinal N = Cours(3, 1);
  TypeRelationCoursRessource L = Lien(N, Professeur, FDupont, Semaines(1, 10));
  L.NumeroMatiere = FMaths;
  LienSansControle(L);
  LienSansControle(Lien(N, Professeur, FDupont, Semaines(20, 30)));
  // DuCours asks for the course's subject too, but adds it only where the teacher is present:
  // weeks 12 to 18 lie between his links and stay empty even with it. Over weeks 1 to 36 both
  // links count, and his own subject prevails: the link without subject does not add FFrancais.
  const struct {
    TypeDomaine Semaines;
    bool DuCours;
    std::vector<Cardinal> Attendu;
  } Cas[] = {
      {Semaines(1, 5), false, {FMaths}},
      {Semaines(1, 5), true, {FMaths, FFrancais}},
      {Semaines(21, 25), false, {FFrancais}},
      {Semaines(12, 18), false, {}},
      {Semaines(12, 18), true, {}},
      {Semaines(1, 36), false, {FMaths}},
  };
  int K = 0;
  for (const auto& C : Cas) {
    TypeListeCardinal R;
    FRequetes.MatieresDeRessourceDansCours(N, Professeur, FDupont, C.Semaines, C.DuCours, R);
    EXPECT_EQ(R.GetTableau(), C.Attendu) << "case " << K++;
  }
  EXPECT_EQ(FRequetes.MatiereDeRessourceDansCours(N, Professeur, FDupont, Semaines(21, 25)), FFrancais);
}

TEST_F(RessourcesDeCours, AlternanceQuiRediteLaPeriodeDuCours) {
  TypeAlternance LQ1{};
  LQ1.Code = u"Q1";
  LQ1.OrigineCreation = OCA_Pre_Q1;
  const Cardinal NQ1 = FAlternances.Creer(LQ1);
  // Registers the article as the one of this origin, in addition to creating it with that origin.
  FAlternances.SetNumeroParOrigine(OCA_Pre_Q1, NQ1);
  TypeCours C = FCours.Lire(Cours(1, 1));
  // Period, potential weeks and alternation are made to say the same thing: SemaineA over the
  // whole year, with Q1 as alternation.
  C.Periode = SemaineA;
  C.DomainePotentiel = DomaineAnneeComplete;
  C.NumeroAlternance = NQ1;
  FCours.ModifierArticleSansControle(FCours.NumerosCoursNormaux().front(), C);
  const Cardinal N = FCours.NumerosCoursNormaux().front();
  Relier(N, TypeGenreRessource::Classe, F6A);
  EXPECT_EQ(FRequetes.AlternanceDeRessourceDansCours(N, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, false),
            NQ1);
  // With the last flag at true, an alternation that merely repeats the course's period is reported
  // as 0. The call above, with false, returns it in the same situation.
  EXPECT_EQ(FRequetes.AlternanceDeRessourceDansCours(N, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, true),
            0u);
  // Over part of the year it says something.
  C.DomainePotentiel = Semaines(1, 20);
  FCours.ModifierArticleSansControle(N, C);
  EXPECT_EQ(FRequetes.AlternanceDeRessourceDansCours(N, TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, true),
            NQ1);
}

TEST_F(RessourcesDeCours, DureeDUneRessourcePresenteLaMoitieDesSemaines) {
  // The fixture's constructor does not prepare the year, so this test does it before creating its
  // course.
  PreparerAnnee(*FBase);  // a year of 44 weeks, all open
  TypeCours C{};
  C.Ident = 77;
  C.Place = 1;
  C.Duree = 1;
  C.DomaineCours = C.DomainePotentiel = Semaines(1, 36);
  C.Etat = Pose;
  C.NumeroMatiere = FFrancais;
  const Cardinal N = FCours.CreerArticleSansControle(C);
  Relier(N, TypeGenreRessource::Classe, F6A, Semaines(1, 18));
  // Durations are fractions of a day, so one hour is 1/24.
  const TypeDuree LHeure = TypeDuree::Creer(1.0 / 24);
  // The class is present in 18 of the 36 weeks asked, so it gets half of the hour: 1/48 of a day,
  // or 30 minutes. The tolerance absorbs floating-point rounding.
  const TypeDuree LDuree = FRequetes.DureeDeRessourceDansCours(N, TypeGenreRessource::Classe, F6A, -1,
                                                               Semaines(1, 36), Semaines(1, 36), LHeure);
  EXPECT_NEAR(LDuree.Valeur(), LHeure.Valeur() / 2, 1e-12);
  // An unknown course yields a zero duration and no exception.
  EXPECT_EQ(FRequetes.DureeDeRessourceDansCours(999, Professeur, FDupont, -1, Semaines(1, 36), Semaines(1, 36),
                                                LHeure)
                .Valeur(),
            0.0);
}

TEST_F(RessourcesDeCours, PartiesIncompatibles) {
  TRequetesPartiesDeClasse& Q = *FBase->Requetes<TRequetesPartiesDeClasse>();
  TCardinalDynArray LCours, LGroupes;
  // Starts at true so that the first check proves the call resets it, even when it returns false
  // early.
  bool LMemePartition = true;
  EXPECT_FALSE(Q.PartiesIncompatibles(FP1, FP1, true, LCours, LGroupes, LMemePartition));
  EXPECT_TRUE(LCours.empty() && LGroupes.empty() && !LMemePartition);
  // The two parts are linked to each other but share no partition, course or group yet, and the
  // link does not make them incompatible.
  EXPECT_FALSE(Q.PartiesIncompatibles(FP1, FP2, true, LCours, LGroupes, LMemePartition));

  // Two parts of one generated partition, without any course.
  const Cardinal LPartition = Article(FPartitions, 61, [&](TypePartition& P) {
    P.Nom = u"GAEV";
    P.NumeroClasse = F6A;
    P.Gaev = true;
  });
  for (const Cardinal P : {FP1, FP2}) {
    // Each part is read, changed and written back whole, so its name and class are kept.
    TypePartieDeClasse L = FParties.Lire(P);
    L.NumeroPartition = LPartition;
    FParties.ModifierArticleSansControle(P, L);
  }
  // The shared partition is enough by itself: the parts are incompatible although no course is
  // involved.
  EXPECT_TRUE(Q.PartiesIncompatibles(FP1, FP2, false, LCours, LGroupes, LMemePartition));
  EXPECT_TRUE(LMemePartition);
  EXPECT_TRUE(LCours.empty());

  // With the all flag their colliding courses are still listed; a cancelled course never
  // collides; a shared group makes them incompatible too.
  TypeCours K{};
  K.Ident = 71;
  K.Place = 3;
  K.Duree = 2;
  K.DomaineCours = DomaineAnneeComplete;
  K.Etat = Pose;
  K.NumeroMatiere = FFrancais;
  const Cardinal LCommun = FCours.CreerArticleSansControle(K);
  // K is reused, so the second course has the same place, length and weeks as the first and
  // differs by its identifier and its cancelled status. If it is missing from the list, the status
  // is the reason.
  K.Ident = 72;
  K.StatutCours = EnseignementAnnule;
  const Cardinal LAnnule = FCours.CreerArticleSansControle(K);
  for (const Cardinal C : {LCommun, LAnnule}) {
    Relier(C, PartieDivision, FP1);
    Relier(C, PartieDivision, FP2);
  }
  EXPECT_TRUE(Q.PartiesIncompatibles(FP1, FP2, true, LCours, LGroupes, LMemePartition));
  EXPECT_EQ(LCours, TCardinalDynArray{LCommun});
  bool LAvecGroupes = true;
  // This variant reports shared groups as a yes or no instead of a list. It starts at true to show
  // that it is written, and the parts are given in reverse order to show that the answer does not
  // depend on it.
  EXPECT_TRUE(Q.PartiesIncompatiblesAvecGroupes(FP2, FP1, true, LCours, LAvecGroupes, LMemePartition));
  EXPECT_FALSE(LAvecGroupes);
  const Cardinal LGroupe = UnGroupe(43, u"MIXTE", PartieDivision, FP1);
  TypeRelationGroupeComposante C{};
  // UnGroupe has already made P1 a component of MIXTE under identifier 143. This second component,
  // P2, needs another one, and it makes the group common to both parts.
  C.Ident = 900;
  C.NumeroGroupe = LGroupe;
  C.GenreComposante = PartieDivision;
  C.NumeroComposante = FP2;
  FComposantes.CreerArticleSansControle(C);
  EXPECT_TRUE(Q.PartiesIncompatibles(FP1, FP2, false, LCours, LGroupes, LMemePartition));
  // The shared group is reported even with the all flag at false and with the partition already
  // making the parts incompatible.
  EXPECT_EQ(LGroupes, TCardinalDynArray{LGroupe});
}

}  // namespace
}  // namespace qv

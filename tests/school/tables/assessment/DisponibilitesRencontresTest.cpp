// The meeting sessions' unavailabilities, classes and teachers' rooms: a minute's word and bit,
// one availability per element and session, a guardian's list apart from a teacher's of the same
// number, and the links the tables refuse or find.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {
namespace {

class DisponibilitesRencontres : public TAideRelationsCours {
 protected:
  DisponibilitesRencontres() {
    FProfesseurs.SetNumeroProfesseurVide(UnProfesseur(1, u""));
    FProfesseur = UnProfesseur(2, u"MARTIN");
    FSalles.SetNumeroSalleParDefaut(Article(FSalles, 1, [](TypeSalle& S) { S.Nom = u""; }));
    FSalle = Article(FSalles, 2, [](TypeSalle& S) { S.Nom = u"S1"; });
    FClasse = UneClasse(1, u"6A");
    FSession = Article(FSessions, 1, [](TypeSessionRencontre& S) { S.Libelle = u"Novembre"; });
    FSession2 = Article(FSessions, 2, [](TypeSessionRencontre& S) { S.Libelle = u"Mars"; });
    // The guardian whose number is the teacher's.
    for (Cardinal I = 1; I <= 10 && FResponsable != FProfesseur; ++I)
      FResponsable = Article(*FBase->Table<TXiResponsable>(), I, [&](TypeResponsable& R) {
        R.Nom = u"R" + IntToStr(Integer(I));
        R.IdPrv = I;
      });
    FBase->DeclarerValeursInterditesDesTables();
  }
  Cardinal Disponibilite(Cardinal ASession, TypeGenreRencontre AGenre, Cardinal AElement) {
    TypeDisponibiliteRencontre D;
    FDisponibilites.InitialiserContenu(D);
    D.NumeroSessionRencontre = ASession;
    D.GenreElement = AGenre;
    D.NumeroElement = AElement;
    return FDisponibilites.Creer(D);
  }
  Cardinal ProfSalle(Cardinal ASession, Cardinal ASalle, bool AProfesseur = true) {
    TypeRelationSessionRencontreProfSalle L;
    FProfSalles.InitialiserContenu(L);
    if (AProfesseur) L.NumeroProfesseur = FProfesseur;
    L.NumeroSalle = ASalle;
    L.NumeroSessionRencontre = ASession;
    return FProfSalles.Creer(L);
  }

  TXiSalle& FSalles = *FBase->Table<TXiSalle>();
  TXiSessionRencontre& FSessions = *FBase->Table<TXiSessionRencontre>();
  TXiDisponibiliteRencontre& FDisponibilites = *FBase->Table<TXiDisponibiliteRencontre>();
  TXiRelationClasseSessionRencontre& FClassesSessions = *FBase->Table<TXiRelationClasseSessionRencontre>();
  TXiRelationSessionRencontreProfSalle& FProfSalles = *FBase->Table<TXiRelationSessionRencontreProfSalle>();
  Cardinal FProfesseur = 0, FSalle = 0, FClasse = 0, FSession = 0, FSession2 = 0, FResponsable = 0;
};

// Minute m is bit m mod 32 of word m div 32; a new record is available at every minute; a minute
// past the day is refused.
TEST_F(DisponibilitesRencontres, UneMinuteEstUnBitDeSonMot) {
  TypeDisponibiliteRencontre D;
  FDisponibilites.InitialiserContenu(D);
  for (Word M = 0; M < cNombreMinutesRencontre; ++M) ASSERT_FALSE(TXiDisponibiliteRencontre::EstIndisponible(D.Indisponibilites, M));
  const struct {
    Word Minute;
    size_t Mot;
    Cardinal Bit;
  } Cas[] = {{1439, 44, 0x80000000u}, {32, 1, 1u}, {0, 0, 1u}, {31, 0, 0x80000000u}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Minute);
    TypeIndisponibiliteRencontre I{};
    TXiDisponibiliteRencontre::SetIndisponible(I, C.Minute, true);
    for (size_t W = 0; W < I.size(); ++W) EXPECT_EQ(I[W], W == C.Mot ? C.Bit : 0u) << W;
    EXPECT_TRUE(TXiDisponibiliteRencontre::EstIndisponible(I, C.Minute));
    TXiDisponibiliteRencontre::SetIndisponible(I, C.Minute, false);
    EXPECT_EQ(I, TypeIndisponibiliteRencontre{});
  }
  EXPECT_THROW(TXiDisponibiliteRencontre::SetIndisponible(D.Indisponibilites, 1440, true), ERangeError);
  EXPECT_THROW(TXiDisponibiliteRencontre::EstIndisponible(D.Indisponibilites, 1440), ERangeError);
}

// One record per element and session, the same teacher in two sessions; a guardian's list leaves
// out the teacher of the same number; an element must exist in the table of its genre.
TEST_F(DisponibilitesRencontres, UneDisponibiliteParElementEtSession) {
  const Cardinal A = Disponibilite(FSession, GR_Professeur, FProfesseur);
  EXPECT_THROW(Disponibilite(FSession, GR_Professeur, FProfesseur), EExceptionCreationImpossible);
  const Cardinal B = Disponibilite(FSession2, GR_Professeur, FProfesseur);
  const Cardinal G = Disponibilite(FSession2, GR_Responsable, FResponsable);
  const Cardinal S = Disponibilite(FSession, GR_Session, FSession);
  EXPECT_EQ(FDisponibilites.GetNumeroDisponibilite(FSession, GR_Professeur, FProfesseur), A);
  EXPECT_EQ(FDisponibilites.GetNumeroDisponibilite(FSession, GR_Responsable, FResponsable), 0u);
  EXPECT_EQ(FDisponibilites.GetListeDisponibilitesDElement(FProfesseur, GR_Professeur), (TCardinalDynArray{A, B}));
  EXPECT_EQ(FDisponibilites.GetListeDisponibilitesDeResponsable(FResponsable), (TCardinalDynArray{G}));
  EXPECT_EQ(FDisponibilites.GetListeDisponibilitesDeSession(FSession), (TCardinalDynArray{S, A}));
  EXPECT_TRUE(FDisponibilites.GetListeDisponibilitesDeSession(999).empty());
  EXPECT_THROW(Disponibilite(FSession, GR_Rencontre, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(Disponibilite(999, GR_Professeur, FProfesseur), EExceptionReferencementInvalide);
}

// A class once in a session, found by either side; a class without link takes no part.
TEST_F(DisponibilitesRencontres, LesClassesDUneSession) {
  const Cardinal Autre = UneClasse(2, u"5B");
  auto Lier = [&](Cardinal AClasse, Cardinal ASession) {
    TypeRelationClasseSessionRencontre L{};
    L.NumeroClasse = AClasse;
    L.NumeroSession = ASession;
    return FClassesSessions.Creer(L);
  };
  const Cardinal L2 = Lier(Autre, FSession), L1 = Lier(FClasse, FSession), L3 = Lier(FClasse, FSession2);
  EXPECT_THROW(Lier(FClasse, FSession), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(0, FSession), EExceptionReferencementInvalide);
  EXPECT_EQ(FClassesSessions.GetListeClassesDeSessionRencontre(FSession), (TCardinalDynArray{FClasse, Autre}));
  EXPECT_EQ(FClassesSessions.GetListeRelationsClassesDeSession(FSession), (TCardinalDynArray{L1, L2}));
  EXPECT_EQ(FClassesSessions.GetListeRelationsSessionsDeClasse(FClasse), (TCardinalDynArray{L1, L3}));
  EXPECT_TRUE(FClassesSessions.ClasseParticipeASession(FSession2, FClasse));
  EXPECT_FALSE(FClassesSessions.ClasseParticipeASession(FSession2, Autre));
}

// A new link holds the blank teacher and room; without a teacher set it is refused; a teacher's
// room once per session, found by teacher, room and session.
TEST_F(DisponibilitesRencontres, LaSalleDUnProfesseurDansUneSession) {
  TypeRelationSessionRencontreProfSalle L;
  FProfSalles.InitialiserContenu(L);
  EXPECT_EQ(L.NumeroProfesseur, FProfesseurs.NumeroProfesseurVide());
  EXPECT_EQ(L.NumeroSalle, FSalles.NumeroSalleParDefaut());
  EXPECT_EQ(L.NumeroSessionRencontre, 0u);
  EXPECT_THROW(ProfSalle(FSession, FSalle, false), EExceptionReferencementInvalide);
  const Cardinal A = ProfSalle(FSession, FSalle);
  EXPECT_THROW(ProfSalle(FSession, FSalle), EExceptionCreationImpossible);
  const Cardinal B = ProfSalle(FSession, FSalles.NumeroSalleParDefaut());
  const Cardinal C = ProfSalle(FSession2, FSalle);
  EXPECT_EQ(FProfSalles.GetListeRelationsProfSalleDeProfesseurDansSession(FSession, FProfesseur),
            (TCardinalDynArray{B, A}));
  EXPECT_EQ(FProfSalles.GetListeRelationsProfSalleDeSalle(FSalle), (TCardinalDynArray{A, C}));
  EXPECT_EQ(FProfSalles.GetListeRelationsProfSalleDeSession(FSession2), (TCardinalDynArray{C}));
  EXPECT_EQ(FProfSalles.GetListeRelationsProfSalleDeProfesseur(FProfesseur).size(), 3u);
}

}  // namespace
}  // namespace qv

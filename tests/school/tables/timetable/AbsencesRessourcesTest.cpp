// The resource absences, their motives and the teachers who accompany an outing: the keys and the
// built-in resources refused, the built-in motives' numbers through the transactions, the walks
// over a resource and its related resources, the accompaniments and the continuity of absences.
#include <gtest/gtest.h>

#include "AideAnnulationsEtSubstituts.h"

#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {
namespace {

class AbsencesRessources : public TAideAnnulationsEtSubstituts {
 protected:
  AbsencesRessources() {
    FSortie = MotifDeStatuts(u"Sortie", Accompagnateur, AbsEleve);
    FPerso = MotifDeStatuts(u"Perso", Personnel, AbsEleve);
  }
  Cardinal MotifDeStatuts(const char16_t* ALibelle, TypeStatutMotif AProfesseur, TypeStatutMotif AClasses) {
    TypeMotifAbsenceRessource M{};
    M.Libelle = ALibelle;
    M.StatutMotif[Professeur] = AProfesseur;
    for (const TypeGenreRessource G : {Groupe, TypeGenreRessource::Classe, PartieDivision}) M.StatutMotif[G] = AClasses;
    return FMotifs.Creer(M);
  }
  Cardinal Partie(Cardinal AIdent, Cardinal AClasse) {
    TypePartieDeClasse P{};
    P.Ident = AIdent;
    P.Nom = u"P" + IntToStr(AIdent);
    P.NumeroClasse = AClasse;
    return FBase->Table<TXiPartieDeClasse>()->CreerArticleSansControle(P);
  }
  Cardinal Lien(Cardinal AAbsence, Cardinal AProf) {
    TypeRelationAbsenceRessourceProf L{};
    L.NumeroAbsenceRessource = AAbsence;
    L.NumeroProf = AProf;
    return FLiensProfs.Creer(L);
  }
  // Annual places: 20 a day, day 0 the Monday 2026-08-31, Saturday and Sunday closed.
  static constexpr Cardinal Jour(Cardinal AJour, Cardinal APlace = 0) { return AJour * 20 + APlace; }

  TXiMotifAbsenceRessource& FMotifs = *FBase->Table<TXiMotifAbsenceRessource>();
  TXiRelationAbsenceRessourceProf& FLiensProfs = *FBase->Table<TXiRelationAbsenceRessourceProf>();
  TRequetesAbsenceRessource& FRequetesAbsences = *FBase->Requetes<TRequetesAbsenceRessource>();
  Cardinal FSortie = 0, FPerso = 0;
};

// One absence of a resource with a motive per first place, each label once, a motive required;
// the built-in class, part and unnamed teacher refused, the teacher not yet named accepted.
TEST_F(AbsencesRessources, LesClesEtLesRessourcesPredefiniesRefusees) {
  Absence(FDupont, 10, 20, FSortie);
  EXPECT_NE(Absence(FDupont, 10, 30, FPerso), 0u);
  EXPECT_ANY_THROW(Absence(FDupont, 10, 40, FSortie));
  EXPECT_ANY_THROW(MotifDeStatuts(u"Sortie", SMAucun, SMAucun));
  TypeAbsenceRessource SansMotif{};
  SansMotif.GenreRessource = Professeur;
  SansMotif.NumeroRessource = FDupont;
  EXPECT_ANY_THROW(FAbsences.Creer(SansMotif));

  const Cardinal LVide = UnProfesseur(1, u""), LNonDesigne = UnProfesseur(2, u"- Non encore désigné -");
  FProfesseurs.SetNumeroProfesseurVide(LVide);
  FProfesseurs.SetNumeroProfesseurNonDesigne(LNonDesigne);
  const Cardinal LClasseVide = UneClasse(3, u"");
  FClasses.SetNumeroClasseVide(LClasseVide);
  const Cardinal LPartieVide = Partie(4, F6A);
  FBase->Table<TXiPartieDeClasse>()->SetNumeroPartieVide(LPartieVide);
  FBase->DeclarerValeursInterditesDesTables();
  EXPECT_ANY_THROW(Absence(LVide, 0, 5, FPerso));
  EXPECT_ANY_THROW(AbsenceDe(TypeGenreRessource::Classe, LClasseVide, 0, 5, FSortie));
  EXPECT_ANY_THROW(AbsenceDe(PartieDivision, LPartieVide, 0, 5, FSortie));
  EXPECT_NE(Absence(LNonDesigne, 0, 5, FPerso), 0u);
}

// A built-in motive cannot be deleted, a user's can; the numbers kept for the origins follow the
// transactions, an emptying rolled back giving them back.
TEST_F(AbsencesRessources, LesMotifsPredefinisSuiventLesTransactions) {
  TypeMotifAbsenceRessource M = TXiMotifAbsenceRessource::GetArticlePreExistant(OCMAR_Pre_Maladie);
  const Cardinal LMaladie = FMotifs.Creer(M);
  FMotifs.SetNumeroMotifPreExistant(OCMAR_Pre_Maladie, LMaladie);
  EXPECT_FALSE(FMotifs.EstSupprimable(LMaladie));
  EXPECT_TRUE(FMotifs.EstSupprimable(FPerso));
  EXPECT_TRUE(FMotifs.EstSupprimable(999));
  EXPECT_TRUE(FMotifs.EstMotifPreExistant(LMaladie));
  EXPECT_EQ(FMotifs.GetStatutMotif(LMaladie, Professeur), Personnel);
  EXPECT_EQ(FMotifs.GetNumeroMotifPreExistant(OCMAR_Utilisateur), 0u);

  const TypeTransactionXi LTransaction = FMotifs.DebuterTransaction();
  FMotifs.Vider();
  EXPECT_EQ(FMotifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie), 0u);
  LTransaction.Annuler();
  EXPECT_EQ(FMotifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie), LMaladie);
  EXPECT_TRUE(FMotifs.EstMotifPreExistant(LMaladie));
  EXPECT_THROW(FMotifs.SetNumeroMotifPreExistant(static_cast<TypeOrigineCreationMotifAbsenceRessource>(16), 1),
               ERangeError);
}

// A class's absences with its components take its groups' and parts' too, sorted by genre
// first; a part's with the components option alone only its own, with its class's option its
// class's too. A list of one absence has one motive, an empty one none, a missing one raises.
TEST_F(AbsencesRessources, LesAbsencesDUneRessourceEtDeSesRessourcesAssociees) {
  const Cardinal LPartie = Partie(31, F6A);
  const Cardinal LGroupe = GroupeDe(41, {GenreRessourceEtNumero(TypeGenreRessource::Classe, F6A)});
  const Cardinal AC = AbsenceDe(TypeGenreRessource::Classe, F6A, 100, 110, FSortie);
  const Cardinal AP2 = AbsenceDe(PartieDivision, LPartie, 50, 60, FSortie);
  const Cardinal AP1 = AbsenceDe(PartieDivision, LPartie, 70, 80, FPerso);
  const Cardinal AG = AbsenceDe(Groupe, LGroupe, 5, 8, FSortie);
  AbsenceDe(TypeGenreRessource::Classe, UneClasse(22, u"5B"), 100, 110, FSortie);
  const TypeOptionsParcoursAbsenceRessource Composantes = OptionParcours(opaAvecComposantes);
  const TypeOptionsParcoursAbsenceRessource Mere = OptionParcours(opaAvecClasseMere);
  // By motive, then first place (FSortie before FPerso), or by first place (ATri 1).
  EXPECT_EQ(FRequetesAbsences.GetListeAbsencesDeRessource(TypeGenreRessource::Classe, F6A, 0, Composantes),
            (TCardinalDynArray{AG, AC, AP2, AP1}));
  EXPECT_EQ(FRequetesAbsences.GetListeAbsencesDeRessource(TypeGenreRessource::Classe, F6A, 0, 0), TCardinalDynArray{AC});
  EXPECT_EQ(FRequetesAbsences.GetListeAbsencesDeRessource(PartieDivision, LPartie, 1, Composantes),
            (TCardinalDynArray{AP2, AP1}));
  EXPECT_EQ(FRequetesAbsences.GetListeAbsencesDeRessource(PartieDivision, LPartie, 1, Mere),
            (TCardinalDynArray{AC, AP2, AP1}));
  EXPECT_TRUE(FRequetesAbsences.EstRessourceAbsenteSurPlaces(PartieDivision, LPartie, 101, 109, true));
  EXPECT_FALSE(FRequetesAbsences.EstRessourceAbsenteSurPlaces(PartieDivision, LPartie, 101, 109, false));
  EXPECT_FALSE(FRequetesAbsences.EstRessourceAbsenteSurPlaces(PartieDivision, LPartie, 55, 75, false));

  EXPECT_FALSE(FAbsences.ToutesDeMemeMotif({}));
  EXPECT_TRUE(FAbsences.ToutesDeMemeMotif({AP1}));
  EXPECT_FALSE(FAbsences.ToutesDeMemeMotif({AP2, AP1}));
  EXPECT_THROW(FAbsences.ToutesDeMemeMotif({AP2, 999}), EExceptionArticleInexistant);
  EXPECT_THROW(FAbsences.AbsenceContientPlaces(999, 0, 0), EExceptionArticleInexistant);
  EXPECT_TRUE(FAbsences.AbsenceChevauchePlaces(AC, 110, 200));
  EXPECT_FALSE(FAbsences.AbsenceChevauchePlaces(AC, 111, 200));

  Cardinal N = 1;
  EXPECT_TRUE(FAbsences.GetAbsenceDeRessourceALaPlace(PartieDivision, LPartie, 75, N));
  EXPECT_EQ(N, AP1);
  EXPECT_FALSE(FAbsences.GetAbsenceDeRessourceALaPlaceEtMotif(PartieDivision, LPartie, FSortie, 75, N));
  EXPECT_EQ(N, 0u);
  EXPECT_FALSE(FAbsences.GetAbsenceDeRessourceALaPlace(PartieDivision, LPartie, 65, N));
  EXPECT_EQ(FAbsences.GetNumeroAbsence(PartieDivision, LPartie, FPerso, 70), AP1);
  EXPECT_EQ(FAbsences.GetListeAbsencesDeRessourceParFin(LPartie, PartieDivision), (TCardinalDynArray{AP2, AP1}));
}

// A Monday-to-Friday teacher absence under the outing's motive accompanies a Wednesday outing;
// under a personal motive, or shorter, it does not; with the link checked the teacher must be
// linked. The accompaniments to delete are those of linked teachers not kept, accompanying that
// outing alone; the links left without an accompanying absence are listed.
TEST_F(AbsencesRessources, LesAbsencesDAccompagnement) {
  const Cardinal LLeroy = UnProfesseur(13, u"LEROY");
  const Cardinal LSortie = AbsenceDe(TypeGenreRessource::Classe, F6A, Jour(9, 2), Jour(9, 10), FSortie);
  const Cardinal LAutre = AbsenceDe(TypeGenreRessource::Classe, F6A, Jour(10, 2), Jour(10, 10), FSortie);
  const Cardinal LSemaine = Absence(FDupont, Jour(7), Jour(11, 19), FSortie);
  const Cardinal LPerso = Absence(FMartin, Jour(7), Jour(11, 19), FPerso);
  const Cardinal LMercredi = Absence(LLeroy, Jour(9), Jour(9, 19), FSortie);
  EXPECT_TRUE(FAbsences.EstAbsenceAvecAccompagnateurs(LSortie));
  EXPECT_FALSE(FAbsences.EstAbsenceAvecAccompagnateurs(LSemaine));
  EXPECT_TRUE(FRequetesAbsences.EstAbsenceDAccompagnement(LSemaine, LSortie, false));
  EXPECT_FALSE(FRequetesAbsences.EstAbsenceDAccompagnement(LPerso, LSortie, false));
  EXPECT_FALSE(FRequetesAbsences.EstAbsenceDAccompagnement(LSortie, LSemaine, false));
  EXPECT_FALSE(FRequetesAbsences.EstAbsenceDAccompagnement(LSemaine, LSortie, true));  // no link yet
  EXPECT_THROW(FRequetesAbsences.EstAbsenceDAccompagnement(LSemaine, 999, false), EExceptionArticleInexistant);

  const Cardinal L1 = Lien(LSortie, FDupont), L2 = Lien(LSortie, LLeroy);
  Lien(LSortie, FMartin);
  // In the links' order, by teacher number.
  EXPECT_EQ(FLiensProfs.GetProfesseursDAbsence(LSortie).GetTableau(), (TCardinalDynArray{FDupont, FMartin, LLeroy}));
  EXPECT_ANY_THROW(Lien(LSortie, FDupont));
  EXPECT_TRUE(FRequetesAbsences.EstAbsenceDAccompagnement(LSemaine, LSortie, true));
  // The whole week also accompanies Thursday's outing, unlinked: only without the link checked.
  EXPECT_TRUE(FRequetesAbsences.AccompagneUniquement(LSemaine, LSortie, true));
  EXPECT_FALSE(FRequetesAbsences.AccompagneUniquement(LSemaine, LSortie, false));
  EXPECT_TRUE(FRequetesAbsences.AccompagneUniquement(LMercredi, LSortie, false));
  EXPECT_EQ(FRequetesAbsences.GetAbsencesDAccompagnementASupprimer(LSortie, {}), (TCardinalDynArray{LSemaine, LMercredi}));
  EXPECT_EQ(FRequetesAbsences.GetAbsencesDAccompagnementASupprimer(LSortie, {FDupont}), TCardinalDynArray{LMercredi});
  const Cardinal L3 = Lien(LAutre, FDupont);
  EXPECT_EQ(FRequetesAbsences.GetAbsencesDAccompagnementASupprimer(LSortie, {}), TCardinalDynArray{LMercredi});

  EXPECT_TRUE(FRequetesAbsences.ProfesseurAAbsenceDAccompagnement(FDupont, LSortie, true));
  EXPECT_FALSE(FRequetesAbsences.ProfesseurAAbsenceDAccompagnement(FMartin, LSortie, true));
  EXPECT_TRUE(FRequetesAbsences.GetRelationsSansAbsenceDAccompagnement(Jour(7), Jour(11), FDupont).GetTableau().empty());
  EXPECT_EQ(FRequetesAbsences.GetRelationsSansAbsenceDAccompagnement(Jour(7), Jour(11), FMartin).Count(), 1);
  EXPECT_TRUE(FRequetesAbsences.GetRelationsSansAbsenceDAccompagnement(Jour(14), Jour(15), FMartin).GetTableau().empty());
  (void)L1, (void)L2, (void)L3;
}

// A room's Friday-ending and Monday-starting absences under one motive go on over the closed
// weekend; not under two motives, nor from the middle of a day. The first and last open places
// around a holiday move to the next and previous worked days.
TEST_F(AbsencesRessources, LaContinuiteEtLesPlacesOuvrees) {
  const Cardinal LSalle = Article(*FBase->Table<TXiSalle>(), 51, [](TypeSalle& S) { S.Nom = u"S1"; });
  const TypeAbsenceRessource LVendredi = FAbsences.Lire(AbsenceDe(Salle, LSalle, Jour(4), Jour(4, 19), FPerso));
  EXPECT_TRUE(FRequetesAbsences.SontAbsencesContinues(LVendredi, AbsenceDe(Salle, LSalle, Jour(7), Jour(7, 5), FPerso)));
  EXPECT_FALSE(FRequetesAbsences.SontAbsencesContinues(LVendredi, AbsenceDe(Salle, LSalle, Jour(7), Jour(7, 5), FSortie)));
  EXPECT_FALSE(FRequetesAbsences.SontAbsencesContinues(LVendredi, AbsenceDe(Salle, LSalle, Jour(8), Jour(8, 5), FPerso)));
  const TypeAbsenceRessource LMidi = FAbsences.Lire(AbsenceDe(Salle, LSalle, Jour(14), Jour(14, 9), FPerso));
  EXPECT_TRUE(FRequetesAbsences.SontAbsencesContinues(LMidi, AbsenceDe(Salle, LSalle, Jour(14, 10), Jour(14, 12), FPerso)));
  EXPECT_FALSE(FRequetesAbsences.SontAbsencesContinues(LMidi, AbsenceDe(Salle, LSalle, Jour(15), Jour(15, 2), FPerso)));
  EXPECT_FALSE(FRequetesAbsences.SontAbsencesContinues(LMidi, 999));

  TypeJourFerie F{};
  F.Ident = 1;
  F.DateDebut = F.DateFin = Date(2026, 9, 9);  // the Wednesday of week 2, day 9
  F.Libelle = u"FERIE";
  FBase->Table<TXiJourFerie>()->CreerArticleSansControle(F);
  // Wednesday is the third open day: open place 45 of week 2 is its place 5.
  EXPECT_EQ(FRequetesAbsences.PremierePlaceOuvreeDepuis(45, 2), Integer(Jour(10)));
  EXPECT_EQ(FRequetesAbsences.DernierePlaceOuvreeJusqua(45, 2), Integer(Jour(8, 19)));
  EXPECT_EQ(FRequetesAbsences.PremierePlaceOuvreeDepuis(25, 2), Integer(Jour(8, 5)));
}

}  // namespace
}  // namespace qv

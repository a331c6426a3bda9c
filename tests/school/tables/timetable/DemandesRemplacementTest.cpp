// Course cancellations and the replacement requests that hang on them, in a school base: one
// cancellation of a course per cause, one request per cancellation, week and teacher, the
// references each checks, the lookups, and the requests kept within a set of weeks.
#include "AideRelationsCours.h"

#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

namespace qv {
namespace {

class DemandesRemplacement : public TAideRelationsCours {
 protected:
  DemandesRemplacement() {
    FCoursA = Cours(1, 2);
    FCoursB = Cours(5, 2);
    FDupont = UnProfesseur(11, u"DUPONT");
    FMartin = UnProfesseur(12, u"MARTIN");
    FLettre = Article(FLettres, 21);
    FAnnulation = Annulation(FCoursA, cacManuelle, 7);
  }
  TypeAnnulationCours LAnnulation(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause) {
    TypeAnnulationCours A;
    FAnnulations.InitialiserContenu(A);
    A.NumeroCours = ACours;
    A.GenreCauseAnnulation = AGenre;
    A.NumeroCauseAnnulation = ACause;
    A.DomaineAnnulation = DomaineAnneeComplete;
    return A;
  }
  Cardinal Annulation(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause) {
    return FAnnulations.Creer(LAnnulation(ACours, AGenre, ACause));
  }
  TypeInfosDemandeRemplacement LDemande(Cardinal ASemaine, Cardinal AProfesseur, Cardinal ALettre = 0) {
    TypeInfosDemandeRemplacement D;
    FDemandes.InitialiserContenu(D);
    D.NumeroAnnulation = FAnnulation;
    D.SemaineRemplacement = ASemaine;
    D.NumeroProfesseur = AProfesseur;
    D.NumeroLettreEnvoyee = ALettre;
    return D;
  }
  Cardinal Demande(Cardinal ASemaine, Cardinal AProfesseur, Cardinal ALettre = 0) {
    return FDemandes.Creer(LDemande(ASemaine, AProfesseur, ALettre));
  }

  TXiLettreEnvoyee& FLettres = *FBase->Table<TXiLettreEnvoyee>();
  TXiAnnulationCours& FAnnulations = *FBase->Table<TXiAnnulationCours>();
  TXiInfosDemandeRemplacement& FDemandes = *FBase->Table<TXiInfosDemandeRemplacement>();
  Cardinal FCoursA = 0, FCoursB = 0, FDupont = 0, FMartin = 0, FLettre = 0, FAnnulation = 0;
};

TEST_F(DemandesRemplacement, UneAnnulationParCoursEtCauseEtSesReferences) {
  // The same cause cannot cancel one course twice; it may cancel another course, and another
  // cause the same course.
  EXPECT_ANY_THROW(Annulation(FCoursA, cacManuelle, 7));
  const Cardinal B = Annulation(FCoursB, cacManuelle, 7);
  const Cardinal Temporaire = Annulation(FCoursA, cacTemporaire, 7);
  EXPECT_EQ(FAnnulations.ChercherAnnulation(FCoursA, cacManuelle, 7), FAnnulation);
  EXPECT_EQ(FAnnulations.ChercherAnnulation(FCoursA, cacManuelle, 8), 0u);
  EXPECT_EQ(FAnnulations.NumerosAnnulationsDeCours(FCoursA), (TCardinalDynArray{FAnnulation, Temporaire}));
  EXPECT_EQ(FAnnulations.NumerosAnnulationsDeCours(FCoursB), TCardinalDynArray{B});
  // A course is required; a cause whose kind has a table (a resource's absence) must be one of
  // its articles, a kind without a table takes any number.
  EXPECT_ANY_THROW(Annulation(0, cacJourFerie, 1));
  EXPECT_ANY_THROW(Annulation(FCoursB, cacAbsence, 3));
  EXPECT_NE(Annulation(FCoursB, cacJourFerie, 123456), 0u);
  // A course that a cancellation names stays.
  EXPECT_ANY_THROW(FCours.Supprimer(FCoursB));
}

TEST_F(DemandesRemplacement, UneDemandeParAnnulationSemaineEtProfesseur) {
  const Cardinal D1 = Demande(12, FDupont);
  EXPECT_ANY_THROW(Demande(12, FDupont));
  // The same teacher for other weeks, another teacher for the same week.
  const Cardinal D2 = Demande(3, FDupont, FLettre);
  const Cardinal D3 = Demande(12, FMartin, FLettre);
  EXPECT_EQ(FDemandes.DemandesDAnnulation(FAnnulation), (TCardinalDynArray{D2, D1, D3}));
  EXPECT_EQ(FDemandes.DemandesDeProfesseur(FDupont), (TCardinalDynArray{D1, D2}));
  EXPECT_EQ(FDemandes.DemandesDeLettre(FLettre), (TCardinalDynArray{D2, D3}));
  EXPECT_EQ(FDemandes.DemandesDeLettre(0), TCardinalDynArray{D1});
  // Moving a request onto another's key is refused, the stored one unchanged.
  TypeInfosDemandeRemplacement D = FDemandes.Lire(D2);
  D.SemaineRemplacement = 12;
  EXPECT_ANY_THROW(FDemandes.Modifier(D2, D));
  EXPECT_EQ(FDemandes.Lire(D2).SemaineRemplacement, 3u);
  EXPECT_EQ(FDemandes.NombreArticles(), 3u);
}

TEST_F(DemandesRemplacement, LesReferencesDUneDemande) {
  struct TCas {
    const char* Nom;
    Cardinal Annulation, Professeur, Lettre;
    bool Acceptee;
  };
  const TCas Cas[] = {
      {"tout existe", FAnnulation, FDupont, FLettre, true},
      {"sans lettre", FAnnulation, FMartin, 0, true},
      {"annulation 0", 0, FDupont, 0, false},
      {"annulation absente", FAnnulation + 50, FDupont, 0, false},
      {"professeur 0", FAnnulation, 0, 0, false},
      {"professeur absent", FAnnulation, FMartin + 50, 0, false},
      {"lettre absente", FAnnulation, FDupont, FLettre + 50, false},
  };
  Cardinal Semaine = 0;
  for (const TCas& C : Cas) {
    TypeInfosDemandeRemplacement D = LDemande(++Semaine, C.Professeur, C.Lettre);
    D.NumeroAnnulation = C.Annulation;
    const Cardinal Avant = FDemandes.NombreArticles();
    bool Acceptee = true;
    try {
      FDemandes.Creer(D);
    } catch (const Exception&) {
      Acceptee = false;
    }
    EXPECT_EQ(Acceptee, C.Acceptee) << C.Nom;
    EXPECT_EQ(FDemandes.NombreArticles(), Avant + (C.Acceptee ? 1 : 0)) << C.Nom;
  }
  // A letter, a cancellation or a teacher that a request names cannot be deleted while it does.
  const Cardinal D = FDemandes.DemandesDeLettre(FLettre).at(0);
  EXPECT_ANY_THROW(FLettres.Supprimer(FLettre));
  EXPECT_ANY_THROW(FAnnulations.Supprimer(FAnnulation));
  EXPECT_ANY_THROW(FProfesseurs.Supprimer(FDupont));
  TypeInfosDemandeRemplacement L = FDemandes.Lire(D);
  L.NumeroLettreEnvoyee = 0;
  FDemandes.Modifier(D, L);
  FLettres.Supprimer(FLettre);
  EXPECT_FALSE(FLettres.ArticleExiste(FLettre));
}

TEST_F(DemandesRemplacement, LesDemandesDUneAnnulationSurDesSemaines) {
  TypeDomaine Domaine = DomaineVide;
  for (Integer S : {1, 10, 52}) Domaine.Inclure(S);
  // Weeks outside 1 to 52 are stored as given, never found within a set of weeks.
  const Cardinal S52 = Demande(52, FMartin), S10 = Demande(10, FDupont), S1 = Demande(1, FDupont);
  Demande(0, FDupont);
  Demande(53, FDupont);
  Demande(0xFFFFFFFFu, FDupont);
  Demande(11, FDupont);
  EXPECT_EQ(FDemandes.DemandesDAnnulationSurDomaine(FAnnulation, Domaine), (TCardinalDynArray{S1, S10, S52}));
  EXPECT_EQ(FDemandes.DemandesDAnnulationSurDomaine(FAnnulation, DomaineAnneeComplete).size(), 4u);
  EXPECT_TRUE(FDemandes.DemandesDAnnulationSurDomaine(FAnnulation, DomaineVide).empty());
  EXPECT_TRUE(FDemandes.DemandesDAnnulationSurDomaine(Annulation(FCoursB, cacManuelle, 1), Domaine).empty());
}

}  // namespace
}  // namespace qv

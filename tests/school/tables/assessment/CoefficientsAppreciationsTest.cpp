// The general coefficients with their sets and the row a teaching service reads, by period, set,
// simulation and group; the appraisals, the year appraisals, the generic families and appraisals
// with their keys and the lookup ignoring case and accents; the trends' signs.
#include "../timetable/AideRelationsCours.h"
#include "AidePeriodesNotation.h"

#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/assessment/Type_Evolution.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

class CoefficientsAppreciations : public TAideRelationsCours {
 protected:
  CoefficientsAppreciations() {
    FEleve = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FProf = UnProfesseur(11, u"DUPONT");
    FAutreProf = UnProfesseur(12, u"MARTIN");
    F6A = UneClasse(21, u"6A");
    F6B = UneClasse(22, u"6B");
    FNiveau = Article(*FBase->Table<TXiNiveau>(), 51, [](TypeNiveau& N) { N.Libelle = u"6ème"; });
    FMaths6A = Service(FMaths, F6A);
  }

  // A service's key is its subject, class, group and teacher; a group's part is in its group.
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal APere = 0, Cardinal AProf = 0, Cardinal AGroupe = 0) {
    return Nouveau(FServices, [&](TypeService& S) {
      S.NumeroGroupe = APere ? FServices.Lire(APere).NumeroGroupe : AGroupe;
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = AMatiere;
      S.NumeroProfesseur = AProf ? AProf : FProf;
      S.NumeroClasse = AClasse;
      S.IdentServicePere = FServices.IdentDeNumero(APere);
    });
  }
  Cardinal Coefficient(Cardinal AMatiere, Cardinal AClasse, Cardinal APeriode, Cardinal AJeu = 0,
                       Cardinal ASimulation = 0) {
    return Nouveau(FCoefficients, [&](TypeCoefficientGeneral& C) {
      C.NumeroMatiere = AMatiere;
      C.NumeroClasse = AClasse;
      C.NumeroPeriodeNotation = APeriode;
      C.NumeroJeuCoefficient = AJeu;
      C.NumeroSimulation = ASimulation;
    });
  }
  Cardinal Jeu(Cardinal AClasse, Cardinal APeriode, const char16_t* ALibelle) {
    return Nouveau(FJeux, [&](TypeJeuCoefficient& J) {
      J.NumeroClasse = AClasse;
      J.NumeroPeriodeNotation = APeriode;
      J.Libelle = ALibelle;
    });
  }
  Cardinal Appreciation(Cardinal AEleve, Cardinal AClasse, Cardinal APeriode, Cardinal ARang) {
    return Nouveau(FAppreciations, [&](TypeAppreciation& A) {
      A.NumeroEleve = AEleve;
      A.NumeroClasse = AClasse;
      A.NumeroService = FMaths6A;
      A.NumeroPeriodeNotation = APeriode;
      A.Rang = ARang;
    });
  }
  Cardinal Famille(TypeGenreFamilleGenerique AGenre, const char16_t* ALibelle, Cardinal AProf) {
    return Nouveau(FFamilles, [&](TypeFamilleGenerique& F) {
      F.Genre = AGenre;
      F.Libelle = ALibelle;
      F.NumeroProfesseur = AProf;
    });
  }
  Cardinal Generique(Cardinal AFamille, Cardinal AProf, const char16_t* ALibelle) {
    return Nouveau(FGeneriques, [&](TypeAppreciationGenerique& A) {
      A.NumeroFamilleGenerique = AFamille;
      A.NumeroProfesseur = AProf;
      A.Libelle = ALibelle;
    });
  }
  Cardinal Coef(Cardinal AService, Cardinal APeriode, Cardinal AJeu = 0, Cardinal ASimulation = 0) const {
    return FBase->Requetes<TRequetesCoefficient>()->GetNumeroCoefficientGeneral(AService, ASimulation, AJeu, APeriode);
  }

  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  TXiCoefficientGeneral& FCoefficients = *FBase->Table<TXiCoefficientGeneral>();
  TXiJeuCoefficient& FJeux = *FBase->Table<TXiJeuCoefficient>();
  TXiRelationEleveJeuCoefficient& FJeuxEleves = *FBase->Table<TXiRelationEleveJeuCoefficient>();
  TXiSimulation& FSimulations = *FBase->Table<TXiSimulation>();
  TXiAppreciation& FAppreciations = *FBase->Table<TXiAppreciation>();
  TXiAppreciationAnnuelle& FAnnuelles = *FBase->Table<TXiAppreciationAnnuelle>();
  TXiFamilleGenerique& FFamilles = *FBase->Table<TXiFamilleGenerique>();
  TXiAppreciationGenerique& FGeneriques = *FBase->Table<TXiAppreciationGenerique>();
  Cardinal FEleve = 0, FProf = 0, FAutreProf = 0, F6A = 0, F6B = 0, FNiveau = 0, FMaths6A = 0;
};

// The predefined periods and the year read the first trimester's rows, a school's period its own;
// without a first-trimester period no predefined one has coefficients.
TEST_F(CoefficientsAppreciations, LesPeriodesPredefiniesLisentLePremierTrimestre) {
  const Cardinal Propre = PeriodeUtilisateur(FPeriodes, u"Bac blanc");
  const Cardinal DePropre = Coefficient(FMaths, F6A, Propre);
  EXPECT_EQ(Coef(FMaths6A, 0), 0u);  // no first trimester yet
  EXPECT_EQ(Coef(FMaths6A, Propre), DePropre);
  const std::array<Cardinal, 6> P = EnregistrerPeriodesPredefinies(FPeriodes);
  const Cardinal R = Coefficient(FMaths, F6A, P[pnTrimestre1]);
  EXPECT_EQ(FCoefficients.Lire(R).Coefficient, 256);  // 1.00
  for (const Cardinal Periode : {P[pnTrimestre1], P[pnTrimestre2], P[pnSemestre1], P[pnAnnuelle], 0u})
    EXPECT_EQ(Coef(FMaths6A, Periode), R) << Periode;
  EXPECT_EQ(Coef(FMaths6A, Propre), DePropre);
  EXPECT_TRUE(FBase->Requetes<TRequetesCoefficient>()->EstPeriodeAvecCoefficients(Propre));
  EXPECT_FALSE(FBase->Requetes<TRequetesCoefficient>()->EstPeriodeAvecCoefficients(P[pnTrimestre2]));
  EXPECT_FALSE(FBase->Requetes<TRequetesCoefficient>()->EstPeriodeAvecCoefficients(0));
  EXPECT_EQ(Coef(999, P[pnTrimestre1]), 0u);  // a missing service
  EXPECT_EQ(FCoefficients.GetListeCoefficientsDeClasse(F6A), (L{DePropre, R}));  // equal keys, by number
  EXPECT_EQ(FCoefficients.GetListeCoefficientsDePeriode(P[pnTrimestre1]), L{R});
}

// A set's row, a simulation's whatever the class and period, a group's common row, an attached
// service's by its subject in the class of the service it is attached to.
TEST_F(CoefficientsAppreciations, LaLigneDUnServiceSelonJeuSimulationEtGroupe) {
  const std::array<Cardinal, 6> P = EnregistrerPeriodesPredefinies(FPeriodes);
  const Cardinal T1 = P[pnTrimestre1];
  const Cardinal Ordinaire = Coefficient(FMaths, F6A, T1);
  const Cardinal Latinistes = Jeu(F6A, T1, u"Latinistes");
  const Cardinal DuJeu = Coefficient(FMaths, F6A, T1, Latinistes);
  EXPECT_EQ(Coef(FMaths6A, P[pnTrimestre3], Latinistes), DuJeu);
  EXPECT_EQ(Coef(FMaths6A, T1), Ordinaire);
  const Cardinal Simulation = Nouveau(FSimulations, [](TypeSimulation& S) { S.Libelle = u"Essai"; });  // nobody's
  const Cardinal Simulee = Coefficient(FMaths, F6B, PeriodeUtilisateur(FPeriodes, u"Bac blanc"), 0, Simulation);
  EXPECT_EQ(Coef(FMaths6A, P[pnSemestre2], 0, Simulation), Simulee);
  EXPECT_EQ(FCoefficients.GetListeCoefficientsDeSimulation(Simulation), L{Simulee});
  EXPECT_EQ(FCoefficients.GetListeCoefficientsDeJeu(Latinistes), L{DuJeu});

  // A group's parts: alike (two parts of 6A), then one of 6B with its own row, then one without.
  const Cardinal Latin = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = u"LATIN"; });
  const Cardinal Groupe = Service(FMaths, 0, 0, 0, Latin);
  Service(FMaths, F6A, Groupe);
  Service(FMaths, F6A, Groupe, FAutreProf);
  EXPECT_EQ(Coef(Groupe, T1), Ordinaire);
  EXPECT_EQ(Coef(Groupe, T1, Latinistes), 0u);  // a set needs a class
  const Cardinal Part6B = Service(FMaths, F6B, Groupe);
  EXPECT_EQ(Coef(Groupe, T1), 0u);
  Coefficient(FMaths, F6B, T1);
  EXPECT_EQ(Coef(Part6B, T1), FCoefficients.GetNumeroCoefficient(FMaths, F6B, 0, 0, T1));
  EXPECT_EQ(Coef(Groupe, T1), 0u);  // two rows
  const Cardinal Seul = Service(FFrancais, 0, 0, 0, Latin);
  Service(FFrancais, F6A, Seul);
  EXPECT_EQ(Coef(Seul, T1), 0u);  // a part without row
  EXPECT_EQ(Coef(Service(FFrancais, 0, 0, FAutreProf, Latin), T1), 0u);  // no part

  const Cardinal Francais6A = Service(FFrancais, F6A);
  const Cardinal Rattache = Nouveau(FServices, [&](TypeService& S) {
    S.GenreService = GS_Matiere;
    S.NumeroMatiere = FMaths;
    S.NumeroClasse = F6B;
    S.NumeroProfesseur = FAutreProf;
    S.IdentServiceRattachement = FServices.IdentDeNumero(Francais6A);
  });
  EXPECT_EQ(Coef(Rattache, T1), Ordinaire);  // maths, in 6A
}

// Each bad row is refused by its table, which keeps what it held; the rows next to them that the
// keys allow are accepted.
TEST_F(CoefficientsAppreciations, LesLignesFautivesSontRefusees) {
  const std::array<Cardinal, 6> P = EnregistrerPeriodesPredefinies(FPeriodes);
  const Cardinal T1 = P[pnTrimestre1], T2 = P[pnTrimestre2];
  const Cardinal Latinistes = Jeu(F6A, T1, u"Latinistes"), Hellenistes = Jeu(F6A, T1, u"Hellénistes");
  const auto Suit = [&](Cardinal AJeu, Cardinal APeriode) {
    return Nouveau(FJeuxEleves, [&](TypeRelationEleveJeuCoefficient& R) {
      R.NumeroEleve = FEleve;
      R.NumeroJeuCoefficient = AJeu;
      R.NumeroPeriodeNotation = APeriode;
    });
  };
  const Cardinal SuitT1 = Suit(Latinistes, T1), SuitT2 = Suit(Latinistes, T2);
  EXPECT_EQ(FJeuxEleves.GetListeRelationsDEleve(FEleve), (L{SuitT1, SuitT2}));
  EXPECT_EQ(FJeux.GetListeJeuxDeClasse(F6A), (L{Hellenistes, Latinistes}));
  const Cardinal Rang1 = Appreciation(FEleve, F6A, T1, 1);
  const Cardinal Rang2 = Appreciation(FEleve, F6A, T1, 2);
  const Cardinal DeClasse = Appreciation(0, F6A, T1, 1);  // the class's own
  EXPECT_EQ(FAppreciations.GetNumeroAppreciation(FEleve, F6A, FMaths6A, T1, 2), Rang2);
  EXPECT_EQ(FAppreciations.GetListeAppreciationsDeClasse(F6A), (L{Rang1, DeClasse, Rang2}));
  const auto Annuelle = [&](Cardinal ANiveau) {
    return Nouveau(FAnnuelles, [&](TypeAppreciationAnnuelle& A) {
      A.NumeroEleve = FEleve;
      A.NumeroNiveau = ANiveau;
      A.Libelle = u"Bonne année";
    });
  };
  Annuelle(FNiveau);
  const Cardinal Conduite = Famille(Comportement, u"Conduite", 0);
  EXPECT_NE(Famille(Comportement, u"Conduite", FProf), 0u);  // the teacher's own
  EXPECT_NE(Famille(Conseil, u"Conduite", 0), 0u);           // another kind
  const Cardinal DeLEcole = Generique(Conduite, 0, u"Bon trimestre");
  const Cardinal DuProf = Generique(Conduite, FProf, u"Bon trimestre");  // the same text, his
  EXPECT_EQ(FGeneriques.GetListeAppreciationsDeFamille(Conduite), (L{DeLEcole, DuProf}));
  EXPECT_EQ(FGeneriques.GetListeAppreciationsDeProfesseur(FProf), L{DuProf});
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    std::function<void()> Creer;
  };
  const TCas Cas[] = {
      {"deux jeux d'un élève sur une période", &FJeuxEleves, [&] { Suit(Hellenistes, T1); }},
      {"un jeu de libellé double", &FJeux, [&] { Jeu(F6A, T1, u"Latinistes"); }},
      {"un coefficient sans période", &FCoefficients, [&] { Coefficient(FMaths, F6A, 0); }},
      {"une appréciation d'une clé deux fois", &FAppreciations, [&] { Appreciation(FEleve, F6A, T1, 1); }},
      {"une appréciation sans classe", &FAppreciations, [&] { Appreciation(FEleve, 0, T1, 3); }},
      {"une appréciation annuelle deux fois", &FAnnuelles, [&] { Annuelle(FNiveau); }},
      {"une appréciation annuelle sans niveau", &FAnnuelles, [&] { Annuelle(0); }},
      {"une famille d'une clé deux fois", &FFamilles, [&] { Famille(Comportement, u"Conduite", 0); }},
      {"un texte d'une famille et d'un auteur deux fois", &FGeneriques, [&] { Generique(Conduite, FProf, u"Bon trimestre"); }},
      {"un texte sans famille", &FGeneriques, [&] { Generique(0, 0, u"Sans famille"); }},
  };
  for (const TCas& C : Cas) {
    const Cardinal Avant = C.Table->NombreArticles();
    EXPECT_ANY_THROW(C.Creer()) << C.Nom;
    EXPECT_EQ(C.Table->NombreArticles(), Avant) << C.Nom;
  }
}

// The lookup ignoring case and accents takes the first text of the family and owner at or after
// the reduced one, only when it equals the wanted text; never another family's or owner's.
TEST_F(CoefficientsAppreciations, LaRechercheApprocheeDUnTexte) {
  const Cardinal Conduite = Famille(Comportement, u"Conduite", 0);
  const Cardinal Travail = Famille(Progression, u"Travail", 0);
  const Cardinal TresBien = Generique(Conduite, 0, u"Très bien");
  Generique(Travail, 0, u"tres bien");
  Generique(Conduite, FProf, u"tres bien");
  struct TCas {
    Cardinal Famille, Prof;
    const char16_t* Texte;
    bool Approche;
    Cardinal Attendu;
  };
  const TCas Cas[] = {
      {Conduite, 0, u"Très bien", false, TresBien},
      {Conduite, 0, u"TRES BIEN", false, 0},
      {Conduite, 0, u"TRES BIEN", true, TresBien},
      {Conduite, 0, u"tres bien", true, TresBien},
      {Conduite, 0, u"Tres", true, 0},  // the first met differs in letters
      {Conduite, 0, u"Assez bien", true, 0},
      {Conduite, 0, u"Zut", true, 0},  // after every text of the family
      {Travail, FProf, u"Très bien", true, 0},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(FGeneriques.ChercherAppreciationGenerique(C.Famille, C.Prof, C.Texte, C.Approche), C.Attendu)
        << StringVersUtf8(C.Texte) << " " << C.Approche;
}

// A trend's sign and back.
TEST_F(CoefficientsAppreciations, LesSignesDesEvolutions) {
  const struct {
    const char16_t* Texte;
    TypeEvolution Evolution;
  } Cas[] = {{u"+", Hausse}, {u"=", sTable}, {u"-", Baisse}, {u"", Vide}, {u"++", Vide}, {u" +", Vide}, {u"x", Vide}};
  for (const auto& C : Cas) EXPECT_EQ(EvolutionDeChaine(C.Texte), C.Evolution) << StringVersUtf8(C.Texte);
  for (const TypeEvolution E : {Vide, Hausse, sTable, Baisse})
    EXPECT_EQ(EvolutionDeChaine(ChaineDeEvolution(E)), E);
  EXPECT_EQ(ChaineDeEvolution(Vide), u"");
}

}  // namespace
}  // namespace qv

// The teachers' links to subjects, meta-subjects, levels, poles and AHE entries: what the tables
// refuse, the main subjects computed from next year's needs, the default level links, and the
// teacher setters that reach the links (preferred subject, discipline).
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>

#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"

namespace qv {
namespace test {
namespace {

class RelationsProfesseur : public ServicesEleves {
 protected:
  RelationsProfesseur() {
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    FVide = Professeur(u"");
    Professeurs().SetNumeroProfesseurVide(FVide);
    FBase->DeclarerValeursInterditesDesTables();
    // Five days of eight hours, places of half an hour.
    auto* Grille = FBase->Parametres<TParametresGrille>();
    Grille->SetJoursOuvres({true, true, true, true, true, false, false});
    Grille->SetSequencesParJour(8);
    Grille->SetPlacesParSequence(2);
    Grille->SetDureeSequence(1.0 / 24);
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  TXiRelationProfMatiere& LiensMatiere() { return *FBase->Table<TXiRelationProfMatiere>(); }
  TXiRelationProfNiveau& LiensNiveau() { return *FBase->Table<TXiRelationProfNiveau>(); }
  TRef<IServiceRelationProfMatiere> Matieres() { return GetServiceRelationProfMatiere(Liste()); }
  TRef<IServiceRelationProfNiveau> Niveaux() { return GetServiceRelationProfNiveau(Liste()); }

  Cardinal Professeur(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = ALibelle;
    return FBase->Table<TXiMatiere>()->Creer(M);
  }
  Cardinal Niveau(const String& ALibelle, TypeOrigineCreationNiveau AOrigine) {
    TypeNiveau N;
    FBase->Table<TXiNiveau>()->InitialiserContenu(N);
    N.Libelle = ALibelle;
    N.OrigineCreation = AOrigine;
    return FBase->Table<TXiNiveau>()->Creer(N);
  }
  Cardinal LienMatiere(Cardinal AProf, Cardinal AMatiere, bool AManuel = false) {
    Cardinal N = 0;
    Matieres()->Creer(AProf, AMatiere, AManuel, N);
    return N;
  }
  // A need of next year wishing AProf for that many places of the subject (on a line of its own,
  // in an alignment of its own).
  Cardinal Besoin(Cardinal AProf, Cardinal AMatiere, Double APlaces, Cardinal AProfPropose = 0,
                  bool AProfDeLaDiscipline = false) {
    TypeAlignementMatierePrevisionnel L{};
    L.NumeroMatiere = AMatiere;
    if (AMatiere) {
      TypeAlignementPrevisionnel A{};
      A.NumeroMatiere = AMatiere;
      L.NumeroAlignementPrev = FBase->Table<TXiAlignementPrevisionnel>()->Creer(A);
    }
    const Cardinal Ligne = AMatiere ? FBase->Table<TXiAlignementMatierePrevisionnel>()->Creer(L) : 0;
    TypeProfesseurPrevisionnel B;
    FBase->Table<TXiProfesseurPrevisionnel>()->InitialiserContenu(B);
    B.NumeroAlignementMatiere = Ligne;
    B.NumeroProfSouhaite = AProf;
    B.NumeroProfPropose = AProfPropose;
    B.ProfDeLaDiscipline = AProfDeLaDiscipline;
    B.Duree = TypeDuree::Creer(FBase->Parametres<TParametresGrille>()->DureePlace() * APlaces);
    return FBase->Table<TXiProfesseurPrevisionnel>()->Creer(B);
  }
  bool EstPrincipale(Cardinal ALien) { return LiensMatiere().Lire(ALien).MatierePrincipale; }
  Cardinal FVide = 0;
};

// Each table refuses 0, a missing record, a duplicate and, where it keeps them out, the first
// built-in teacher and the built-in subject; nothing is left of a refused creation.
TEST_F(RelationsProfesseur, LesTablesRefusentCeQuElLesDoivent) {
  const Cardinal P = Professeur(u"Dupont");
  const Cardinal M = Matiere(u"Maths"), Vide = FBase->Table<TXiMatiere>()->NumeroMatiereVide();
  const Cardinal Niv = Niveau(u"6e", OCN_Pre_6EME);
  Cardinal Pole = 0;
  GetServicePoleDisciplinaire(Liste())->Creer(u"Sciences", Pole);
  TypeAHE E{};
  E.Code = u"A1";
  const Cardinal Entree = FBase->Table<TXiAHE>()->Creer(E);
  TypeMetaMatiere MM;
  FBase->Table<TXiMetaMatiere>()->InitialiserContenu(MM);
  MM.Libelle = u"LV2";
  const Cardinal Meta = FBase->Table<TXiMetaMatiere>()->Creer(MM);
  Cardinal N = 0;
  const auto Matiere_ = [&](Cardinal A, Cardinal B) { Matieres()->Creer(A, B, false, N); };
  const auto Niveau_ = [&](Cardinal A, Cardinal B) { Niveaux()->Creer(A, B, 2, false, N); };
  const auto Pole_ = [&](Cardinal A, Cardinal B) { GetServiceRelationProfPoleDisciplinaire(Liste())->Creer(A, B, N); };
  const auto AHE_ = [&](Cardinal A, Cardinal B) { GetServiceRelationProfAHE(Liste())->Creer(A, B, TypeDuree::Creer(1), N); };
  const auto Meta_ = [&](Cardinal A, Cardinal B) { GetServiceRelationProfMetaMatiere(Liste())->Creer(A, B, Niv, N); };
  struct TCas {
    const char* Table;
    std::function<void(Cardinal, Cardinal)> Creer;
    Cardinal Cible;
    bool VideRefuse;  // the first built-in teacher refused
    Cardinal CibleInterdite;
    TXiClientServeur_* Liens;
  };
  const TCas Cas[] = {
      {"matiere", Matiere_, M, true, Vide, &LiensMatiere()},
      {"niveau", Niveau_, Niv, true, 0, &LiensNiveau()},
      {"pole", Pole_, Pole, true, 0, FBase->Table<TXiRelationProfPoleDisciplinaire>()},
      {"AHE", AHE_, Entree, true, 0, FBase->Table<TXiRelationProfAHE>()},
      {"meta-matiere", Meta_, Meta, false, 0, FBase->Table<TXiRelationProfMetaMatiere>()},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Table);
    EXPECT_ANY_THROW(C.Creer(0, C.Cible));
    EXPECT_ANY_THROW(C.Creer(P, 0));
    EXPECT_ANY_THROW(C.Creer(P, C.Cible + 100));
    if (C.CibleInterdite) {
      EXPECT_ANY_THROW(C.Creer(P, C.CibleInterdite));
    }
    if (C.VideRefuse) {
      EXPECT_ANY_THROW(C.Creer(FVide, C.Cible));
    } else {
      EXPECT_NO_THROW(C.Creer(FVide, C.Cible));
    }
    C.Creer(P, C.Cible);
    EXPECT_ANY_THROW(C.Creer(P, C.Cible));  // a second link of the same pair
    EXPECT_EQ(C.Liens->NombreArticles(), C.VideRefuse ? 1 : 2);
  }
}

// 4 and 4 places of A and B: both main, C not; a link made by hand keeps its flag; two needs of
// one subject add up; a built-in teacher and a teacher without needs are seen to as the rule says.
TEST_F(RelationsProfesseur, InitialiserMatierePrincipale) {
  const Cardinal P = Professeur(u"Dupont"), Q = Professeur(u"Martin");
  const Cardinal A = Matiere(u"A"), B = Matiere(u"B"), C = Matiere(u"C"), D = Matiere(u"D");
  const Cardinal LA = LienMatiere(P, A), LB = LienMatiere(P, B), LC = LienMatiere(P, C);
  const Cardinal LD = LienMatiere(P, D, true);  // by hand, not planned
  Besoin(P, A, 4.5);
  Besoin(P, B, 4.5);
  Besoin(P, 0, 9);  // no subject line: skipped
  // Q: 3 + 2 places of A beat 4 of B.
  const Cardinal QA = LienMatiere(Q, A), QB = LienMatiere(Q, B);
  Besoin(Q, A, 3.5);
  Besoin(Q, A, 2.5);
  Besoin(Q, B, 4.5);
  Matieres()->ModifierMatierePrincipale(LC, true);
  Matieres()->ModifierMatierePrincipale(QB, true);
  Matieres()->InitialiserMatierePrincipale();
  EXPECT_TRUE(EstPrincipale(LA));
  EXPECT_TRUE(EstPrincipale(LB));
  EXPECT_FALSE(EstPrincipale(LC));
  EXPECT_FALSE(EstPrincipale(LD));
  EXPECT_TRUE(EstPrincipale(QA));
  EXPECT_FALSE(EstPrincipale(QB));
  // A link made by hand keeps its flag, whatever the needs say.
  Matieres()->ModifierMatierePrincipale(LD, true);
  Matieres()->InitialiserMatierePrincipale();
  EXPECT_TRUE(EstPrincipale(LD));
  // The teacher's links, main subjects first.
  EXPECT_EQ(LiensMatiere().MatieresDuProfesseur(P), (TCardinalDynArray{LA, LB, LD, LC}));
  // A grid whose place lasts 0 counts no place: every planned link ties at 0.
  FBase->Parametres<TParametresGrille>()->SetDureeSequence(0);
  Matieres()->InitialiserMatierePrincipale();
  EXPECT_TRUE(EstPrincipale(QA));
  EXPECT_TRUE(EstPrincipale(QB));
}

TEST_F(RelationsProfesseur, CreerDefautDuProfesseurLieAuxNiveauxPredefinisUneFois) {
  const Cardinal Sixieme = Niveau(u"6e", OCN_Pre_6EME), Terminale = Niveau(u"Tle", OCN_Pre_TERMINALE);
  Niveau(u"Atelier", OCN_Utilisateur);
  const Cardinal P = Professeur(u"Dupont");  // Creer makes his default links
  TCardinalDynArray Liens = LiensNiveau().NiveauxDeProfesseur(P);
  ASSERT_EQ(Liens.size(), 2u);
  for (const Cardinal L : Liens) {
    const TypeRelationProfNiveau R = LiensNiveau().Lire(L);
    EXPECT_TRUE(R.NumeroNiveau == Sixieme || R.NumeroNiveau == Terminale);
    EXPECT_EQ(R.Ordre, 2);
    EXPECT_FALSE(R.CreationManuelle);
  }
  Niveaux()->CreerDefautDuProfesseur(P);
  EXPECT_EQ(LiensNiveau().NiveauxDeProfesseur(P).size(), 2u);
  Niveaux()->CreerDefautDuProfesseur(FVide);
  EXPECT_TRUE(LiensNiveau().NiveauxDeProfesseur(FVide).empty());
  EXPECT_THROW(Niveaux()->CreerDefautDuProfesseur(0), EExceptionArticleInexistant);
}

// The setters raise on a missing link; the array forms of the flags record no success, the
// meta-subject links' deletion does; Modifier keeps the link's ident.
TEST_F(RelationsProfesseur, SettersEtFormesTableau) {
  const Cardinal P = Professeur(u"Dupont");
  const Cardinal L1 = LienMatiere(P, Matiere(u"A")), L2 = LienMatiere(P, Matiere(u"B"));
  EXPECT_THROW(Matieres()->ModifierCreationManuelle(999, true), EExceptionArticleInexistant);
  EXPECT_FALSE(Matieres()->ModifierMatierePrincipaleTableau({L1, L2}, true, OOT_ContinuerSiErreur));
  EXPECT_TRUE(EstPrincipale(L1) && EstPrincipale(L2));  // two main subjects
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(Matieres()->SupprimerTableau({L1, 999}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_EQ(R->NbSucces(), 0);
  EXPECT_FALSE(LiensMatiere().ArticleExiste(L1));

  TypeMetaMatiere MM;
  FBase->Table<TXiMetaMatiere>()->InitialiserContenu(MM);
  MM.Libelle = u"LV2";
  const Cardinal Meta = FBase->Table<TXiMetaMatiere>()->Creer(MM);
  const Cardinal Niv = Niveau(u"6e", OCN_Utilisateur);
  const TRef<IServiceRelationProfMetaMatiere> S = GetServiceRelationProfMetaMatiere(Liste());
  Cardinal M1 = 0, M2 = 0;
  S->Creer(P, Meta, Niv, M1);
  auto& Table = *FBase->Table<TXiRelationProfMetaMatiere>();
  TypeRelationProfMetaMatiere V = Table.Lire(M1);
  const Cardinal Ident = V.Ident;
  V.Ident = 4242;
  V.Coefficients = 3;
  S->Modifier(M1, V);
  EXPECT_EQ(Table.Lire(M1).Ident, Ident);
  EXPECT_EQ(Table.Lire(M1).Coefficients, 3u);
  EXPECT_THROW(S->Creer(P, Meta, Niv + 100, M2), EExceptionArticleInexistant);
  EXPECT_EQ(Table.NombreArticles(), 1);
  const TRef<IResultatOperationTableau> RM =
      Supports<IResultatOperationTableau>(S->SupprimerTableau({M1, 999}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(RM);
  EXPECT_EQ(RM->NbSucces(), 1);
}

// The preferred subject makes one manual main link, once; the built-in subject none.
TEST_F(RelationsProfesseur, ModifierMatierePrefFaitUnLienPrincipalManuel) {
  const Cardinal P = Professeur(u"Dupont"), A = Matiere(u"A");
  const TRef<IServiceProfesseur> S = GetServiceProfesseur(Liste());
  S->ModifierMatierePref(P, A);
  S->ModifierMatierePref(P, A);
  const TCardinalDynArray Liens = LiensMatiere().MatieresDuProfesseur(P);
  ASSERT_EQ(Liens.size(), 1u);
  const TypeRelationProfMatiere L = LiensMatiere().Lire(Liens[0]);
  EXPECT_EQ(L.NumeroMatiere, A);
  EXPECT_TRUE(L.MatierePrincipale);
  EXPECT_TRUE(L.CreationManuelle);
  S->ModifierMatierePref(P, FBase->Table<TXiMatiere>()->NumeroMatiereVide());
  EXPECT_EQ(Professeurs().Lire(P).NumeroMatierePref, FBase->Table<TXiMatiere>()->NumeroMatiereVide());
  EXPECT_EQ(LiensMatiere().NombreArticles(), 1);
}

// A new discipline resets only the needs proposing the teacher as a teacher of his discipline.
TEST_F(RelationsProfesseur, ModifierDisciplineRemetLesPropositionsDeLaDiscipline) {
  const Cardinal P = Professeur(u"Dupont"), Q = Professeur(u"Martin"), A = Matiere(u"A");
  const Cardinal B1 = Besoin(0, A, 1, P, true);
  Besoin(0, A, 1, P, false);
  Besoin(0, A, 1, Q, true);
  const Cardinal B4 = Besoin(Q, A, 1, P, true);
  GetServiceProfesseur(Liste())->ModifierDiscipline(P, 0);
  // Through the needs' service: both set back to not given, without wished or proposed teacher.
  auto& Besoins = *FBase->Table<TXiProfesseurPrevisionnel>();
  EXPECT_EQ(Besoins.Lire(B1).NumeroProfPropose, 0u);
  EXPECT_EQ(Besoins.Lire(B4).NumeroProfSouhaite, 0u);
  EXPECT_EQ(Besoins.Lire(B4).EtatService, NonAttribue);
  EXPECT_EQ(Besoins.Lire(B1).CauseEchec, ceInconnu);
  EXPECT_EQ(Besoins.NumerosDeProfPropose(P).size(), 1u);  // the need not for his discipline
}

}  // namespace
}  // namespace test
}  // namespace qv

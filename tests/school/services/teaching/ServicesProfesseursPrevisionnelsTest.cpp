// Next year's teacher needs and their groups, the kinds of additional hours and the forecast
// alignments: a need timed by its course, taking its line's discipline or its wished teacher's,
// whose levels and subject it marks among his (a link made by hand left alone) and gives back
// when the last need wishing him there goes; a change of duration kept at zero or more and
// handed up by the actual change, so that a group holds the sum of its members, resetting what
// the distribution did not lock; regroupings of needs and groups; a kind of additional hours
// taking its teachers' hours; an alignment merged into another, its lines' wishes joined on the
// target's lines. The forecast services are the real ones of the rows.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tables/XiCS.h"
#include "tables/XiObj.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace test {
namespace {

class BesoinsProfsPrevisionnels : public ServicesEleves {
 protected:
  static TypeDuree Heures(double AHeures) { return TypeDuree::Creer(AHeures / 24.0); }

  BesoinsProfsPrevisionnels() {
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    Table<TXiAutorisationProfesseur>().InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Table<TXiAutorisationProfesseur>().Creer(Profil);
    Table<TXiProfesseur>().SetNumeroProfesseurVide(Professeur(u""));
    FBase->DeclarerValeursInterditesDesTables();
    FDiscipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
    FMatiere = Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = M.Code = u"FRANCAIS";
      M.NumeroDiscipline = FDiscipline;
    });
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"3E"; });
    FClasse = ClassePrev(u"3A", FNiveau);
    FProf = Professeur(u"Dupont");
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  Cardinal Professeur(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }
  Cardinal ClassePrev(const String& ANom, Cardinal ANiveau) {
    return Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = ANom;
      C.NumeroNiveau = ANiveau;
    });
  }
  TRef<IServiceProfesseurPrevisionnel> Besoins() { return GetServiceProfesseurPrevisionnel(Liste()); }
  TRef<IServiceAlignementPrevisionnel> Alignements() { return GetServiceAlignementPrevisionnel(Liste()); }

  // An alignment with its own course of AHeures a week and its line of the subject.
  struct TAlignement {
    Cardinal Numero = 0, Cours = 0, Ligne = 0;
  };
  TAlignement Alignement(double AHeures, Cardinal AMatiere = 0) {
    TAlignement A;
    const Cardinal M = AMatiere ? AMatiere : FMatiere;
    Alignements()->Creer(M, 0, A.Numero);
    A.Cours = Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) {
      C.NumeroAlignementPrev = A.Numero;
      C.ListeCompositions.Ajouter(TypeCompositionCoursPrev{1, Heures(AHeures), false, false});
    });
    GetServiceAlignementMatierePrevisionnel(Liste())->Creer(M, A.Numero, A.Ligne);
    return A;
  }
  // A forecast service of the class on the line.
  Cardinal ServiceSurLigne(Cardinal ALigne, Cardinal AClasse) {
    return Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
      S.NumeroClassePrev = AClasse;
      S.NumeroMatiere = FMatiere;
      S.NumeroAlignementMatiere = ALigne;
      S.NumeroPonderation = 0;
      S.EstPere = false;
    });
  }
  Cardinal Besoin(Cardinal ALigne, Cardinal ACours, Cardinal ASouhaite = 0) {
    Cardinal N = 0;
    Besoins()->Creer(ALigne, ACours, ASouhaite, N);
    return N;
  }
  TypeProfesseurPrevisionnel Lire(Cardinal N) { return Table<TXiProfesseurPrevisionnel>().Lire(N); }
  Cardinal GroupeDe(Cardinal N) {
    const Cardinal R = Table<TXiRelationProfesseurPrevisionnel>().ChercherParFils(N);
    return R ? Table<TXiRelationProfesseurPrevisionnel>().Lire(R).NumeroPere : 0;
  }
  // The needs without line: the groups.
  std::vector<Cardinal> Groupes() { return Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(0); }
  std::vector<Cardinal> Membres(Cardinal AGroupe) {
    return Table<TXiRelationProfesseurPrevisionnel>().FilsDescendants(AGroupe).GetTableau();
  }
  const TypeRelationProfNiveau* LienNiveau(Cardinal AProf, Cardinal ANiveau) {
    const Cardinal N = Table<TXiRelationProfNiveau>().ChercherRelation(AProf, ANiveau);
    return N ? &Table<TXiRelationProfNiveau>().GetArticle(N, gaNil)->FContenu : nullptr;
  }

  Cardinal FDiscipline = 0, FMatiere = 0, FNiveau = 0, FClasse = 0, FProf = 0;
};

// ---------------------------------------------------------------------------------------------
// Teacher needs

TEST_F(BesoinsProfsPrevisionnels, SansProfSouhaiteLeBesoinPrendLaDisciplineDeSaLigneSansToucherAuxLiens) {
  const TAlignement A = Alignement(3);
  ServiceSurLigne(A.Ligne, FClasse);
  const Integer LiensNiveau = Table<TXiRelationProfNiveau>().NombreArticles();
  const Integer LiensMatiere = Table<TXiRelationProfMatiere>().NombreArticles();
  const TypeProfesseurPrevisionnel B = Lire(Besoin(A.Ligne, A.Cours));
  EXPECT_EQ(B.NumeroDiscipline, FDiscipline);
  EXPECT_TRUE(B.ProfDeLaDiscipline);
  EXPECT_EQ(B.Duree.FValeur, Heures(3).FValeur);
  EXPECT_EQ(B.NumeroAlignementMatiere, A.Ligne);
  EXPECT_EQ(Table<TXiRelationProfNiveau>().NombreArticles(), LiensNiveau);
  EXPECT_EQ(Table<TXiRelationProfMatiere>().NombreArticles(), LiensMatiere);
  // A course that does not exist times nothing.
  EXPECT_EQ(Lire(Besoin(A.Ligne, 9999)).Duree.FValeur, 0.0);
}

// The wished teacher's levels: made by hand, kept as it is; automatic, order 1; missing, made
// automatic with order 1; the line's subject becomes his. Deleting the needs gives the automatic
// levels back their default order once no need wishes him there, the hand-made one untouched.
TEST_F(BesoinsProfsPrevisionnels, LeProfSouhaiteMarqueSesNiveauxEtLesRendAuDernierBesoin) {
  const Cardinal Manuel = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"4E"; });
  const Cardinal Nouveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"5E"; });
  Cardinal LienManuel = 0, LienAuto = 0;
  GetServiceRelationProfNiveau(Liste())->Creer(FProf, Manuel, 3, true, LienManuel);
  GetServiceRelationProfNiveau(Liste())->Creer(FProf, FNiveau, 2, false, LienAuto);
  const TAlignement A = Alignement(2);
  for (const Cardinal Niveau : {FNiveau, Manuel, Nouveau}) ServiceSurLigne(A.Ligne, ClassePrev(u"C" + IntToStr(Integer(Niveau)), Niveau));
  const Cardinal B1 = Besoin(A.Ligne, A.Cours, FProf);
  EXPECT_EQ(Lire(B1).NumeroDiscipline, Table<TXiProfesseur>().Lire(FProf).NumeroDiscipline);
  EXPECT_EQ(LienNiveau(FProf, Manuel)->Ordre, 3);
  EXPECT_EQ(LienNiveau(FProf, FNiveau)->Ordre, 1);
  ASSERT_NE(LienNiveau(FProf, Nouveau), nullptr);
  EXPECT_EQ(LienNiveau(FProf, Nouveau)->Ordre, 1);
  EXPECT_FALSE(LienNiveau(FProf, Nouveau)->CreationManuelle);
  EXPECT_NE(Table<TXiRelationProfMatiere>().ChercherRelation(FMatiere, FProf), 0u);

  const Cardinal B2 = Besoin(A.Ligne, A.Cours, FProf);
  Besoins()->Supprimer(B1);
  EXPECT_EQ(LienNiveau(FProf, FNiveau)->Ordre, 1);  // still wished there by B2
  Besoins()->Supprimer(B2);
  EXPECT_EQ(LienNiveau(FProf, FNiveau)->Ordre, 2);
  EXPECT_EQ(LienNiveau(FProf, Nouveau)->Ordre, 2);
  EXPECT_EQ(LienNiveau(FProf, Manuel)->Ordre, 3);
}

// A change of duration, as a table: the member first, kept at zero or more, its group moved by
// the member's actual change; each set back to not given, unattached and without proposed teacher
// unless the distribution locked it.
TEST_F(BesoinsProfsPrevisionnels, ModifierDureeGardeAuGroupeLaSommeDeSesMembres) {
  struct TCas {
    const char* Nom;
    double Montant;
    TypeEtatServiceRepart EtatMembre;
    double MembreAttendu, GroupeAttendu;
    bool MembreRemis, GroupeRemis;
  };
  const TAlignement A = Alignement(2), B = Alignement(3);
  for (const TCas& Cas : {TCas{"zero", 0, Attribue, 2, 5, false, false},
                          TCas{"plus", 1, Attribue, 3, 6, true, true},
                          TCas{"below zero", -4, Attribue, 0, 3, true, true},
                          TCas{"locked", 1, VerrouilleRepart, 3, 6, false, true}}) {
    SCOPED_TRACE(Cas.Nom);
    const Cardinal M = Besoin(A.Ligne, A.Cours), Autre = Besoin(B.Ligne, B.Cours);
    Besoins()->Regroupement(M, Autre);
    const Cardinal G = GroupeDe(M);
    ASSERT_NE(G, 0u);
    // Both given, attached, proposed the teacher, the group too.
    Besoins()->ModifierChangementEtatProfPrevisionnel(G, true, Attribue, ceHSMaxProfAtteint, FProf);
    Besoins()->ModifierChangementEtatProfPrevisionnel(M, true, Cas.EtatMembre, ceHSMaxProfAtteint, FProf);
    Besoins()->ModifierDuree(M, Heures(Cas.Montant));
    const TypeProfesseurPrevisionnel RM = Lire(M), RG = Lire(G);
    // (the group's sum moved by differences: equal up to the rounding of the additions)
    EXPECT_DOUBLE_EQ(RM.Duree.FValeur, Heures(Cas.MembreAttendu).FValeur);
    EXPECT_DOUBLE_EQ(RG.Duree.FValeur, Heures(Cas.GroupeAttendu).FValeur);
    EXPECT_DOUBLE_EQ(RG.Duree.FValeur, RM.Duree.FValeur + Lire(Autre).Duree.FValeur);
    for (const auto& [R, Remis] : {std::pair{RM, Cas.MembreRemis}, std::pair{RG, Cas.GroupeRemis}}) {
      EXPECT_EQ(R.EtatService == NonAttribue, Remis);
      EXPECT_EQ(R.EstRattache, !Remis);
      EXPECT_EQ(R.NumeroProfPropose, Remis ? 0u : FProf);
      EXPECT_EQ(R.CauseEchec, ceHSMaxProfAtteint);  // the cause is kept
    }
  }
}

TEST_F(BesoinsProfsPrevisionnels, InitialiserDureeDeplaceLeGroupeDeLaDifference) {
  const TAlignement A = Alignement(2), B = Alignement(3);
  const Cardinal M = Besoin(A.Ligne, A.Cours), Autre = Besoin(B.Ligne, B.Cours);
  Besoins()->Regroupement(M, Autre);
  Besoins()->InitialiserDureeTableau({M}, Heures(4), OOT_AnnulerSiErreur);
  EXPECT_DOUBLE_EQ(Lire(M).Duree.FValeur, Heures(4).FValeur);
  EXPECT_DOUBLE_EQ(Lire(GroupeDe(M)).Duree.FValeur, Heures(4).FValeur + Heures(3).FValeur);
}

TEST_F(BesoinsProfsPrevisionnels, RegroupementSelonQueLesBesoinsSontDejaEnGroupe) {
  const TAlignement L = Alignement(1);
  ServiceSurLigne(L.Ligne, FClasse);
  const auto Nouveau = [&] { return Besoin(L.Ligne, L.Cours); };
  // Two needs alone: one new group holding both, its duration their sum, both set back.
  const Cardinal A = Nouveau(), B = Nouveau();
  Besoins()->ModifierChangementEtatProfPrevisionnel(A, true, Attribue, ceInconnu, FProf);
  Besoins()->Regroupement(A, B);
  const Cardinal G = GroupeDe(A);
  ASSERT_NE(G, 0u);
  EXPECT_EQ(GroupeDe(B), G);
  EXPECT_EQ(Lire(G).NumeroAlignementMatiere, 0u);
  EXPECT_DOUBLE_EQ(Lire(G).Duree.FValeur, Heures(2).FValeur);
  EXPECT_EQ(Lire(G).NumeroDiscipline, FDiscipline);
  EXPECT_EQ(Lire(G).NumeroProfPropose, 0u);      // the two differed
  EXPECT_EQ(Lire(A).NumeroProfPropose, FProf);   // each keeps its own
  EXPECT_FALSE(Lire(A).EstRattache);
  // Already together: nothing changes.
  const Integer Nombre = Table<TXiProfesseurPrevisionnel>().NombreArticles();
  Besoins()->Regroupement(B, A);
  EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NombreArticles(), Nombre);
  // A need joins the group of the other.
  const Cardinal C = Nouveau();
  Besoins()->Regroupement(A, C);
  EXPECT_EQ(GroupeDe(C), G);
  EXPECT_DOUBLE_EQ(Lire(G).Duree.FValeur, Heures(3).FValeur);
  // A group given with a need: dissolved, its members and the need in one new group.
  const Cardinal D = Nouveau();
  Besoins()->Regroupement(G, D);
  const Cardinal H = GroupeDe(D);
  ASSERT_NE(H, 0u);
  EXPECT_EQ(Groupes(), std::vector<Cardinal>{H});  // (a deleted need's number may be given again)
  EXPECT_EQ(Membres(H), (std::vector<Cardinal>{A, B, C, D}));
  EXPECT_DOUBLE_EQ(Lire(H).Duree.FValeur, Heures(4).FValeur);
  // Needs of two groups: each leaves its own (the one left empty is deleted) for a new one.
  const Cardinal E = Nouveau(), F = Nouveau();
  Besoins()->Regroupement(E, F);
  const Cardinal GE = GroupeDe(E);
  Besoins()->Regroupement(D, E);
  EXPECT_TRUE(Table<TXiProfesseurPrevisionnel>().ArticleExiste(H));
  EXPECT_EQ(Membres(H), (std::vector<Cardinal>{A, B, C}));
  EXPECT_DOUBLE_EQ(Lire(H).Duree.FValeur, Heures(3).FValeur);
  EXPECT_TRUE(Table<TXiProfesseurPrevisionnel>().ArticleExiste(GE));  // F is still there
  EXPECT_EQ(Membres(GroupeDe(D)), (std::vector<Cardinal>{D, E}));
  EXPECT_EQ(Groupes().size(), 3u);
  Besoins()->Regroupement(F, A);  // F's group loses its last member, through the regrouping
  EXPECT_EQ(Groupes().size(), 3u);
  EXPECT_EQ(Membres(GroupeDe(F)), (std::vector<Cardinal>{A, F}));
  EXPECT_EQ(Membres(H), (std::vector<Cardinal>{B, C}));
}

TEST_F(BesoinsProfsPrevisionnels, UnBesoinRegroupeAvecLuiMemeEchoueSansRienChanger) {
  const TAlignement L = Alignement(1);
  const Cardinal A = Besoin(L.Ligne, L.Cours);
  const Integer Besoins_ = Table<TXiProfesseurPrevisionnel>().NombreArticles();
  EXPECT_ANY_THROW(Besoins()->Regroupement(A, A));
  EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NombreArticles(), Besoins_);
  EXPECT_EQ(Table<TXiRelationProfesseurPrevisionnel>().NombreArticles(), 0);
}

TEST_F(BesoinsProfsPrevisionnels, LeDernierMembreSupprimeLaisseSonGroupe) {
  const TAlignement L = Alignement(1);
  const Cardinal A = Besoin(L.Ligne, L.Cours), B = Besoin(L.Ligne, L.Cours);
  Besoins()->Regroupement(A, B);
  const Cardinal G = GroupeDe(A);
  Besoins()->ModifierProfPropose(G, FProf);
  EXPECT_EQ(Lire(A).NumeroProfPropose, FProf);  // passed down to the members
  Besoins()->Supprimer(A);
  // The group keeps its other member: set back, its duration recomputed.
  EXPECT_EQ(Lire(G).Duree.FValeur, Heures(1).FValeur);
  EXPECT_EQ(Lire(G).NumeroProfPropose, 0u);
  Besoins()->Supprimer(B);
  EXPECT_TRUE(Table<TXiProfesseurPrevisionnel>().ArticleExiste(G));
  EXPECT_TRUE(Membres(G).empty());
}

// ---------------------------------------------------------------------------------------------
// Kinds of additional hours, subject lines, alignments

TEST_F(BesoinsProfsPrevisionnels, UnGenreDHeuresPartAvecLesHeuresDesProfesseurs) {
  TRef<IServiceAHE> AHE = ServiceRecense<IServiceAHE>(Liste());
  TypeAHE Modele{};
  Modele.Code = u"HSA";
  Modele.Libelle = u"Heures sup";
  Cardinal Genre = 0, Seul = 0, Lien = 0;
  AHE->CreerSurModele(Modele, Genre);
  Modele.Code = u"IMP";
  AHE->CreerSurModele(Modele, Seul);
  GetServiceRelationProfAHE(Liste())->Creer(FProf, Genre, Heures(2), Lien);
  // A second kind of the same code and label is a duplicate.
  EXPECT_ANY_THROW(AHE->ModifierCode(Seul, u"HSA"));
  AHE->Supprimer(Genre);
  EXPECT_FALSE(Table<TXiAHE>().ArticleExiste(Genre));
  EXPECT_FALSE(Table<TXiRelationProfAHE>().ArticleExiste(Lien));
  AHE->Supprimer(Seul);
  EXPECT_EQ(Table<TXiAHE>().NombreArticles(), 0);
}

TEST_F(BesoinsProfsPrevisionnels, LaLigneVerifieSesReferencesAvantDeSeLire) {
  TypeAlignementMatierePrevisionnel Ligne{};
  Ligne.NumeroMatiere = 9999;
  Ligne.NumeroAlignementPrev = Alignement(1).Numero;
  EXPECT_THROW(GetServiceAlignementMatierePrevisionnel(Liste())->ModifierSurModele(8888, Ligne),
               EExceptionReferencementInvalide);
}

// S: two needs wishing nobody and one wishing w; T: one wishing nobody and one wishing w, and a
// line of another subject. After the merge T's line holds two needs wishing nobody and one
// wishing w, timed by T's course; S, its line and courses are gone, its service on T's line.
TEST_F(BesoinsProfsPrevisionnels, RegrouperAvecCibleReunitLesSouhaitsSurLaLigneDeLaCible) {
  const Cardinal AutreMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"MATHS"; });
  const TAlignement S = Alignement(2), T = Alignement(3);
  Cardinal AutreLigne = 0;
  GetServiceAlignementMatierePrevisionnel(Liste())->Creer(AutreMatiere, T.Numero, AutreLigne);
  const Cardinal BesoinAutre = Besoin(AutreLigne, S.Cours);
  const Cardinal ServiceS = ServiceSurLigne(S.Ligne, FClasse);
  ServiceSurLigne(T.Ligne, ClassePrev(u"3B", FNiveau));
  for (const Cardinal W : {Cardinal(0), Cardinal(0), FProf}) Besoin(S.Ligne, S.Cours, W);
  for (const Cardinal W : {Cardinal(0), FProf}) Besoin(T.Ligne, T.Cours, W);
  const Cardinal Couleur = 0x00FF00;
  Alignements()->RegrouperAvecCible(S.Numero, T.Numero, FMatiere, Couleur);

  const auto& Tables = Table<TXiProfesseurPrevisionnel>();
  const TCardinalDynArray Restants = Tables.NumerosDeAlignementMatiere(T.Ligne);
  ASSERT_EQ(Restants.size(), 3u);
  Cardinal SansSouhait = 0, AvecW = 0;
  for (const Cardinal N : Restants) {
    (Lire(N).NumeroProfSouhaite == FProf ? AvecW : SansSouhait) += 1;
    EXPECT_EQ(Lire(N).Duree.FValeur, Heures(3).FValeur);
  }
  EXPECT_EQ(SansSouhait, 2u);
  EXPECT_EQ(AvecW, 1u);
  EXPECT_TRUE(Tables.ArticleExiste(BesoinAutre));
  EXPECT_EQ(Lire(BesoinAutre).NumeroAlignementMatiere, AutreLigne);
  EXPECT_EQ(Tables.NumerosDeAlignementMatiere(S.Ligne).size(), 0u);
  EXPECT_FALSE(Table<TXiAlignementPrevisionnel>().ArticleExiste(S.Numero));
  EXPECT_FALSE(Table<TXiAlignementMatierePrevisionnel>().ArticleExiste(S.Ligne));
  EXPECT_FALSE(Table<TXiCoursPrevisionnel>().ArticleExiste(S.Cours));
  EXPECT_EQ(Table<TXiServicePrevisionnel>().Lire(ServiceS).NumeroAlignementMatiere, T.Ligne);
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(T.Cours).NumeroNiveau, FNiveau);
  EXPECT_EQ(Table<TXiAlignementPrevisionnel>().Lire(T.Numero).Couleur, Couleur);
}

TEST_F(BesoinsProfsPrevisionnels, UnAlignementNeSeRegroupePasAvecLuiMeme) {
  const TAlignement S = Alignement(2);
  ServiceSurLigne(S.Ligne, FClasse);
  const Cardinal B = Besoin(S.Ligne, S.Cours);
  EXPECT_THROW(Alignements()->RegrouperAvecCible(S.Numero, S.Numero, FMatiere, 0), EExceptionArticleInexistant);
  EXPECT_TRUE(Table<TXiAlignementPrevisionnel>().ArticleExiste(S.Numero));
  EXPECT_TRUE(Table<TXiCoursPrevisionnel>().ArticleExiste(S.Cours));
  EXPECT_TRUE(Table<TXiProfesseurPrevisionnel>().ArticleExiste(B));
  EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(S.Ligne).size(), 1u);
}

TEST_F(BesoinsProfsPrevisionnels, RegrouperTableauContinueApresUneSourceSansCours) {
  const TAlignement T = Alignement(3), S1 = Alignement(2), S2 = Alignement(2);
  Table<TXiCoursPrevisionnel>().Supprimer(S2.Cours);
  const TRef<IResultat> R =
      Alignements()->RegrouperTableauAvecCible({S2.Numero, S1.Numero}, T.Numero, FMatiere, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_FALSE(Table<TXiAlignementPrevisionnel>().ArticleExiste(S1.Numero));
  EXPECT_TRUE(Table<TXiAlignementPrevisionnel>().ArticleExiste(S2.Numero));
  EXPECT_TRUE(Table<TXiAlignementMatierePrevisionnel>().ArticleExiste(S2.Ligne));
}

TEST_F(BesoinsProfsPrevisionnels, SupprimerUnAlignementEmporteSesLignesBesoinsEtCours) {
  const TAlignement A = Alignement(2);
  const Cardinal S = ServiceSurLigne(A.Ligne, FClasse);
  const Cardinal B = Besoin(A.Ligne, A.Cours, FProf);
  Alignements()->Supprimer(A.Numero);
  EXPECT_FALSE(Table<TXiAlignementMatierePrevisionnel>().ArticleExiste(A.Ligne));
  EXPECT_FALSE(Table<TXiProfesseurPrevisionnel>().ArticleExiste(B));
  EXPECT_FALSE(Table<TXiCoursPrevisionnel>().ArticleExiste(A.Cours));
  EXPECT_EQ(Table<TXiServicePrevisionnel>().Lire(S).NumeroAlignementMatiere, 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv

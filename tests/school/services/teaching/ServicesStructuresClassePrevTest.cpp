// Next year's class needs: a need made (a split one always of 2 structures), the needs a service
// gets for the kinds it lasts, a regrouped need losing only the service that leaves, the
// regrouping refused unless the needs and their services match, the automatic sons of regrouped
// services put in one alignment of the level's least used colour (or the whole regrouping undone
// when they have none), and the regrouping undone. The forecast services and the alignments are
// their real services.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/teaching/ServicesStructuresClassePrev.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {
namespace test {
namespace {

class BesoinsClassePrev : public ServicesEleves {
 protected:
  BesoinsClassePrev() {
    FPonderation = Article<TXiPonderation>([](TypePonderation&) {});
    Table<TXiPonderation>().SetNumeroPonderationPrincipale(FPonderation);
    FAutrePonderation = Article<TXiPonderation>([](TypePonderation& P) { P.Numerateur = 2; P.Denominateur = 1; });
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    FDiscipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
    FAutreDiscipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"SCIENCES"; });
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
    FAutreMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"MATHS"; });
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"3E"; });
    FAutreNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FClasse1 = ClassePrev(u"3A", FNiveau);
    FClasse2 = ClassePrev(u"3B", FNiveau);
  }

  static TypeDuree Heures(double AValeur) {
    TypeDuree D;
    D.FValeur = AValeur;
    return D;
  }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  TRef<IServiceStructureClassePrev> Service() { return GetServiceStructureClassePrev(Liste()); }
  Cardinal ClassePrev(const String& ANom, Cardinal ANiveau) {
    return Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = ANom;
      C.NumeroNiveau = ANiveau;
    });
  }
  // A root father of the class, of FMatiere and FDiscipline, lasting 2 h for the whole class; AChanger
  // changes it before it is stored.
  template <class F>
  Cardinal Pere(Cardinal AClasse, F&& AChanger) {
    const Cardinal S = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& P) {
      P.NumeroClassePrev = AClasse;
      P.NumeroMatiere = FMatiere;
      P.NumeroDiscipline = FDiscipline;
      P.DureeClasse = Heures(2);
      AChanger(P);
    });
    ModifierArticleExistant(&Table<TXiServicePrevisionnel>(), S,
                            [&](TypeServicePrevisionnel& P) { P.NumeroServicePere = S; });
    return S;
  }
  Cardinal Pere(Cardinal AClasse) {
    return Pere(AClasse, [](TypeServicePrevisionnel&) {});
  }
  // A son of the father, on a subject line of an alignment of its own when AAligne.
  Cardinal Fils(Cardinal APere, bool AAligne, bool AManuel = false) {
    const TypeServicePrevisionnel P = Table<TXiServicePrevisionnel>().Lire(APere);
    Cardinal Ligne = 0;
    if (AAligne) {
      const Cardinal Alignement = Article<TXiAlignementPrevisionnel>([&](TypeAlignementPrevisionnel& A) {
        A.NumeroMatiere = P.NumeroMatiere;
        A.Couleur = TXiAlignementPrevisionnel::CouleurIndefinie();
      });
      Ligne = Article<TXiAlignementMatierePrevisionnel>([&](TypeAlignementMatierePrevisionnel& L) {
        L.NumeroMatiere = P.NumeroMatiere;
        L.NumeroAlignementPrev = Alignement;
      });
      // The alignment's own course, which a merge of alignments needs.
      Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) { C.NumeroAlignementPrev = Alignement; });
    }
    const Cardinal F = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
      S = P;
      S.EstPere = false;
      S.NumeroServicePere = APere;
      S.NumeroAlignementMatiere = Ligne;
      S.CreationManuelle = AManuel;
    });
    Article<TXiRelationServicesPrevisionnels>([&](TypeRelationServicesPrevisionnels& L) {
      L.NumeroServicePere = APere;
      L.NumeroServiceFils = F;
    });
    return F;
  }
  Cardinal AlignementDe(Cardinal AFils) { return Table<TXiServicePrevisionnel>().AlignementDe(AFils); }
  // A need of that discipline and kind linked to the service.
  Cardinal Besoin(Cardinal AService, Cardinal ADiscipline, TypeGenreDureePrev AGenre = gdpClasse) {
    Cardinal B = 0, L = 0;
    Service()->Creer(ADiscipline, AGenre, 1, B);
    GetServiceRelationStructureServiceClassePrev(Liste())->Creer(B, AService, L);
    return B;
  }
  std::vector<Cardinal> BesoinsDe(Cardinal AService) {
    return Table<TXiRelationStructureServiceClassePrev>().StructuresDeService(AService).GetTableau();
  }
  std::vector<Cardinal> ServicesDe(Cardinal ABesoin) {
    return Table<TXiRelationStructureServiceClassePrev>().ServicesDeStructure(ABesoin).GetTableau();
  }
  std::vector<String> Lignes() {
    std::vector<String> L = FJournal.Lignes();
    FJournal.Appels.clear();
    return L;
  }

  TJournalEssai FJournal;
  Cardinal FPonderation = 0, FAutrePonderation = 0, FDiscipline = 0, FAutreDiscipline = 0, FMatiere = 0,
           FAutreMatiere = 0, FNiveau = 0, FAutreNiveau = 0, FClasse1 = 0, FClasse2 = 0;
};

TEST_F(BesoinsClassePrev, UnBesoinDedoubleADeuxStructuresEtUnServiceEnAUnParGenreQuIlDure) {
  Cardinal Dedouble = 0, Classe = 0;
  Service()->Creer(FDiscipline, gdpDedoublee, 5, Dedouble);
  Service()->Creer(FDiscipline, gdpClasse, 5, Classe);
  auto& Besoins = Table<TXiStructureClassePrev>();
  EXPECT_EQ(Besoins.Lire(Dedouble).NombreStructures, 2u);
  EXPECT_EQ(Besoins.Lire(Classe).NombreStructures, 5u);
  EXPECT_EQ(Besoins.Lire(Classe).Effectif, -1);

  const Cardinal S = Pere(FClasse1, [](TypeServicePrevisionnel& P) { P.DureeReduite = Heures(1); });
  Service()->CreerDeServicePrevPourGenresDuree(S, {gdpClasse, gdpDedoublee, gdpReduite});
  const std::vector<Cardinal> DeS = BesoinsDe(S);
  ASSERT_EQ(DeS.size(), 2u);
  EXPECT_EQ(Besoins.Lire(DeS[0]).GenreDuree, gdpClasse);
  EXPECT_EQ(Besoins.Lire(DeS[1]).GenreDuree, gdpReduite);
  EXPECT_EQ(Besoins.Lire(DeS[0]).NumeroDiscipline, FDiscipline);
  EXPECT_EQ(Besoins.Lire(DeS[0]).NombreStructures, 4294967195u);

  // Deactivated, or asked only for a kind it does not last: none.
  const Cardinal Desactive = Pere(FClasse1, [](TypeServicePrevisionnel& P) { P.Desactive = true; });
  Service()->CreerDeServicePrevPourGenresDuree(Desactive, {gdpClasse});
  Service()->CreerDeServicePrevPourGenresDuree(S, {gdpDedoublee});
  EXPECT_TRUE(BesoinsDe(Desactive).empty());
  EXPECT_EQ(BesoinsDe(S), DeS);
}

TEST_F(BesoinsClassePrev, UnBesoinRegroupeNePerdQueLeServiceQuiSeRetire) {
  const Cardinal S1 = Pere(FClasse1), S2 = Pere(FClasse2);
  const Cardinal Regroupe = Besoin(S1, FDiscipline);
  Cardinal L = 0;
  GetServiceRelationStructureServiceClassePrev(Liste())->Creer(Regroupe, S2, L);
  const Cardinal Propre = Besoin(S1, FDiscipline, gdpReduite);

  Service()->SupprimerDeServicePrevPourGenresDuree(S1, {gdpClasse, gdpReduite});
  EXPECT_EQ(ServicesDe(Regroupe), std::vector<Cardinal>{S2});
  EXPECT_FALSE(Table<TXiStructureClassePrev>().ArticleExiste(Propre));
  EXPECT_TRUE(BesoinsDe(S1).empty());
}

TEST_F(BesoinsClassePrev, DesBesoinsQuiDifferentNeSeRegroupentPas) {
  struct TCas {
    const char* Nom;
    Cardinal Discipline;
    TypeGenreDureePrev Genre;
    std::function<void(TypeServicePrevisionnel&)> Changer;
    bool UnSeul = false;
  };
  const auto Rien = [](TypeServicePrevisionnel&) {};
  const Cardinal Classe3 = ClassePrev(u"2A", FAutreNiveau);
  for (const TCas& Cas :
       {TCas{"one need", FDiscipline, gdpClasse, Rien, true}, TCas{"discipline", FAutreDiscipline, gdpClasse, Rien},
        TCas{"kind", FDiscipline, gdpReduite, Rien},
        TCas{"subject", FDiscipline, gdpClasse, [&](TypeServicePrevisionnel& P) { P.NumeroMatiere = FAutreMatiere; }},
        TCas{"modality", FDiscipline, gdpClasse, [](TypeServicePrevisionnel& P) { P.ModaliteDElection = Obligatoire; }},
        TCas{"weighting", FDiscipline, gdpClasse,
             [&](TypeServicePrevisionnel& P) { P.NumeroPonderation = FAutrePonderation; }},
        TCas{"duration", FDiscipline, gdpClasse, [](TypeServicePrevisionnel& P) { P.DureeClasse = Heures(3); }},
        TCas{"level", FDiscipline, gdpClasse, [&](TypeServicePrevisionnel& P) { P.NumeroClassePrev = Classe3; }}}) {
    const Cardinal B1 = Besoin(Pere(FClasse1), FDiscipline);
    const Cardinal S2 = Pere(FClasse2, Cas.Changer);
    const Cardinal B2 = Besoin(S2, Cas.Discipline, Cas.Genre);
    const Integer Besoins = Table<TXiStructureClassePrev>().NombreArticles();
    const Integer Liens = Table<TXiRelationStructureServiceClassePrev>().NombreArticles();
    Cardinal Cible = 0;
    EXPECT_EQ(Message([&] { Service()->Regrouper(Cas.UnSeul ? TCardinalDynArray{B1} : TCardinalDynArray{B1, B2}, Cible); }),
              u"Ces besoins ne sont pas regroupables")
        << Cas.Nom;
    EXPECT_EQ(Table<TXiStructureClassePrev>().NombreArticles(), Besoins) << Cas.Nom;
    EXPECT_EQ(Table<TXiRelationStructureServiceClassePrev>().NombreArticles(), Liens) << Cas.Nom;
    EXPECT_EQ(ServicesDe(B2), std::vector<Cardinal>{S2}) << Cas.Nom;
  }
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(BesoinsClassePrev, DeuxServicesRegroupesPartagentUnBesoinEtLeursFilsUnAlignement) {
  const Cardinal S1 = Pere(FClasse1), S2 = Pere(FClasse2);
  const Cardinal F1 = Fils(S1, true), F2 = Fils(S2, true);
  // S1's hand-made son stays out: S1 has an automatic one.
  Fils(S1, true, true);
  const Cardinal A1 = AlignementDe(F1), A2 = AlignementDe(F2);
  // The level's alignments use the palette's first colour once (a third son's, out of the
  // regrouping: the sons regrouped, each alone on its alignment, leave theirs without colour):
  // the second is the least used.
  ModifierArticleExistant(&Table<TXiAlignementPrevisionnel>(), AlignementDe(Fils(Pere(FClasse1), true)),
                          [](TypeAlignementPrevisionnel& A) { A.Couleur = TRequetesPrevisionnels::CPalette[0]; });
  const Cardinal B1 = Besoin(S1, FDiscipline), B2 = Besoin(S2, FDiscipline);
  Lignes();

  Cardinal Cible = 0;
  Service()->Regrouper({B1, B2}, Cible);
  EXPECT_EQ(Cible, B1);
  EXPECT_FALSE(Table<TXiStructureClassePrev>().ArticleExiste(B2));
  EXPECT_EQ(ServicesDe(B1), (std::vector<Cardinal>{S1, S2}));
  // The second son's alignment merged into the first's: its service moved to the first's line,
  // the alignment gone, the first taking the subject and the level's least used colour.
  const Cardinal L1 = Table<TXiServicePrevisionnel>().Lire(F1).NumeroAlignementMatiere;
  EXPECT_NE(L1, 0u);
  EXPECT_EQ(Table<TXiServicePrevisionnel>().Lire(F2).NumeroAlignementMatiere, L1);
  EXPECT_FALSE(Table<TXiAlignementPrevisionnel>().ArticleExiste(A2));
  EXPECT_EQ(Table<TXiAlignementPrevisionnel>().Lire(A1).Couleur, TRequetesPrevisionnels::CPalette[1]);
  EXPECT_EQ(Table<TXiAlignementPrevisionnel>().Lire(A1).NumeroMatiere, FMatiere);

  // Undone: each service a need of its own again, each son an alignment of its own, the locked
  // teacher need of the line they shared kept for both (the son leaving takes a copy).
  const Cardinal Verrouille = Article<TXiProfesseurPrevisionnel>([&](TypeProfesseurPrevisionnel& B) {
    B.NumeroAlignementMatiere = L1;
    B.EtatService = VerrouilleRepart;
  });
  Service()->SupprimerLeRegroupement(B1);
  ASSERT_EQ(BesoinsDe(S1).size(), 1u);
  ASSERT_EQ(BesoinsDe(S2).size(), 1u);
  EXPECT_EQ(ServicesDe(BesoinsDe(S1)[0]), std::vector<Cardinal>{S1});
  EXPECT_EQ(ServicesDe(BesoinsDe(S2)[0]), std::vector<Cardinal>{S2});
  EXPECT_EQ(Table<TXiStructureClassePrev>().Lire(BesoinsDe(S1)[0]).GenreDuree, gdpClasse);
  EXPECT_NE(AlignementDe(F1), 0u);
  EXPECT_NE(AlignementDe(F2), 0u);
  EXPECT_NE(AlignementDe(F1), AlignementDe(F2));
  const auto& BesoinsProfs = Table<TXiProfesseurPrevisionnel>();
  EXPECT_TRUE(BesoinsProfs.ArticleExiste(Verrouille));
  for (const Cardinal F : {F1, F2}) {
    const TCardinalDynArray DeF =
        BesoinsProfs.NumerosDeAlignementMatiere(Table<TXiServicePrevisionnel>().Lire(F).NumeroAlignementMatiere);
    ASSERT_EQ(DeF.size(), 1u) << F;
    EXPECT_EQ(BesoinsProfs.Lire(DeF[0]).EtatService, VerrouilleRepart) << F;
  }

  // A need of one service is no regrouping.
  EXPECT_EQ(Message([&] { Service()->SupprimerLeRegroupement(BesoinsDe(S1)[0]); }),
            u"Ce besoin n'est pas un regroupement");
}

TEST_F(BesoinsClassePrev, SansAlignementDesFilsLeRegroupementEstDefaitEnEntier) {
  const Cardinal S1 = Pere(FClasse1), S2 = Pere(FClasse2);
  Fils(S1, false);
  Fils(S2, false);
  const Cardinal B1 = Besoin(S1, FDiscipline), B2 = Besoin(S2, FDiscipline);
  Cardinal Cible = 0;
  EXPECT_EQ(Message([&] { Service()->Regrouper({B1, B2}, Cible); }), u"Alignement impossible.");
  EXPECT_TRUE(Table<TXiStructureClassePrev>().ArticleExiste(B2));
  EXPECT_EQ(ServicesDe(B1), std::vector<Cardinal>{S1});
  EXPECT_EQ(ServicesDe(B2), std::vector<Cardinal>{S2});
}

}  // namespace
}  // namespace test
}  // namespace qv

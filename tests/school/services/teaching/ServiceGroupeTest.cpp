// The groups' service: the two names and the level a new group gets, the renamings that carry
// one name along with the other, the deletion's steps in order (one refusal undoing them all),
// the array deletions under both options, and the merge of two groups.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/teaching/ServiceGroupe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "services/ExceptionsServices.h"

namespace qv {
namespace test {
namespace {

using LG = TypeListeGroupe;
using TListesGroupeEssai = std::function<std::optional<TCardinalDynArray>(TypeListeGroupe, Cardinal)>;

class TServiceGroupeListesEssai : public TServiceGroupe {
 public:
  TServiceGroupeListesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, const TListesGroupeEssai* AListes)
      : TServiceGroupe(AListe, ABase), FListes(AListes) {}

 protected:
  TCardinalDynArray Liste(TypeListeGroupe AListe, Cardinal N) override {
    if (auto R = (*FListes)(AListe, N)) return *R;
    return TServiceGroupe::Liste(AListe, N);
  }

 private:
  const TListesGroupeEssai* FListes;
};

class ServiceGroupe : public ServicesEleves {
 protected:
  ServiceGroupe() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    Creer<TServiceGroupeListesEssai>(Liste(), FBase.get(), &FListes);
    TypeGroupe Vide{};
    Vide.Ident = 900;
    Vide.OrigineCreation = OCGr_Vide;
    Groupes().SetNumeroGroupeVide(Groupes().CreerArticleSansControle(Vide));
    for (const auto& [Origine, Libelle] :
         {std::pair{OCN_Pre_3EME, u"3ème"}, std::pair{OCN_Pre_2ND, u"2nde"}, std::pair{OCN_Pre_TERMINALE, u"Terminale"}}) {
      TypeNiveau L{};
      L.Ident = 200 + Cardinal(Origine);
      L.OrigineCreation = Origine;
      L.Libelle = Libelle;
      FBase->Table<TXiNiveau>()->SetNiveauPredefini(Origine, FBase->Table<TXiNiveau>()->CreerArticleSansControle(L));
    }
  }

  // The lists the service does not read itself give nothing unless a test says otherwise.
  std::optional<TCardinalDynArray> FListesEssai[13];
  TListesGroupeEssai FListes = [this](TypeListeGroupe AListe, Cardinal) { return FListesEssai[Cardinal(AListe)]; };
  TJournalEssai FJournal;

  TRef<IServiceGroupe> Service() { return GetServiceGroupe(Liste()); }
  TXiGroupe& Groupes() { return *FBase->Table<TXiGroupe>(); }
  TypeGroupe Lire(Cardinal N) { return Groupes().Lire(N); }
  Cardinal Cree(const String& ANom, bool AParKRT) {
    Cardinal N = 0;
    Service()->Creer(ANom, AParKRT, false, N);
    return N;
  }
  Cardinal Modele(const String& ANomKRT, const String& ANomVELTRAC) {
    TypeGroupe G;
    Groupes().InitialiserContenu(G);
    G.NomKRT = ANomKRT;
    G.NomVELTRAC = ANomVELTRAC;
    Cardinal N = 0;
    Service()->CreerSurModele(G, N);
    return N;
  }
  Cardinal NiveauDOrigine(TypeOrigineCreationNiveau AOrigine) { return FBase->Table<TXiNiveau>()->NiveauDOrigine(AOrigine); }
};

TEST_F(ServiceGroupe, LesNomsEtLeNiveauDUnNouveauGroupe) {
  Modele(u"X3A", u"3A");
  const Cardinal A = Cree(u"3A", true);
  EXPECT_EQ(Lire(A).NomKRT, u"3A");
  EXPECT_EQ(Lire(A).NomVELTRAC, u"_3A");
  EXPECT_EQ(Lire(A).NumeroNiveau, NiveauDOrigine(OCN_Pre_3EME));
  EXPECT_TRUE(Lire(A).CreeDansKRT);
  EXPECT_EQ(Lire(A).GenreNotation, TypeGenreNotation::Aucun);
  // "_3B" shown too: "__3B".
  Modele(u"X3B", u"3B");
  Modele(u"Y3B", u"_3B");
  EXPECT_EQ(Lire(Cree(u"3B", true)).NomVELTRAC, u"__3B");
  // 20 characters: cut to 16 even when free.
  EXPECT_EQ(Lire(Cree(u"ABCDEFGHIJKLMNOPQRST", true)).NomVELTRAC, u"ABCDEFGHIJKLMNOP");
  // Made here: the timetabling name is made unique, the product's name kept, no level.
  Modele(u"X", u"autre");
  const Cardinal X = Cree(u"X", false);
  EXPECT_EQ(Lire(X).NomKRT, u"_X");
  EXPECT_EQ(Lire(X).NomVELTRAC, u"X");
  EXPECT_EQ(Lire(X).NumeroNiveau, 0u);
  EXPECT_FALSE(Lire(X).CreeDansKRT);
  // A product name taken is refused by the table, nothing stored.
  const Integer Avant = Groupes().NombreArticles();
  EXPECT_ANY_THROW(Cree(u"X", false));
  EXPECT_EQ(Groupes().NombreArticles(), Avant);
}

TEST_F(ServiceGroupe, LePrefixeUnVientQuandLeRemplissageAEpuiseLesSeizeCaracteres) {
  String Nom = u"Z";
  for (int K = 0; K < 17; ++K) {
    Modele(u"K" + IntToStr(K), Nom);
    Nom = u"_" + Nom.substr(0, 15);
  }
  // "Z", "_Z" ... "_______________Z" and the fillers alone are taken: "1Z" next.
  EXPECT_EQ(Lire(Cree(u"Z", true)).NomVELTRAC, u"1Z");
}

// A client can take the 33 product names of the walks of no prefix and of "1" (fillers in
// front, the last character dropped); the names made from a name of 16 characters then take
// the prefix "2" in the three operations that make them. Once all 312 candidates are taken,
// Creer fails with the table's refusal and stores nothing.
TEST_F(ServiceGroupe, LesNomsDeProduitSeTerminentQuandLesMarchesSontPrises) {
  const String Nom = u"ABCDEFGHIJKLMNOP";
  Integer K = 0;
  for (const String Prefixe : {u"", u"1"})
    for (size_t Remplissage = 0; Remplissage + Prefixe.size() <= 16; ++Remplissage)
      Modele(u"K" + IntToStr(K++), (String(Remplissage, u'_') + Prefixe + Nom).substr(0, 16));
  ASSERT_EQ(K, 33);
  EXPECT_EQ(Lire(Cree(Nom + u"1", true)).NomVELTRAC, u"2ABCDEFGHIJKLMNO");
  Cardinal N = 0;
  Service()->CreerParRepartition(Nom + u"2", N);
  EXPECT_EQ(Lire(N).NomVELTRAC, u"_2ABCDEFGHIJKLMN");
  const Cardinal Renomme = Modele(u"Y", u"Y");
  Service()->ModifierNomKRT(Renomme, Nom + u"3");
  EXPECT_EQ(Lire(Renomme).NomVELTRAC, u"__2ABCDEFGHIJKLM");

  Integer Crees = 0;
  for (; Crees < 400; ++Crees) {
    try {
      Cree(Nom + u"-" + IntToStr(Crees), true);
    } catch (const Exception&) {
      break;
    }
  }
  EXPECT_EQ(Crees, 312 - 36);
  const Integer Avant = Groupes().NombreArticles();
  EXPECT_ANY_THROW(Cree(Nom + u"+", true));
  EXPECT_EQ(Groupes().NombreArticles(), Avant);
}

TEST_F(ServiceGroupe, CreerParRepartitionDeduitLeNiveau) {
  const struct {
    const char16_t* Nom;
    TypeOrigineCreationNiveau Niveau;
  } Cas[] = {{u"Terminale S", OCN_Pre_TERMINALE}, {u"Seconde", OCN_Pre_2ND}, {u"Atelier", OCN_Utilisateur},
             {u"sec B", OCN_Pre_2ND}, {u"3B", OCN_Pre_3EME}, {u"tle", OCN_Pre_TERMINALE}};
  for (const auto& C : Cas) {
    Cardinal N = 0;
    Service()->CreerParRepartition(C.Nom, N);
    const TypeGroupe G = Lire(N);
    EXPECT_EQ(G.NumeroNiveau, C.Niveau == OCN_Utilisateur ? 0u : NiveauDOrigine(C.Niveau)) << (&C - Cas);
    EXPECT_TRUE(G.CreeDansKRT && G.CreeParRepartition) << (&C - Cas);
  }
}

TEST_F(ServiceGroupe, LesRenommagesPortentLAutreNomSelonLesRegles) {
  // Two names alike: the product's name follows.
  const Cardinal Pareils = Modele(u"LV2 ESP", u"lv2 esp");
  Service()->ModifierNomKRT(Pareils, u"LV2 ALL");
  EXPECT_EQ(Lire(Pareils).NomVELTRAC, u"LV2 ALL");
  // Names apart, the old timetabling name free as a product name: it follows.
  const Cardinal Libre = Modele(u"OPT1", u"Option 1");
  Service()->ModifierNomKRT(Libre, u"OPT2");
  EXPECT_EQ(Lire(Libre).NomVELTRAC, u"OPT2");
  // Names apart, the old timetabling name shown by another group: kept.
  Modele(u"autre", u"GR1");
  const Cardinal Garde = Modele(u"GR1", u"Groupe 1");
  Service()->ModifierNomKRT(Garde, u"GR9");
  EXPECT_EQ(Lire(Garde).NomKRT, u"GR9");
  EXPECT_EQ(Lire(Garde).NomVELTRAC, u"Groupe 1");
  // Names apart, the old timetabling name longer than 16 characters: kept.
  const Cardinal Long = Modele(u"ABCDEFGHIJKLMNOPQ", u"Court");
  Service()->ModifierNomKRT(Long, u"Nouveau");
  EXPECT_EQ(Lire(Long).NomVELTRAC, u"Court");
  // A group made by the timetabling product keeps its timetabling name; one made here carries it.
  const Cardinal ParKRT = Cree(u"KRT", true);
  Service()->ModifierNomVELTRAC(ParKRT, u"Ici");
  EXPECT_EQ(Lire(ParKRT).NomKRT, u"KRT");
  const Cardinal Ici = Cree(u"Local", false);
  Service()->ModifierNomVELTRAC(Ici, u"KRT");
  EXPECT_EQ(Lire(Ici).NomKRT, u"_KRT");
  EXPECT_EQ(Lire(Ici).NomVELTRAC, u"KRT");
  // The empty group is refused.
  EXPECT_ANY_THROW(Service()->ModifierNomKRT(Groupes().NumeroGroupeVide(), u"Vide"));
}

TEST_F(ServiceGroupe, SupprimerParcourtLesEtapesDansLOrdrePuisEffaceLeGroupe) {
  for (Cardinal K = 0; K < 13; ++K) FListesEssai[K] = TCardinalDynArray{100 + K};
  // The staff links', courses' and memberships' services act on their tables: the group's own
  // (none) are looked up.
  FListesEssai[Cardinal(LG::Cours)].reset();
  FListesEssai[Cardinal(LG::RelationsPersonnelRessource)].reset();
  FListesEssai[Cardinal(LG::RelationsEleves)].reset();
  const Cardinal N = Cree(u"G1", false);
  Service()->Supprimer(N);
  const std::vector<String> Attendu = {
      u"IServiceRelationFamille.SupprimerTableau 100,0",
      u"IServiceRelationGroupeComposante.SupprimerTableau 101,0",
      u"IServiceModificationRessource.SupprimerTableau 102,0",
      u"IServicePublication.SupprimerTableau 103,0",
      u"IServiceInternetRelationActualitePublic.SupprimerTableau 104,0",
      u"IServiceInternetRelationEvenementPublic.SupprimerTableau 105,0",
      u"IServiceService.SupprimerTableau 106,0",
      u"IServiceEvaluation.SupprimerTableau 107,1",
      u"IServiceCorrespondance.SupprimerTableau 111,0",
      u"IServiceRelationSessionDeStageRessource.SupprimerTableau 112,0",
  };
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Groupes().ArticleExiste(N));
}

TEST_F(ServiceGroupe, UneEtapeRefuseeDefaitToutLaSuppression) {
  FListesEssai[Cardinal(LG::Composantes)] = TCardinalDynArray{7};
  FListesEssai[Cardinal(LG::Correspondances)] = TCardinalDynArray{8};
  const Cardinal N = Cree(u"G1", false);
  FJournal.Echec = u"IServiceCorrespondance";
  EXPECT_ANY_THROW(Service()->Supprimer(N));
  EXPECT_TRUE(Groupes().ArticleExiste(N));
  EXPECT_EQ(Lire(N).NomVELTRAC, u"G1");
}

TEST_F(ServiceGroupe, SupprimerTousSelonLOption) {
  const Cardinal A = Cree(u"A", false), B = Cree(u"B", false);
  EXPECT_ANY_THROW(Service()->SupprimerTous(OOT_AnnulerSiErreur));
  EXPECT_TRUE(Groupes().ArticleExiste(A) && Groupes().ArticleExiste(B));
  Service()->SupprimerTous(OOT_ContinuerSiErreur);
  EXPECT_FALSE(Groupes().ArticleExiste(A) || Groupes().ArticleExiste(B));
  EXPECT_TRUE(Groupes().ArticleExiste(Groupes().NumeroGroupeVide()));
}

TEST_F(ServiceGroupe, IdentifierRefuseUnGroupeAvecLuiMemeOuAvecAucun) {
  const Cardinal A = Cree(u"A", false), B = Cree(u"B", false);
  const TypeDomaine Tout(TypeDomaine::Masque);
  EXPECT_THROW(Service()->Identifier(A, A, Tout), EArgumentInvalide);
  EXPECT_THROW(Service()->Identifier(A, 0, Tout), EArgumentInvalide);
  EXPECT_THROW(Service()->Identifier(0, B, Tout), EArgumentInvalide);
  EXPECT_THROW(Service()->Identifier(A, 9999, Tout), EExceptionArticleInexistant);
  EXPECT_TRUE(Groupes().ArticleExiste(A) && Groupes().ArticleExiste(B));
  EXPECT_TRUE(FJournal.Appels.empty());
}

TEST_F(ServiceGroupe, IdentifierSansCoursADeplacerSupprimeLeSecondGroupe) {
  const Cardinal A = Cree(u"A", false), B = Cree(u"B", false);
  Service()->Identifier(A, B, TypeDomaine());
  EXPECT_TRUE(Groupes().ArticleExiste(A));
  EXPECT_FALSE(Groupes().ArticleExiste(B));
  // The course API was not asked (this list has none); the deletion's steps ran.
  EXPECT_EQ(FJournal.Lignes().front(), u"IServiceRelationFamille.SupprimerTableau 0");
}

}  // namespace
}  // namespace test
}  // namespace qv

// The teaching services: the shapes a creation makes (a group service's class parts, its own
// parent, its links), the sub-services (tests kept or moved, a class part working on its group
// service), co-teaching and the change of teachers or subject with the tests where they belong,
// the general coefficients as a table, the default layout re-applied, and the deletion cascade
// (class parts, sub-services, tests, co-teaching brought in line, one refusal undoing all).
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <map>

#include "core/serial/ResultatBaseDor.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/teaching/ServiceService.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

// The service with the group's classes and the general coefficients' records given by the test.
class TServiceServiceEssai : public TServiceService {
 public:
  TServiceServiceEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                       std::map<Cardinal, TypeEnsembleCardinal>* AClasses, std::map<Cardinal, Cardinal>* ACoefficients)
      : TServiceService(AListe, ABase), FClasses(AClasses), FCoefficients(ACoefficients) {}

 protected:
  TypeEnsembleCardinal ClassesDeGroupe(Cardinal AGroupe) override { return (*FClasses)[AGroupe]; }
  Cardinal CoefficientGeneralDeService(Cardinal AService, Cardinal) override { return (*FCoefficients)[AService]; }

 private:
  std::map<Cardinal, TypeEnsembleCardinal>* FClasses;
  std::map<Cardinal, Cardinal>* FCoefficients;
};

class ServiceService : public ServicesEleves {
 protected:
  ServiceService() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    Creer<TServiceServiceEssai>(Liste(), FBase.get(), &FClassesDeGroupe, &FCoefficients);
    FMeta = Article(*FBase->Table<TXiMetaMatiere>(), [](TypeMetaMatiere& M) { M.Libelle = u"Langues"; });
    FNiveau3 = Article(*FBase->Table<TXiNiveau>(), [](TypeNiveau& L) { L.Libelle = u"3ème"; });
    FNiveau4 = Article(*FBase->Table<TXiNiveau>(), [](TypeNiveau& L) { L.Libelle = u"4ème"; });
    FAnglais = Matiere(u"Anglais");
    FMaths = Matiere(u"Maths");
    for (const auto& NomNiveau : {std::pair{u"3A", FNiveau3}, std::pair{u"3B", FNiveau3}, std::pair{u"4A", FNiveau4}})
      FClasses.push_back(Article(*FBase->Table<TXiClasse>(), [&](TypeClasse& C) {
        C.Nom = NomNiveau.first;
        C.NumeroNiveau = NomNiveau.second;
      }));
    FGroupe = Article(*FBase->Table<TXiGroupe>(), [](TypeGroupe& G) {
      G.NomKRT = u"G1";
      G.NomVELTRAC = u"G1";
    });
    for (const String Nom : {u"Alain", u"Berthe", u"Claude", u"Denise"})
      FProfs.push_back(Article(*FBase->Table<TXiProfesseur>(), [&](TypeProfesseur& P) { P.Nom = Nom; }));
    TXiPeriodeNotation& Periodes = *FBase->Table<TXiPeriodeNotation>();
    FTrimestre1 = Article(Periodes, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1"; });
    FTrimestre2 = Article(Periodes, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 2"; });
    Periodes.SetNumeroPeriodePredefinie(FTrimestre1, pnTrimestre1);
    Periodes.SetNumeroPeriodePredefinie(FTrimestre2, pnTrimestre2);
    Periodes.AjouterPeriodePredefinie(FTrimestre1);
    Periodes.AjouterPeriodePredefinie(FTrimestre2);
  }

  template <class TTable, class TRemplir>
  Cardinal Article(TTable& ATable, TRemplir&& ARemplir) {
    typename TTable::TEnregistrement R;
    ATable.InitialiserContenu(R);
    R.Ident = ++FIdent;
    ARemplir(R);
    return ATable.CreerArticleSansControle(R);
  }
  Cardinal Matiere(const String& ALibelle) {
    return Article(*FBase->Table<TXiMatiere>(), [&](TypeMatiere& M) {
      M.Libelle = ALibelle;
      M.NumeroMetaMatiere = FMeta;
    });
  }

  TRef<IServiceService> Service() { return GetServiceService(Liste()); }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  TypeService Lire(Cardinal N) { return Services().Lire(N); }
  // A service made through the service.
  Cardinal Creer_(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf, bool ACoEnseignement = false,
                  const TCardinalDynArray& ACoEnseignants = {}) {
    TypeService S;
    Services().InitialiserContenu(S);
    S.NumeroMatiere = AMatiere;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    S.NumeroProfesseur = AProf;
    S.EstEnCoEnseignement = ACoEnseignement;
    Cardinal N = 0;
    Service()->Creer(S, ACoEnseignants, N);
    return N;
  }
  // A test of the service, linked to it in the first term.
  Cardinal Devoir(Cardinal AService) {
    const Cardinal D = Article(*FBase->Table<TXiDevoir>(), [&](TypeDevoir& X) {
      X.NumeroService = AService;
      X.DateDevoir = 45000;
    });
    Article(*FBase->Table<TXiRelationDevoirService>(), [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = D;
      L.NumeroService = AService;
      L.NumeroPeriodeNotationPrincipale = FTrimestre1;
    });
    return D;
  }
  Cardinal ServiceDuDevoir(Cardinal ADevoir) { return FBase->Table<TXiDevoir>()->Lire(ADevoir).NumeroService; }
  TCardinalDynArray SousServices(Cardinal N) { return Services().GetEnsembleSousServices(N).GetTableau(); }
  String Refus(const std::function<void()>& AAppel) { return Message(AAppel); }

  TJournalEssai FJournal;
  std::map<Cardinal, TypeEnsembleCardinal> FClassesDeGroupe;
  std::map<Cardinal, Cardinal> FCoefficients;
  Cardinal FIdent = 1000;
  Cardinal FMeta = 0, FNiveau3 = 0, FNiveau4 = 0, FAnglais = 0, FMaths = 0, FGroupe = 0;
  Cardinal FTrimestre1 = 0, FTrimestre2 = 0;
  TCardinalDynArray FClasses, FProfs;
};

TEST_F(ServiceService, UnServiceDeGroupeSurTroisClassesEnFaitQuatre) {
  FClassesDeGroupe[FGroupe].AjouterTableau(FClasses);
  const Cardinal G = Creer_(FAnglais, 0, FGroupe, FProfs[0]);
  EXPECT_EQ(Services().NombreArticles(), 4);
  EXPECT_EQ(Lire(G).IdentServicePere, Lire(G).Ident);
  for (const Cardinal C : FClasses) {
    const Cardinal Partie = Services().GetNumeroService(GS_Matiere, FAnglais, C, FGroupe, FProfs[0]);
    ASSERT_NE(Partie, 0u);
    EXPECT_EQ(Lire(Partie).IdentServicePere, Lire(G).Ident);
  }
  // The group service's period links (the year and each period), none for its class parts.
  const TXiRelationPeriodeNotationService& Liens = *FBase->Table<TXiRelationPeriodeNotationService>();
  EXPECT_EQ(Liens.GetListePeriodesDeService(G), (TCardinalDynArray{0, FTrimestre1, FTrimestre2}));
  EXPECT_EQ(Liens.NombreArticles(), 3);
  // The teacher's meta-subject link at both levels; each class level's meta-subject link.
  EXPECT_EQ(FBase->Table<TXiRelationProfMetaMatiere>()->NombreArticles(), 2);
  EXPECT_NE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ChercherRelation(FMeta, FNiveau3), 0u);
  EXPECT_NE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ChercherRelation(FMeta, FNiveau4), 0u);
  // A default progression for each subject service, the group's and its parts'.
  EXPECT_EQ(Appels<IServiceProgression>().size(), 4u);
  // The same key again is refused by the table, nothing left of it.
  EXPECT_ANY_THROW(Creer_(FAnglais, 0, FGroupe, FProfs[0]));
  EXPECT_EQ(Services().NombreArticles(), 4);
}

TEST_F(ServiceService, SousServiceAvecDevoirsEtSurUnePartieDeGroupe) {
  const TRef<IServiceService> S = Service();
  const Cardinal Classe = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  const Cardinal D = Devoir(Classe);
  Cardinal SousMatiere = 0, N = 99;
  GetServiceSousMatiere(Liste())->Creer(FAnglais, u"Oral", SousMatiere);
  S->CreerSousService(Classe, SousMatiere, 256, false, false, FProfs[0], N);
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(Services().NombreArticles(), 1);
  // Moved: the test goes to the new sub-service, whose coefficient is the one given.
  S->CreerSousService(Classe, SousMatiere, 512, true, false, FProfs[0], N);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Lire(N).GenreService, GS_SousMatiere);
  EXPECT_EQ(Lire(N).IdentServicePere, Lire(Classe).Ident);
  EXPECT_EQ(ServiceDuDevoir(D), N);
  const TXiRelationPeriodeNotationService& Liens = *FBase->Table<TXiRelationPeriodeNotationService>();
  EXPECT_EQ(Liens.Lire(Liens.GetNumeroRelation(FTrimestre1, N)).CoefficientService, 512);
  EXPECT_TRUE(Liens.Lire(Liens.GetNumeroRelation(0, Classe)).MoyenneParSousMatiere);
  // On a class part: the sub-service is the group service's, with its copy in the class part.
  FClassesDeGroupe[FGroupe].Ajouter(FClasses[1]);
  const Cardinal G = Creer_(FMaths, 0, FGroupe, FProfs[1]);
  const Cardinal Partie = Services().GetServiceDeGroupeDeClasse(G, FClasses[1]);
  Cardinal Algebre = 0;
  GetServiceSousMatiere(Liste())->Creer(FMaths, u"Algèbre", Algebre);
  S->CreerSousService(Partie, Algebre, 256, false, false, FProfs[1], N);
  EXPECT_EQ(Lire(N).IdentServicePere, Lire(G).Ident);
  ASSERT_EQ(SousServices(Partie).size(), 1u);
  EXPECT_EQ(Lire(SousServices(Partie)[0]).NumeroClasse, FClasses[1]);
  // Missing arguments are refused before anything is made.
  EXPECT_THROW(S->CreerSousService(Classe, 0, 256, false, false, FProfs[0], N), EExceptionArticleInexistant);
  EXPECT_THROW(S->CreerSousService(9999, SousMatiere, 256, false, false, FProfs[0], N), EExceptionArticleInexistant);
  EXPECT_THROW(S->CreerSousService(Classe, SousMatiere, 256, false, false, 0, N), EExceptionArticleInexistant);
}

TEST_F(ServiceService, CoEnseignementEtProfesseurs) {
  const TRef<IServiceService> S = Service();
  const Cardinal N = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  // Out of co-teaching: no responsible teacher to choose.
  EXPECT_THROW(S->ModifierProfesseurResponsable(N, FProfs[0]), EResultat);
  // Unchanged: the current teacher alone.
  S->ModifierLesProfesseurs(N, FProfs[0], {});
  EXPECT_EQ(Services().NombreArticles(), 1);
  EXPECT_FALSE(Lire(N).EstEnCoEnseignement);
  // Two co-teachers: every teacher gets his sub-service, made for co-teaching.
  S->ModifierLesProfesseurs(N, FProfs[0], {FProfs[1], FProfs[2]});
  EXPECT_TRUE(Lire(N).EstEnCoEnseignement);
  EXPECT_TRUE(Lire(N).AfficherProfSousMatiere);
  ASSERT_EQ(SousServices(N).size(), 3u);
  for (const Cardinal X : SousServices(N)) EXPECT_TRUE(Lire(X).EstIssuDeCoEnseignement);
  EXPECT_EQ(Services().GetEnsembleProfesseursEnCoEnseignement(N, true).GetTableau(),
            (TCardinalDynArray{FProfs[0], FProfs[1], FProfs[2]}));
  // A teacher not among them cannot be made responsible.
  EXPECT_THROW(S->ModifierProfesseurResponsable(N, FProfs[3]), EResultat);
  S->ModifierProfesseurResponsable(N, FProfs[2]);
  EXPECT_EQ(Lire(N).NumeroProfesseur, FProfs[2]);
  // Down to the responsible teacher alone: the others' sub-services go, co-teaching ends with its
  // display settings restored.
  S->ModifierLesProfesseurs(N, FProfs[2], {});
  EXPECT_FALSE(Lire(N).EstEnCoEnseignement);
  EXPECT_EQ(SousServices(N).size(), 1u);
  const TypeService R = Lire(N);
  EXPECT_TRUE(R.AfficherSousMatiere && R.AfficherMoyenneSousMatiere && R.AfficherProfResponsable &&
              R.AfficherMatiereSousService && R.AfficherMatiereProfSurMemeLigne);
  EXPECT_FALSE(R.AfficherProfSousMatiere);
}

TEST_F(ServiceService, ChangerDeProfesseurGardeLesDevoirsSousLAncien) {
  const TRef<IServiceService> S = Service();
  const Cardinal N = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  const Cardinal D = Devoir(N);
  S->ModifierProfesseur(N, FProfs[1]);
  EXPECT_EQ(Lire(N).NumeroProfesseur, FProfs[1]);
  const Cardinal Nommee = FBase->Table<TXiSousMatiere>()->GetNumeroSousMatiere(FAnglais, u"Anglais");
  const Cardinal Ancien = Services().GetNumeroService(GS_SousMatiere, Nommee, FClasses[0], 0, FProfs[0]);
  ASSERT_NE(Ancien, 0u);
  EXPECT_EQ(ServiceDuDevoir(D), Ancien);
  EXPECT_NE(Services().GetNumeroService(GS_SousMatiere, Nommee, FClasses[0], 0, FProfs[1]), 0u);
  // That sub-service holds tests: its teacher is not changed, the refusal says so.
  EXPECT_EQ(Refus([&] { S->ModifierProfesseur(Ancien, FProfs[2]); }), u"Modification impossible");
  EXPECT_EQ(Lire(Ancien).NumeroProfesseur, FProfs[0]);
}

TEST_F(ServiceService, ChangerDeMatiereDeplaceLesSousServices) {
  const TRef<IServiceService> S = Service();
  const Cardinal N = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  Cardinal Oral = 0, Cree = 0;
  GetServiceSousMatiere(Liste())->Creer(FAnglais, u"Oral", Oral);
  S->CreerSousService(N, Oral, 256, false, false, FProfs[0], Cree);
  S->ModifierMatiere(N, FMaths, 0);
  EXPECT_EQ(Lire(N).NumeroMatiere, FMaths);
  const Cardinal OralMaths = FBase->Table<TXiSousMatiere>()->GetNumeroSousMatiere(FMaths, u"Oral");
  ASSERT_NE(OralMaths, 0u);
  EXPECT_EQ(Lire(Cree).NumeroMatiere, OralMaths);
}

// A meta-subject link stays while another service justifies it: the level's by any subject of
// the meta-subject at that level, the teacher's by one of that teacher's services at that level.
TEST_F(ServiceService, LesLiensDeMetaMatiereRestentTantQuUnServiceLesJustifie) {
  const Cardinal Autre = Article(*FBase->Table<TXiMetaMatiere>(), [](TypeMetaMatiere& M) { M.Libelle = u"Sciences"; });
  const Cardinal Physique = Article(*FBase->Table<TXiMatiere>(), [&](TypeMatiere& M) {
    M.Libelle = u"Physique";
    M.NumeroMetaMatiere = Autre;
  });
  const Cardinal Anglais3A = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  const Cardinal Maths3B = Creer_(FMaths, FClasses[1], 0, FProfs[1]);
  const Cardinal Anglais4A = Creer_(FAnglais, FClasses[2], 0, FProfs[0]);
  const auto Prof = [&](Cardinal AProf, Cardinal AMeta, Cardinal ANiveau) {
    return FBase->Table<TXiRelationProfMetaMatiere>()->GetNumeroRelation(AMeta, ANiveau, AProf) != 0;
  };
  const auto Niveau = [&](Cardinal AMeta, Cardinal ANiveau) {
    return FBase->Table<TXiRelationNiveauMetaMatiere>()->ChercherRelation(AMeta, ANiveau) != 0;
  };
  ASSERT_TRUE(Prof(FProfs[0], FMeta, FNiveau3) && Prof(FProfs[0], FMeta, FNiveau4) && Prof(FProfs[1], FMeta, FNiveau3));
  ASSERT_TRUE(Niveau(FMeta, FNiveau3) && Niveau(FMeta, FNiveau4));
  // The maths service of the same level and meta-subject keeps the level's link; the teacher's
  // other service is at another level.
  Service()->Supprimer(Anglais3A);
  EXPECT_FALSE(Prof(FProfs[0], FMeta, FNiveau3));
  EXPECT_TRUE(Prof(FProfs[0], FMeta, FNiveau4));
  EXPECT_TRUE(Niveau(FMeta, FNiveau3));
  // The last service of the level.
  Service()->Supprimer(Maths3B);
  EXPECT_FALSE(Prof(FProfs[1], FMeta, FNiveau3));
  EXPECT_FALSE(Niveau(FMeta, FNiveau3));
  EXPECT_TRUE(Niveau(FMeta, FNiveau4));
  // A change of subject to another meta-subject leaves nothing to the former one.
  Service()->ModifierMatiere(Anglais4A, Physique, 0);
  EXPECT_FALSE(Prof(FProfs[0], FMeta, FNiveau4));
  EXPECT_FALSE(Niveau(FMeta, FNiveau4));
  EXPECT_TRUE(Prof(FProfs[0], Autre, FNiveau4));
  EXPECT_TRUE(Niveau(Autre, FNiveau4));
}

TEST_F(ServiceService, CoefficientsGeneraux) {
  const Cardinal Classe = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  FClassesDeGroupe[FGroupe].AjouterTableau({FClasses[1], FClasses[2]});
  const Cardinal G = Creer_(FMaths, 0, FGroupe, FProfs[0]);
  const Cardinal Verrouillee = Article(*FBase->Table<TXiPeriodeNotation>(), [](TypePeriodeNotation& P) { P.Libelle = u"V"; });
  FBase->Table<TXiPeriodeNotation>()->AjouterPeriodeVerrouillee(Verrouillee);
  struct TCas {
    const char* Nom;
    Cardinal Service;
    Cardinal Existant;
    Word Coefficient;
    Cardinal Periode;
    std::vector<String> Attendu;
  };
  const String Classe1 = IntToStr(Integer(FClasses[0]));
  const String T1 = IntToStr(Integer(FTrimestre1));
  const std::vector<TCas> Cas = {
      {"256 avec enregistrement", Classe, 7, 256, FTrimestre1, {u"IServiceCoefficientGeneral.Supprimer 7"}},
      {"256 sans enregistrement", Classe, 0, 256, FTrimestre1, {}},
      {"valeur changee", Classe, 7, 512, FTrimestre1, {u"IServiceCoefficientGeneral.ModifierValeurCoefficient 7,512"}},
      {"second trimestre sous le premier", Classe, 0, 512, FTrimestre2,
       {u"IServiceCoefficientGeneral.Creer " + IntToStr(Integer(FAnglais)) + u",0,0," + Classe1 + u",512," + T1}},
      {"periode 0 sous le premier", Classe, 0, 512, 0,
       {u"IServiceCoefficientGeneral.Creer " + IntToStr(Integer(FAnglais)) + u",0,0," + Classe1 + u",512," + T1}},
      {"periode verrouillee", Classe, 0, 512, Verrouillee, {}},
      {"service de groupe", G, 0, 768, FTrimestre1,
       {u"IServiceCoefficientGeneral.Creer " + IntToStr(Integer(FMaths)) + u",0,0," + IntToStr(Integer(FClasses[1])) +
            u",768," + T1,
        u"IServiceCoefficientGeneral.Creer " + IntToStr(Integer(FMaths)) + u",0,0," + IntToStr(Integer(FClasses[2])) +
            u",768," + T1}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FJournal.Appels.clear();
    FCoefficients.clear();
    FCoefficients[C.Service] = C.Existant;
    Service()->ModifierCoefficientGeneral(C.Service, C.Coefficient, C.Periode);
    EXPECT_EQ(FJournal.Lignes(), C.Attendu);
  }
  EXPECT_THROW(Service()->ModifierCoefficientGeneral(9999, 512, FTrimestre1), EExceptionArticleInexistant);
}

TEST_F(ServiceService, ParametrageParDefautEpargneLesPersonnalises) {
  const TRef<IServiceService> S = Service();
  const Cardinal Libre = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  const Cardinal Perso = Creer_(FMaths, FClasses[0], 0, FProfs[0]);
  Cardinal Oral = 0, Sous = 0;
  GetServiceSousMatiere(Liste())->Creer(FAnglais, u"Oral", Oral);
  S->CreerSousService(Libre, Oral, 256, false, false, FProfs[0], Sous);
  for (const Cardinal N : {Libre, Perso, Sous}) {
    S->ModifierAfficherMatiereSousService(N, true);
    S->ModifierAfficherMoyenneSousMatiere(N, true);
  }
  S->ModifierEstPersonnalise(Perso, true);
  S->ModifierParametrageParDefautDesNonPersonnalises();
  // The configuration's defaults are all off.
  EXPECT_FALSE(Lire(Libre).AfficherMatiereSousService);
  EXPECT_FALSE(Lire(Libre).AfficherMoyenneSousMatiere);
  EXPECT_TRUE(Lire(Perso).AfficherMatiereSousService);
  EXPECT_TRUE(Lire(Sous).AfficherMatiereSousService);
}

TEST_F(ServiceService, SupprimerUnServiceDeGroupeEmporteTout) {
  FClassesDeGroupe[FGroupe].AjouterTableau({FClasses[0], FClasses[1]});
  const Cardinal G = Creer_(FAnglais, 0, FGroupe, FProfs[0]);
  Cardinal Oral = 0, Sous = 0;
  GetServiceSousMatiere(Liste())->Creer(FAnglais, u"Oral", Oral);
  Service()->CreerSousService(G, Oral, 256, false, false, FProfs[0], Sous);
  const Cardinal D = Devoir(G);
  ASSERT_EQ(Services().NombreArticles(), 6);
  // One refusal of the cascade leaves everything.
  FJournal.Echec = u"IServiceAppreciation.SupprimerTableau";
  EXPECT_EQ(Refus([&] { Service()->SupprimerTableau({G}, OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Services().NombreArticles(), 6);
  EXPECT_TRUE(FBase->Table<TXiDevoir>()->ArticleExiste(D));
  FJournal.Echec = u"aucune";
  Service()->Supprimer(G);
  EXPECT_EQ(Services().NombreArticles(), 0);
  EXPECT_FALSE(FBase->Table<TXiDevoir>()->ArticleExiste(D));
  EXPECT_EQ(FBase->Table<TXiRelationPeriodeNotationService>()->NombreArticles(), 0);
  EXPECT_EQ(FBase->Table<TXiRelationProfMetaMatiere>()->NombreArticles(), 0);
  EXPECT_EQ(FBase->Table<TXiRelationNiveauMetaMatiere>()->NombreArticles(), 0);
}

TEST_F(ServiceService, SupprimerUnSousServiceRendSesDevoirsEtRegleLeCoEnseignement) {
  const TRef<IServiceService> S = Service();
  const Cardinal N = Creer_(FAnglais, FClasses[0], 0, FProfs[0]);
  S->ModifierLesProfesseurs(N, FProfs[0], {FProfs[2], FProfs[1]});
  const auto SousDe = [&](Cardinal P) { return Services().GetEnsembleSousServicesDeProfesseur(N, P).GetTableau().at(0); };
  const Cardinal D = Devoir(SousDe(FProfs[0]));
  FBase->Table<TXiDevoir>()->Modifier(D, [&] {
    TypeDevoir X = FBase->Table<TXiDevoir>()->Lire(D);
    X.NumeroService = SousDe(FProfs[0]);
    return X;
  }());
  // The responsible teacher's sub-service goes: its test comes back to the subject service and
  // the smaller of the two other teachers becomes responsible.
  S->Supprimer(SousDe(FProfs[0]));
  EXPECT_EQ(ServiceDuDevoir(D), N);
  EXPECT_TRUE(Lire(N).EstEnCoEnseignement);
  EXPECT_EQ(Lire(N).NumeroProfesseur, std::min(FProfs[1], FProfs[2]));
  // Then one teacher left: out of co-teaching.
  S->Supprimer(SousDe(FProfs[2]));
  EXPECT_FALSE(Lire(N).EstEnCoEnseignement);
}

}  // namespace
}  // namespace test
}  // namespace qv

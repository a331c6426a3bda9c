// The tests and their teaching services: the walk over a group service's tests (each test once
// per walk, nested walks included, or each link), the questions on a test's periods, a test put
// in a new sub-service, and the links corrected at every load.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <filesystem>
#include <functional>
#include <tuple>

#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/teaching/VltService.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/assessment/ServicesDevoirs.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "services/ServicesBase.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {
namespace test {
namespace {

// The sub-subjects' service: each new sub-subject numbered 77.
class TSousMatieresEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceSousMatiere {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceSousMatiere, TServicesBaseTransactionnel)
};
class TSousMatieresEssai : public TSousMatieresEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceSousMatiere)
 public:
  TSousMatieresEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TSousMatieresEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceSousMatiere>(cMasqueServiceServeurSeul);
  }
  void CreerDeMatiere(Cardinal, Cardinal& ANumeroCree) override {
    ++FAppels;
    ANumeroCree = 77;
  }
  Integer FAppels = 0;
};

// The services' service: a new sub-service made under the service, or refused when told to.
class TServicesEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceService {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceService, TServicesBaseTransactionnel)
};
class TServicesEssai : public TServicesEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceService)
 public:
  TServicesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServicesEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceService>(cMasqueServiceServeurSeul);
  }
  void CreerSousService(Cardinal AService, Cardinal ASousMatiere, Word, Boolean, Boolean, Cardinal AProfesseur,
                        Cardinal& ANumeroCree) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"Refus du service");
    TXiService& T = *TableDeBase<TXiService>(BaseXi());
    TypeService S = T.Lire(AService);
    S.Ident = 990 + FAppels;
    S.GenreService = GS_SousMatiere;
    S.NumeroMatiere = ASousMatiere;
    S.NumeroProfesseur = AProfesseur;
    S.IdentServicePere = T.Lire(AService).Ident;
    ANumeroCree = T.CreerArticleSansControle(S);
  }
  bool FRefuser = false;
  Integer FAppels = 0;
};

class DevoirsServices : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    A.SetPremiereEtDerniereDate(true, 45471, 45170);
    Creer<TServiceDevoir>(Liste(), FBase);
    Creer<TServiceRelationDevoirService>(Liste(), FBase);
    Creer<TServiceNoteDEleve>(Liste(), FBase);
    FPA = Periode(u"A");
    FPB = Periode(u"B");
    FPC = Periode(u"C");
    FMatiere = Matiere(u"MATHS");
    FK1 = Classe(u"6A");
    FK2 = Classe(u"6B");
    FGroupe = Service(GS_Matiere, FMatiere, 0, 3, 0);
    FP1 = Service(GS_Matiere, FMatiere, FK1, 3, 0, FGroupe);
    FP2 = Service(GS_Matiere, FMatiere, FK2, 3, 0, FGroupe);
  }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  TXiDevoir& Devoirs() { return *FBase->Table<TXiDevoir>(); }
  TXiRelationDevoirService& Liens() { return *FBase->Table<TXiRelationDevoirService>(); }
  Cardinal Periode(const String& ALibelle) {
    TXiPeriodeNotation& T = *FBase->Table<TXiPeriodeNotation>();
    TypePeriodeNotation P;
    T.InitialiserContenu(P);
    P.Ident = 300 + T.NombreArticles();
    P.Libelle = ALibelle;
    return T.CreerArticleSansControle(P);
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 150 + FBase->Table<TXiMatiere>()->NombreArticles();
    M.Libelle = ALibelle;
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  Cardinal Classe(const String& ANom) {
    TypeClasse K{};
    K.Ident = 100 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  Cardinal Devoir(Cardinal AService, TDateTime ADate = 45200) {
    TypeDevoir D;
    Devoirs().InitialiserContenu(D);
    D.Ident = 400 + FIdentLien++;
    D.NumeroService = AService;
    D.DateDevoir = ADate;
    D.IdentifiantGUID.D1 = D.Ident;
    return Devoirs().CreerArticleSansControle(D);
  }
  Cardinal Lien(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire = 0) {
    TypeRelationDevoirService R{};
    R.Ident = 500 + FIdentLien++;
    R.NumeroDevoir = ADevoir;
    R.NumeroService = AService;
    R.NumeroPeriodeNotationPrincipale = APrincipale;
    R.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Liens().CreerArticleSansControle(R);
  }
  void LienPeriode(Cardinal APeriode, Cardinal AService, bool AActive) {
    TXiRelationPeriodeNotationService& T = *FBase->Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService R;
    T.InitialiserContenu(R);
    R.Ident = 600 + T.NombreArticles();
    R.NumeroPeriodeNotation = APeriode;
    R.NumeroService = AService;
    R.PeriodeActive = AActive;
    T.CreerArticleSansControle(R);
  }
  // The tests a walk from the group's service visits, in order.
  TCardinalDynArray Visites(bool ATousLesLiens, const std::function<bool()>& AApres = {}) {
    TCardinalDynArray V;
    Services().Courant().Acceder(FGroupe);
    ParcourirDevoirsDuServiceCourant(
        [&](void*) {
          V.push_back(Devoirs().Courant().NumeroArticleCourant());
          return AApres ? AApres() : false;
        },
        nullptr, false, {}, false, false, ATousLesLiens, false);
    return V;
  }

  Cardinal FIdentLien = 0;
  Cardinal FPA = 0, FPB = 0, FPC = 0, FMatiere = 0, FK1 = 0, FK2 = 0, FGroupe = 0, FP1 = 0, FP2 = 0;
};

// A test linked to both class parts of the group's service is visited once by a walk with each
// test once, twice with every link; a walk nested in the callback has its own once-only set; a
// callback answering true stops the walk; the cursors are put back.
TEST_F(DevoirsServices, ParcoursDesDevoirsDuService) {
  const Cardinal D1 = Devoir(FGroupe), D2 = Devoir(FGroupe), Ailleurs = Devoir(FGroupe);
  Lien(D1, FP1, FPA);
  Lien(D1, FP2, FPA);
  Lien(D2, FP1, FPB);
  Lien(Ailleurs, Service(GS_Matiere, FMatiere, FK1, 0, 0), FPA);
  Devoirs().Courant().Acceder(Ailleurs);
  EXPECT_EQ(Visites(false), (TCardinalDynArray{D1, D2}));
  EXPECT_EQ(Visites(true), (TCardinalDynArray{D1, D2, D1}));
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), FGroupe);
  EXPECT_EQ(Devoirs().Courant().NumeroArticleCourant(), Ailleurs);
  std::vector<size_t> Interieures;
  Visites(false, [&] {
    Interieures.push_back(Visites(false).size());
    return false;
  });
  EXPECT_EQ(Interieures, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(Visites(false, [] { return true; }).size(), 1u);
}

// The current period: a test of one of the group's class parts; the first service of a test; the
// activity over the test's periods (through the group's own relations for a class part), false
// without a period or a link.
TEST_F(DevoirsServices, PeriodesDuDevoir) {
  const Cardinal D1 = Devoir(FGroupe), SansPeriode = Devoir(FGroupe), SansLien = Devoir(FGroupe);
  Lien(D1, FP2, FPA, FPB);
  Lien(SansPeriode, FP1, 0);
  TXiPeriodeNotation& P = *FBase->Table<TXiPeriodeNotation>();
  Services().Courant().Acceder(FGroupe);
  const std::tuple<Cardinal, bool> Periodes[] = {{FPA, true}, {FPB, true}, {FPC, false}};
  for (const auto& [Periode, Attendu] : Periodes) {
    P.Courant().Acceder(Periode);
    EXPECT_EQ(ServiceADesDevoirsDansPeriodeCourante(), Attendu) << Periode;
  }
  Devoirs().Courant().Acceder(D1);
  ASSERT_TRUE(AccederAuServiceDuDevoirCourant());
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), FP2);
  LienPeriode(FPA, FGroupe, true);
  LienPeriode(FPB, FGroupe, true);
  EXPECT_TRUE(ServiceActifDansPeriodesDuDevoirCourant());
  EXPECT_TRUE(ServiceActifDansPeriodesDuDevoir(D1, FP2));
  FBase->Table<TXiRelationPeriodeNotationService>()->Modifier(
      FBase->Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(FPB, FGroupe), [&] {
        TXiRelationPeriodeNotationService& T = *FBase->Table<TXiRelationPeriodeNotationService>();
        TypeRelationPeriodeNotationService R = T.Lire(T.GetNumeroRelation(FPB, FGroupe));
        R.PeriodeActive = false;
        return R;
      }());
  EXPECT_FALSE(ServiceActifDansPeriodesDuDevoirCourant());
  EXPECT_FALSE(ServiceActifDansPeriodesDuDevoir(D1, FP2));
  Devoirs().Courant().Acceder(SansPeriode);
  EXPECT_FALSE(ServiceActifDansPeriodesDuDevoirCourant());
  EXPECT_FALSE(ServiceActifDansPeriodesDuDevoir(SansLien, FP1));
}

// A test put in a sub-service: already in one (no call), made through the three calls, or not
// when one of them is refused.
TEST_F(DevoirsServices, DevoirPlaceDansUnSousService) {
  const TRef<TSousMatieresEssai> SousMatieres = Creer<TSousMatieresEssai>(Liste(), FBase);
  const TRef<TServicesEssai> LesServices = Creer<TServicesEssai>(Liste(), FBase);
  const Cardinal S = Service(GS_Matiere, FMatiere, FK1, 0, 0);
  const Cardinal Deja = Devoir(S), Nouveau = Devoir(S), Refuse = Devoir(S);
  const Cardinal Sous = Service(GS_SousMatiere, 5, FK1, 0, 0, S);
  Lien(Deja, Sous, FPA);
  const struct {
    const char* Cas;
    Cardinal Lien;
    bool Refuser, Attendu;
    Integer Appels;
  } Cas[] = {
      {"deja dans un sous-service", Lien(Deja, S, FPA), false, true, 0},
      {"place", Lien(Nouveau, S, FPA, FPB), false, true, 1},
      {"refuse", Lien(Refuse, S, FPA), true, false, 1},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Cas);
    LesServices->FRefuser = C.Refuser;
    const Integer Avant = LesServices->FAppels, Liens0 = Liens().NombreArticles();
    EXPECT_EQ(PlacerDevoirDansSousService(1, C.Lien), C.Attendu);
    EXPECT_EQ(LesServices->FAppels - Avant, C.Appels);
    EXPECT_EQ(Liens().NombreArticles() - Liens0, C.Attendu && C.Appels ? 1 : 0);
  }
  const Cardinal Cree = Liens().Lire(Liens().ListeNumeros().back()).NumeroService;
  EXPECT_EQ(Services().GetNumeroServicePere(Cree), S);
  EXPECT_EQ(Liens().Lire(Liens().GetNumeroRelation(Nouveau, Cree)).NumeroPeriodeNotationSecondaire, FPB);
  EXPECT_EQ(SousMatieres->FAppels, 2);
}

// A test made with its links becomes current; after a conversion, the link of a group's test in
// another class goes to the group's class part of that class, the first link staying.
TEST_F(DevoirsServices, CreationEtRepartitionSurLesParties) {
  ASSERT_TRUE(CreerDevoirEtAcceder(FGroupe, 45200, 256, false, false, false, u"", 20, false, 0, 1, {FP1}, {FPA}, {0}));
  const Cardinal Cree = Devoirs().Courant().NumeroArticleCourant();
  EXPECT_EQ(Liens().GetListeServicesDeDevoir(Cree), (TCardinalDynArray{FP1}));
  EXPECT_FALSE(CreerDevoirEtAcceder(FGroupe, 45200, 256, false, false, false, u"", 20, false, 0, 2, {FP1}, {FPA}, {0}));
  EXPECT_EQ(Devoirs().Courant().NumeroArticleCourant(), Cree);

  const Cardinal DeK2 = Service(GS_Matiere, FMatiere, FK2, 0, 0);
  const Cardinal D = Devoir(FGroupe);
  const Cardinal Premier = Lien(D, FP1, FPA), Autre = Lien(D, DeK2, FPA);
  RepartirDevoirsApresConversion();
  EXPECT_EQ(Liens().Lire(Premier).NumeroService, FP1);
  EXPECT_EQ(Liens().Lire(Autre).NumeroService, FP2);

  // Over a test's services: to the group's class part of the link's class, or to a service
  // without group itself.
  const Cardinal Seul = Devoir(FGroupe), Cible = Service(GS_Matiere, FMatiere, FK1, 0, 0);
  const Cardinal LienSeul = Lien(Seul, DeK2, FPA);
  Devoirs().Courant().Acceder(Seul);
  for (const auto& [Service, Attendu] : {std::pair{FGroupe, FP2}, std::pair{Cible, Cible}}) {
    Cardinal Donnee = Service;
    ParcourirServicesDuDevoirCourant(&AffecterRelationCouranteAuServiceDeClasse, &Donnee);
    EXPECT_EQ(Liens().Lire(LienSeul).NumeroService, Attendu);
  }
}

// At every load, converted or not: a link whose test is gone is destroyed, journalled after the
// copy of the file as read; a test all of whose students were in the class of its link's
// service on its date takes that service; a link to a class the student was not in is destroyed.
TEST_F(DevoirsServices, LiensCorrigesAChaqueChargement) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  InstallerCorrectionsPeriodesNotationEtDevoirs();
  const Cardinal E = Eleve(u"Alpha");
  Membre(E, qv::Classe, FK1, 45170, 45471);
  for (bool Conversion : {false, true}) {
    SCOPED_TRACE(Conversion);
    Journaux->FEntrees.clear();
    const Cardinal DeK1 = Service(GS_Matiere, FMatiere, FK1, 0, Conversion ? 2 : 1);
    const Cardinal DeK2 = Service(GS_Matiere, FMatiere, FK2, 0, Conversion ? 2 : 1);
    const Cardinal Deplace = Devoir(FGroupe), Garde = Devoir(FGroupe);
    for (const Cardinal D : {Deplace, Garde}) {
      TypeNoteDEleve N{};
      N.Ident = 700 + FIdentLien++;
      N.NumeroDevoir = D;
      N.NumeroEleve = E;
      FBase->Table<TXiNoteDEleve>()->CreerArticleSansControle(N);
    }
    const Cardinal SansDevoir = Lien(9999, DeK1, FPA);
    const Cardinal VersK1 = Lien(Deplace, DeK1, FPA), VersK2 = Lien(Garde, DeK2, FPA);
    if (Conversion) FNetBase->AjouterEtat(EB_Conversion);
    CorrigerApresChargement(CreerVersion({21, 0, 0, 15}), *FNetBase);
    FNetBase->RetirerEtat(EB_Conversion);
    EXPECT_FALSE(Liens().ArticleExiste(SansDevoir));
    EXPECT_FALSE(Liens().ArticleExiste(VersK2));
    EXPECT_TRUE(Liens().ArticleExiste(VersK1));
    EXPECT_EQ(Devoirs().Lire(Deplace).NumeroService, DeK1);
    EXPECT_EQ(Devoirs().Lire(Garde).NumeroService, FGroupe);
    EXPECT_EQ(Journaux->FEntrees.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(Dossier.Chemin() / "Base.lu-21.0.0.15.vlt"));
  }
  for (const TypeEtapeCorrection E : {ECC_AttestationsBulletins, ECC_PeriodesDesClasses, ECC_PeriodesDesClassesSuite,
                                      ECC_Periodes, ECC_PeriodesSuite, ECC_LiensClassesSansPeriode})
    DefinirEtapeCorrection(E, {});
}

}  // namespace
}  // namespace test
}  // namespace qv

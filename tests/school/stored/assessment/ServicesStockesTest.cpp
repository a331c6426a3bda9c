// The teaching services stored: the layout each base gets, a current service through a base file
// written whole and opened again, its references (class or group, teacher), this product's older
// records hand-built (whether a sub-service comes from co-teaching, computed once the table is
// read), and the services a teacher-edition base's teacher deleted.
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"
#include "school/stored/assessment/NetTableDor_RelationDevoirService.h"
#include "school/stored/teaching/NetTableDor_Service.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

// How many references or services an error names ("... - IDENT = n").
size_t NombreIdents(const TRef<IErreur>& E) {
  const String M = Messages(E);
  size_t N = 0;
  for (size_t P = M.find(u"IDENT = "); P != String::npos; P = M.find(u"IDENT = ", P + 1)) ++N;
  return N;
}

// An article of that ident in the base's table, its other fields set by AFixer.
template <class TTable, class TFixer>
Cardinal CreerArticle(TBaseDorEssai& ABase, Cardinal AIdent, TFixer AFixer) {
  auto& Table = *ABase.Xi().Table<TTable>();
  typename TTable::TEnregistrement L{};
  L.Ident = AIdent;
  AFixer(L);
  const Cardinal N = Table.CreerArticleSansControle(L);
  EXPECT_NE(N, 0u);
  return N;
}

// What the services refer to: teacher 3, classes 5 to 7, group 12, subjects 8 "Anglais" and 9
// "Espagnol", the sub-subjects 20 "Anglais" (of 8), 21 "anglais" and 22 "Oral" (of 9), the
// super-subject 60.
void CreerReferences(TBaseDorEssai& B) {
  CreerArticle<TXiProfesseur>(B, 3, [](TypeProfesseur& X) { X.Nom = u"DURAND"; });
  for (const Cardinal C : {5u, 6u, 7u}) CreerArticle<TXiClasse>(B, C, [&](TypeClasse& X) { X.Nom = IntToStr(C); });
  CreerArticle<TXiGroupe>(B, 12, [](TypeGroupe& X) { X.NomVELTRAC = u"G12"; });
  const Cardinal Anglais = CreerArticle<TXiMatiere>(B, 8, [](TypeMatiere& X) { X.Code = X.Libelle = u"Anglais"; });
  const Cardinal Espagnol = CreerArticle<TXiMatiere>(B, 9, [](TypeMatiere& X) { X.Code = X.Libelle = u"Espagnol"; });
  for (const auto& [Ident, Mere, Libelle] : {std::tuple{20u, Anglais, u"Anglais"}, std::tuple{21u, Espagnol, u"anglais"},
                                            std::tuple{22u, Espagnol, u"Oral"}})
    CreerArticle<TXiSousMatiere>(B, Ident, [&, Mere = Mere, Libelle = Libelle](TypeSousMatiere& X) {
      X.NumeroMatiereMere = Mere;
      X.Libelle = Libelle;
    });
  CreerArticle<TXiSurMatiere>(B, 60, [](TypeSurMatiere& X) { X.Libelle = u"Langues"; });
}

const TypeService& Service(TBaseDorEssai& B, Cardinal AIdent) {
  const auto& Services = *B.Xi().Table<TXiService>();
  return Services.GetArticle(Services.NumeroDeIdent(AIdent), gaException)->FContenu;
}

class ServicesStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

TEST_F(ServicesStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;
    Integer Taille;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9}, false, u"TNetServiceVLTAvant11_0_0", 72},
      {PQV_VELTRAC, {10, 9}, true, u"TNetServiceDastrelVLTAvant11_0_0", 76},
      {PQV_VELTRAC, {11, 0}, false, u"TNetServiceVLTAvantDorvan", 68},
      {PQV_VELTRAC, {19, 9}, false, u"TNetServiceVLTAvantDorvan", 68},
      {PQV_VELTRAC, {20}, false, u"TNetService", 69},
      {PQV_DORVAN, {15}, false, u"TNetService", 69},
      {PQV_KRT, {12}, false, u"TNetService", 69},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel);
    TNetXi& Table = StockeeDe(Base, u"SERVICE");
    EXPECT_EQ(Table.ClasseObjet().NomClasse(), String(C.Layout));
    EXPECT_EQ(Table.TailleEnregistrementNet(), C.Taille);
  }
  // This product's bases below 11 keep the services in a file of their own; not a teacher
  // edition's.
  TBaseDorEssai Ancienne;
  for (const bool Dastrel : {false, true}) {
    Ancienne.NouvelleBaseStockee();
    Ancienne.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    EXPECT_EQ(Ancienne.Net().FichierParExtension(u".SER") != nullptr, !Dastrel);
  }
}

// A subject service of a group within a class, every field set, as its 69 bytes in a base file
// written whole and opened again.
TEST_F(ServicesStockes, UneBaseFichierRelitUnServiceALIdentique) {
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiGroupe>(u"GROUPE");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiSurMatiere>(u"SURMATIERE");
  TOctetsBloc O;
  O.C(CanariArticle).C(40).B(true);
  for (Integer I = 0; I < 12; ++I) O.B(I % 3 == 0);
  O.B(true).C(41).C(42).C(60).C(8).C(3).C(5).C(12).C(0).C(1).C(2).C(3).C(4).B(true).B(false).B(true);
  ASSERT_EQ(O.Octets().size(), 4u + 69);
  const std::vector<TArticleStocke> Articles = {{u"SERVICE", O.Octets()}};
  VerifierAllerRetourFichier(
      FDossier.Fichier("services.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        CreerArticle<TXiProfesseur>(B, 3, [](TypeProfesseur&) {});
        CreerArticle<TXiClasse>(B, 5, [](TypeClasse&) {});
        CreerArticle<TXiGroupe>(B, 12, [](TypeGroupe&) {});
        CreerArticle<TXiMatiere>(B, 8, [](TypeMatiere& X) { X.Code = u"8"; });
        CreerArticle<TXiSurMatiere>(B, 60, [](TypeSurMatiere&) {});
      },
      [](TBaseDorEssai& R) {
        const TypeService& S = Service(R, 40);
        EXPECT_EQ(S.GenreService, GS_Matiere);
        EXPECT_TRUE(S.AfficherSurMatiere);
        EXPECT_FALSE(S.AfficherSousMatiere);
        EXPECT_TRUE(S.AfficherProfResponsable);
        EXPECT_TRUE(S.Facultatif == false && S.AfficherMoyenneRegroupement == true);
        EXPECT_TRUE(S.Visible);
        EXPECT_TRUE(S.EstPersonnalise);
        EXPECT_EQ(S.IdentServicePere, 41u);
        EXPECT_EQ(S.IdentServiceRattachement, 42u);
        EXPECT_EQ(S.NumeroSurMatiere, R.Xi().Table<TXiSurMatiere>()->NumeroDeIdent(60));
        EXPECT_EQ(S.NumeroMatiere, R.Xi().Table<TXiMatiere>()->NumeroDeIdent(8));
        EXPECT_EQ(S.NumeroProfesseur, R.Xi().Table<TXiProfesseur>()->NumeroDeIdent(3));
        EXPECT_EQ(S.NumeroClasse, R.Xi().Table<TXiClasse>()->NumeroDeIdent(5));
        EXPECT_EQ(S.NumeroGroupe, R.Xi().Table<TXiGroupe>()->NumeroDeIdent(12));
        EXPECT_EQ(S.OrdreRegroupement, 1u);
        EXPECT_EQ(S.VolumeHoraire, 4u);
        EXPECT_TRUE(S.EstEnCoEnseignement);
        EXPECT_FALSE(S.EstIssuDeCoEnseignement);
        EXPECT_TRUE(S.VisibleDansReleve);
      });
}

// The class is required only without a group, the group only without a class, the teacher
// always; a sub-subject's service finds its subject among the sub-subjects. Each failing
// reference is one error of the record, which still loads.
TEST_F(ServicesStockes, LesReferencesDUnServiceCourant) {
  struct TCas {
    bool EstService;
    Cardinal Matiere, Professeur, Classe, Groupe;
    size_t Erreurs;
    const char16_t* Texte;  // in the errors
  };
  const TCas Cas[] = {
      {true, 8, 3, 0, 12, 0, u""},   // a whole group's service
      {true, 8, 3, 5, 0, 0, u""},    // a whole class's
      {false, 20, 3, 5, 12, 0, u""}, // a sub-subject's service of a part
      {true, 8, 3, 0, 0, 2, u"IDENT = 0"},
      {true, 8, 77, 5, 0, 1, u"Article inexistant TXiProfesseur - IDENT = 77"},
      {false, 8, 3, 5, 0, 1, u"Article inexistant TXiSousMatiere - IDENT = 8"},
  };
  Cardinal Ident = 100;
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    CreerReferences(Base);
    TOctetsBloc O;
    O.C(CanariArticle).C(++Ident).B(C.EstService);
    for (Integer I = 0; I < 13; ++I) O.B(false);
    O.C(Ident).C(0).C(0).C(C.Matiere).C(C.Professeur).C(C.Classe).C(C.Groupe).C(0).C(0).C(0).C(0).C(0);
    O.B(false).B(false).B(true);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"SERVICE"), O.Octets(), 1, Erreur);
    SCOPED_TRACE(StringVersUtf8(Messages(Erreur)));
    EXPECT_EQ(NombreIdents(Erreur), C.Erreurs);
    EXPECT_NE(Messages(Erreur).find(C.Texte), String::npos);
    EXPECT_EQ(Base.Xi().Table<TXiService>()->NombreArticles(), 1u);
  }
}

// One of this product's older services, in its stored size.
struct TServiceAncien {
  Cardinal Ident;
  bool EstService;
  Cardinal Matiere, Classe, Pere;
  bool EnCoEnseignement;
  bool Visible = true;
  bool Supprime = false;
};
TBytes OctetsServiceAncien(const TServiceAncien& S, Integer ATaille, bool ACanari) {
  TOctetsBloc O;
  if (ACanari) O.C(CanariArticle);
  O.C(S.Ident).B(S.EstService);
  if (ATaille != 68) O.B(S.Supprime);
  for (Integer I = 0; I < 12; ++I) O.B(I == 3);
  if (ATaille == 76) O.B(S.Visible);
  O.B(false);
  if (ATaille == 72) O.Octet(0);
  O.C(S.Pere).C(0).C(0).C(S.Matiere).C(3).C(S.Classe).C(0).C(0).C(1).C(2).C(3).C(4);
  if (ATaille == 76) O.C(3);
  O.B(S.EnCoEnseignement).B(true);
  if (ATaille != 68) O.Octet(0).Octet(0);
  EXPECT_EQ(O.Octets().size(), static_cast<size_t>(ATaille) + (ACanari ? 4 : 0));
  return O.Octets();
}

// Reads the services in that order as one table, its after-read step included; the errors.
TRef<IErreur> LireServicesAnciens(TBaseDorEssai& ABase, std::initializer_list<TServiceAncien> AServices) {
  TNetXi& Table = StockeeDe(ABase, u"SERVICE");
  const bool Canaris = FormatEnregistrementProduit(ABase.Net().GetProduitOrigine(), ABase.Net().GetVersion()).Canaris;
  TBytes Octets;
  for (const TServiceAncien& S : AServices) {
    const TBytes Un = OctetsServiceAncien(S, Table.TailleEnregistrementNet(), Canaris);
    Octets.insert(Octets.end(), Un.begin(), Un.end());
  }
  TRef<IErreur> Erreur;
  LireArticles(Table, Octets, static_cast<Integer>(AServices.size()), Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  Table.ApresDeserialisation(Erreur);
  return Erreur;
}

// The three older sizes as one table: subject services are never from co-teaching; a sub-service
// is when its co-taught father's subject is labelled exactly as its sub-subject, the father read
// before or after it; a father missing is one error of that service, which stays False while the
// others load. Every service is visible, but the teacher edition's, which keep their own.
TEST_F(ServicesStockes, LesAnciensServicesCalculentLeurCoEnseignementUneFoisLaTableLue) {
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Dastrel;
  };
  for (const TCas& C : {TCas{{19, 5}, false}, TCas{{10, 5}, false}, TCas{{10, 5}, true}}) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version, C.Dastrel);
    SCOPED_TRACE(StringVersUtf8(StockeeDe(Base, u"SERVICE").ClasseObjet().NomClasse()));
    CreerReferences(Base);
    const TRef<IErreur> Erreur = LireServicesAnciens(
        Base, {
                  {100, true, 8, 5, 100, true},
                  {101, false, 20, 5, 100, false},         // "Anglais" under "Anglais": co-taught
                  {102, false, 21, 5, 100, false, false},  // "anglais": not
                  {103, false, 20, 6, 110, false},         // its father comes later
                  {105, false, 22, 5, 999, false},         // no father
                  {106, false, 20, 7, 111, false},         // a father not co-taught
                  {110, true, 8, 6, 110, true},
                  {111, true, 8, 7, 111, false},
              });
    EXPECT_EQ(NombreIdents(Erreur), 1u) << StringVersUtf8(Messages(Erreur));
    EXPECT_NE(Messages(Erreur).find(u"TXiService - IDENT = 105"), String::npos);
    EXPECT_EQ(Base.Xi().Table<TXiService>()->NombreArticles(), 8u);
    for (const auto& [Ident, Issu] : {std::pair{100u, false}, {101u, true}, {102u, false}, {103u, true}, {105u, false},
                                      {106u, false}, {110u, false}, {111u, false}})
      EXPECT_EQ(Service(Base, Ident).EstIssuDeCoEnseignement, Issu) << Ident;
    EXPECT_EQ(Service(Base, 102).Visible, !C.Dastrel);
    EXPECT_TRUE(Service(Base, 101).Visible);
    EXPECT_TRUE(Service(Base, 101).AfficherProfResponsable);
    EXPECT_FALSE(Service(Base, 101).AfficherSurMatiere);
    EXPECT_EQ(Service(Base, 101).GenreService, GS_SousMatiere);
    EXPECT_EQ(Service(Base, 101).NumeroMatiere, Base.Xi().Table<TXiSousMatiere>()->NumeroDeIdent(20));
    EXPECT_EQ(Service(Base, 101).OrdreDansReleve, 3u);
  }
}

// Below 11, a service that the teacher of a teacher-edition base deleted is loaded and recorded
// with that edition's deletions when it came from the origin base; an ordinary base ignores it.
TEST_F(ServicesStockes, UnServiceSupprimeParLEnseignantEstEnregistreCommeSupprime) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9}, Dastrel);
    CreerReferences(Base);
    auto* Parametres = Base.Xi().Parametres<TParametresDastrel>();
    Parametres->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiService", 10);
    TServiceAncien Origine{3, true, 8, 5, 3, false};
    Origine.Supprime = true;
    TServiceAncien Gardee{4, true, 8, 6, 4, false};
    TServiceAncien Locale{12, true, 8, 7, 12, false};
    Locale.Supprime = true;
    LireServicesAnciens(Base, {Origine, Gardee, Locale});
    auto& Services = *Base.Xi().Table<TXiService>();
    EXPECT_EQ(Services.NombreArticles(), 3u);
    const TXiClientServeur_* Supprimes = Parametres->GetArticlesSupprimes()->GetArticles(Services);
    if (Dastrel) {
      ASSERT_TRUE(Supprimes);
      EXPECT_EQ(Supprimes->NombreArticles(), 1u) << "ident 3 only: 12 was made in the teacher edition";
    } else {
      EXPECT_TRUE(!Supprimes || Supprimes->NombreArticles() == 0);
    }
  }
}

// A test's link to its service: the layout each base gets, the current record read and written
// back byte for byte with its optional second period 0, a missing first period refused.
TEST_F(ServicesStockes, LesLiensDesDevoirsAuxServices) {
  VerifierLayouts({
      {u"RELATIONDEVOIRSERVICE", PQV_VELTRAC, {10}, u"TNetRelationDevoirServiceVLTAvant11_0_0"},
      {u"RELATIONDEVOIRSERVICE", PQV_VELTRAC, {11}, u"TNetRelationDevoirService"},
      {u"RELATIONDEVOIRSERVICE", PQV_KRT, {19}, u""},
      {u"RELATIONDEVOIRSERVICE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationDevoirService"},
  });
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const Cardinal Devoir = CreerArticle<TXiDevoir>(Base, 4, [](TypeDevoir&) {});
  const Cardinal LeService = CreerArticle<TXiService>(Base, 5, [](TypeService&) {});
  const Cardinal Periode = CreerArticle<TXiPeriodeNotation>(Base, 6, [](TypePeriodeNotation&) {});
  VerifierArticlesReecrits(Base, {{u"RELATIONDEVOIRSERVICE", TOctetsBloc().C(CanariArticle).C(1).C(4).C(5).C(6).C(0).Octets()}});
  const TypeRelationDevoirService R = LuParIdent<TXiRelationDevoirService>(Base, 1);
  EXPECT_EQ(R.NumeroDevoir, Devoir);
  EXPECT_EQ(R.NumeroService, LeService);
  EXPECT_EQ(R.NumeroPeriodeNotationPrincipale, Periode);
  EXPECT_EQ(R.NumeroPeriodeNotationSecondaire, 0u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RELATIONDEVOIRSERVICE"), TOctetsBloc().C(CanariArticle).C(2).C(4).C(5).C(0).C(6).Octets(), 1,
               Erreur);
  EXPECT_TRUE(Erreur);
}

// The tests' service as a teacher-edition base meets it: each marking noted, the flag set on the
// table; the test FRefuse refused.
class TServicesDevoirsEssai : public TServicesConversionRefuses {
 public:
  void ModifierModificationClientDevoir(TBaseXi* ABase, Cardinal ANumeroDevoir, bool AModificationClient) override {
    if (ANumeroDevoir == FRefuse) throw Exception(u"marquage refusé");
    FMarques.push_back(ANumeroDevoir);
    auto& Devoirs = *ABase->ChercherTable<TXiDevoir>();
    TypeDevoir D;
    ASSERT_TRUE(Devoirs.LireArticle(ANumeroDevoir, D));
    D.ModificationClient = AModificationClient;
    Devoirs.ModifierArticleSansControle(ANumeroDevoir, D);
  }
  std::vector<Cardinal> FMarques;
  Cardinal FRefuse = 0;
};

// A base of this version, a teacher edition when told, whose origin base ended its tests at ident 10.
void ChargerEditionDevoirs(TBaseDorEssai& ABase, bool ADastrel) {
  ABase.Charger(PQV_VELTRAC, {21}, ADastrel);
  ABase.Xi().Parametres<TParametresDastrel>()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 10);
}

// In a teacher-edition base whose origin base ended its tests at ident 10, a link made or changed
// marks its test as changed by the teacher when the test came from the origin base and is not
// marked yet; a test made in the edition, a deletion, a marked test or another base mark nothing;
// a refused marking keeps the link.
TEST_F(ServicesStockes, UnLienDeDevoirDeLaBaseDOrigineMarqueSonDevoirDansLEditionEnseignant) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TPublicationServicesConversion<TServicesDevoirsEssai> Services;
    TBaseDorEssai Base;
    ChargerEditionDevoirs(Base, Dastrel);
    const Cardinal Origine = CreerArticle<TXiDevoir>(Base, 10, [](TypeDevoir& D) { D.IdentifiantGUID.D1 = 1; });
    const Cardinal Locale = CreerArticle<TXiDevoir>(Base, 11, [](TypeDevoir& D) { D.IdentifiantGUID.D1 = 2; });
    const Cardinal Refuse = CreerArticle<TXiDevoir>(Base, 3, [](TypeDevoir& D) { D.IdentifiantGUID.D1 = 3; });
    const Cardinal Service1 = CreerArticle<TXiService>(Base, 5, [](TypeService&) {});
    const Cardinal Service2 = CreerArticle<TXiService>(Base, 7, [](TypeService& S) { S.GenreService = GS_Matiere; });
    const Cardinal Periode = CreerArticle<TXiPeriodeNotation>(Base, 6, [](TypePeriodeNotation&) {});
    Services->FRefuse = Refuse;
    auto& Relations = *Base.Xi().Table<TXiRelationDevoirService>();
    auto Lier = [&](Cardinal ADevoir, Cardinal AService) {
      TypeRelationDevoirService R;
      Relations.InitialiserContenu(R);
      R.NumeroDevoir = ADevoir;
      R.NumeroService = AService;
      R.NumeroPeriodeNotationPrincipale = Periode;
      return Relations.Creer(R);
    };
    const Cardinal LienOrigine = Lier(Origine, Service1);
    Lier(Locale, Service1);
    EXPECT_NE(Lier(Refuse, Service1), 0u) << "the link stays when its marking is refused";
    const std::vector<Cardinal> Attendues = Dastrel ? std::vector<Cardinal>{Origine} : std::vector<Cardinal>{};
    EXPECT_EQ(Services->FMarques, Attendues);
    EXPECT_EQ(Base.Xi().Table<TXiDevoir>()->Lire(Origine).ModificationClient, Dastrel);

    // The test is marked now: another link of it or a change of its link marks nothing more.
    Lier(Origine, Service2);
    TypeRelationDevoirService R = Relations.Lire(LienOrigine);
    R.NumeroPeriodeNotationSecondaire = Periode;
    Relations.Modifier(LienOrigine, R);
    Relations.Supprimer(LienOrigine);
    EXPECT_EQ(Services->FMarques, Attendues);
  }
}

// In a teacher-edition base whose origin base ended its tests at ident 10, a test made there is
// marked at once, a test of the origin base when it is changed, a later one not; a marked test,
// a deletion or another base mark nothing; a refused marking keeps the change.
TEST_F(ServicesStockes, UnDevoirCreeOuModifieDansLEditionEnseignantEstMarque) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TPublicationServicesConversion<TServicesDevoirsEssai> Services;
    TBaseDorEssai Base;
    ChargerEditionDevoirs(Base, Dastrel);
    const Cardinal LeService = CreerArticle<TXiService>(Base, 5, [](TypeService&) {});
    auto& Devoirs = *Base.Xi().Table<TXiDevoir>();
    const auto Ancien = [&](Cardinal AIdent) {
      return CreerArticle<TXiDevoir>(Base, AIdent, [&](TypeDevoir& D) {
        D.IdentifiantGUID.D1 = AIdent;
        D.NumeroService = LeService;
      });
    };
    const Cardinal Origine = Ancien(9), Refuse = Ancien(8), Apres = Ancien(12);
    TypeDevoir Nouveau;
    Devoirs.InitialiserContenu(Nouveau);
    Nouveau.NumeroService = LeService;
    const Cardinal Cree = Devoirs.Creer(Nouveau);
    Services->FRefuse = Refuse;
    for (const Cardinal N : {Origine, Refuse, Apres}) {
      TypeDevoir D = Devoirs.Lire(N);
      D.Coefficient = 512;
      Devoirs.Modifier(N, D);
      EXPECT_EQ(Devoirs.Lire(N).Coefficient, 512) << "the change stays";
    }
    const std::vector<Cardinal> Attendues = Dastrel ? std::vector<Cardinal>{Cree, Origine} : std::vector<Cardinal>{};
    EXPECT_EQ(Services->FMarques, Attendues);
    TypeDevoir D = Devoirs.Lire(Origine);
    D.Bareme = 10;
    Devoirs.Modifier(Origine, D);
    Devoirs.Supprimer(Apres);
    EXPECT_EQ(Services->FMarques, Attendues);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

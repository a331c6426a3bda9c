// The courses on a stored school base: the layout by writer kind and version, the current record
// through a real base file, every older record read from its bytes, the references' errors, the
// father and the identifier counter after reading and before a change is recorded, the council
// presidents of the timetabling product, the resources of this product's older courses linked
// once the base is read, and the current layouts' typed routines against the generic serialiser.
#include <algorithm>
#include <optional>

#include "AideLectureStockee.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "core/base/Chaines.h"
#include "core/config/OptionsLibrairies.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Version.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/teaching/NetTableDor_CahierDeTexte.h"
#include "school/stored/teaching/NetTableDor_Cours.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "tests/support/store/AideRoutinesNetTypees.h"

namespace qv {
namespace test {
namespace cours_stockes {

constexpr Cardinal cMatiere = 10, cPonderation = 20, cAlternance = 30, cModalite = 40, cSite = 50, cClasse = 60,
                   cGroupe = 70;

// The links asked for once this product's older courses are read; every other conversion raises.
class TServicesConversionCours : public TServicesConversionNonAttendus {
 public:
  struct TLien {
    Cardinal Cours;
    Cardinal Ressource;
    TypeGenreRessource Genre;
    String Salle;
  };
  Cardinal CreerRelationCoursRessource(TBaseXi*, Cardinal ACours, Cardinal ARessource, TypeGenreRessource AGenre) override {
    if (AGenre == FRefuse) throw Exception(u"Refusé");
    FLiens.push_back({ACours, ARessource, AGenre, {}});
    return static_cast<Cardinal>(FLiens.size());
  }
  void CreerRelationCoursPourLibelleSalle(TBaseXi*, Cardinal ACours, const String& ALibelle) override {
    FLiens.push_back({ACours, 0, Salle, ALibelle});
  }

  std::vector<TLien> FLiens;
  TypeGenreRessource FRefuse = static_cast<TypeGenreRessource>(99);
};

// The council presidents' converter of a timetabling product's base, as the council tables'
// reader registers it.
class TPresidentsEssai : public TObjetInterfacable, public virtual IConvertisseurPresidentsConseils {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPresidentsConseils)
 public:
  TPresidentsEssai() : TObjetInterfacable(true) {}
  void AjouterCoursPresident(Cardinal AIdentPresident, Cardinal AIdentCours) override {
    FPaires.push_back({AIdentPresident, AIdentCours});
  }
  std::vector<std::pair<Cardinal, Cardinal>> FPaires;
};

class CoursStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }

  template <class TTable>
  static Cardinal Creer(TBaseDorEssai& ABase, Cardinal AIdent, const String& ACode = {}) {
    typename TTable::TEnregistrement R{};
    R.Ident = AIdent;
    if constexpr (requires { R.Code; }) R.Code = ACode;
    if constexpr (requires { R.Nom; }) R.Nom = ACode;
    const Cardinal N = ABase.Xi().Table<TTable>()->CreerArticleSansControle(R);
    EXPECT_NE(N, 0u) << AIdent;
    return N;
  }
  // The slots of the tables a course references bound to idents-only stored tables.
  static void RecenserIdentsDesReferences() {
    RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
    RecenserIdentsEssai<TXiPonderation>(u"PONDERATION");
    RecenserIdentsEssai<TXiAlternance>(u"ALTERNANCE");
    RecenserIdentsEssai<TXiModalite>(u"MODALITE");
    RecenserIdentsEssai<TXiSite>(u"SITE");
    RecenserIdentsEssai<TXiClasse>(u"CLASSE");
    RecenserIdentsEssai<TXiGroupe>(u"GROUPE");
  }
  static void Remplir(TBaseDorEssai& ABase) {
    Creer<TXiMatiere>(ABase, cMatiere, u"MATHS");
    Creer<TXiPonderation>(ABase, cPonderation);
    Creer<TXiAlternance>(ABase, cAlternance, u"A");
    Creer<TXiModalite>(ABase, cModalite, u"CG");
    Creer<TXiSite>(ABase, cSite, u"SITE");
    Creer<TXiClasse>(ABase, cClasse, u"3A");
    Creer<TXiGroupe>(ABase, cGroupe, u"G1");
  }
  template <class TTable>
  static Cardinal Numero(TBaseDorEssai& ABase, Cardinal AIdent) {
    return ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }
  static TNetXi& Net(TBaseDorEssai& ABase) {
    TNetXi* Table = ABase.Net().TrouverNetXi(u"COURS");
    if (!Table) throw Exception(u"no stored courses");
    return *Table;
  }
  // A stored course read as the base reads it.
  template <class TNet>
  static std::optional<TypeCours> LireNet(TBaseDorEssai& ABase, const TNet& ANet, TRef<IErreur>& AErreur) {
    return test::LireNet<TXiCours>(ABase, u"COURS", ANet, AErreur);
  }
  static TypeDomaine Semaines(Integer A, Integer B) {
    TypeDomaine D;
    D.InclureIntervalle(A, B);
    return D;
  }
};

TEST_F(CoursStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetCours>()->FTailleStockee, 109);
  EXPECT_EQ(InfoType<TypeNetCoursKRTAvant1600>()->FTailleStockee, 92);
  EXPECT_EQ(InfoType<TypeNetCoursKRTAvantDorvan>()->FTailleStockee, 93);
  EXPECT_EQ(InfoType<TypeNetCoursVLTAvant11_0_0>()->FTailleStockee, 84);
  EXPECT_EQ(InfoType<TypeNetCoursVLTAvant20_0_0>()->FTailleStockee, 116);
  // The current record's bytes: the subject's ident at 77, the yellow lock at 108.
  TypeNetCours N{};
  N.IdentMatiere = 0x01020304;
  N.VerrouJaune = true;
  const TBytes O = OctetsNet(N, false);
  ASSERT_EQ(O.size(), 109u);
  EXPECT_EQ(O[77], 0x04);
  EXPECT_EQ(O[80], 0x01);
  EXPECT_EQ(O[108], 1);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;  // nullptr: no stored table
    bool ChampParChamp;
    bool FichierPropre;
  };
  const TCas Cas[] = {
      {PQV_DORVAN, {20, 0, 0}, false, nullptr, false, false},
      {PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetCours", true, false},
      {PQV_KRT, {14, 3}, false, u"TNetCoursKRTAvant1600", false, false},
      {PQV_KRT, {15, 2}, false, u"TNetCoursKRTAvant1600", true, false},
      {PQV_KRT, {16}, false, u"TNetCoursKRTAvantDorvan", true, false},
      {PQV_KRT, {20, 0}, false, u"TNetCours", true, false},
      {PQV_VELTRAC, {10, 5}, false, u"TNetCoursVLTAvant11_0_0", false, true},
      {PQV_VELTRAC, {10, 5}, true, u"TNetCoursVLTAvant11_0_0", false, false},
      {PQV_VELTRAC, {11}, false, u"TNetCoursVLTAvant20_0_0", true, false},
      {PQV_VELTRAC, {19, 9}, false, u"TNetCoursVLTAvant20_0_0", true, false},
      {PQV_VELTRAC, {20, 0, 0, 0}, false, u"TNetCours", true, false},
      {PQV_ZQ, {8}, false, u"TNetCours", true, false},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel);
    TNetXi* Cours = Base.Net().TrouverNetXi(u"COURS");
    if (!C.Layout) {
      EXPECT_EQ(Cours, nullptr);
      continue;
    }
    ASSERT_TRUE(Cours);
    EXPECT_EQ(Cours->ClasseObjet().NomClasse(), C.Layout);
    EXPECT_EQ(Cours->GetTable(), Base.Xi().Table<TXiCours>());
    EXPECT_EQ(FormatEnregistrementProduit(C.Produit, Base.Net().GetVersion()).ChampParChamp, C.ChampParChamp);
    EXPECT_EQ(Base.Net().FichierParExtension(u".COU") != nullptr, C.FichierPropre);
    // The resources' converter of this product's older bases only.
    const TDictionnaireConvertisseurs* Dictionnaire = Base.Net().GetConvertisseurs();
    const bool Convertisseur = Dictionnaire && Dictionnaire->Get(CNomConversionRessourcesCoursVLT);
    EXPECT_EQ(Convertisseur, C.Produit == PQV_VELTRAC && C.Version.begin()[0] < 20);
  }
}

// Every older layout from its bytes: the timetabling product's (raw at 14.3, field by field from
// 15), this product's (raw before 11, without potential weeks and failed; from 11 placed).
TEST_F(CoursStockes, LesCoursAnciensSeLisentDeLeursOctets) {
  // The fields both layouts share.
  const auto RemplirCours = [](auto& N) {
    N.Ident = 1;
    N.StatutCours = ConseilDeClasse;
    N.DomaineCours = Semaines(2, 5);
    N.DomainePotentiel = Semaines(1, 10);
    N.Place = 14;
    N.Duree = 2;
    N.Etat = Impose;
    N.Parente = CoursSimple;
    N.IdentifiantCours = 42;
    N.IdentMatiere = cMatiere;
    N.IdentPonderation = cPonderation;
    N.IdentAlternance = cAlternance;
    N.IdentModalite = cModalite;
    N.IdentPresident = 77;
  };
  TypeNetCoursKRTAvant1600 K{};
  RemplirCours(K);
  TypeNetCoursKRTAvantDorvan K93{};
  RemplirCours(K93);
  K93.VerrouJaune = true;

  for (const std::vector<Byte>& Version : {std::vector<Byte>{14, 3}, std::vector<Byte>{15, 2}, std::vector<Byte>{16}}) {
    SCOPED_TRACE(static_cast<int>(Version[0]));
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, Version);
    Remplir(Base);
    TRef<TPresidentsEssai> Presidents{Construire<TPresidentsEssai>()};
    Base.Net().GetConvertisseurs()->AjouterTranslateur(CNomPresidentsConseilsKRTAvantDorvan,
                                                       TRef<IInterface>(static_cast<IConvertisseurPresidentsConseils*>(Presidents.get())));
    TRef<IErreur> Erreur;
    const auto Lu = Version[0] == 16 ? LireNet(Base, K93, Erreur) : LireNet(Base, K, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->StatutCours, ConseilDeClasse);
    EXPECT_EQ(Lu->DomainePotentiel, Semaines(1, 10));
    EXPECT_EQ(Lu->Place, 14u);
    EXPECT_EQ(Lu->Etat, Impose);
    EXPECT_EQ(Lu->NumeroMatiere, Numero<TXiMatiere>(Base, cMatiere));
    EXPECT_EQ(Lu->NumeroModalite, Numero<TXiModalite>(Base, cModalite));
    EXPECT_EQ(Lu->NumeroSite, 0u);
    EXPECT_EQ(Lu->VerrouJaune, Version[0] == 16);
    EXPECT_TRUE(Lu->DomaineAppel.EstVide());
    EXPECT_EQ(Presidents->FPaires, (std::vector<std::pair<Cardinal, Cardinal>>{{77, 1}}));
    // A simple course is its own father; the counter reaches its identifier.
    EXPECT_EQ(Lu->NumeroCoursPere, Numero<TXiCours>(Base, 1));
    EXPECT_EQ(Base.Xi().Table<TXiCours>()->CompteurIdentifiantsCours(), 42u);
  }

  // A council course whose president is 0 records nothing; no converter: nothing either.
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {14, 3});
    Remplir(Base);
    TRef<TPresidentsEssai> Presidents{Construire<TPresidentsEssai>()};
    Base.Net().GetConvertisseurs()->AjouterTranslateur(CNomPresidentsConseilsKRTAvantDorvan,
                                                       TRef<IInterface>(static_cast<IConvertisseurPresidentsConseils*>(Presidents.get())));
    TypeNetCoursKRTAvant1600 Sans = K;
    Sans.IdentPresident = 0;
    TRef<IErreur> Erreur;
    EXPECT_TRUE(LireNet(Base, Sans, Erreur));
    EXPECT_TRUE(Presidents->FPaires.empty());
    TBaseDorEssai SansConvertisseur;
    SansConvertisseur.Charger(PQV_KRT, {14, 3});
    Remplir(SansConvertisseur);
    EXPECT_TRUE(LireNet(SansConvertisseur, K, Erreur));
  }
}

TEST_F(CoursStockes, LesCoursVLTAnciensSontLiesApresLaLecture) {
  TypeNetCoursVLTAvant11_0_0 V10{};
  V10.Ident = 5;
  V10.IdentKRT = 500;
  V10.IdentMatiere = cMatiere;
  V10.IdentClasse = cClasse;
  V10.Place = 3;
  V10.Duree = 1;
  V10.Periode = SemaineA;
  V10.DomaineCours = Semaines(1, 3).Semaines();
  V10.LibelleSalle.Affecter(u"S12");
  V10.StatutCours = CoursAnnule;
  TypeNetCoursVLTAvant20_0_0 V19{};
  V19.Ident = 6;
  V19.IdentMatiere = cMatiere;
  V19.IdentGroupe = cGroupe;
  V19.DomaineCours = Semaines(4, 8);
  V19.StatutCours = CoursPermanence;
  V19.LibelleSalle.Affecter(u"Labo");
  TypeNetCoursVLTAvant20_0_0 SansRessource = V19;
  SansRessource.Ident = 7;
  SansRessource.IdentGroupe = 0;

  TPublicationServicesConversion<TServicesConversionCours> Services;

  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    Remplir(Base);
    TRef<IErreur> Erreur;
    const auto Lu = LireNet(Base, V10, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->IdentKrT, 500u);
    EXPECT_EQ(Lu->StatutCours, EnseignementAnnule);
    EXPECT_EQ(Lu->DomaineCours, Semaines(1, 3));
    EXPECT_EQ(Lu->Etat, EnEchec);
    EXPECT_TRUE(Lu->DomainePotentiel.EstVide());
    // Nothing linked before the whole base is read.
    EXPECT_TRUE(Services->FLiens.empty());
    Services->FRefuse = Salle;  // a refusal is journalled and the others still made
    Base.Net().GetConvertisseurs()->TraiterPostLecture();
    const Cardinal N = Numero<TXiCours>(Base, 5);
    ASSERT_EQ(Services->FLiens.size(), 2u);
    EXPECT_EQ(Services->FLiens[0].Cours, N);
    EXPECT_EQ(Services->FLiens[0].Genre, qv::Classe);
    EXPECT_EQ(Services->FLiens[0].Ressource, Numero<TXiClasse>(Base, cClasse));
    EXPECT_EQ(Services->FLiens[1].Salle, u"S12");
  }
  Services->FLiens.clear();
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 0});
    Remplir(Base);
    TRef<IErreur> Erreur;
    const auto Lu = LireNet(Base, V19, Erreur);
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->StatutCours, EnseignementPermanence);
    EXPECT_EQ(Lu->Etat, Pose);
    EXPECT_EQ(Lu->Parente, CoursSimple);
    EXPECT_EQ(Lu->DomainePotentiel, Semaines(4, 8));
    EXPECT_TRUE(LireNet(Base, SansRessource, Erreur));
    Base.Net().GetConvertisseurs()->TraiterPostLecture();
    // The course without class nor group keeps no room either.
    ASSERT_EQ(Services->FLiens.size(), 2u);
    EXPECT_EQ(Services->FLiens[0].Genre, Groupe);
    EXPECT_EQ(Services->FLiens[1].Salle, u"Labo");
  }
}

TEST_F(CoursStockes, LesReferencesSignalentLeursErreurs) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  auto& Table = static_cast<TNetCours&>(Net(Base));
  TypeNetCours N{};
  N.Ident = 1;
  N.IdentMatiere = cMatiere;
  N.IdentPonderation = cPonderation;
  N.IdentAlternance = cAlternance;
  N.IdentModalite = cModalite;
  TypeCours X{};
  TRef<IErreur> Erreur;
  Table.ConvertirNetEnXi(N, X, Erreur, 0);  // site, calendar, label 0: allowed
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  N.IdentMatiere = 0;
  Table.ConvertirNetEnXi(N, X, Erreur, 0);
  const String Tout = MessagesErreur(Erreur.get());
  EXPECT_NE(Tout.find(u"Erreur conversion déserialisation TNetCours"), String::npos) << StringVersUtf8(Tout);
  EXPECT_NE(Tout.find(u"Article inexistant TXiMatiere - IDENT = 0"), String::npos) << StringVersUtf8(Tout);
  EXPECT_EQ(X.NumeroMatiere, 0u);
  EXPECT_EQ(X.NumeroModalite, Numero<TXiModalite>(Base, cModalite));
}

// The father after reading: a child whose relations give no other father keeps its own; one
// whose relation is in memory gets it. Before a change is recorded: a new course without father
// gets it, a deletion touches nothing.
TEST_F(CoursStockes, LePereDuCours) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  auto& Cours = *Base.Xi().Table<TXiCours>();
  auto& Relations = *Base.Xi().Table<TXiRelationCours>();
  TypeNetCours Pere{};
  Pere.Ident = 1;
  Pere.Parente = CoursPere;
  Pere.IdentifiantCours = 7;
  Pere.IdentMatiere = cMatiere;
  Pere.IdentPonderation = cPonderation;
  Pere.IdentAlternance = cAlternance;
  Pere.IdentModalite = cModalite;
  TypeNetCours Fils = Pere;
  Fils.Ident = 2;
  Fils.Parente = CoursFils;
  Fils.IdentifiantCours = 3;
  TypeNetCours Fils2 = Fils;
  Fils2.Ident = 3;
  TRef<IErreur> Erreur;
  ASSERT_TRUE(LireNet(Base, Pere, Erreur));
  const auto LuFils = LireNet(Base, Fils, Erreur);
  ASSERT_TRUE(LuFils);
  EXPECT_EQ(LuFils->NumeroCoursPere, 0u);  // no relation yet: itself, so nothing changes
  TypeRelationCours R{};
  R.Ident = 1;
  R.NumeroCoursPere = Numero<TXiCours>(Base, 1);
  R.NumeroCoursFils = Numero<TXiCours>(Base, 3) ? Numero<TXiCours>(Base, 3) : Cours.NombreArticles() + 1;
  // The second child's relation is in memory before it is read.
  Relations.CreerArticleSansControle(R);
  const auto LuFils2 = LireNet(Base, Fils2, Erreur);
  ASSERT_TRUE(LuFils2);
  EXPECT_EQ(LuFils2->NumeroCoursPere, Numero<TXiCours>(Base, 1));
  EXPECT_EQ(Cours.CompteurIdentifiantsCours(), 7u);

  // A course created in memory with father 0: set before the change is recorded.
  TypeCours Nouveau = Cours.Lire(Numero<TXiCours>(Base, 1));
  Nouveau.Ident = 0;
  Nouveau.Parente = CoursSimple;
  Nouveau.NumeroCoursPere = 0;
  Nouveau.IdentifiantCours = 50;
  const Cardinal N = Cours.Creer(Nouveau);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Cours.Lire(N).NumeroCoursPere, N);
  EXPECT_EQ(Cours.CompteurIdentifiantsCours(), 50u);
  // A modification keeps a father already set; a deletion goes through untouched.
  TypeCours M = Cours.Lire(N);
  M.NumeroCoursPere = Numero<TXiCours>(Base, 1);
  Cours.Modifier(N, M);
  EXPECT_EQ(Cours.Lire(N).NumeroCoursPere, Numero<TXiCours>(Base, 1));
  Cours.Supprimer(N);
  EXPECT_FALSE(Cours.ArticleExiste(N));
}

// The father-child relations are stored: a child read before its relation gets its father once the
// relation is read (written back byte for byte); a relation made in memory gives the child its
// father before the change is recorded.
TEST_F(CoursStockes, LesRelationsPereFilsSontStockees) {
  VerifierLayouts({{u"RELATIONCOURS", PQV_VELTRAC, {9}, u"TNetRelationCours"},
                   {u"RELATIONCOURS", PQV_DORVAN, {21}, u"TNetRelationCours"}});
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  auto& Cours = *Base.Xi().Table<TXiCours>();
  TypeNetCours Pere{};
  Pere.Ident = 1;
  Pere.Parente = CoursPere;
  Pere.IdentMatiere = cMatiere;
  Pere.IdentPonderation = cPonderation;
  Pere.IdentAlternance = cAlternance;
  Pere.IdentModalite = cModalite;
  TypeNetCours Fils = Pere;
  Fils.Ident = 2;
  Fils.Parente = CoursFils;
  TypeNetCours Fils2 = Fils;
  Fils2.Ident = 3;
  TRef<IErreur> Erreur;
  ASSERT_TRUE(LireNet(Base, Pere, Erreur));
  ASSERT_TRUE(LireNet(Base, Fils, Erreur));
  ASSERT_TRUE(LireNet(Base, Fils2, Erreur));
  const Cardinal NPere = Numero<TXiCours>(Base, 1), NFils = Numero<TXiCours>(Base, 2), NFils2 = Numero<TXiCours>(Base, 3);
  EXPECT_EQ(Cours.Lire(NFils).NumeroCoursPere, 0u);
  VerifierArticlesReecrits(Base, {{u"RELATIONCOURS", TOctetsBloc().C(CanariArticle).C(5).C(1).C(2).Octets()}});
  EXPECT_EQ(Cours.Lire(NFils).NumeroCoursPere, NPere);

  TypeRelationCours R;
  auto& Relations = *Base.Xi().Table<TXiRelationCours>();
  Relations.InitialiserContenu(R);
  R.NumeroCoursPere = NPere;
  R.NumeroCoursFils = NFils2;
  ASSERT_NE(Relations.Creer(R), 0u);
  EXPECT_EQ(Cours.Lire(NFils2).NumeroCoursPere, NPere);
}

// The current layout written to a real base file and read back: every field at its place.
TEST_F(CoursStockes, LeCoursSeRelitDUneBaseFichier) {
  RecenserIdentsDesReferences();
  const String Nom = FDossier.Fichier("cours.vlt");
  TypeCours Ecrit{};
  {
    TBaseDorEssai Base;
    Base.Creer(Nom);
    Remplir(Base);
    auto& Cours = *Base.Xi().Table<TXiCours>();
    TypeCours C{};
    C.StatutCours = EnseignementRemplacement;
    C.ChoixSemaine.Inclure(S2);
    C.DomaineCours = Semaines(3, 9);
    C.DomainePotentiel = Semaines(1, 52);
    C.DomaineAppel = Semaines(4, 4);
    C.DomaineAppelSaisieProf = Semaines(5, 5);
    C.Place = 33;
    C.Duree = 3;
    C.Etat = Pose;
    C.Periode = SemaineB;
    C.RaisonEchec = PasEnEchec;
    C.Parente = CoursSimple;
    C.IdentifiantCours = 12;
    C.ModaliteDElection = Facultative;
    C.AvecInterClasse = true;
    C.DerniereModif = 45000.5;
    C.Fractionnable = true;
    C.NumeroMatiere = Numero<TXiMatiere>(Base, cMatiere);
    C.NumeroSite = Numero<TXiSite>(Base, cSite);
    C.NumeroPonderation = Numero<TXiPonderation>(Base, cPonderation);
    C.NumeroAlternance = Numero<TXiAlternance>(Base, cAlternance);
    C.NumeroModalite = Numero<TXiModalite>(Base, cModalite);
    C.CoEnseignement = true;
    C.ImpressionSeancesProfs = TISP_Groupes;
    C.VerrouJaune = true;
    C.IdentKrT = 900;
    ASSERT_NE(Cours.Creer(C), 0u);
    Ecrit = C;
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  const auto& Lus = *Relue.Xi().Table<TXiCours>();
  ASSERT_EQ(Lus.NombreArticles(), 1u);
  const Cardinal N = Lus.NumeroDeIdent(Ecrit.Ident);
  const TypeCours L = Lus.Lire(N);
  EXPECT_EQ(L.StatutCours, Ecrit.StatutCours);
  EXPECT_EQ(L.ChoixSemaine, Ecrit.ChoixSemaine);
  EXPECT_EQ(L.DomaineCours, Ecrit.DomaineCours);
  EXPECT_EQ(L.DomaineAppel, Ecrit.DomaineAppel);
  EXPECT_EQ(L.DomaineAppelSaisieProf, Ecrit.DomaineAppelSaisieProf);
  EXPECT_EQ(L.Place, 33u);
  EXPECT_EQ(L.Periode, SemaineB);
  EXPECT_EQ(L.RaisonEchec, PasEnEchec);
  EXPECT_EQ(L.ModaliteDElection, Facultative);
  EXPECT_EQ(L.DerniereModif, 45000.5);
  EXPECT_EQ(L.NumeroMatiere, Numero<TXiMatiere>(Relue, cMatiere));
  EXPECT_EQ(L.NumeroSite, Numero<TXiSite>(Relue, cSite));
  EXPECT_EQ(L.NumeroModalite, Numero<TXiModalite>(Relue, cModalite));
  EXPECT_EQ(L.ImpressionSeancesProfs, TISP_Groupes);
  EXPECT_TRUE(L.VerrouJaune && L.CoEnseignement && L.Fractionnable && L.AvecInterClasse);
  EXPECT_EQ(L.IdentKrT, 900u);
  EXPECT_EQ(L.NumeroCoursPere, N);
  EXPECT_EQ(Lus.CompteurIdentifiantsCours(), 12u);
}

// Children read before their relations, from a real base file: each takes its relation's
// father, and the indexes on the father hold every course at its place (checked as they sort).
TEST_F(CoursStockes, LesFilsRelusPrennentLeurPereAvantLeursIndex) {
  RecenserIdentsDesReferences();
  const String Nom = FDossier.Fichier("peres.vlt");
  // Idents: fathers 1 and 2, then their children alternately, each course placed by its ident.
  const auto Pere = [](Cardinal AIdent) { return AIdent <= 2 ? AIdent : 1 + AIdent % 2; };
  {
    TBaseDorEssai Base;
    Base.Creer(Nom);
    Remplir(Base);
    auto& Cours = *Base.Xi().Table<TXiCours>();
    auto& Relations = *Base.Xi().Table<TXiRelationCours>();
    std::vector<Cardinal> Numeros(1);
    for (Cardinal I = 1; I <= 8; ++I) {
      TypeCours C{};
      Cours.InitialiserContenu(C);
      C.Parente = I <= 2 ? CoursPere : CoursFils;
      C.Place = 10 - I;
      C.NumeroMatiere = Numero<TXiMatiere>(Base, cMatiere);
      C.NumeroPonderation = Numero<TXiPonderation>(Base, cPonderation);
      C.NumeroAlternance = Numero<TXiAlternance>(Base, cAlternance);
      C.NumeroModalite = Numero<TXiModalite>(Base, cModalite);
      Numeros.push_back(Cours.Creer(C));
      ASSERT_NE(Numeros.back(), 0u);
    }
    for (Cardinal I = 3; I <= 8; ++I) {
      TypeRelationCours R;
      Relations.InitialiserContenu(R);
      R.NumeroCoursPere = Numeros[Pere(I)];
      R.NumeroCoursFils = Numeros[I];
      ASSERT_NE(Relations.Creer(R), 0u);
    }
    Base.Enregistrer();
  }
  OptionsLibrairiesCourantes.xi.verifindexes = true;
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  OptionsLibrairiesCourantes.xi.verifindexes = false;
  auto& Lus = *Relue.Xi().Table<TXiCours>();
  ASSERT_EQ(Lus.NombreArticles(), 8u);
  for (Cardinal I = 1; I <= 8; ++I) {
    const TypeCours L = Lus.Lire(Lus.NumeroDeIdent(I));
    EXPECT_EQ(L.NumeroCoursPere, Lus.NumeroDeIdent(Pere(I))) << I;
    EXPECT_EQ(L.Place, 10 - I);
  }
  // By father, then by number.
  TCardinalDynArray ParPere = Lus.ListeNumeros();
  std::stable_sort(ParPere.begin(), ParPere.end(),
                   [&](Cardinal A, Cardinal B) { return Lus.Lire(A).NumeroCoursPere < Lus.Lire(B).NumeroCoursPere; });
  EXPECT_EQ(Lus.FIndexCoursPere->ListeNumeros(), ParPere);
  EXPECT_EQ(Lus.FIndexStatutParentePere->NombreArticles(), 8);
}

// The current courses' layout (weeks, sets of weeks, a date, enumerations and Booleans among
// plain values) and the homework entries' (a string after plain values) are written and read by
// their typed routines as by the generic serialiser.
TEST(CoursStockesRoutinesTypees, LesLayoutsCourantsSeLisentCommeParLeSerialiseurGenerique) {
  VerifierLayout<TypeNetCours>("current courses' layout");
  VerifierLayout<TypeNetCahierDeTexte>("current homework entries' layout");
}

}  // namespace cours_stockes
}  // namespace test
}  // namespace qv

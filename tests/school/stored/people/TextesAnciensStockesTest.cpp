// The long texts of this product's bases below 12: the layout picked by version and writer, the
// 11.x record read as it is, the chains of pieces below 11 joined once the table is read (a
// missing follower, a loop), the texts that other tables' older layouts fetch by ident, and a
// per-table file cut at every byte.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/store/AideStore.h"
#include "core/base/AuFinal.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/ExceptionsNet.h"
#include "store/NetBaseMonoFichier.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

constexpr size_t CTailleTexteAvant11 = 264;

// One record of the layout below 11, laid out as its byte table says: the ident (0), the
// counted text in 256 bytes (4), the follower's ident (260).
TOctetsBloc& TexteAvant11(TOctetsBloc& AOctets, Cardinal AIdent, const std::string& AMorceau, Cardinal ASuivant) {
  return ChaineCourteAnsi<255>(AOctets.C(AIdent), String(AMorceau.begin(), AMorceau.end())).C(ASuivant);
}

class TextesAnciens : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // ANombre records of AOctets read through the stored table "TEXTE" of ABase, between the
  // table's steps before and after its articles, as the store reads it; the errors gathered.
  static TRef<IErreur> LireTextes(TBaseDorEssai& ABase, const TBytes& AOctets, Integer ANombre) {
    TNetXi& Table = StockeeDe(ABase, u"TEXTE");
    TRef<IErreur> Erreur, Lecture;
    Table.AvantDeserialisation(Erreur);
    LireArticles(Table, AOctets, ANombre, Lecture);
    Table.ApresDeserialisation(Erreur);
    if (Lecture) RegrouperErreur(Lecture, Erreur, u"lecture");
    return Erreur;
  }
  // The texts held, by ident.
  static std::map<Cardinal, String> Textes(TBaseDorEssai& ABase) {
    std::map<Cardinal, String> R;
    const auto* Table = ABase.Xi().ChercherTable<TXiTexteVltAvant1200>();
    if (Table)
      for (const Cardinal N : Table->ListeNumeros()) R[Table->Lire(N).Ident] = Table->Lire(N).Chaine;
    return R;
  }
};

TEST_F(TextesAnciens, LeLayoutSuitLaVersionEtLeProduitEtSaTaille) {
  EXPECT_EQ(InfoTypeDe(static_cast<TypeNetTexteVLTAvant11_0_0*>(nullptr))->FTailleStockee, 264);
  EXPECT_EQ(InfoTypeDe(static_cast<TypeNetTexteVltAvant1200*>(nullptr))->FTailleStockee, 8);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const TClasse* Layout;  // nil: no stored table, no older table
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9, 9}, &TNetTexteVLTAvant11_0_0::Classe()},
      {PQV_VELTRAC, {11}, &TNetTexteVltAvant1200::Classe()},  // 11 is not before 11
      {PQV_VELTRAC, {11, 5}, &TNetTexteVltAvant1200::Classe()},
      {PQV_VELTRAC, {12}, nullptr},
      {PQV_KRT, {10}, nullptr},
      {PQV_DORVAN, {11, 5}, nullptr},
  };
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(u"TEXTE");
    auto* Memoire = Base.Xi().ChercherTable<TXiTexteVltAvant1200>();
    if (!C.Layout) {
      EXPECT_EQ(Table, nullptr);
      EXPECT_EQ(Memoire, nullptr);
      continue;
    }
    ASSERT_TRUE(Table && Memoire);
    EXPECT_EQ(&Table->ClasseObjet(), C.Layout);
    EXPECT_EQ(Table->GetTable(), Memoire);
  }
}

// 11.x: one record a text, its string as stored; another table's older layout finds it by ident.
TEST_F(TextesAnciens, UnTexte11EstLuTelQuelEtRetrouveParSonIdent) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 2});
  TOctetsBloc Octets;
  Octets.C(CanariArticle).C(40).Chaine(u"Devoir : exercices 3 et 4").C(CanariArticle).C(41).Chaine(u"");
  const TRef<IErreur> Erreur = LireTextes(Base, Octets.Octets(), 2);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  const auto& Table = dynamic_cast<const TNetXiDor&>(*Base.Net().TrouverNetXi(u"TEXTE"));
  EXPECT_EQ(LireChaineTexteVltAvant1200(Table, 40), u"Devoir : exercices 3 et 4");
  for (const Cardinal Ident : {0u, 41u, 77u}) EXPECT_EQ(LireChaineTexteVltAvant1200(Table, Ident), u"") << Ident;
  // A base without the older table reads no text.
  TBaseDorEssai Courante;
  Courante.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const auto* Autre = dynamic_cast<const TNetXiDor*>(Courante.Net().TrouverNetXi(u"CAHIERDETEXTE"));
  ASSERT_TRUE(Autre);
  EXPECT_EQ(LireChaineTexteVltAvant1200(*Autre, 40), u"");
}

// Below 11: each chain's head gets the joined text and its followers go; a chain that cannot be
// followed to its end keeps what was read and is reported, the walk always ending.
TEST_F(TextesAnciens, LesMorceauxChainesSontJointsDansLeurTete) {
  const std::string A(255, 'a'), B(255, 'b'), C(90, 'c');
  struct TCas {
    const char* Nom;
    std::vector<std::tuple<Cardinal, std::string, Cardinal>> Enregistrements;
    std::map<Cardinal, String> Attendus;
    std::vector<const char16_t*> Erreurs;  // each found once in the report
  };
  const auto U = [](const std::string& S) { return String(S.begin(), S.end()); };
  const TCas Cas[] = {
      {"600 caractères en trois morceaux, la tête lue en dernier",
       {{5, B, 9}, {9, C, 0}, {2, A, 5}, {3, "seul", 0}},
       {{2, U(A + B + C)}, {3, u"seul"}},
       {}},
      {"un suivant introuvable garde les morceaux lus",
       {{2, A, 5}, {5, B, 8}},
       {{2, U(A + B)}},
       {u"Texte 2 : morceau suivant d'ident 8 introuvable"}},
      {"une boucle après la tête est coupée",
       {{2, "x", 5}, {5, "y", 9}, {9, "z", 5}},
       {{2, u"xyz"}},
       {u"Texte 2 : la chaîne de ses morceaux revient au morceau d'ident 5"}},
      {"une boucle sans début est gardée et signalée",
       {{5, "y", 9}, {9, "z", 5}, {3, "seul", 0}},
       {{3, u"seul"}, {5, u"y"}, {9, u"z"}},
       {u"Texte 5 : morceau d'une chaîne en boucle sans début", u"Texte 9 : morceau d'une chaîne en boucle sans début"}},
      {"un texte qui se suit lui-même", {{4, "moi", 4}}, {{4, u"moi"}}, {u"Texte 4 : morceau d'une chaîne en boucle"}},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc Octets;
    for (const auto& [Ident, Morceau, Suivant] : K.Enregistrements) TexteAvant11(Octets, Ident, Morceau, Suivant);
    ASSERT_EQ(Octets.Octets().size(), K.Enregistrements.size() * CTailleTexteAvant11);
    const TRef<IErreur> Erreur = LireTextes(Base, Octets.Octets(), static_cast<Integer>(K.Enregistrements.size()));
    EXPECT_EQ(Textes(Base), K.Attendus);
    const String Messages = Erreur ? MessagesErreur(Erreur.get()) : String();
    EXPECT_EQ(K.Erreurs.empty(), !Erreur) << StringVersUtf8(Messages);
    for (const char16_t* E : K.Erreurs) EXPECT_NE(Messages.find(E), String::npos) << StringVersUtf8(Messages);
  }
  // The joined text is what the other tables' older layouts read.
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TOctetsBloc Octets;
  TexteAvant11(TexteAvant11(Octets, 7, A, 8), 8, "fin", 0);
  LireTextes(Base, Octets.Octets(), 2);
  EXPECT_EQ(LireChaineTexteVltAvant1200(dynamic_cast<const TNetXiDor&>(*Base.Net().TrouverNetXi(u"TEXTE")), 7),
            U(A + "fin"));
}

// ---------------------------------------------------------------------------------------------
// A per-table file ".TLG" of a base below 11, cut at every byte

class TBaseTextes : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FTextes = AjouterTable(std::make_unique<TXiTexteVltAvant1200>()); }
  TXiTexteVltAvant1200* FTextes = nullptr;
};

class TNetBaseTextesParTable : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseTextesParTable(TBaseTextes* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    auto* Textes = static_cast<TBaseTextes*>(GetBaseXi())->FTextes;
    AjouterNetDonnee(u".TLG", CreerPossede<TNetTexteVLTAvant11_0_0>(false, static_cast<IInfosNetBase*>(this), u"TEXTE",
                                                                    Textes, GetBaseXi()));
  }
};

TEST_F(TextesAnciens, UnFichierDeTextesCoupeAChaqueOctetNeGardeQueDesDebutsDeTextes) {
  TOctetsBloc Fichier0;
  for (size_t I = 0; I < CTailleTexteAvant11; ++I) Fichier0.Octet(0xFF);  // record 0, never read
  const std::string A(255, 'a');
  const TBytes Complet = TexteAvant11(TexteAvant11(TexteAvant11(Fichier0, 2, A, 5), 5, "bb", 0), 6, "seul", 0).Octets();
  const std::map<Cardinal, std::string> Entiers = {{2, A + "bb"}, {6, "seul"}};
  auto Xi = TBaseXi::Creer<TBaseTextes>(0);
  std::unique_ptr<TNetBaseTextesParTable> Net(Construire<TNetBaseTextesParTable>(Xi.get()));
  Net->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>()));
  Net->SetProduitOrigine(PQV_VELTRAC);
  Net->SetVersion(CreerVersion({10, 5}), true);
  Net->SetNomFichier(FDossier.Fichier("base.vlt"), false);
  TNetFichier* Fichier = Net->FichierParExtension(u".TLG");
  ASSERT_TRUE(Fichier);
  for (size_t Longueur = 0; Longueur <= Complet.size(); ++Longueur) {
    SCOPED_TRACE(Longueur);
    Xi->FTextes->Vider();
    EcrireOctetsFichier(Fichier->GetNomComplet(), TBytes(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Longueur)));
    TRef<IErreur> Erreur;
    Fichier->Ouvrir(GOF_LectureSeule, false, Erreur);
    TAuFinal Fermeture([&] { Fichier->Fermer(); });
    try {
      Fichier->Lire(nullptr, nullptr, Erreur);
    } catch (const EExceptionNet& E) {
      EXPECT_FALSE(E.Message().empty());
    }
    if (Longueur == Complet.size()) {
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
      std::map<Cardinal, std::string> Lus;
      for (const Cardinal N : Xi->FTextes->ListeNumeros())
        Lus[Xi->FTextes->Lire(N).Ident] = StringVersUtf8(Xi->FTextes->Lire(N).Chaine);
      EXPECT_EQ(Lus, Entiers);
    }
    // Only whole records are read, and a text is the start of what was stored.
    const size_t Entieres = Longueur / CTailleTexteAvant11;
    EXPECT_LE(static_cast<size_t>(Xi->FTextes->NombreArticles()), Entieres > 0 ? Entieres - 1 : 0);
    for (const Cardinal N : Xi->FTextes->ListeNumeros()) {
      const TypeTexteVltAvant1200 T = Xi->FTextes->Lire(N);
      ASSERT_TRUE(Entiers.count(T.Ident)) << T.Ident;
      EXPECT_EQ(Entiers.at(T.Ident).rfind(StringVersUtf8(T.Chaine), 0), 0u) << T.Ident;
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

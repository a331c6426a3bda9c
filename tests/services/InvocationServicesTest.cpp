// Remote service calls over a base of tables, received as the server receives them (the order's
// request bytes through the transport, answered with the response or the exception order): one
// base transaction per call, committed, rolled back or simulated; the article-number, by-genre
// and whole-article parameters; the services' exceptions; the refusals.
#include <gtest/gtest.h>

#include <typeinfo>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Unicode.h"
#include "core/objets/ContexteSerialisation.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/Interlocuteur.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "core/serial/BinaryFormatter.h"
#include "services/ExceptionsServices.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"
#include "services/ServicesBase.h"
#include "store/InitialisationStore.h"
#include "store/NetXiDor.h"
#include "store/NetXiMonoFichier.h"
#include "store/ResultatsNetXi.h"
#include "store/SchemaNet.h"
#include "store/Type_ChaineCourte.h"
#include "tables/BaseTransMemoire.h"
#include "tables/TransactionBaseMemoire.h"
#include "tables/Xi.h"

namespace qv {
namespace test {
namespace {

#define QV_CHAMPS_TypeVilleInvocation(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Population)
QV_ENREGISTREMENT(TypeVilleInvocation)

QV_ENUMERATION(TypeGenreInvocation, giVille, giSansTable, giAutreVille)

// A city of population -1 is built in: it may be neither modified nor deleted.
class TXiVillesInvocation : public TXiClientServeur<TypeVilleInvocation> {
  QV_CLASSE(TXiVillesInvocation)
 public:
  bool EstSupprimable(Cardinal ANumero) override { return Population(ANumero) != -1; }
  bool EstModifiable(Cardinal ANumero) override { return Population(ANumero) != -1; }

 private:
  Integer Population(Cardinal ANumero) {
    TypeVilleInvocation V;
    LireArticle(ANumero, &V);
    return V.Population;
  }
};
QV_DEFINIR_CLASSE(TXiVillesInvocation, TXiClientServeur<TypeVilleInvocation>)

class TBaseVillesInvocation : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FVilles = AjouterTable(std::make_unique<TXiVillesInvocation>()); }
  TXiVillesInvocation* FVilles = nullptr;
};

using TNetVillesInvocation = TNetXiDorType<TypeVilleInvocation, TypeVilleInvocation, TNetXiMonoFichier>;

// The same cities stored with their name in a short text of 8 characters (field by field: its
// length as a Word, then its 8 UTF-16 units).
#define QV_CHAMPS_TypeNetVilleCourte(C) C(Cardinal, Ident) C(TypeChaineCourte8, Nom) C(Integer, Population)
QV_ENREGISTREMENT(TypeNetVilleCourte)

class TNetVillesCourtes : public TNetXiDorType<TypeVilleInvocation, TypeNetVilleCourte, TNetXiMonoFichier> {
 public:
  using TNetXiDorType::TNetXiDorType;
  void ConvertirNetEnXi(const TypeNetVilleCourte& ANet, TypeVilleInvocation& AVille, TRef<IErreur>&, Integer) override {
    AVille.Ident = ANet.Ident;
    ChampNetEnXi(ANet.Nom, AVille.Nom);
    AVille.Population = ANet.Population;
  }
  void ConvertirXiEnNet(const TypeVilleInvocation& AVille, TypeNetVilleCourte& ANet, TRef<IErreur>&, Cardinal,
                        Integer) override {
    ANet.Ident = AVille.Ident;
    ChampXiEnNet(AVille.Nom, ANet.Nom);
    ANet.Population = AVille.Population;
  }
};

#define QV_METHODES_IServiceVillesInvocation(M)                                                             \
  M(Cardinal, Creer, (Const, TypeVilleInvocation, AVille))                                               \
  M(void, Renommer, (Valeur, Cardinal, ANumero), (Const, String, ANom))                                  \
  M(void, RenommerPuisEchouer, (Valeur, Cardinal, ANumero))                                              \
  M(Boolean, Chercher, (Const, String, ANom), (Out, Cardinal, ANumero), (Out, TypeVilleInvocation, AVille)) \
  M(Cardinal, Voisine, (Valeur, Cardinal, ANumero), (Valeur, TypeGenreInvocation, AGenre))               \
  M(void, Supprimer, (Valeur, Cardinal, ANumero))
QV_INTERFACE_SERVICE(IServiceVillesInvocation, "{6C1E4F0A-2B3D-4E5F-8A9B-0C1D2E3F4A5B}")
QV_DEFINIR_INFOS_SERVICE(IServiceVillesInvocation)

enum : Integer { mCreer = cPremiereMethodeService, mRenommer, mRenommerPuisEchouer, mChercher, mVoisine, mSupprimer };

class TServiceVillesInvocation : public TServicesBaseTransactionnel, public virtual IServiceVillesInvocation {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceVillesInvocation)
 public:
  TServiceVillesInvocation(TListeProxiesServicesInvocables* AListe, TBaseVillesInvocation* ABase)
      : TServicesBaseTransactionnel(AListe, ABase), FVilles(ABase->FVilles) {}

  Cardinal Creer(const TypeVilleInvocation& AVille) override {
    TypeVilleInvocation V = AVille;
    return FVilles->Creer(V);
  }
  void Renommer(Cardinal ANumero, const String& ANom) override {
    VerifierArticleModifiable(FVilles, ANumero);
    // A nested level of its own, committed: still undone when the call's level is rolled back.
    TRef<ITransactionBase> T = DebuterTransaction();
    TypeVilleInvocation V;
    FVilles->LireArticle(ANumero, &V);
    V.Nom = ANom;
    FVilles->Modifier(ANumero, V);
    TerminerTransaction(T, nullptr);
  }
  void RenommerPuisEchouer(Cardinal ANumero) override {
    Renommer(ANumero, u"perdu");
    throw EReferenceInvalide(FVilles, ANumero, u"accès cours");
  }
  Boolean Chercher(const String& ANom, Cardinal& ANumero, TypeVilleInvocation& AVille) override {
    ANumero = 0;
    for (Cardinal N : *FVilles) {
      FVilles->LireArticle(N, &AVille);
      if (AVille.Nom == ANom) {
        ANumero = N;
        return true;
      }
    }
    AVille = {};
    return false;
  }
  // The next city after ANumero (0 after the last); for the genre without table, ANumero + 1.
  Cardinal Voisine(Cardinal ANumero, TypeGenreInvocation AGenre) override {
    if (AGenre == giSansTable) return ANumero + 1;
    for (Cardinal N : *FVilles)
      if (N > ANumero) return N;
    return 0;
  }
  void Supprimer(Cardinal ANumero) override {
    VerifierArticleSupprimable(FVilles, ANumero);
    FVilles->Supprimer(ANumero);
  }

  TXiVillesInvocation* FVilles;
};

constexpr Integer GenreServeurInvocation = 1;
constexpr TGUID GuidListeBase = GUID("{2F6B8D1C-3A4E-4B7F-9C0D-1E2F3A4B5C6D}");

using essai::Octets;

TBytes Cardinal4(Cardinal AValeur) {
  return TBytes(reinterpret_cast<const Byte*>(&AValeur), reinterpret_cast<const Byte*>(&AValeur) + 4);
}

class InvocationServices : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerClassesServices();
    TSetupBaseXi::SetGestionnaireTransactions(FBase.get(), &FGestionnaireTransactions);
    FNetVilles = CreerPossede<TNetVillesInvocation>(false, nullptr, u"VILLES", FBase->FVilles, FBase.get());
    FListe.SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(true, FBase.get()));

    auto Service = Creer<TServiceVillesInvocation>(&FListe, FBase.get());
    Service->Recenser<IServiceVillesInvocation>(0xA);
    DeclarerParametres(dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServiceVillesInvocation::IID).get()));

    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    FServeur = Creer<TInterlocuteur>(GenreServeurInvocation, nullptr);
    FServeur->AjouterListeProxies(&FListe);
    FGestionnaire->EnregistrerInterlocuteur({GenreServeurInvocation}, TRef<IInterlocuteur>(FServeur));

    // A city of ident 1, deleted, then Lyon (ident 2) and Nice (ident 3): numbers and idents
    // differ.
    const Cardinal Vide = CreerVille(u"Vide", 0);
    TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
    FBase->FVilles->Supprimer(Vide);
    T->Valider();
    FLyon = CreerVille(u"Lyon", 500);
    FNice = CreerVille(u"Nice", 340);
  }
  void TearDown() override {
    FListe.Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }

  // What the cities' parameters carry, as the service's list declares it.
  void DeclarerParametres(TProxyGeneriqueServiceInvocable* AProxy) {
    for (const char16_t* Methode : {u"renommer", u"RenommerPuisEchouer", u"Supprimer"})
      DeclarerParametreNumeroArticle(AProxy, Methode, u"ANumero", FBase->FVilles);
    DeclarerParametreNumeroArticle(AProxy, u"Creer", u"Result", FBase->FVilles);
    DeclarerParametreNumeroArticle(AProxy, u"Chercher", u"ANumero", FBase->FVilles);
    DeclarerSerialisateurArticle(AProxy, u"Creer", u"AVille", FBase->FVilles);
    DeclarerSerialisateurArticle(AProxy, u"Chercher", u"AVille", FBase->FVilles);
    const std::vector<TXiClientServeur_*> ParGenre = {FBase->FVilles, nullptr, FBase->FVilles};
    DeclarerParametreNumeroEtGenreArticle(AProxy, u"Voisine", u"ANumero", ParGenre, u"AGenre");
    DeclarerParametreNumeroEtGenreArticle(AProxy, u"Voisine", u"Result", ParGenre, u"AGenre");
  }

  Cardinal CreerVille(const char16_t* ANom, Integer APopulation) {
    TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
    TypeVilleInvocation V{0, ANom, APopulation};
    const Cardinal Numero = FBase->FVilles->Creer(V);
    T->Valider();
    return Numero;
  }
  // A city in the stored form of its table, as a client writes it; and read back.
  TBytes OctetsVille(const TypeVilleInvocation& AVille) {
    const auto Ecrivain = essai::Ecrivain();
    TConteneurParametre* Conteneur = FConteneursVille.GetOrCreate(FDescriptionVille.get());
    *static_cast<TypeVilleInvocation*>(Conteneur->FAdresseValeur) = AVille;
    FDescriptionVille->EcrireValeur(Conteneur, Ecrivain.get(), false);
    return essai::Ecrits(*Ecrivain);
  }
  TypeVilleInvocation LireVille(IFormatter* ALecteur) {
    TConteneurParametre* Conteneur = FConteneursVille.GetOrCreate(FDescriptionVille.get());
    FDescriptionVille->LireValeur(Conteneur, ALecteur, false);
    return *static_cast<TypeVilleInvocation*>(Conteneur->FAdresseValeur);
  }
  String NomDe(Cardinal ANumero) const {
    TypeVilleInvocation V;
    FBase->FVilles->LireArticle(ANumero, &V);
    return V.Nom;
  }

  // Sends one call as a client would and receives it as the server does; the output bytes, or
  // what the exception order carries, raised.
  TBytes Appeler(Integer AMethode, const TBytes& AEntree, const TBytes& AAnnexes = {},
                 const TGUID& AService = IServiceVillesInvocation::IID, const TGUID& AListe = GuidListeBase) {
    const TObjetPossede Possede(Construire<TOrdreInvocationService>(TRef<IInterlocuteur>(FServeur)));
    auto* Ordre = static_cast<TOrdreInvocationService*>(dynamic_cast<TOrdreReseau*>(Possede.get()));
    Ordre->SetSynchrone(true);
    Ordre->IdentifiantListe = AListe;
    Ordre->Service = AService;
    Ordre->IndiceMethode = AMethode;
    Ordre->ParametresEntree = AEntree;
    Ordre->Annexes = AAnnexes;
    TBytes Reponse;
    EXPECT_TRUE(FTransport.ReceptionOrdre(GenreServeurInvocation, TTransportOrdresReseau::EcrireRequete(Ordre), 0, Reponse));
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(Ordre, Reponse, Resultat);
    return Ordre->ParametresSortie;
  }
  // The message of the exception the call raises.
  String MessageDeLEchec(Integer AMethode, const TBytes& AEntree, const TBytes& AAnnexes = {},
                         const TGUID& AService = IServiceVillesInvocation::IID, const TGUID& AListe = GuidListeBase) {
    try {
      Appeler(AMethode, AEntree, AAnnexes, AService, AListe);
    } catch (const Exception& E) {
      return E.Message();
    }
    ADD_FAILURE() << "the call succeeded";
    return {};
  }

  std::unique_ptr<TBaseVillesInvocation> FBase = TBaseXi::Creer<TBaseVillesInvocation>(0);
  TBaseTransMemoire FGestionnaireTransactions{FBase.get()};
  std::unique_ptr<TNetVillesInvocation> FNetVilles;
  TListeProxiesServicesInvocables FListe{GuidListeBase};
  TTransportOrdresReseau FTransport;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  TRef<TInterlocuteur> FServeur;
  Cardinal FLyon = 0;
  Cardinal FNice = 0;
  const std::unique_ptr<TInfoParametreServiceInvocable> FDescriptionVille = [this] {
    auto D = CreerPossede<TInfoParametreServiceInvocable>();
    D->SetSerialisateur(TRef<ISerialisateurParametre>(Construire<TSerialisateurArticle>(true, FBase->FVilles)));
    return D;
  }();
  TGestionnaireConteneurs FConteneursVille;
};

TEST_F(InvocationServices, UnAppelReussiEstValideEtLesNumerosVoyagentCommeIdents) {
  ASSERT_EQ(FBase->FVilles->IdentDeNumero(FLyon), 2u);
  ASSERT_EQ(FBase->FVilles->IdentDeNumero(FNice), 3u);
  ASSERT_NE(FNice, 3u);  // numbers and idents differ
  Appeler(mRenommer, essai::Concatener({Cardinal4(3), essai::Chaine("Nizza")}));
  EXPECT_EQ(NomDe(FNice), u"Nizza");
  EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());  // every level closed

  // Outputs: the Out parameters from the last to the first (the article in its stored form,
  // then the number as its ident), the result last.
  TBytes Sortie = Appeler(mChercher, essai::Chaine("Nizza"));
  auto Lecteur = essai::Lecteur(Sortie);
  const TypeVilleInvocation Lue = LireVille(Lecteur.get());
  EXPECT_EQ(Lue.Nom, u"Nizza");
  EXPECT_EQ(Lue.Population, 340);
  EXPECT_OCTETS(essai::Concatener({Cardinal4(3), Octets({1})}), TBytes(Sortie.begin() + essai::Position(*Lecteur), Sortie.end()));

  // Number 0 travels as ident 0.
  Sortie = Appeler(mChercher, essai::Chaine("Paris"));
  Lecteur = essai::Lecteur(Sortie);
  LireVille(Lecteur.get());
  EXPECT_OCTETS(essai::Concatener({Cardinal4(0), Octets({0})}), TBytes(Sortie.begin() + essai::Position(*Lecteur), Sortie.end()));

  // A whole article in: created; its number comes back as the new ident.
  EXPECT_OCTETS(Cardinal4(4), Appeler(mCreer, OctetsVille({0, u"Brest", 140})));
  EXPECT_EQ(NomDe(FBase->FVilles->NumeroDeIdent(4)), u"Brest");
}

// A client's text longer than its stored field (a short text whose length passes its room): the
// call is refused ("Modification impossible" naming the field and the text's length), nothing
// created; a text that fits is created.
TEST_F(InvocationServices, UnTexteDuClientPlusLongQueSonChampStockeEstRefuse) {
  FNetVilles.reset();
  const auto Courtes = CreerPossede<TNetVillesCourtes>(false, nullptr, u"VILLES", FBase->FVilles, FBase.get());
  const auto Ville = [](Byte ALongueur, const char* ANom, Byte APopulation) {
    TBytes Octets = Cardinal4(0);
    Octets.insert(Octets.end(), {ALongueur, 0});
    for (const char* C = ANom; *C; ++C) Octets.insert(Octets.end(), {static_cast<Byte>(*C), 0});
    Octets.insert(Octets.end(), {APopulation, 0, 0, 0});
    return Octets;
  };
  const Cardinal Avant = FBase->FVilles->NombreArticles();
  EXPECT_EQ(MessageDeLEchec(mCreer, Ville(12, "Villeurb", 150)),
            u"Modification impossible: Nom, 12 caractères pour 8 au plus (?\?\?)");
  EXPECT_EQ(FBase->FVilles->NombreArticles(), Avant);
  EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());
  EXPECT_OCTETS(Cardinal4(4), Appeler(mCreer, Ville(8, "Grenoble", 160)));
  EXPECT_EQ(NomDe(FBase->FVilles->NumeroDeIdent(4)), u"Grenoble");
}

TEST_F(InvocationServices, NumeroSelonLeGenreDUnAutreParametre) {
  struct TCas {
    Byte Genre;
    Cardinal Entree;
    Cardinal Sortie;
  };
  // Ident 2 (Lyon) is followed by ident 3 (Nice); after Nice, number 0 (ident 0); the genre
  // without table carries the number itself.
  for (const TCas& Cas : {TCas{giVille, 2, 3}, TCas{giAutreVille, 3, 0}, TCas{giSansTable, 7, 8}}) {
    // The genre is declared after the number: the result is still written with it.
    const TBytes Sortie = Appeler(mVoisine, essai::Concatener({Octets({Cas.Genre}), Cardinal4(Cas.Entree), Octets({Cas.Genre})}));
    EXPECT_OCTETS(essai::Concatener({Octets({Cas.Genre}), Cardinal4(Cas.Sortie)}), Sortie) << int(Cas.Genre);
  }
  EXPECT_EQ(MessageDeLEchec(mVoisine, essai::Concatener({Octets({3}), Cardinal4(2), Octets({3})})),
            u"Genre d'article 3 invalide : 3 genres déclarés");
}

TEST_F(InvocationServices, UneExceptionAnnuleLAppelEtRevientAvecSaClasseEtSesChamps) {
  try {
    Appeler(mRenommerPuisEchouer, Cardinal4(2));
    FAIL();
  } catch (const EReferenceInvalide& E) {
    EXPECT_EQ(E.Message(), Texte(SReferenceInvalide, {u"TXiVillesInvocation", FLyon, u"accès cours"}));
    EXPECT_NE(E.Message().find(u"Référence TXiVillesInvocation "), String::npos);
    EXPECT_EQ(E.ClasseXi(), &TXiVillesInvocation::Classe());
    EXPECT_EQ(E.Numero(), FLyon);
  }
  EXPECT_EQ(NomDe(FLyon), u"Lyon");  // the service's committed nested level undone with the call's
  EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());

  // A built-in article: the result raised, the call undone; an ident that names no article
  // fails the call before the method runs.
  TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
  FBase->FVilles->Modifier(FLyon, TypeVilleInvocation{2, u"Lyon", -1});
  T->Valider();
  EXPECT_EQ(MessageDeLEchec(mSupprimer, Cardinal4(2)), Texte(SResultatBaseArticleParDefaut));
  EXPECT_TRUE(FBase->FVilles->ArticleExiste(FLyon));
  EXPECT_THROW(Appeler(mSupprimer, Cardinal4(1)), Exception);
  EXPECT_EQ(FBase->FVilles->NombreArticles(), 2u);
  EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());
}

TEST_F(InvocationServices, UneSimulationRepondLaMemeChoseEtNeChangeRien) {
  const TBytes Brest = OctetsVille({0, u"Brest", 140});
  EXPECT_OCTETS(Cardinal4(4), Appeler(mCreer, Brest, AnnexesSimulation()));
  Appeler(mRenommer, essai::Concatener({Cardinal4(3), essai::Chaine("Nizza")}), AnnexesSimulation());
  EXPECT_EQ(NomDe(FNice), u"Nice");
  EXPECT_EQ(FBase->FVilles->NombreArticles(), 2u);
  EXPECT_EQ(FBase->FVilles->CompteurIdent(), 3u);
  EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());
  // The same call for real answers the same.
  EXPECT_OCTETS(Cardinal4(4), Appeler(mCreer, Brest));
  EXPECT_EQ(FBase->FVilles->NombreArticles(), 3u);

  // The handler asks a dry run of the server while its base has a transaction under way.
  const TRef<IGestionDonneesAnnexes> Gestion = FListe.GetGestionDonneesAnnexes();
  EXPECT_TRUE(Gestion->GetDonneesAnnexes().empty());
  TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
  EXPECT_EQ(Gestion->GetDonneesAnnexes(), AnnexesSimulation());
  T->Annuler();
}

TEST_F(InvocationServices, AppelsRefusesSansRienChanger) {
  // A server-only service is not reached remotely, the proxy-management service excepted.
  constexpr TGUID GuidLocal = GUID("{7D2A9E4B-5C6F-4A1B-8D3E-9F0A1B2C3D4E}");
  auto Service = Creer<TServiceVillesInvocation>(&FListe, FBase.get());
  Service->RecenserProxy(GuidLocal, TProxyAutoServiceInvocable::Creer<IServiceVillesInvocation>(), cMasqueServiceServeurSeul);
  constexpr TGUID GuidProxyLocal = GUID("{8E3B0F5C-6D7A-4B2C-9E4F-0A1B2C3D4E5F}");
  Service->RecenserProxy(GuidProxyLocal, Creer<TProxyServiceLocal>(), 0xA);
  Service->RecenserProxy(cGuidServiceGestionProxies, TProxyAutoServiceInvocable::Creer<IServiceVillesInvocation>(),
                         cMasqueServiceServeurSeul);
  const TBytes Renommer = essai::Concatener({Cardinal4(3), essai::Chaine("Nizza")});
  const TBytes Minuscules = {'s', 'i', 'm', 'u', 'l', 'a', 't', 'i', 'o', 'n'};
  TBytes AvecZero = AnnexesSimulation();
  AvecZero.push_back(0);
  const String Inconnu = u"Le serveur a reçu des données dans un format inconnu";
  const TGUID Absent = GUID("{00000000-0000-0000-0000-000000000009}");
  struct TCas {
    Integer Methode;
    TBytes Annexes;
    TGUID Service;
    TGUID Liste;
    String Message;
  };
  const TGUID Villes = IServiceVillesInvocation::IID;
  const String ServeurSeul = u"L'invocation à distance n'est pas autorisée pour ce type de service";
  const std::vector<TCas> Cas = {
      {mRenommer, Minuscules, Villes, GuidListeBase, Inconnu},
      {mRenommer, AvecZero, Villes, GuidListeBase, Inconnu},
      {mRenommer, {}, Absent, GuidListeBase, u"Service non recensé " + Absent.VersChaine()},
      {mRenommer, {}, Villes, Absent, u"Liste proxies non recensée " + Absent.VersChaine()},
      {mRenommer, {}, GuidLocal, GuidListeBase, ServeurSeul},
      {mRenommer, {}, GuidProxyLocal, GuidListeBase, ServeurSeul},
      {0, {}, Villes, GuidListeBase, u"Méthode 0 inconnue du service " + Villes.VersChaine()},
      {2, {}, Villes, GuidListeBase, u"Méthode 2 inconnue du service " + Villes.VersChaine()},
      {mSupprimer + 1, {}, Villes, GuidListeBase, u"Méthode 9 inconnue du service " + Villes.VersChaine()},
  };
  for (const TCas& C : Cas) {
    EXPECT_EQ(MessageDeLEchec(C.Methode, Renommer, C.Annexes, C.Service, C.Liste), C.Message);
    EXPECT_EQ(NomDe(FNice), u"Nice");
    EXPECT_FALSE(FGestionnaireTransactions.GetTransactionCourante());
  }
  // (This proxy has no parameter declared: the number travels as it is.)
  Appeler(mRenommer, essai::Concatener({Cardinal4(FNice), essai::Chaine("Nizza")}), {}, cGuidServiceGestionProxies);
  EXPECT_EQ(NomDe(FNice), u"Nizza");

  // Bytes that end inside a parameter: the formatter's read error, nothing changed.
  EXPECT_THROW(Appeler(mRenommer, Octets({3, 0})), Exception);
  EXPECT_THROW(Appeler(mRenommer, essai::Concatener({Cardinal4(2), Octets({0xFF, 0xFF, 0xFF, 0x7F})})), Exception);
  EXPECT_EQ(NomDe(FLyon), u"Lyon");
}

TEST_F(InvocationServices, FormesPropresDesSerialisateursRelues) {
  const TRef<TContexteSerialisation> Contexte = Creer<TContexteSerialisation>();
  Contexte->SetObjet(u"VILLES", static_cast<IPersistanceXi*>(FNetVilles.get()));
  Contexte->SetObjet(u"BASE", static_cast<IInterface*>(FBase.get()));
  Contexte->SetObjet(u"BaseXi", static_cast<IInterface*>(FBase.get()));

  // Writes a serialiser's own form, then reads it into a new one through the context.
  auto Relire = [&](ISerialisateurParametre* ASerialisateur) {
    const auto Ecrivain = essai::Ecrivain();
    Ecrivain->EcrireObjet(ASerialisateur, nullptr);
    const auto Lecteur = essai::Lecteur(essai::Ecrits(*Ecrivain));
    Lecteur->SetContexte(TRef<IInterface>(static_cast<IContexteSerialisation*>(Contexte.get())));
    TObjetPossede Lu = Lecteur->LireObjet(nullptr);
    return Lu;
  };

  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServiceVillesInvocation::IID).get());
  auto* ParGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      Proxy->ChercherMethode(u"Voisine")->FParametres->ChercherParametre(u"ANumero")->Serialisateur());
  ASSERT_TRUE(ParGenre);
  {
    TObjetPossede Lu = Relire(ParGenre);
    auto* Relu = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(Lu.get());
    ASSERT_TRUE(Relu);
    EXPECT_EQ(Relu->NomCompletParametreGenre(), u"AGenre");
    EXPECT_EQ(Relu->ParametreGenre(), nullptr);
    EXPECT_EQ(Relu->Tables(), (std::vector<TXiClientServeur_*>{FBase->FVilles, nullptr, FBase->FVilles}));
  }
  {
    TRef<TSerialisateurArticle> Article = Creer<TSerialisateurArticle>(true, FBase->FVilles);
    TObjetPossede Lu = Relire(Article.get());
    auto* Relu = dynamic_cast<TSerialisateurArticle*>(Lu.get());
    ASSERT_TRUE(Relu);
    EXPECT_EQ(Relu->Table(), FBase->FVilles);
    EXPECT_EQ(Relu->Taille(), Article->Taille());
  }

  // A name that is no stored table, or that the context does not know.
  Contexte->SetObjet(u"VILLES", static_cast<IInterface*>(FBase.get()));
  TRef<TSerialisateurNumeroArticle> Numero = Creer<TSerialisateurNumeroArticle>(true, FBase->FVilles);
  EXPECT_THROW(Relire(Numero.get()), EInvalidCast);
  Contexte->SetObjet(u"VILLES", nullptr);
  EXPECT_THROW(Relire(Numero.get()), EReadError);
}

TEST_F(InvocationServices, DeclarationsRefuseesSurUnParametreInadapte) {
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServiceVillesInvocation::IID).get());
  EXPECT_THROW(DeclarerParametreNumeroArticle(Proxy, u"Inconnue", u"ANumero", FBase->FVilles), Exception);
  EXPECT_THROW(DeclarerParametreNumeroArticle(Proxy, u"Renommer", u"AInconnu", FBase->FVilles), Exception);
  // A string is no article number; a number is no article; a number is no genre.
  EXPECT_THROW(DeclarerParametreNumeroArticle(Proxy, u"Renommer", u"ANom", FBase->FVilles), Exception);
  EXPECT_THROW(DeclarerSerialisateurArticle(Proxy, u"Renommer", u"ANumero", FBase->FVilles), Exception);
  EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(Proxy, u"Renommer", u"ANumero", {FBase->FVilles}, u"ANom"), Exception);
}

// Declarations checked on a first proxy of the interface are put off on a later one without the
// checks: each method of the later proxy gets serialisers of the same classes over the same
// tables, as does a proxy whose methods were built before the declarations; a declaration that
// differs from the checked one (another record type, another genre parameter) is checked again.
TEST_F(InvocationServices, DeclarationsGardeesPourUnAutreProxyDeLInterface) {
  auto* Premier = dynamic_cast<TProxyAutoServiceInvocable*>(FListe.GetProxy(IServiceVillesInvocation::IID).get());
  ASSERT_TRUE(Premier);
  const auto Second = TProxyAutoServiceInvocable::Creer<IServiceVillesInvocation>();
  EXPECT_THROW(DeclarerSerialisateurArticle(Second.get(), u"Creer", u"AVille", nullptr), Exception);
  EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(Second.get(), u"Voisine", u"ANumero", {FBase->FVilles}, u"ANumero"),
               Exception);
  DeclarerParametres(Second.get());
  const auto Construit = TProxyAutoServiceInvocable::Creer<IServiceVillesInvocation>();
  for (Integer Position = cPremiereMethodeService; Position < Construit->NombreMethodes(); ++Position)
    ASSERT_TRUE(Construit->Methode(Position));
  DeclarerParametres(Construit.get());

  for (TProxyAutoServiceInvocable* Autre : {Second.get(), Construit.get()}) {
    for (Integer Position = cPremiereMethodeService; Position < Premier->NombreMethodes(); ++Position) {
      TListeInfoParametresServiceInvocable& Attendus = *Premier->Methode(Position)->FParametres;
      TListeInfoParametresServiceInvocable& Parametres = *Autre->Methode(Position)->FParametres;
      ASSERT_EQ(Parametres.NombreParametres(), Attendus.NombreParametres());
      for (Integer I = 0; I < Attendus.NombreParametres(); ++I) {
        SCOPED_TRACE(StringVersUtf8(Premier->Methode(Position)->FNom + u"." + Attendus.Parametres(I)->FNom));
        ISerialisateurParametre* Attendu = Attendus.Parametres(I)->Serialisateur();
        ISerialisateurParametre* Serialisateur = Parametres.Parametres(I)->Serialisateur();
        ASSERT_TRUE(Attendu && Serialisateur);
        EXPECT_EQ(typeid(*Serialisateur), typeid(*Attendu));
        if (auto* Numero = dynamic_cast<TSerialisateurNumeroArticle*>(Serialisateur)) {
          EXPECT_EQ(Numero->Table(), FBase->FVilles);
        }
        if (auto* Article = dynamic_cast<TSerialisateurArticle*>(Serialisateur)) {
          EXPECT_EQ(Article->Table(), FBase->FVilles);
        }
        if (auto* ParGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(Serialisateur)) {
          EXPECT_EQ(ParGenre->Tables(), (std::vector<TXiClientServeur_*>{FBase->FVilles, nullptr, FBase->FVilles}));
          EXPECT_EQ(ParGenre->ParametreGenre(), Parametres.ChercherParametre(u"AGenre"));
        }
      }
    }
  }
}

TEST(ExceptionsServices, ContenuRelu) {
  InitialiserCore();
  DeclarerClassesServices();
  TXiVillesInvocation Villes;
  EContenuArticleAvecRefInvalide Contenu(&Villes);
  EXPECT_EQ(Contenu.Message(), u"Article TXiVillesInvocation spécifié avec références invalides");
  const auto Ecrivain = essai::Ecrivain();
  Ecrivain->EcrireObjet(static_cast<IFSComplet*>(&Contenu), nullptr);
  const auto Lecteur = essai::Lecteur(essai::Ecrits(*Ecrivain));
  TObjetPossede Lu = Lecteur->LireObjet(nullptr);
  auto* Relu = dynamic_cast<EContenuArticleAvecRefInvalide*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->Message(), Contenu.Message());
  EXPECT_EQ(Relu->ClasseXi(), &TXiVillesInvocation::Classe());

  // Raised, a photo-file result reaches the caller as EResultat, not as a cancellation.
  TRef<IResultat> Photo(Construire<TResultatErreurFichierPhoto>(true));
  EXPECT_FALSE(Photo->EstErreur());
  try {
    Photo->Lever();
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Erreur lors de la manipulation d'un fichier photo");
  }
  TRef<IResultat> Droits(Construire<TResultatBaseDroitsInsuffisants>(true));
  EXPECT_TRUE(Droits->EstErreur());
  EXPECT_TRUE(Droits->EstAnnulation());
}


}  // namespace
}  // namespace test
}  // namespace qv

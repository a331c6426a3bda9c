#include "core/ordres/ProxyServiceInvocable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Unicode.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/Erreur.h"
#include "core/ordres/DefinitionsProxies.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/Interlocuteur.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {
namespace {

// An object that travels as a parameter: its text, and a count of the living ones.
class TObjetEssaiProxy : public TObjetSerialisable {
  QV_CLASSE(TObjetEssaiProxy)
 public:
  explicit TObjetEssaiProxy(bool ALiberationAutomatique = false, String ATexte = {})
      : TObjetSerialisable(ALiberationAutomatique), FTexte(std::move(ATexte)) {
    ++Vivants;
  }
  ~TObjetEssaiProxy() override { --Vivants; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override { AFormatter->EcrireChaine(FTexte); }
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override {
    ContexteLu = AFormatter->GetContexte().get();
    AFormatter->LireChaine(FTexte);
  }

  String FTexte;
  static inline int Vivants = 0;
  static inline IInterface* ContexteLu = nullptr;
};
}  // namespace
QV_DEFINIR_CLASSE(TObjetEssaiProxy, TObjetSerialisable)

namespace {

using essai::Ecrits;
using essai::Ecrivain;
using essai::Lecteur;
using essai::Octets;

QV_ENUMERATION(TypeEssaiCouleur, ecRouge, ecVert, ecBleu)

#define QV_CHAMPS_TypeEssaiFiche(C) \
  C(Integer, Numero)                \
  C(String, Nom)                    \
  C(std::vector<Cardinal>, Notes)
QV_ENREGISTREMENT(TypeEssaiFiche)

#define QV_METHODES_IServiceEssai(M)                                                                        \
  M(Integer, Additionner, (Valeur, Integer, AA), (Const, Integer, AB))                                      \
  M(String, Decrire, (Const, TypeEssaiFiche, AFiche), (Var, String, ACumul), (Out, Integer, ALongueur))     \
  M(void, Inverser, (Var, std::vector<String>, ANoms), (Out, Cardinal, ANombre))                            \
  M(Cardinal, Sommer, (Const, TTableauOuvert<Cardinal>, AValeurs))                                          \
  M(void, Annoter, (Valeur, TObjetEssaiProxy*, AObjet), (Valeur, TRef<IResultat>, AResultat))                    \
  M(TObjetEssaiProxy*, Fabriquer, (Const, String, ATexte), (Out, TObjetEssaiProxy*, ACopie))                          \
  M(TypeEssaiCouleur, Suivante, (Valeur, TypeEssaiCouleur, ACouleur))                                        \
  M(void, Echouer, (Const, String, AMessage))                                                               \
  M(TObjetEssaiProxy*, Renvoyer, (Valeur, TObjetEssaiProxy*, AObjet))                                      \
  M(Boolean, Chercher, (Const, String, ALibelle), (Out, Cardinal, ANumero))
QV_INTERFACE_SERVICE(IServiceEssai, "{F2F0ABEC-23DF-45AE-AD40-DF88285DD346}")
QV_DEFINIR_INFOS_SERVICE(IServiceEssai)

// The wire numbers of its methods (IInterface's three first).
enum : Integer {
  mAdditionner = cPremiereMethodeService,
  mDecrire,
  mInverser,
  mSommer,
  mAnnoter,
  mFabriquer,
  mSuivante,
  mEchouer,
  mRenvoyer,
  mChercher
};

class TServiceEssai : public TServiceInvocable, public virtual IServiceEssai {
  QV_INTERFACES(TServiceInvocable, IServiceEssai)
 public:
  using TServiceInvocable::TServiceInvocable;

  Integer Additionner(Integer AA, const Integer& AB) override { return AA + AB; }
  String Decrire(const TypeEssaiFiche& AFiche, String& ACumul, Integer& ALongueur) override {
    Cardinal Total = 0;
    for (Cardinal Note : AFiche.Notes) Total += Note;
    ACumul += AFiche.Nom;
    ALongueur = static_cast<Integer>(ACumul.size());
    return AFiche.Nom + u"#" + Utf8VersStringEssai(AFiche.Numero) + u"=" + Utf8VersStringEssai(static_cast<Integer>(Total));
  }
  void Inverser(std::vector<String>& ANoms, Cardinal& ANombre) override {
    std::reverse(ANoms.begin(), ANoms.end());
    ANombre = static_cast<Cardinal>(ANoms.size());
  }
  Cardinal Sommer(const TTableauOuvert<Cardinal>& AValeurs) override {
    Cardinal Total = 0;
    for (Cardinal V : AValeurs) Total += V;
    return Total;
  }
  void Annoter(TObjetEssaiProxy* AObjet, TRef<IResultat> AResultat) override {
    if (AObjet) AObjet->FTexte += u" vu";
    if (AResultat) AResultat->AjouterResultat(Creer<TErreur>(true, u"détail").get());
  }
  TObjetEssaiProxy* Fabriquer(const String& ATexte, TObjetEssaiProxy*& ACopie) override {
    ACopie = Construire<TObjetEssaiProxy>(false, ATexte + u" bis");
    return Construire<TObjetEssaiProxy>(false, ATexte);
  }
  TypeEssaiCouleur Suivante(TypeEssaiCouleur ACouleur) override {
    return static_cast<TypeEssaiCouleur>((ACouleur + 1) % 3);
  }
  void Echouer(const String& AMessage) override { throw EResultat(Creer<TErreur>(true, AMessage)); }
  TObjetEssaiProxy* Renvoyer(TObjetEssaiProxy* AObjet) override { return AObjet; }
  Boolean Chercher(const String& ALibelle, Cardinal& ANumero) override {
    ANumero = ALibelle == u"Lyon" ? 3 : 0;
    return ANumero != 0;
  }

 private:
  static String Utf8VersStringEssai(Integer AValeur) {
    const std::string Texte = std::to_string(AValeur);
    return String(Texte.begin(), Texte.end());
  }
};

// An interface that extends another: the parent's methods keep their numbers.
#define QV_METHODES_IServiceEssaiEtendu(M) M(Integer, Doubler, (Valeur, Integer, AValeur))
QV_INTERFACE_SERVICE_DERIVEE(IServiceEssaiEtendu, IServiceEssai, "{B5E8BFEA-DC3C-418A-ABEE-D20A1023FE51}")
QV_DEFINIR_INFOS_SERVICE(IServiceEssaiEtendu)

class TServiceEssaiEtendu : public TServiceEssai, public virtual IServiceEssaiEtendu {
  QV_INTERFACES(TServiceEssai, IServiceEssaiEtendu)
 public:
  using TServiceEssai::TServiceEssai;
  Integer Doubler(Integer AValeur) override { return 2 * AValeur; }
};

// An annex-data handler that records what it is asked.
class TGestionEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  QV_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
 public:
  TGestionEssai() : TObjetInterfacable(true) {}

  TBytes GetDonneesAnnexes() override { return FAnnexes; }
  TRef<IInterface> Commencer(const TBytes& ADonneesAnnexes) override {
    static const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
    if (!ADonneesAnnexes.empty() && ADonneesAnnexes != Simulation)
      throw Exception(u"Le serveur a reçu des données dans un format inconnu");
    FCommences.push_back(ADonneesAnnexes);
    FContexte = Creer<TGestionEssai>();
    return FContexte;
  }
  void Terminer(IInterface* AContexte, bool ASucces) override {
    EXPECT_EQ(AContexte, static_cast<IInterface*>(FContexte.get()));
    FTermines.push_back(ASucces);
  }

  TBytes FAnnexes;
  std::vector<TBytes> FCommences;
  std::vector<bool> FTermines;
  TRef<TGestionEssai> FContexte;
};

using TContexteEssai = TContexteSerialisation;

// A proxy that is never called.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TProxyEssai() : TProxyServiceInvocable(true) {}
  void Invoquer(Integer, IContexteSerialisation*, const TBytes&, TBytes&) override {}
};

TRef<IProxyServiceInvocable> Proxy(Integer AMasque, TRef<IInterface> AImplementation = {}) {
  TRef<IProxyServiceInvocable> P = Creer<TProxyEssai>();
  P->SetMasqueTypeClient(AMasque);
  P->SetImplementation(AImplementation);
  return P;
}

constexpr TGUID GuidA = GUID("{00000001-0000-0000-0000-000000000000}");
constexpr TGUID GuidB = GUID("{00000002-0000-0000-0000-000000000000}");
constexpr TGUID GuidC = GUID("{00000003-0000-0000-0000-000000000000}");
constexpr TGUID GuidD = GUID("{00000004-0000-0000-0000-000000000000}");

// Input bytes written with the binary formatter.
TBytes Entree(const std::function<void(IFormatter&)>& AEcrire) {
  auto Formatter = Ecrivain();
  AEcrire(*Formatter);
  return Ecrits(*Formatter);
}

class ProxyServiceInvocable : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    TObjetEssaiProxy::Vivants = 0;
    Creer<TServiceEssai>(&FListe)->Recenser<IServiceEssai>(1 | 4);
    FGestion = Creer<TGestionEssai>();
    FListe.SetGestionDonneesAnnexes(FGestion);
  }
  void TearDown() override {
    FListe.Vider();
    EXPECT_EQ(TObjetEssaiProxy::Vivants, 0);
  }

  // Runs method AMethode of the test service and returns a reader over its output bytes.
  std::unique_ptr<TBinaryFormatter> Appeler(Integer AMethode, const TBytes& AEntree, const TBytes& AAnnexes = {}) {
    TBytes Sortie;
    FListe.InvoquerViaProxy(IServiceEssai::IID, AMethode, FContexte.get(), AEntree, AAnnexes, Sortie);
    return Lecteur(Sortie);
  }

  TListeProxiesServicesInvocables FListe;
  TRef<TGestionEssai> FGestion;
  TRef<TContexteEssai> FContexte = Creer<TContexteEssai>();
};

TEST_F(ProxyServiceInvocable, TableauProxiesParMasqueDeTypeClient) {
  TListeProxiesServicesInvocables Liste;
  TRef<IProxyServiceInvocable> Tous = Proxy(-1), AvecBit2 = Proxy(4 | 1), Autres = Proxy(3);
  Liste.DefinirProxy(GuidA, Tous);
  Liste.DefinirProxy(GuidB, AvecBit2);
  Liste.DefinirProxy(GuidC, Autres);
  const auto Tableau = Liste.TableauProxies(4);
  ASSERT_EQ(Tableau.size(), 2u);
  EXPECT_EQ(Tableau[0], Tous);
  EXPECT_EQ(Tableau[1], AvecBit2);
  EXPECT_EQ(Liste.TableauProxies(2).size(), 2u);
  EXPECT_TRUE(Liste.TableauProxies(0).empty());
}

TEST_F(ProxyServiceInvocable, DefinirGetServiceEtServiceNonRecense) {
  TListeProxiesServicesInvocables Liste;
  TRef<IProxyServiceInvocable> SansImplementation = Proxy(-1);
  Liste.DefinirProxy(GuidA, SansImplementation);
  // No implementation: the proxy itself.
  EXPECT_EQ(Liste.GetService(GuidA).get(), static_cast<IInterface*>(SansImplementation.get()));
  TRef<IInterface> Implementation = Creer<TGestionEssai>();
  Liste.DefinirProxy(GuidB, Proxy(-1, Implementation));
  EXPECT_EQ(Liste.GetService(GuidB), Implementation);

  Liste.DefinirProxy(GuidC, nullptr);  // unregistered: nothing
  EXPECT_FALSE(Liste.ProxyRecense(GuidC));
  EXPECT_EQ(Liste.TableauProxies(-1).size(), 2u);
  Liste.DefinirProxy(GuidB, nullptr);
  EXPECT_FALSE(Liste.ProxyRecense(GuidB));
  try {
    Liste.GetService(GuidB);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Service non recensé {00000002-0000-0000-0000-000000000000}");
  }
  // An unknown service in a call: nothing else happens.
  TBytes Sortie{1};
  EXPECT_THROW(FListe.InvoquerViaProxy(GuidB, 0, nullptr, {}, {}, Sortie), Exception);
  EXPECT_TRUE(FGestion->FCommences.empty());
  EXPECT_EQ(Sortie, TBytes{1});
}

// A list whose proxies are replaced all at once, as a test's base gives back the ones it kept.
class TListeRemplacable : public TListeProxiesServicesInvocables {
 public:
  using TListeProxiesServicesInvocables::RemplacerProxies;
  using TListeProxiesServicesInvocables::TProxies;
};

// Every look-up answers what the list holds now, after any change since the one before: a
// proxy replaced, removed, every proxy replaced at once, the list emptied, and a list made in
// place of a freed one (often at its address) holding another proxy under the same GUID.
TEST_F(ProxyServiceInvocable, UneRechercheSuitChaqueChangementDeLaListe) {
  const TRef<IInterface> Premier = Creer<TGestionEssai>(), Second = Creer<TGestionEssai>();
  std::optional<TListeRemplacable> Liste;
  Liste.emplace();
  Liste->DefinirProxy(GuidA, Proxy(-1, Premier));
  EXPECT_EQ(Liste->GetService(GuidA), Premier);
  Liste->DefinirProxy(GuidA, Proxy(-1, Second));
  EXPECT_EQ(Liste->GetService(GuidA), Second);
  Liste->DefinirProxy(GuidA, nullptr);
  EXPECT_FALSE(Liste->ProxyRecense(GuidA));
  EXPECT_FALSE(Liste->ChercherProxy(GuidA));
  EXPECT_THROW(Liste->GetService(GuidA), Exception);
  Liste->DefinirProxy(GuidA, Proxy(-1, Premier));
  EXPECT_EQ(Liste->GetService(GuidA), Premier);
  TListeRemplacable::TProxies Autres;
  Autres.emplace(GuidA, Proxy(-1, Second));
  Liste->RemplacerProxies(std::move(Autres));
  EXPECT_EQ(Liste->GetService(GuidA), Second);
  Liste->Vider();
  EXPECT_FALSE(Liste->ProxyRecense(GuidA));
  Liste->DefinirProxy(GuidA, Proxy(-1, Premier));
  EXPECT_EQ(Liste->GetService(GuidA), Premier);
  for (const TRef<IInterface>& Attendu : {Second, Premier}) {
    Liste.reset();
    Liste.emplace();
    EXPECT_FALSE(Liste->ProxyRecense(GuidA));
    Liste->DefinirProxy(GuidA, Proxy(-1, Attendu));
    EXPECT_EQ(Liste->GetService(GuidA), Attendu);
  }
  // Two lists under the same GUID: each its own.
  TListeProxiesServicesInvocables Autre;
  Autre.DefinirProxy(GuidA, Proxy(-1, Second));
  EXPECT_EQ(Autre.GetService(GuidA), Second);
  EXPECT_EQ(Liste->GetService(GuidA), Premier);
  EXPECT_EQ(Autre.GetService(GuidA), Second);
}

// What an action defined: the GUIDs it added or replaced, in the list's order; not one it
// removed, nor one set back to its proxy; a nested action's definitions count for the outer one.
TEST_F(ProxyServiceInvocable, ServicesDefinisParUneAction) {
  TListeProxiesServicesInvocables Liste;
  const TRef<IProxyServiceInvocable> Premier = Proxy(-1), Second = Proxy(-1);
  Liste.DefinirProxy(GuidA, Premier);
  Liste.DefinirProxy(GuidB, Premier);
  Liste.DefinirProxy(GuidC, Premier);
  std::vector<TGUID> Interieurs;
  const std::vector<TGUID> Definis = ServicesDefinisPar(Liste, [&] {
    Liste.DefinirProxy(GuidD, Premier);    // added
    Liste.DefinirProxy(GuidB, Second);     // replaced
    Liste.DefinirProxy(GuidA, Second);     // replaced, then set back
    Liste.DefinirProxy(GuidA, Premier);
    Liste.DefinirProxy(GuidC, nullptr);    // removed
    Interieurs = ServicesDefinisPar(Liste, [&] { Liste.DefinirProxy(GuidC, Second); });
  });
  EXPECT_EQ(Interieurs, (std::vector<TGUID>{GuidC}));
  EXPECT_EQ(Definis, (std::vector<TGUID>{GuidB, GuidC, GuidD}));
  EXPECT_TRUE(ServicesDefinisPar(Liste, [] {}).empty());
  // An action that raises passes it on; the list records nothing more afterwards.
  EXPECT_THROW(ServicesDefinisPar(Liste, [&] {
    Liste.DefinirProxy(GuidA, Second);
    throw Exception(u"refus");
  }),
               Exception);
  Liste.DefinirProxy(GuidB, Premier);
  EXPECT_TRUE(ServicesDefinisPar(Liste, [] {}).empty());
}

TEST_F(ProxyServiceInvocable, FormeBinaireDUnProxy) {
  TRef<TProxyAutoServiceInvocable> P = TProxyAutoServiceInvocable::Creer<IServiceEssai>();
  P->SetGuidService(IServiceEssai::IID);
  P->SetMasqueTypeClient(4);
  P->SetInvocateur({});
  P->DefinirAutorisationsSpeciales(u"annoter", 12);
  EXPECT_THROW(P->DefinirAutorisationsSpeciales(u"Inconnue", 8), Exception);
  auto Formatter = Ecrivain();
  Formatter->EcrireObjet(P.get(), nullptr);
  const TBytes Forme = Ecrits(*Formatter);

  // The class name, the GUID, the interface's name, 3 + 10 methods, IInterface's first with
  // their 32-bit stack sizes and no parameter.
  const TBytes Debut = Entree([](IFormatter& F) {
    F.EcrireChaine(u"TPROXYAUTOSERVICEINVOCABLE");
    F.EcrireGuid(IServiceEssai::IID);
    F.EcrireChaine(u"IServiceEssai");
    F.EcrireLongInt(13);
    for (auto [Nom, Pile] : {std::pair<const char16_t*, Word>{u"QueryInterface", 12}, {u"_AddRef", 4}, {u"_Release", 4}}) {
      F.EcrireChaine(Nom);
      F.EcrireWord(Pile);
      F.EcrireBooleen(false);
      F.EcrireLongInt(0);
      F.EcrireLongInt(0);
    }
  });
  ASSERT_GT(Forme.size(), Debut.size());
  EXPECT_OCTETS(Debut, TBytes(Forme.begin(), Forme.begin() + static_cast<std::ptrdiff_t>(Debut.size())));

  TRef<IProxyServiceInvocable> Lu = Supports<IProxyServiceInvocable>(Lecteur(Forme)->LireInterface(nullptr));
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetGuidService(), IServiceEssai::IID);
  EXPECT_EQ(Lu->GetMasqueTypeClient(), -1);
  EXPECT_FALSE(Lu->GetImplementation());
  EXPECT_FALSE(Lu->GetInvocateur());
  auto* Relu = dynamic_cast<TProxyAutoServiceInvocable*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->NomService(), u"IServiceEssai");
  ASSERT_EQ(Relu->NombreMethodes(), 13);
  // Stack sizes: Self, then 4 by address or per value (an open array: 8), a result out of a
  // register a hidden address. Offsets in the frame: a result in a register at 0, one out of it
  // at 8 before Self; each parameter at the frame size so far + 8.
  struct TCas {
    Integer Methode;
    const char16_t* Nom;
    Word Pile;
    bool Fonction;
    Integer Autorisations;
    std::vector<Integer> Decalages;
  };
  for (const TCas& C : {TCas{mAdditionner, u"Additionner", 12, true, 0, {0, 12, 16}},
                        // Result at 8, Self at 12, the 12-byte record by address at 16.
                        TCas{mDecrire, u"Decrire", 20, false, 0, {8, 16, 20, 24}},
                        TCas{mSommer, u"Sommer", 12, true, 0, {0, 12}}, TCas{mAnnoter, u"Annoter", 12, false, 12, {12, 16}},
                        TCas{mChercher, u"Chercher", 12, true, 0, {0, 12, 16}}}) {
    const TDescriptionMethode* M = Relu->Methode(C.Methode);
    ASSERT_TRUE(M);
    EXPECT_EQ(M->FNom, C.Nom);
    EXPECT_EQ(M->FTaillePile, C.Pile) << StringVersUtf8(C.Nom);
    EXPECT_EQ(M->FEstFonction, C.Fonction) << StringVersUtf8(C.Nom);
    EXPECT_EQ(M->FAutorisationsSpeciales, C.Autorisations);
    ASSERT_EQ(M->FParametres->NombreParametres(), static_cast<Integer>(C.Decalages.size()));
    for (Integer I = 0; I < M->FParametres->NombreParametres(); ++I)
      EXPECT_EQ(M->FParametres->Parametres(I)->FDecalage, C.Decalages[static_cast<size_t>(I)])
          << StringVersUtf8(C.Nom) << " " << I;
  }
  EXPECT_EQ(Relu->ChercherMethode(u"chercher"), Relu->Methode(mChercher));
  // It describes its methods and can call none.
  Lu->SetImplementation(Creer<TGestionEssai>());
  TBytes Sortie;
  EXPECT_THROW(Lu->Invoquer(mAdditionner, nullptr, {}, Sortie), Exception);

  // A count of methods the bytes cannot hold is refused before anything is built.
  const TBytes Enorme = Entree([](IFormatter& F) {
    F.EcrireChaine(u"TPROXYAUTOSERVICEINVOCABLE");
    F.EcrireGuid(IServiceEssai::IID);
    F.EcrireChaine(u"IServiceEssai");
    F.EcrireLongInt(0x7FFFFFFF);
  });
  EXPECT_THROW(Lecteur(Enorme)->LireInterface(nullptr), EReadError);
}

TEST_F(ProxyServiceInvocable, ServiceTrouveParGuidEtRecense) {
  TRef<IProxyServiceInvocable> P = FListe.GetProxy(IServiceEssai::IID);
  EXPECT_EQ(P->GetGuidService(), IServiceEssai::IID);
  EXPECT_EQ(P->GetMasqueTypeClient(), 1 | 4);
  TRef<IServiceEssai> Service = Supports<IServiceEssai>(FListe.GetService(IServiceEssai::IID));
  ASSERT_TRUE(Service);
  EXPECT_EQ(Service->Additionner(2, 3), 5);
  const TInfosInterfaceService& Infos = IServiceEssai::InfosService();
  EXPECT_EQ(Infos.NombreMethodes(), 10);
  EXPECT_EQ(Infos.Methode(mEchouer - cPremiereMethodeService)->FNom, u"Echouer");
  EXPECT_EQ(Infos.Methode(10), nullptr);

  // Descriptions: the result first, then the parameters in order, with their modes; the object
  // class met is to be declared, once.
  const TMethodeService& Fabriquer = *Infos.Methode(mFabriquer - cPremiereMethodeService);
  auto Parametres = CreerPossede<TListeInfoParametresServiceInvocable>();
  TRef<TInfosADeclarer> Declarer = Creer<TInfosADeclarer>();
  Fabriquer.FDecrire(Fabriquer, *Parametres, Declarer.get());
  ASSERT_EQ(Parametres->NombreParametres(), 3);
  EXPECT_EQ(Parametres->Parametres(0)->FNom, u"Result");
  EXPECT_EQ(Parametres->Parametres(0)->FModes, MP_Sortie);
  EXPECT_EQ(Parametres->Parametres(0)->FDecalage, 0);
  EXPECT_EQ(Parametres->Parametres(1)->FNom, u"ATexte");
  EXPECT_EQ(Parametres->Parametres(1)->FModes, MP_Entree);
  EXPECT_EQ(Parametres->Parametres(2)->FModes, MP_Sortie | MP_Adresse);
  EXPECT_EQ(Declarer->Classes(), std::vector<const TClasse*>{&TObjetEssaiProxy::Classe()});
  const TMethodeService& Decrire = *Infos.Methode(mDecrire - cPremiereMethodeService);
  Decrire.FDecrire(Decrire, *Parametres, nullptr);
  // A string result was not returned in a register: the caller passed its address.
  const Byte Modes[] = {MP_Sortie | MP_Adresse, MP_Entree | MP_Adresse, MP_Entree | MP_Sortie | MP_Adresse,
                        MP_Sortie | MP_Adresse};
  for (Integer I = 0; I < 4; ++I) EXPECT_EQ(Parametres->Parametres(I)->FModes, Modes[I]) << I;
}

TEST_F(ProxyServiceInvocable, InterfaceDerivee) {
  TListeProxiesServicesInvocables Liste;
  Creer<TServiceEssaiEtendu>(&Liste)->Recenser<IServiceEssaiEtendu>();
  EXPECT_EQ(IServiceEssaiEtendu::InfosService().NombreMethodes(), 11);
  const TBytes Deux = Entree([](IFormatter& F) {
    F.EcrireInteger(20);
    F.EcrireInteger(1);
  });
  TBytes Sortie;
  Liste.InvoquerViaProxy(IServiceEssaiEtendu::IID, mAdditionner, nullptr, Deux, {}, Sortie);
  EXPECT_OCTETS(Octets({21, 0, 0, 0}), Sortie);
  Liste.InvoquerViaProxy(IServiceEssaiEtendu::IID, cPremiereMethodeService + 10, nullptr, Deux, {}, Sortie);
  EXPECT_OCTETS(Octets({40, 0, 0, 0}), Sortie);

  // Methods found by name, the parent's and its own, the case ignored when no name matches
  // exactly; IInterface's are not the interface's.
  const TRef<IProxyServiceInvocable> LProxy = Liste.GetProxy(IServiceEssaiEtendu::IID);
  auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(LProxy.get());
  ASSERT_TRUE(Proxy);
  EXPECT_EQ(Proxy->ChercherMethode(u"Additionner"), Proxy->DescriptionMethode(mAdditionner));
  EXPECT_EQ(Proxy->ChercherMethode(u"Doubler"), Proxy->DescriptionMethode(cPremiereMethodeService + 10));
  EXPECT_EQ(Proxy->ChercherMethode(u"dOUBLER"), Proxy->DescriptionMethode(cPremiereMethodeService + 10));
  EXPECT_EQ(Proxy->ChercherMethode(u"_AddRef"), nullptr);
  EXPECT_EQ(Proxy->ChercherMethode(u"Tripler"), nullptr);

  // The methods that have a parameter of a name, in order, the parent's first; the case counts
  // and a function's result is no parameter.
  const TInfosInterfaceService& Infos = IServiceEssaiEtendu::InfosService();
  EXPECT_EQ(Infos.MethodesAvecParametre(u"AObjet"), (std::vector<Integer>{4, 8}));
  EXPECT_EQ(Infos.MethodesAvecParametre(u"AValeur"), (std::vector<Integer>{10}));
  EXPECT_EQ(Infos.MethodesAvecParametre(u"AA"), (std::vector<Integer>{0}));
  EXPECT_TRUE(Infos.MethodesAvecParametre(u"aobjet").empty());
  EXPECT_TRUE(Infos.MethodesAvecParametre(u"Result").empty());
  EXPECT_TRUE(IServiceEssai::InfosService().MethodesAvecParametre(u"AValeur").empty());
}

// A service registers from its constructor, which may set up its proxy through the list. One
// whose constructor raises after registering leaves the list as it was (the proxy it replaced
// listed again, nothing of it listed), and a later use of the list reaches no freed service.
class TServiceEssaiInacheve : public TServiceEssai {
 public:
  TServiceEssaiInacheve(TListeProxiesServicesInvocables* AListe, bool AEchouer) : TServiceEssai(AListe) {
    Recenser<IServiceEssai>(2);
    Recenser<IServiceEssaiEtendu>(2);
    AListe->GetProxy(IServiceEssaiEtendu::IID)->SetMasqueTypeClient(6);  // set up through the list
    if (AEchouer) throw Exception(u"construction interrompue");
  }
};

TEST_F(ProxyServiceInvocable, UnServiceRecenseSeulementUneFoisConstruit) {
  const TRef<IProxyServiceInvocable> Avant = FListe.GetProxy(IServiceEssai::IID);
  EXPECT_THROW(Creer<TServiceEssaiInacheve>(&FListe, true), Exception);
  EXPECT_EQ(FListe.GetProxy(IServiceEssai::IID), Avant);
  EXPECT_EQ(FListe.GetProxy(IServiceEssai::IID)->GetMasqueTypeClient(), 1 | 4);
  EXPECT_FALSE(FListe.ProxyRecense(IServiceEssaiEtendu::IID));
  EXPECT_EQ(Comme<IServiceEssai>(FListe.GetService(IServiceEssai::IID))->Additionner(2, 3), 5);

  // Whole, it is listed under both interfaces, the first replacing the service there.
  Creer<TServiceEssaiInacheve>(&FListe, false);
  EXPECT_NE(FListe.GetProxy(IServiceEssai::IID), Avant);
  EXPECT_EQ(FListe.GetProxy(IServiceEssai::IID)->GetMasqueTypeClient(), 2);
  EXPECT_EQ(FListe.GetService(IServiceEssai::IID), FListe.GetService(IServiceEssaiEtendu::IID));
  EXPECT_EQ(FListe.GetProxy(IServiceEssaiEtendu::IID)->GetMasqueTypeClient(), 6);

  // One more that raises gives back the whole one's proxies, nothing older: what the whole one
  // registered while it was being built was dropped once it was built.
  const TRef<IProxyServiceInvocable> Entier = FListe.GetProxy(IServiceEssai::IID);
  const TRef<IProxyServiceInvocable> EntierEtendu = FListe.GetProxy(IServiceEssaiEtendu::IID);
  EXPECT_THROW(Creer<TServiceEssaiInacheve>(&FListe, true), Exception);
  EXPECT_EQ(FListe.GetProxy(IServiceEssai::IID), Entier);
  EXPECT_EQ(FListe.GetProxy(IServiceEssaiEtendu::IID), EntierEtendu);
}

TEST_F(ProxyServiceInvocable, EntiersChainesEnregistrementEtResultat) {
  auto Sortie = Appeler(mAdditionner, Entree([](IFormatter& F) {
                          F.EcrireInteger(40);
                          F.EcrireInteger(2);
                        }));
  Integer Somme = 0;
  Sortie->LireInteger(Somme);
  EXPECT_EQ(Somme, 42);
  EXPECT_EQ(essai::Position(*Sortie), Sortie->GetFlux()->GetSize());

  // The record field by field, then the Var string; back: the Out and Var parameters from the
  // last to the first, then the result.
  Sortie = Appeler(mDecrire, Entree([](IFormatter& F) {
                     F.EcrireInteger(7);
                     F.EcrireChaine(u"Élise");
                     F.EcrireLongInt(2);
                     F.EcrireCardinal(12);
                     F.EcrireCardinal(15);
                     F.EcrireChaine(u"avant:");
                   }));
  String Resultat, Cumul;
  Integer Longueur = 0;
  Sortie->LireInteger(Longueur);
  Sortie->LireChaine(Cumul);
  Sortie->LireChaine(Resultat);
  EXPECT_EQ(Resultat, u"Élise#7=27");
  EXPECT_EQ(Cumul, u"avant:Élise");
  EXPECT_EQ(Longueur, 11);
  EXPECT_EQ(essai::Position(*Sortie), Sortie->GetFlux()->GetSize());

  // The bytes of a call, as core/ordres/InterfaceService.h shows them.
  TBytes Octets;
  FListe.InvoquerViaProxy(IServiceEssai::IID, mChercher, nullptr, essai::Octets({4, 0, 0, 0, 'L', 'y', 'o', 'n'}), {},
                          Octets);
  EXPECT_OCTETS(essai::Octets({3, 0, 0, 0, 1}), Octets);

  Sortie = Appeler(mSuivante, Entree([](IFormatter& F) { F.EcrireByte(ecBleu); }));
  Byte Couleur = 9;
  Sortie->LireByte(Couleur);
  EXPECT_EQ(Couleur, ecRouge);
}

TEST_F(ProxyServiceInvocable, TableauDynamiqueEtTableauOuvert) {
  auto Sortie = Appeler(mInverser, Entree([](IFormatter& F) {
                          F.EcrireLongInt(3);
                          for (const char16_t* Nom : {u"a", u"b", u"c"}) F.EcrireChaine(Nom);
                        }));
  Cardinal Nombre = 0;
  Sortie->LireCardinal(Nombre);
  EXPECT_EQ(Nombre, 3u);
  std::vector<String> Noms;
  Sortie->LireValeur(Noms);
  EXPECT_EQ(Noms, (std::vector<String>{u"c", u"b", u"a"}));

  Sortie = Appeler(mSommer, Entree([](IFormatter& F) {
                     F.EcrireLongInt(2);  // three elements
                     for (Cardinal V : {1u, 20u, 300u}) F.EcrireCardinal(V);
                   }));
  Cardinal Total = 0;
  Sortie->LireCardinal(Total);
  EXPECT_EQ(Total, 321u);
  Sortie = Appeler(mSommer, Entree([](IFormatter& F) { F.EcrireLongInt(-1); }));
  Sortie->LireCardinal(Total);
  EXPECT_EQ(Total, 0u);
}

TEST_F(ProxyServiceInvocable, ObjetsEtInterfaces) {
  // A plain object or interface parameter: sent whole, its content comes back.
  auto Sortie = Appeler(mAnnoter, Entree([](IFormatter& F) {
                          TObjetEssaiProxy Objet(false, u"note");
                          F.EcrireObjet(&Objet, nullptr);
                          TRef<IResultat> Erreur = Creer<TErreur>(true, u"erreur");
                          F.EcrireInterface(Erreur.get(), nullptr);
                        }));
  TRef<TErreur> Erreur = Creer<TErreur>(true, u"");
  TCustomFormatSerialisation::DeserialiserObjet(nullptr, Erreur.get(), Sortie.get());
  ASSERT_EQ(Erreur->NbResultats(), 1);
  EXPECT_EQ(Erreur->GetResultats()[0]->GetMessage(), u"détail");
  EXPECT_EQ(Erreur->GetMessage(), u"erreur");
  TObjetEssaiProxy Objet(false);
  TCustomFormatSerialisation::DeserialiserObjet(nullptr, &Objet, Sortie.get());
  EXPECT_EQ(Objet.FTexte, u"note vu");
  EXPECT_EQ(essai::Position(*Sortie), Sortie->GetFlux()->GetSize());
  // The input was read with the call's context.
  Appeler(mAnnoter, Entree([](IFormatter& F) {
            TObjetEssaiProxy Objet(false, u"x");
            F.EcrireObjet(&Objet, nullptr);
            F.EcrireInterface(nullptr, nullptr);
          }));
  EXPECT_EQ(TObjetEssaiProxy::ContexteLu, static_cast<IInterface*>(FContexte.get()));

  // NIL is a valid object and interface.
  Sortie = Appeler(mAnnoter, Entree([](IFormatter& F) {
                     F.EcrireObjet(nullptr, nullptr);
                     F.EcrireInterface(nullptr, nullptr);
                   }));
  EXPECT_EQ(Sortie->GetFlux()->GetSize(), 0);

  // Objects handed back are written whole, then freed by the proxy (checked at TearDown).
  Sortie = Appeler(mFabriquer, Entree([](IFormatter& F) { F.EcrireChaine(u"neuf"); }));
  for (const char16_t* Attendu : {u"neuf bis", u"neuf"}) {
    TObjetPossede Lu = Sortie->LireObjet(nullptr);
    auto* Fabrique = dynamic_cast<TObjetEssaiProxy*>(Lu.get());
    ASSERT_TRUE(Fabrique);
    EXPECT_EQ(Fabrique->FTexte, Attendu);
  }

  // An object returned as it was given is written whole and freed once.
  Sortie = Appeler(mRenvoyer, Entree([](IFormatter& F) {
                     TObjetEssaiProxy Objet(false, u"même");
                     F.EcrireObjet(&Objet, nullptr);
                   }));
  // The parameter's content (modes 3), then the result whole.
  String Contenu;
  for (const char16_t* Attendu : {u"même", u"TOBJETESSAIPROXY", u"même"}) {
    Sortie->LireChaine(Contenu);
    EXPECT_EQ(Contenu, Attendu);
  }
}

TEST_F(ProxyServiceInvocable, AnnexesEtTerminaisonUniqueEnEchec) {
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  Appeler(mSuivante, Entree([](IFormatter& F) { F.EcrireByte(ecRouge); }), Simulation);
  ASSERT_EQ(FGestion->FCommences.size(), 1u);
  EXPECT_EQ(FGestion->FCommences[0], Simulation);
  EXPECT_EQ(FGestion->FTermines, std::vector<bool>{true});

  // A service that raises: exactly one Terminer with failure, the exception reaches the caller
  // with its class, and no output.
  FGestion->FTermines.clear();
  TBytes Sortie{9};
  try {
    FListe.InvoquerViaProxy(IServiceEssai::IID, mEchouer, nullptr, Entree([](IFormatter& F) { F.EcrireChaine(u"refusé"); }),
                            {}, Sortie);
    FAIL();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"refusé");
  }
  EXPECT_EQ(FGestion->FTermines, std::vector<bool>{false});
  EXPECT_EQ(Sortie, TBytes{9});

  // Annex bytes the handler does not know: its exception, before anything runs.
  FGestion->FTermines.clear();
  EXPECT_THROW(Appeler(mEchouer, {}, Octets({'X'})), Exception);
  EXPECT_TRUE(FGestion->FTermines.empty());

  // A list without a handler cannot undo a call: any annex bytes, a dry run's first, are
  // refused before the service runs (which would raise "refusé"); without annexes it runs.
  FListe.SetGestionDonneesAnnexes(nullptr);
  for (const TBytes& Annexes : {Simulation, Octets({'X'})}) {
    try {
      Appeler(mEchouer, Entree([](IFormatter& F) { F.EcrireChaine(u"refusé"); }), Annexes);
      ADD_FAILURE();
    } catch (const EResultat&) {
      ADD_FAILURE() << "the service ran";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Le serveur a reçu des données dans un format inconnu");
    }
  }
  Byte Couleur = 9;
  Appeler(mSuivante, Entree([](IFormatter& F) { F.EcrireByte(ecVert); }))->LireByte(Couleur);
  EXPECT_EQ(Couleur, ecBleu);
}

TEST_F(ProxyServiceInvocable, OctetsMalFormesLeventLErreurDeLecture) {
  const TBytes Valide = Entree([](IFormatter& F) {
    TObjetEssaiProxy Objet(false, u"objet");
    F.EcrireObjet(&Objet, nullptr);
    TRef<IResultat> Erreur = Creer<TErreur>(true, u"erreur");
    F.EcrireInterface(Erreur.get(), nullptr);
  });
  Appeler(mAnnoter, Valide);
  for (size_t Taille = 0; Taille < Valide.size(); ++Taille) {
    FGestion->FTermines.clear();
    const TBytes Tronque(Valide.begin(), Valide.begin() + static_cast<ptrdiff_t>(Taille));
    EXPECT_THROW(Appeler(mAnnoter, Tronque), EReadError) << Taille;
    EXPECT_EQ(FGestion->FTermines, std::vector<bool>{false});
    EXPECT_EQ(TObjetEssaiProxy::Vivants, 0) << Taille;
  }
  // Counts that the bytes cannot hold, and a record cut inside its dynamic array.
  EXPECT_THROW(Appeler(mInverser, Octets({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0})), EReadError);
  EXPECT_THROW(Appeler(mSommer, Octets({0xFE, 0xFF, 0xFF, 0xFF})), EReadError);
  EXPECT_THROW(Appeler(mDecrire, Entree([](IFormatter& F) {
                         F.EcrireInteger(1);
                         F.EcrireChaine(u"x");
                         F.EcrireLongInt(1000);
                       })),
               EReadError);
}

TEST_F(ProxyServiceInvocable, MethodeInconnue) {
  // IInterface's numbers are never called through a proxy.
  for (Integer Indice : {-1, 0, 1, 2, mChercher + 1, 1000}) {
    try {
      Appeler(Indice, {});
      FAIL();
    } catch (const Exception& E) {
      EXPECT_NE(E.Message().find(u"inconnue"), String::npos);
    }
  }
}

// A channel that takes a call straight to a proxy list, as the transport would.
class TInvocateurEssai : public TObjetInterfacable, public virtual IInvocateurService {
  QV_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  explicit TInvocateurEssai(TListeProxiesServicesInvocables* AListe) : TObjetInterfacable(true), FListe(AListe) {}
  TBytes EnvoyerInvocation(const TGUID& AService, Integer AIndiceMethode, const TBytes& AParametresEntree,
                           const TBytes& ADonneesAnnexes) override {
    TBytes Sortie;
    FListe->InvoquerViaProxy(AService, AIndiceMethode, nullptr, AParametresEntree, ADonneesAnnexes, Sortie);
    return Sortie;
  }
  TListeProxiesServicesInvocables* FListe;
};

TEST_F(ProxyServiceInvocable, InvocationADistanceParLeCanal) {
  TRef<TProxyAutoServiceInvocable> Distant = Creer<TProxyAutoServiceInvocable>();
  Distant->SetGuidService(IServiceEssai::IID);
  TBytes Sortie;
  EXPECT_THROW(Distant->InvoquerADistance(mAdditionner, {}, {}, Sortie), Exception);
  Distant->SetInvocateur(Creer<TInvocateurEssai>(&FListe));
  Distant->InvoquerADistance(mSuivante, Entree([](IFormatter& F) { F.EcrireByte(ecVert); }),
                             {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'}, Sortie);
  EXPECT_OCTETS(Octets({ecBleu}), Sortie);
  EXPECT_EQ(FGestion->FCommences.size(), 1u);
}

TEST(Interlocuteur, ListesDeProxies) {
  TRef<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(1, nullptr);
  EXPECT_EQ(Interlocuteur->GetTypeClient(), 1);
  EXPECT_EQ(Interlocuteur->GetListeProxies(TGUID{}), nullptr);  // no own list, no error

  TListeProxiesServicesInvocables Liste(GuidA), Autre(GuidA);
  Interlocuteur->AjouterListeProxies(nullptr);
  Interlocuteur->AjouterListeProxies(&Liste);
  EXPECT_EQ(Interlocuteur->GetListeProxies(GuidA), &Liste);
  EXPECT_THROW(Interlocuteur->AjouterListeProxies(&Autre), EDuplicateKey);
  Interlocuteur->RetirerListeProxies(nullptr);
  Interlocuteur->RetirerListeProxies(&Liste);
  try {
    Interlocuteur->GetListeProxies(GuidA);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Liste proxies non recensée {00000001-0000-0000-0000-000000000000}");
  }
  TListeProxiesServicesInvocables Nouvelle;
  EXPECT_FALSE(Nouvelle.IdentifiantReseau().EstNul());
  EXPECT_NE(Nouvelle.IdentifiantReseau(), TListeProxiesServicesInvocables().IdentifiantReseau());
}

}  // namespace
}  // namespace qv

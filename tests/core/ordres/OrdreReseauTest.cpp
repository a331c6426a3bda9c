/*
 * Checks how a network order is written, received, processed and answered, with client and server
 * in one process. Executing an order passes it to a behaviour (synchronous, asynchronous or
 * local), which uses the order's interlocutor. The loopback interlocutor writes the request, gives
 * it to the receiving transport and reads the reply back into the same order, keeping both byte
 * strings for comparison. On the receiving side the order is rebuilt from its class name and
 * processed between two hooks, and a failure is answered by a special exception order. The fixture
 * publishes the interlocutor manager in a process-wide dictionary and must withdraw it afterwards.
 */
#include "core/ordres/OrdreReseau.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/ComportementLocal.h"
#include "core/ordres/ComportementSynchrone.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/Erreur.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ServiceInvocable.h"
#include "core/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"
#include "core/ordres/TransportOrdresReseau.h"

namespace qv {

// An order whose processing answers an error carrying its text, and records its steps.
#define QV_PROPRIETES_TOrdreEchoEssai(P) P(1, String, Texte) P(2, Cardinal, Nombre)
class TOrdreEchoEssai : public TOrdreReseau {
  QV_SERIALIZABLE(TOrdreEchoEssai, TOrdreReseau)
 public:
  // Receives A before, T during and P after processing. It is not among the declared properties,
  // so it does not travel: after a remote call the sender's copy is still empty.
  String Etapes;
  bool Echouer = false;

 protected:
  void AvantTraitement() override { Etapes += u"A"; }
  void Traiter(TRef<IResultat>& AResultat) override {
    Etapes += u"T";
    // Thrown once T is recorded but before AResultat is set, so a failed run shows "AT" and brings
    // no new result.
    if (Echouer) throw Exception(u"refusé");
    AResultat = Creer<TErreur>(true, GetTexte());
  }
  void ApresTraitement() override { Etapes += u"P"; }
};
QV_DEFINIR_CLASSE(TOrdreEchoEssai, TOrdreReseau)

// The same, sent without expecting a reply.
#define QV_PROPRIETES_TCommandeEssai(P)
class TCommandeEssai : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeEssai, TCommandeReseau)
 protected:
  // Leaves a null result, which a reply spells out as the string NIL.
  void Traiter(TRef<IResultat>& AResultat) override { AResultat.Vider(); }
};
QV_DEFINIR_CLASSE(TCommandeEssai, TCommandeReseau)

#define QV_METHODES_IServiceCalculOrdre(M) M(Integer, Additionner, (Valeur, Integer, AA), (Const, Integer, AB))
QV_INTERFACE_SERVICE(IServiceCalculOrdre, "{5E1D0C3B-7A44-4E4F-9C1B-2D8E6F0A3B71}")
QV_DEFINIR_INFOS_SERVICE(IServiceCalculOrdre)

namespace {

using essai::Concatener;
using essai::Octets;

class TServiceCalculOrdre : public TServiceInvocable, public virtual IServiceCalculOrdre {
  QV_INTERFACES(TServiceInvocable, IServiceCalculOrdre)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Additionner(Integer AA, const Integer& AB) override {
    // A negative first operand gives a way to raise an exception inside a service: -1 and 0 throw
    // EResultat, while 2 and 40 return 42.
    if (AA < 0) throw EResultat(Creer<TErreur>(true, u"négatif"));
    return AA + AB;
  }
};

// An interlocutor that owns a list, as the interlocutors of the client programs do.
class TInterlocuteurAvecListe : public TInterlocuteur {
 public:
  // The identifier names the list itself. The null pointer means that no default behaviour is set.
  TInterlocuteurAvecListe(Integer AGenre, const TGUID& AIdentifiant) : TInterlocuteur(AGenre, nullptr) {
    FListeProxiesPropre = std::make_unique<TListeProxiesServicesInvocables>(AIdentifiant);
  }
};

// The client's side: sends through a loopback to the receiving transport of the same process,
// keeping the bytes that went each way.
class TInterlocuteurBouclage : public TInterlocuteur,
                               public virtual IComportementSynchrone,
                               public virtual IComportementAsynchrone {
  QV_INTERFACES(TInterlocuteur, IComportementSynchrone, IComportementAsynchrone)
 public:
  // The base receives the synchronous behaviour as its default, which is what applies when an
  // order is executed with a null behaviour. The transport is held by reference and must outlive
  // this object.
  TInterlocuteurBouclage(TTransportOrdresReseau& ATransport, Integer AGenreServeur)
      : TInterlocuteur(AGenreServeur, &TComportementSynchrone::Instance()), FTransport(ATransport) {}

  // Serves both the synchronous and the asynchronous interface. What differs is the order's own
  // flag: the receiver answers exactly when the flag was set in the request, and the sender then
  // reads the reply back into AOrdre.
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer, TRef<IResultat>& AResultat) override {
    Requete = TTransportOrdresReseau::EcrireRequete(AOrdre);
    // Emptied before each send, so that an unanswered order leaves no reply of an earlier one
    // behind.
    Reponse.clear();
    const bool Repondu = FTransport.ReceptionOrdre(GetTypeClient(), Requete, 12, Reponse);
    if (AOrdre->GetSynchrone()) {
      EXPECT_TRUE(Repondu);
      TTransportOrdresReseau::LireReponse(AOrdre, Reponse, AResultat);
    } else {
      EXPECT_FALSE(Repondu);
      AResultat.Vider();
    }
  }

  // Hold the last exchange only; the next send overwrites them.
  TBytes Requete, Reponse;

 private:
  TTransportOrdresReseau& FTransport;
};

// Only the asynchronous side.
class TInterlocuteurAsynchrone : public TInterlocuteur, public virtual IComportementAsynchrone {
  QV_INTERFACES(TInterlocuteur, IComportementAsynchrone)
 public:
  TInterlocuteurAsynchrone() : TInterlocuteur(1, nullptr) {}
  void ExecuterOrdre(TOrdreReseau*, Integer, TRef<IResultat>& AResultat) override { AResultat.Vider(); }
};

// Records its hooks.
class TTransportEssai : public TTransportOrdresReseau {
 public:
  // Shows whether reception got as far as processing: "<>" after a processed order, empty when the
  // request was refused earlier.
  String Crochets;

 protected:
  void AvantTraitementOrdre(TOrdreReseau*) override { Crochets += u"<"; }
  void ApresTraitementOrdre(TOrdreReseau*) override { Crochets += u">"; }
};

constexpr Integer GenreServeur = 1;
constexpr TGUID GuidListe = GUID("{9A7B3C2D-1E0F-4A5B-8C6D-7E8F9A0B1C2D}");

using essai::Chaine;
// Copies the value as it lies in memory, so it matches the little-endian stream on a little-endian
// machine: 5 gives 05 00 00 00.
TBytes Entier(Integer AValeur) {
  return TBytes(reinterpret_cast<const Byte*>(&AValeur), reinterpret_cast<const Byte*>(&AValeur) + 4);
}
using essai::EnTete;

class OrdreReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    // Reception rebuilds an order from the class name in the request, and a name it does not know
    // is answered with an exception. Both test classes are therefore declared before anything is
    // sent.
    TOrdreEchoEssai::DeclarerMetaInfoClasse();
    TCommandeEssai::DeclarerMetaInfoClasse();
    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    // The dictionary refuses a key already present with EDuplicateKey, so this works for the next
    // test only because TearDown removes the entry.
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    FServeur = Creer<TInterlocuteurAvecListe>(GenreServeur, GuidListe);
    FGestionnaire->EnregistrerInterlocuteur({GenreServeur}, TRef<IInterlocuteur>(FServeur));
    FClient = Creer<TInterlocuteurBouclage>(FTransport, GenreServeur);
  }
  void TearDown() override {
    FServeur->GetListeProxiesPropre()->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }

  // Declared before FClient, which refers to it, so it is destroyed after it.
  TTransportEssai FTransport;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  TRef<TInterlocuteurAvecListe> FServeur;
  TRef<TInterlocuteurBouclage> FClient;
};

TEST_F(OrdreReseau, RequeteEtReponseOctetPourOctet) {
  const TObjetPossede Possede(Construire<TOrdreEchoEssai>(TRef<IInterlocuteur>(FClient)));
  // The cast goes through TOrdreReseau first because the owning pointer knows the object only by a
  // more general class.
  auto* Ordre = static_cast<TOrdreEchoEssai*>(dynamic_cast<TOrdreReseau*>(Possede.get()));
  Ordre->SetTexte(u"été");
  Ordre->SetNombre(5);
  TRef<IResultat> Resultat;
  Ordre->Executer(nullptr, 0, Resultat);  // the interlocutor's default: synchronous

  // Request: the name, the flag, then parameters 1 and 2 in their complete form.
  const TBytes Texte = Octets({5, 0, 0, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9});
  // Strings are counted in UTF-8 bytes, not characters: "été" has 3 characters but takes 5 bytes,
  // hence the leading 5.
  EXPECT_OCTETS(Concatener({Chaine("TORDREECHOESSAI"), Octets({1}), EnTete("Texte"), Texte, EnTete("Nombre"),
                            Entier(5)}),
                FClient->Requete);
  // Response: the name, then parameter 0 alone, its value the result object.
  EXPECT_OCTETS(Concatener({Chaine("TORDREECHOESSAI"), EnTete("ResultatTraiter"), Chaine("TERREUR"), Entier(0), Texte}),
                FClient->Reponse);
  // Read back into the same order on the sender's side.
  ASSERT_TRUE(Resultat);
  EXPECT_TRUE(Resultat->EstErreur());
  EXPECT_EQ(Resultat->GetMessage(), u"été");
  // The result handed to the caller and the order's parameter 0 are one and the same object.
  EXPECT_EQ(Ordre->GetResultatTraiter().get(), Resultat.get());
  EXPECT_TRUE(Ordre->Etapes.empty());  // processed on the other side only
  EXPECT_FALSE(Ordre->GetSynchrone());  // put back
  EXPECT_EQ(FTransport.Crochets, u"<>");
}

// Executer sets the order's synchronous flag for the time of the call, according to the behaviour
// and the order's own request, and then restores it. The flag travels as the byte after the class
// name: 0 for the asynchronous send, 1 for the synchronous one.
TEST_F(OrdreReseau, DrapeauSynchroneSelonLeComportementPuisRestaure) {
  const TObjetPossede Possede(Construire<TCommandeEssai>(TRef<IInterlocuteur>(FClient)));
  auto* Commande = dynamic_cast<TOrdreReseau*>(Possede.get());
  EXPECT_FALSE(Commande->GetRequeteSynchrone());
  TRef<IResultat> Resultat;
  Commande->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
  EXPECT_OCTETS(Concatener({Chaine("TCOMMANDEESSAI"), Octets({0})}), FClient->Requete);
  EXPECT_TRUE(FClient->Reponse.empty());  // not answered
  Commande->Executer(&TComportementSynchrone::Instance(), 0, Resultat);
  EXPECT_OCTETS(Concatener({Chaine("TCOMMANDEESSAI"), Octets({1})}), FClient->Requete);
  // Even with no result to return, a synchronous order gets a reply whose parameter 0 is NIL.
  EXPECT_OCTETS(Concatener({Chaine("TCOMMANDEESSAI"), EnTete("ResultatTraiter"), Chaine("NIL")}), FClient->Reponse);
  EXPECT_FALSE(Commande->GetSynchrone());

  // An order whose synchronous request is set expects a reply even when sent without waiting.
  const TObjetPossede Autre(Construire<TPremierOrdre>(TRef<IInterlocuteur>(FClient)));
  auto* Premier = dynamic_cast<TOrdreReseau*>(Autre.get());
  Premier->SetSynchrone(false);
  // Nothing has been sent since the command, so its request is still held here: 4 bytes of length,
  // 14 letters of TCOMMANDEESSAI and 1 flag byte make 19.
  EXPECT_EQ(FClient->Requete.size(), 19u);
  // Calling the interlocutor directly bypasses Executer, so the flag stays as set above. The next
  // line goes through Executer, which raises the flag because this order requests a reply.
  FClient->ExecuterOrdre(Premier, 0, Resultat);  // flag false: no reply
  Premier->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
  EXPECT_FALSE(FClient->Reponse.empty());
  EXPECT_FALSE(Premier->GetSynchrone());
}

TEST_F(OrdreReseau, TraitementLocal) {
  TOrdreEchoEssai Ordre(false);
  // The order is a local variable without an interlocutor, and its post-construction step is
  // called explicitly before it is used.
  Ordre.ApresConstruction();
  Ordre.SetTexte(u"ok");
  TRef<IResultat> Resultat;
  Ordre.Executer(&TComportementLocal::Instance(), 0, Resultat);
  // The local behaviour runs the three steps on this very object, unlike the loopback, where a
  // rebuilt copy does the work.
  EXPECT_EQ(Ordre.Etapes, u"ATP");
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Ordre.GetResultatTraiter().get(), Resultat.get());

  // An exception leaves parameter 0 as it was and skips the last step.
  Ordre.Etapes.clear();
  Ordre.Echouer = true;
  EXPECT_THROW(Ordre.Executer(&TComportementLocal::Instance(), 0, Resultat), Exception);
  EXPECT_EQ(Ordre.Etapes, u"AT");
  EXPECT_EQ(Ordre.GetResultatTraiter().get(), Resultat.get());
  EXPECT_FALSE(Ordre.GetSynchrone());

  // No behaviour at all: nil, nothing processed.
  Ordre.Etapes.clear();
  // With neither a behaviour nor an interlocutor to supply a default, the earlier result is
  // cleared instead of being left in the variable.
  Ordre.Executer(nullptr, 0, Resultat);
  EXPECT_FALSE(Resultat);
  EXPECT_TRUE(Ordre.Etapes.empty());
}

// An unsupported combination does not throw. The behaviour returns an error object whose message
// names the class concerned, so callers must look at the result.
TEST_F(OrdreReseau, CombinaisonsNonPrisesEnChargeEnErreurs) {
  TRef<IResultat> Resultat;
  TRef<TInterlocuteur> Objet = Creer<TInterlocuteur>(1, nullptr);
  TComportementLocal::Instance().Executer(Objet.get(), nullptr, Resultat, 0);
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Resultat->GetMessage(), u"L'objet de classe TInterlocuteur n'est pas un TOrdreReseau");

  TRef<TInterlocuteurAsynchrone> Asynchrone = Creer<TInterlocuteurAsynchrone>();
  const TObjetPossede Possede(Construire<TOrdreEchoEssai>(TRef<IInterlocuteur>(Asynchrone)));
  auto* Ordre = dynamic_cast<TOrdreReseau*>(Possede.get());
  // The interlocutor lacks the synchronous interface, which yields an error; the asynchronous send
  // just below finds its interface and returns null.
  Ordre->Executer(&TComportementSynchrone::Instance(), 0, Resultat);
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Resultat->GetMessage(), u"Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe");
  Ordre->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
  EXPECT_FALSE(Resultat);

  // No interlocutor: nil.
  TComportementSynchrone::Instance().Executer(Ordre, nullptr, Resultat, 0);
  EXPECT_FALSE(Resultat);
  // A non-order handed to an interlocutor's transport.
  TComportementAsynchrone::Instance().Executer(Objet.get(), Asynchrone.get(), Resultat, 0);
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Resultat->GetMessage(), u"L'objet de classe TInterlocuteur n'est pas un TOrdreReseau");
}

TEST_F(OrdreReseau, GestionnaireEtListesParGenreClient) {
  EXPECT_EQ(GetListeProxiesGenreClient(GenreServeur), FServeur->GetListeProxiesPropre());
  EXPECT_EQ(GetListeProxiesGenreClient(8), nullptr);
  // Kinds are registered in the order given: 8 is free and gets recorded, then 1 is found taken
  // and the call throws. The next line shows that 8 is not rolled back.
  EXPECT_THROW(FGestionnaire->EnregistrerInterlocuteur({8, GenreServeur}, TRef<IInterlocuteur>(FClient)), EDuplicateKey);
  EXPECT_EQ(FGestionnaire->GetInterlocuteur(8).get(), static_cast<IInterlocuteur*>(FClient.get()));
  FGestionnaire->ViderInterlocuteurs();
  EXPECT_EQ(GetListeProxiesGenreClient(GenreServeur), nullptr);
  TBytes Reponse;
  // Nothing has been sent, so the request is empty. With a registered interlocutor an empty
  // request is answered by an exception order; here the sender's kind is unknown and there is no
  // reply at all.
  EXPECT_FALSE(FTransport.ReceptionOrdre(GenreServeur, FClient->Requete, 0, Reponse));  // no interlocutor: dropped
}

// The manager kept between two look-ups follows every change of the dictionary: its removal,
// another manager published in its place, a refused publication.
TEST_F(OrdreReseau, GestionnairePublieSuitChaqueChangementDuDictionnaire) {
  // Returns the address of the interface part of the manager. The expected pointers are cast to
  // the same interface before becoming void*, because another base of the same object may lie at a
  // different address.
  const auto Publie = [] { return static_cast<void*>(GetGestionnaireInterlocuteurs().get()); };
  void* const Premier = static_cast<IGestionnaireInterlocuteurs*>(FGestionnaire.get());
  EXPECT_EQ(Publie(), Premier);
  // Asked twice on purpose, since the second answer may come from the pointer kept by the first.
  EXPECT_EQ(Publie(), Premier);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  EXPECT_EQ(Publie(), nullptr);
  EXPECT_EQ(GetListeProxiesGenreClient(GenreServeur), nullptr);
  {
    const TRef<TGestionnaireInterlocuteurs> Autre = Creer<TGestionnaireInterlocuteurs>();
    Autre->EnregistrerInterlocuteur({GenreServeur}, TRef<IInterlocuteur>(FClient));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(Autre));
    EXPECT_EQ(Publie(), static_cast<void*>(static_cast<IGestionnaireInterlocuteurs*>(Autre.get())));
    EXPECT_EQ(GetListeProxiesGenreClient(GenreServeur), nullptr);  // the client's interlocutor owns no list
    EXPECT_THROW(TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                                     TRef<IInterface>(FGestionnaire)),
                 EDuplicateKey);
    // A refused publication must leave the current manager in place, not the one that was offered.
    EXPECT_EQ(Publie(), static_cast<void*>(static_cast<IGestionnaireInterlocuteurs*>(Autre.get())));
    // Withdrawn before the block ends; the dictionary has to be free of this key before the first
    // manager can be published again.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  EXPECT_EQ(Publie(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
  EXPECT_EQ(Publie(), Premier);
  // The first manager kept its registrations while it was not published.
  EXPECT_EQ(GetListeProxiesGenreClient(GenreServeur), FServeur->GetListeProxiesPropre());
}

TEST_F(OrdreReseau, InvocationDeServiceViaLOrdre) {
  // Registers the service in the server's own list, where the receiving side looks it up by its
  // interface GUID.
  Creer<TServiceCalculOrdre>(FServeur->GetListeProxiesPropre())->Recenser<IServiceCalculOrdre>();
  const TObjetPossede Possede(Construire<TOrdreInvocationService>(TRef<IInterlocuteur>(FClient)));
  auto* Ordre = static_cast<TOrdreInvocationService*>(dynamic_cast<TOrdreReseau*>(Possede.get()));
  Ordre->Service = IServiceCalculOrdre::IID;
  Ordre->IndiceMethode = cPremiereMethodeService;
  // The arguments are passed already serialised, in declaration order: 2 then 40, 4 bytes each,
  // which is the size 8 seen in the request.
  Ordre->ParametresEntree = Concatener({Entier(2), Entier(40)});
  TRef<IResultat> Resultat;
  Ordre->Executer(nullptr, 0, Resultat);
  EXPECT_FALSE(Resultat);
  EXPECT_OCTETS(Entier(42), Ordre->ParametresSortie);

  // The first three groups of the GUID are stored little-endian, so 5E1D0C3B becomes 3B 0C 1D 5E
  // and 7A44 becomes 44 7A. The last eight bytes keep their written order.
  const TBytes Guid = Octets({0x3B, 0x0C, 0x1D, 0x5E, 0x44, 0x7A, 0x4F, 0x4E, 0x9C, 0x1B, 0x2D, 0x8E, 0x6F, 0x0A, 0x3B, 0x71});
  EXPECT_OCTETS(Concatener({Chaine("TORDREINVOCATIONSERVICE"), Octets({1}), TBytes(16, 0), Guid, Entier(3), Entier(8),
                            Entier(2), Entier(40), Entier(0)}),
                FClient->Requete);
  // The method's return value comes back as output parameters, 4 bytes holding 42, while the
  // order's own result stays NIL.
  EXPECT_OCTETS(Concatener({Chaine("TORDREINVOCATIONSERVICE"), EnTete("ResultatTraiter"), Chaine("NIL"), Entier(4),
                            Entier(42)}),
                FClient->Reponse);

  // The list named by its identifier; an unknown one is answered by the exception order.
  Ordre->IdentifiantListe = GUID("{00000000-0000-0000-0000-000000000001}");
  // The server's exception is carried in the reply and thrown again in the sender, with its
  // message intact.
  try {
    Ordre->Executer(nullptr, 0, Resultat);
    ADD_FAILURE();
  } catch (const EExceptionSerialisable& E) {
    EXPECT_EQ(E.Message(), u"Liste proxies non recensée {00000000-0000-0000-0000-000000000001}");
  }
  // Only the class name is compared: 4 bytes of length plus 25 letters make 29.
  EXPECT_EQ(essai::Hexa(TBytes(FClient->Reponse.begin(), FClient->Reponse.begin() + 29)),
            essai::Hexa(Chaine("TORDREDECLENCHEREXCEPTION")));
}

TEST_F(OrdreReseau, TraitementEnExceptionReponduParLOrdreDException) {
  std::vector<String> Lignes;
  // The callback writes into a local vector by reference, so it is removed below before that
  // vector goes out of scope.
  DefinirTraceOrdresReseau([&](const String& L) { Lignes.push_back(L); });
  const TObjetPossede Possede(Construire<TDeuxiemeOrdre>(TRef<IInterlocuteur>(FClient)));
  auto* Ordre = static_cast<TDeuxiemeOrdre*>(dynamic_cast<TOrdreReseau*>(Possede.get()));
  Ordre->SetIdentificateur(9);
  // This property makes the processing throw on the receiving side. It travels with the request,
  // since the order that is processed is a rebuilt copy.
  Ordre->SetGenererException(true);
  TRef<IResultat> Resultat;
  try {
    Ordre->Executer(nullptr, 0, Resultat);
    ADD_FAILURE();
  } catch (const EExceptionSerialisable& E) {
    EXPECT_EQ(E.Message(), u"TTestEnvoiOrdresReseauAsynchroneEtSynchrone");
  }
  DefinirTraceOrdresReseau({});
  EXPECT_EQ(FTransport.Crochets, u"<>");  // the second hook also when processing raises
  // The exception order carries its own parameter 0, then the exception object: class name first,
  // message second.
  EXPECT_OCTETS(Concatener({Chaine("TORDREDECLENCHEREXCEPTION"), EnTete("ResultatTraiter"), Chaine("NIL"),
                            Chaine("EEXCEPTIONSERIALISABLE"), Chaine("TTestEnvoiOrdresReseauAsynchroneEtSynchrone")}),
                FClient->Reponse);
  // One line is traced on reception and one for the exception, both quoting the identifier 9.
  ASSERT_EQ(Lignes.size(), 2u);
  EXPECT_NE(Lignes[0].find(u" : Réception de l'ordre #9 (TDeuxiemeOrdre)"), String::npos);
  EXPECT_NE(Lignes[1].find(u" : Exception \"TTestEnvoiOrdresReseauAsynchroneEtSynchrone\" en traitant l'ordre #9"),
            String::npos);

  // Without the exception: the response carries the identifier too.
  Ordre->SetGenererException(false);
  Ordre->Executer(nullptr, 0, Resultat);
  // The reply holds the result and the identifier but not the exception switch, so only part of
  // the properties is sent back.
  EXPECT_OCTETS(Concatener({Chaine("TDEUXIEMEORDRE"), EnTete("ResultatTraiter"), Chaine("NIL"), EnTete("Identificateur"),
                            Entier(9)}),
                FClient->Reponse);

  // A serialisable exception keeps its class: a service's EResultat.
  Creer<TServiceCalculOrdre>(FServeur->GetListeProxiesPropre())->Recenser<IServiceCalculOrdre>();
  const TObjetPossede Appel(Construire<TOrdreInvocationService>(TRef<IInterlocuteur>(FClient)));
  auto* Invocation = static_cast<TOrdreInvocationService*>(dynamic_cast<TOrdreReseau*>(Appel.get()));
  Invocation->Service = IServiceCalculOrdre::IID;
  Invocation->IndiceMethode = cPremiereMethodeService;
  Invocation->ParametresEntree = Concatener({Entier(-1), Entier(0)});
  // The handler sees EResultat itself, not a general exception: the class name in the reply lets
  // the sender recreate the right type.
  EXPECT_THROW(Invocation->Executer(nullptr, 0, Resultat), EResultat);
  EXPECT_TRUE(Invocation->ParametresSortie.empty());
}

TEST_F(OrdreReseau, RequetesEtReponsesHostiles) {
  const TObjetPossede Possede(Construire<TOrdreEchoEssai>(TRef<IInterlocuteur>(FClient)));
  auto* Ordre = static_cast<TOrdreEchoEssai*>(dynamic_cast<TOrdreReseau*>(Possede.get()));
  Ordre->SetTexte(u"abc");
  // EcrireRequete is called without going through Executer, so the flag has to be set by hand.
  Ordre->SetSynchrone(true);
  const TBytes Bonne = TTransportOrdresReseau::EcrireRequete(Ordre);
  // A strictly greater size is required, because a reply made of the name alone would lack the
  // exception it should carry.
  const auto EstException = [](const TBytes& AReponse) {
    const TBytes Nom = Chaine("TORDREDECLENCHEREXCEPTION");
    return AReponse.size() > Nom.size() && std::equal(Nom.begin(), Nom.end(), AReponse.begin());
  };
  // Every truncation, an unknown class, a class that is not an order, a huge count: answered
  // with the exception order, nothing processed.
  std::vector<TBytes> Mauvaises;
  // Covers the lengths from 0 to one byte short of the whole; the complete request is left out
  // because it would be accepted.
  for (size_t N = 0; N < Bonne.size(); ++N) Mauvaises.emplace_back(Bonne.begin(), Bonne.begin() + N);
  Mauvaises.push_back(Concatener({Chaine("TCLASSEINCONNUE"), Octets({1})}));
  Mauvaises.push_back(Concatener({Chaine("TERREUR"), Entier(0), Chaine("x")}));
  // The count announces 0x7FFFFFF0 elements with no data behind it.
  Mauvaises.push_back(Concatener({Chaine("TORDREECHOESSAI"), Octets({1}), Octets({0}), Entier(0x7FFFFFF0)}));
  for (const TBytes& Requete : Mauvaises) {
    TBytes Reponse;
    // A reply is given even when the cut falls before the synchronous flag, so an unreadable
    // request is not dropped silently.
    EXPECT_TRUE(FTransport.ReceptionOrdre(GenreServeur, Requete, 0, Reponse)) << essai::Hexa(Requete);
    EXPECT_TRUE(EstException(Reponse)) << essai::Hexa(Requete);
  }
  // The hooks surround processing only, and these requests fail while being read.
  EXPECT_TRUE(FTransport.Crochets.empty());

  // Replies: none at all, a class that is not an order, a truncated exception order.
  TRef<IResultat> Resultat;
  try {
    // An empty reply is taken as a lost connection and reported as such, not as a format error.
    TTransportOrdresReseau::LireReponse(Ordre, {}, Resultat);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur réseau : probablement dûe à une perte de connexion");
  }
  try {
    // A reply must bear the name of the order sent or that of the exception order; another class
    // is refused, with both names in the message.
    TTransportOrdresReseau::LireReponse(Ordre, Concatener({Chaine("TERREUR"), Entier(0), Chaine("x")}), Resultat);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Réponse inattendue du serveur \"TERREUR\" au lieu de \"TORDREECHOESSAI\"");
  }
  // The name is right but nothing follows it, so reading the exception's content must fail with an
  // exception as well.
  EXPECT_THROW(TTransportOrdresReseau::LireReponse(Ordre, Chaine("TORDREDECLENCHEREXCEPTION"), Resultat), Exception);
  // An exception order whose content is not an exception.
  EXPECT_THROW(TTransportOrdresReseau::LireReponse(
                   Ordre, Concatener({Chaine("TORDREDECLENCHEREXCEPTION"), EnTete("ResultatTraiter"), Chaine("NIL"),
                                      Chaine("TERREUR"), Entier(0), Chaine("x")}),
                   Resultat),
               Exception);
}

}  // namespace
}  // namespace qv

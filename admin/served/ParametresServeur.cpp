/*
 * Moves four groups of server settings between the settings store and the objects that use them.
 * Reading goes through Section, whose null node means that the values already held stay as they
 * are. Each writer declares its section, adds the children to the node it obtains, then saves the
 * store. The connection settings go one step further: a plain record carries them from the store
 * to the running server and back. The console's settings are read at construction, the scan
 * engine's at the first request and then kept in memory.
 */
#include "admin/served/ParametresServeur.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {
// The tags are the lookup keys of the sections. If one changes, a section already stored is no
// longer found and its settings fall back to the defaults.
constexpr char16_t CSectionBaseDemarrage[] = u"ParametresBaseDemarrage";
constexpr char16_t CSectionConnexion[] = u"ParametresConnexionServeur";
constexpr char16_t CSectionWebAdmin[] = u"PARAMETRESSERVICEWEBADMIN";
constexpr char16_t CSectionSse[] = u"SymantecScanEngine";

// The readers compare with these exact lower-case texts, so both sides must change together.
String Booleen(bool A) { return A ? u"true" : u"false"; }

// Gives a null node both without a store and without the section, so callers need a single test.
// The version and the origin flag are asked for by the call and not used.
TNoeudXml Section(IPersistanceParametresApplicatif* APersistance, const String& ATag) {
  TNoeudXml N;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (!APersistance || !APersistance->ChercherSection(ATag, N, Version, DepuisCollecteur)) return {};
  return N;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// ParametresBaseDemarrage

void TImplGestionBaseDemarrageServeur::SetChargementBase(bool AValeur) {
  // An unchanged value returns early, which spares a write of the store.
  if (AValeur == FChargementBase) return;
  FChargementBase = AValeur;
  Enregistrer();
}

void TImplGestionBaseDemarrageServeur::SetNomBase(const String& ANom) {
  if (ANom == FNomBase) return;
  FNomBase = ANom;
  Enregistrer();
}

// A child that is missing leaves its field alone. Only the exact text "true" turns loading on;
// "True" or "1" turns it off.
void TImplGestionBaseDemarrageServeur::Charger() {
  const TNoeudXml S = Section(FPersistance.get(), CSectionBaseDemarrage);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"ChargementBase", V)) FChargementBase = V == u"true";
  if (TexteEnfant(S, u"NomBase", V)) FNomBase = V;
}

void TImplGestionBaseDemarrageServeur::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml S;
  // The section is rebuilt from nothing, so both fields are written even when just one has
  // changed; one left out would be gone at the next read.
  FPersistance->DeclarerSection(CSectionBaseDemarrage, 1, S, true);
  AjouterEnfantTexte(S, u"ChargementBase", Booleen(FChargementBase));
  AjouterEnfantTexte(S, u"NomBase", FNomBase);
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// ParametresConnexionServeur

TypeParametresConnexionServeur ParametresConnexionDuServeur(IServeur& AServeur) {
  TypeParametresConnexionServeur P;
  P.DeconnexionClientsTcpMorts = AServeur.GetDeconnexionClientsTcpMorts();
  P.ActivationUDP = AServeur.GetAvecUdp();
  P.PortUDP = AServeur.GetPortUdpServeur();
  P.PortTCP = AServeur.GetPortTcpServeur();
  if (const TXiClientAContacter* Clients = AServeur.ClientsAContacter()) {
    for (const Cardinal Numero : Clients->ListeNumeros()) {
      TypeClientAContacter Stocke;
      // A number from the list may have no client behind it any more; it is passed over.
      if (!Clients->LireSiExiste(Numero, Stocke)) continue;
      // Only what is stored: the connection's state belongs to the running server.
      TypeClientAContacter C;
      C.Adresse = Stocke.Adresse;
      C.Port = Stocke.Port;
      C.Nom = Stocke.Nom;
      P.ClientsAContacter.push_back(C);
    }
  }
  return P;
}

// Clients are added and none is removed here, so those the component already holds stay beside the
// new ones.
void AppliquerParametresConnexion(const TypeParametresConnexionServeur& AParametres, IServeur& AServeur) {
  AServeur.SetDeconnexionClientsTcpMorts(AParametres.DeconnexionClientsTcpMorts);
  AServeur.SetAvecUdp(AParametres.ActivationUDP);
  if (!AParametres.PortUDP.empty()) AServeur.SetPortUdpLocal(AParametres.PortUDP);
  if (!AParametres.PortTCP.empty()) AServeur.SetPortTcpLocal(AParametres.PortTCP);
  for (const TypeClientAContacter& C : AParametres.ClientsAContacter) AServeur.AjouterClientAContacter(C);
}

// Clients are appended to the record without clearing it: pass a fresh record, or a second read
// doubles the list.
void TStockageParametresConnexionServeur::Lire(TypeParametresConnexionServeur& AServeur) {
  const TNoeudXml S = Section(FPersistance.get(), CSectionConnexion);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"DeconnexionClientsTcpMorts", V)) AServeur.DeconnexionClientsTcpMorts = V == u"true";
  // The two flags treat unexpected text in opposite ways, each falling on its default. With "1"
  // stored in both, DeconnexionClientsTcpMorts becomes false and ActivationUDP becomes true.
  if (TexteEnfant(S, u"ActivationUDP", V)) AServeur.ActivationUDP = V != u"false";
  if (TexteEnfant(S, u"PortUDP", V) && !V.empty()) AServeur.PortUDP = V;
  if (TexteEnfant(S, u"PortTCP", V) && !V.empty()) AServeur.PortTCP = V;
  const TNoeudXml Clients = EnfantNomme(S, u"ClientsAContacter");
  if (Clients.EstNul()) return;
  for (const TNoeudXml& E : Clients.Enfants()) {
    if (!E.EstElement() || E.Nom() != u"ClientAContacter") continue;
    String Adresse, Port, Nom;
    if (!TexteEnfant(E, u"NomMachine", Adresse) || !TexteEnfant(E, u"Port", Port) || !TexteEnfant(E, u"Nom", Nom))
      continue;
    TypeClientAContacter Client;
    Client.Adresse = Adresse;
    Client.Port = Port;
    Client.Nom = Nom;
    AServeur.ClientsAContacter.push_back(Client);
  }
}

void TStockageParametresConnexionServeur::Ecrire(const TypeParametresConnexionServeur& AServeur) {
  if (!FPersistance) return;
  TNoeudXml S;
  FPersistance->DeclarerSection(CSectionConnexion, 1, S, true);
  AjouterEnfantTexte(S, u"DeconnexionClientsTcpMorts", Booleen(AServeur.DeconnexionClientsTcpMorts));
  AjouterEnfantTexte(S, u"ActivationUDP", Booleen(AServeur.ActivationUDP));
  AjouterEnfantTexte(S, u"PortUDP", AServeur.PortUDP);
  AjouterEnfantTexte(S, u"PortTCP", AServeur.PortTCP);
  // Without clients the container element is left out, which Lire takes as an empty list.
  if (!AServeur.ClientsAContacter.empty()) {
    TNoeudXml Clients = S.AjouterElement(u"ClientsAContacter");
    for (const TypeClientAContacter& C : AServeur.ClientsAContacter) {
      TNoeudXml E = Clients.AjouterElement(u"ClientAContacter");
      // The address is stored under NomMachine and the display name under Nom; Lire relies on the
      // same pairing.
      AjouterEnfantTexte(E, u"NomMachine", C.Adresse.TexteBorne());
      AjouterEnfantTexte(E, u"Port", C.Port.TexteBorne());
      AjouterEnfantTexte(E, u"Nom", C.Nom.TexteBorne());
    }
  }
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// PARAMETRESSERVICEWEBADMIN

TParametresServiceWebAdmin::TParametresServiceWebAdmin(bool ALiberationAutomatique,
                                                       TRef<IPersistanceParametresApplicatif> APersistance)
    : TObjetInterfacable(ALiberationAutomatique), FPersistance(std::move(APersistance)) {
  // The member is read here, since the parameter was emptied by the move in the initialiser list.
  const TNoeudXml S = Section(FPersistance.get(), CSectionWebAdmin);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"ADMINISTRABLE", V)) {
    // Digits only and at most three of them, so std::stoi can neither throw nor overflow. "1"
    // gives 1, while an empty text, "true" or "-1" gives 0.
    const std::string N = StringVersUtf8(V);
    FAdministrable = !N.empty() && N.size() < 4 && N.find_first_not_of("0123456789") == std::string::npos
                         ? static_cast<Byte>(std::stoi(N))
                         : 0;
  }
  if (TexteEnfant(S, u"PORTTCP", V)) FPortTCP = V;
  if (TexteEnfant(S, u"PLAGESADRESSESSOAP", V)) FPlagesAdressesSoap = V;
}

// Saves on each call, even when the port is the same.
void TParametresServiceWebAdmin::SetPortTCP(const String& APort) {
  FPortTCP = APort;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetPlagesAdressesSoap(const String& APlages) {
  FPlagesAdressesSoap = APlages;
  Enregistrer();
}

// Stores 1 or 0, whereas a larger number read from the section is kept and written back as it was
// by the other setters.
void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  FAdministrable = AValeur ? 1 : 0;
  Enregistrer();
}

void TParametresServiceWebAdmin::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml N;
  FPersistance->DeclarerSection(CSectionWebAdmin, 1, N, true);
  // Zero is expressed by leaving the element out; the next construction then keeps the field's
  // initial 0.
  if (FAdministrable != 0) AjouterEnfantTexte(N, u"ADMINISTRABLE", IntToStr(FAdministrable));
  AjouterEnfantTexte(N, u"PORTTCP", FPortTCP);
  AjouterEnfantTexte(N, u"PLAGESADRESSESSOAP", FPlagesAdressesSoap);
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// SymantecScanEngine

TParametresAntiVirus::TParametresAntiVirus(bool ALiberationAutomatique,
                                           TRef<IPersistanceParametresApplicatif> APersistance, String ATypeDeClient,
                                           TResolutionNomIPv4 AResolution)
    : TObjetInterfacable(ALiberationAutomatique),
      FPersistance(std::move(APersistance)),
      FTypeDeClient(std::move(ATypeDeClient)),
      FResolution(AResolution) {}

// The section is read at the first call only. Later calls return the cached record, so a change
// made to the store by another route is not seen until a new object is built.
void TParametresAntiVirus::GetParametres(TypeParametresSse& AParametres) {
  if (!FCharge) {
    TypeParametresSse P;
    P.FTypeDeClient = FTypeDeClient;
    const TNoeudXml S = Section(FPersistance.get(), CSectionSse);
    if (!S.EstNul()) {
      String V;
      if (TexteEnfant(S, u"InterrogerServeur", V)) P.SetInterrogerServeurEnTexte(V);
      if (TexteEnfant(S, u"AdresseIpServeur", V)) P.SetAdresseIpEnTexte(V);
      if (TexteEnfant(S, u"NomServeur", V)) P.SetNomServeur(V, FResolution);
      if (TexteEnfant(S, u"PortIpServeur", V)) P.SetPortEnTexte(V);
      // Absent from sections written before it: unchecked files are refused.
      if (TexteEnfant(S, u"RefusSurEchecAnalyse", V)) P.FRefusSurEchecAnalyse = V != Booleen(false);
    }
    // The cache and its flag are set once the local record is complete. If reading throws, the
    // flag stays false and the next call reads again.
    FParametres = P;
    FCharge = true;
  }
  AParametres = FParametres;
}

// Without a store nothing changes, the cached record included.
void TParametresAntiVirus::SetParametres(const TypeParametresSse& AParametres) {
  if (!FPersistance) return;
  TNoeudXml S;
  FPersistance->DeclarerSection(CSectionSse, 1, S, true);
  if (!S.EstNul()) {
    AjouterEnfantTexte(S, u"InterrogerServeur", AParametres.InterrogerServeurEnTexte());
    AjouterEnfantTexte(S, u"NomServeur", AParametres.FNomServeur);
    AjouterEnfantTexte(S, u"AdresseIpServeur", AParametres.AdresseIpEnTexte());
    AjouterEnfantTexte(S, u"PortIpServeur", AParametres.PortEnTexte());
    AjouterEnfantTexte(S, u"RefusSurEchecAnalyse", Booleen(AParametres.FRefusSurEchecAnalyse));
    // The caller's record replaces the cache whole, so GetParametres returns it without going back
    // to the section.
    FParametres = AParametres;
    FCharge = true;
  }
  FPersistance->Enregistrer();
}

}  // namespace qv

/*
 * Moves four groups of server settings between typed values and XML sections of the application
 * settings store. Reading goes through Section, whose null node means nothing is stored, so the
 * values already held stay in force. Writing declares the section, adds its children as text, then
 * saves the store, in that order. The start-up base and web administration objects save from their
 * setters; connection settings travel in a plain structure copied from, or applied to, the running
 * server; scan engine settings are read at the first request and then cached.
 */
#include "program/ParametresServeur.h"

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
constexpr char16_t CSectionBaseDemarrage[] = u"ParametresBaseDemarrage";
constexpr char16_t CSectionConnexion[] = u"ParametresConnexionServeur";
constexpr char16_t CSectionWebAdmin[] = u"PARAMETRESSERVICEWEBADMIN";
constexpr char16_t CSectionSse[] = u"SymantecScanEngine";

String Booleen(bool A) { return A ? u"true" : u"false"; }

// Folds "no store" and "no section" into one null node, so callers need a single EstNul test. The
// section's version and origin flag are dropped.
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

// Assigns the fields directly: going through the setters would save the store in the middle of a
// load. A missing child leaves its field as it was.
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
  FPersistance->DeclarerSection(CSectionBaseDemarrage, 1, S, true);
  AjouterEnfantTexte(S, u"ChargementBase", Booleen(FChargementBase));
  AjouterEnfantTexte(S, u"NomBase", FNomBase);
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// ParametresConnexionServeur

TypeParametresConnexionServeur ParametresConnexionDuServeur(IServeur& AServeur) {
  // Takes a snapshot to be stored; without a client table the list stays empty.
  TypeParametresConnexionServeur P;
  P.DeconnexionClientsTcpMorts = AServeur.GetDeconnexionClientsTcpMorts();
  P.ActivationUDP = AServeur.GetAvecUdp();
  P.PortUDP = AServeur.GetPortUdpServeur();
  P.PortTCP = AServeur.GetPortTcpServeur();
  if (const TXiClientAContacter* Clients = AServeur.ClientsAContacter()) {
    for (const Cardinal Numero : Clients->ListeNumeros()) {
      TypeClientAContacter Stocke;
      // The numbers are listed first and read one by one, so a number with no entry at the time of
      // reading is skipped.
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

void AppliquerParametresConnexion(const TypeParametresConnexionServeur& AParametres, IServeur& AServeur) {
  AServeur.SetDeconnexionClientsTcpMorts(AParametres.DeconnexionClientsTcpMorts);
  AServeur.SetAvecUdp(AParametres.ActivationUDP);
  // An empty port means "not set" and keeps the port the server already has. The clients are added
  // to the server's own; none is removed here.
  if (!AParametres.PortUDP.empty()) AServeur.SetPortUdpLocal(AParametres.PortUDP);
  if (!AParametres.PortTCP.empty()) AServeur.SetPortTcpLocal(AParametres.PortTCP);
  for (const TypeClientAContacter& C : AParametres.ClientsAContacter) AServeur.AjouterClientAContacter(C);
}

void TStockageParametresConnexionServeur::Lire(TypeParametresConnexionServeur& AServeur) {
  const TNoeudXml S = Section(FPersistance.get(), CSectionConnexion);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"DeconnexionClientsTcpMorts", V)) AServeur.DeconnexionClientsTcpMorts = V == u"true";
  // The two flags treat unexpected text differently: "1" turns ActivationUDP on, since just
  // "false" turns it off, while DeconnexionClientsTcpMorts needs exactly "true".
  if (TexteEnfant(S, u"ActivationUDP", V)) AServeur.ActivationUDP = V != u"false";
  if (TexteEnfant(S, u"PortUDP", V) && !V.empty()) AServeur.PortUDP = V;
  if (TexteEnfant(S, u"PortTCP", V) && !V.empty()) AServeur.PortTCP = V;
  const TNoeudXml Clients = EnfantNomme(S, u"ClientsAContacter");
  if (Clients.EstNul()) return;
  for (const TNoeudXml& E : Clients.Enfants()) {
    if (!E.EstElement() || E.Nom() != u"ClientAContacter") continue;
    String Adresse, Port, Nom;
    // An entry must have its three children; a partial one is skipped and the reading goes on.
    // Accepted entries are appended, so the caller's list is not emptied first.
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
  // No container element is written for an empty list; Lire takes its absence as no clients.
  if (!AServeur.ClientsAContacter.empty()) {
    TNoeudXml Clients = S.AjouterElement(u"ClientsAContacter");
    for (const TypeClientAContacter& C : AServeur.ClientsAContacter) {
      TNoeudXml E = Clients.AjouterElement(u"ClientAContacter");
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
  const TNoeudXml S = Section(FPersistance.get(), CSectionWebAdmin);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"ADMINISTRABLE", V)) {
    const std::string N = StringVersUtf8(V);
    // Digits alone, three at most, reach std::stoi, which therefore cannot throw here; "12a" or an
    // empty text gives 0.
    FAdministrable = !N.empty() && N.size() < 4 && N.find_first_not_of("0123456789") == std::string::npos
                         ? static_cast<Byte>(std::stoi(N))
                         : 0;
  }
  if (TexteEnfant(S, u"PORTTCP", V)) FPortTCP = V;
  if (TexteEnfant(S, u"PLAGESADRESSESSOAP", V)) FPlagesAdressesSoap = V;
}

void TParametresServiceWebAdmin::SetPortTCP(const String& APort) {
  FPortTCP = APort;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetPlagesAdressesSoap(const String& APlages) {
  FPlagesAdressesSoap = APlages;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  // Reduces the value to 1 or 0, whereas the constructor keeps the number it read: a stored 5
  // survives a change of port but becomes 1 after SetAdministrable(true).
  FAdministrable = AValeur ? 1 : 0;
  Enregistrer();
}

// Called by the setters after they change their field; it rewrites the three values together.
// Without a store the change lives in memory alone.
void TParametresServiceWebAdmin::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml N;
  FPersistance->DeclarerSection(CSectionWebAdmin, 1, N, true);
  // Zero is expressed by leaving the element out.
  if (FAdministrable != 0) AjouterEnfantTexte(N, u"ADMINISTRABLE", IntToStr(FAdministrable));
  AjouterEnfantTexte(N, u"PORTTCP", FPortTCP);
  AjouterEnfantTexte(N, u"PLAGESADRESSESSOAP", FPlagesAdressesSoap);
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// SymantecScanEngine

namespace {
// The stored words are matched exactly, accents included; GetParametres raises on other text.
constexpr char16_t CActive[] = u"Activé";
constexpr char16_t CDesactive[] = u"Désactivé";

// A dotted IPv4 address in ASCII; the limited-broadcast address is no server's address.
bool LireAdresseIPv4(const String& ATexte, std::array<Byte, 4>& AAdresse) {
  if (ATexte.empty() || ATexte.size() > 15) return false;
  for (const char16_t C : ATexte)
    if (C > 0x7F) return false;
  in_addr A{};
  if (inet_pton(AF_INET, StringVersUtf8(ATexte).c_str(), &A) != 1) return false;
  std::memcpy(AAdresse.data(), &A.s_addr, 4);
  return AAdresse != std::array<Byte, 4>{255, 255, 255, 255};
}

String EcrireAdresseIPv4(const std::array<Byte, 4>& AAdresse) {
  return IntToStr(AAdresse[0]) + u"." + IntToStr(AAdresse[1]) + u"." + IntToStr(AAdresse[2]) + u"." +
         IntToStr(AAdresse[3]);
}

bool LirePort(const String& ATexte, Word& APort) {
  const std::string T = StringVersUtf8(ATexte);
  // Five digits at most keep std::stoi in range; the next test then rejects 65536 to 99999. "8080"
  // passes, "-1" and "" do not, and APort is untouched on failure.
  if (T.empty() || T.size() > 5 || T.find_first_not_of("0123456789") != std::string::npos) return false;
  const int N = std::stoi(T);
  if (N > 65535) return false;
  APort = static_cast<Word>(N);
  return true;
}
}  // namespace

bool ResoudreNomIPv4(const String& ANom, std::array<Byte, 4>& AAdresse) {
  if (ANom.empty()) return false;
  addrinfo Indices{};
  // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid. The first
  // address returned is taken.
  Indices.ai_family = AF_INET;
  addrinfo* Resultat = nullptr;
  if (getaddrinfo(StringVersUtf8(ANom).c_str(), nullptr, &Indices, &Resultat) != 0 || !Resultat) return false;
  const auto* Adresse = reinterpret_cast<const sockaddr_in*>(Resultat->ai_addr);
  // Copied before freeaddrinfo, which releases the memory Adresse points into.
  std::memcpy(AAdresse.data(), &Adresse->sin_addr.s_addr, 4);
  freeaddrinfo(Resultat);
  return true;
}

TParametresAntiVirus::TParametresAntiVirus(bool ALiberationAutomatique,
                                           TRef<IPersistanceParametresApplicatif> APersistance, String ATypeDeClient,
                                           TResolutionNomIPv4 AResolution)
    : TObjetInterfacable(ALiberationAutomatique),
      FPersistance(std::move(APersistance)),
      FTypeDeClient(std::move(ATypeDeClient)),
      FResolution(AResolution) {}

void TParametresAntiVirus::GetParametres(TypeParametresSse& AParametres) {
  // Loads once, into a local P: when a value is invalid the exception leaves FCharge false and the
  // cache unchanged, so the next call reads the section again.
  if (!FCharge) {
    TypeParametresSse P;
    P.FTypeDeClient = FTypeDeClient;
    const TNoeudXml S = Section(FPersistance.get(), CSectionSse);
    if (!S.EstNul()) {
      String V;
      if (TexteEnfant(S, u"InterrogerServeur", V)) {
        if (V == CActive)
          P.FInterrogerServeur = true;
        else if (V == CDesactive)
          P.FInterrogerServeur = false;
        else
          throw Exception(Texte(SEtatInterrogationSseInvalide, {V}));
      }
      if (TexteEnfant(S, u"AdresseIpServeur", V) && !LireAdresseIPv4(V, P.FAdresseIpServeur))
        throw Exception(Texte(SAdresseIpV4Invalide, {V}));
      // Read after the address on purpose of precedence: a name that resolves replaces the stored
      // address, and one that does not, or a null FResolution, leaves it.
      if (TexteEnfant(S, u"NomServeur", V)) {
        P.FNomServeur = V;
        std::array<Byte, 4> Resolue{};
        if (FResolution && FResolution(V, Resolue)) P.FAdresseIpServeur = Resolue;
      }
      if (TexteEnfant(S, u"PortIpServeur", V) && !LirePort(V, P.FPortIpServeur))
        throw Exception(Texte(SPortIpInvalide, {V}));
    }
    FParametres = P;
    FCharge = true;
  }
  AParametres = FParametres;
}

void TParametresAntiVirus::SetParametres(const TypeParametresSse& AParametres) {
  // Without a store nothing is kept, not even in the cache.
  if (!FPersistance) return;
  TNoeudXml S;
  FPersistance->DeclarerSection(CSectionSse, 1, S, true);
  if (!S.EstNul()) {
    AjouterEnfantTexte(S, u"InterrogerServeur", AParametres.FInterrogerServeur ? CActive : CDesactive);
    AjouterEnfantTexte(S, u"NomServeur", AParametres.FNomServeur);
    AjouterEnfantTexte(S, u"AdresseIpServeur", EcrireAdresseIPv4(AParametres.FAdresseIpServeur));
    AjouterEnfantTexte(S, u"PortIpServeur", IntToStr(AParametres.FPortIpServeur));
    // The cache follows what was just written, so a later GetParametres returns these values
    // without reading or resolving the name again.
    FParametres = AParametres;
    FCharge = true;
  }
  FPersistance->Enregistrer();
}

}  // namespace qv

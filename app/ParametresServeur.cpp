/*
 * Keeps three groups of server settings, each in its own section of the persisted settings
 * document. Reading goes through Section, and an absent section or element leaves the value
 * already in memory. Writing declares the section, adds its values as text elements and then saves
 * through the persistence object. Without a persistence object, reads find nothing and setters
 * change memory only.
 */
#include "app/ParametresServeur.h"

#include <string>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {
constexpr char16_t CSectionBaseDemarrage[] = u"ParametresBaseDemarrage";
constexpr char16_t CSectionConnexion[] = u"ParametresConnexionServeur";
constexpr char16_t CSectionWebAdmin[] = u"PARAMETRESSERVICEWEBADMIN";

String Booleen(bool A) { return A ? u"true" : u"false"; }

// Gives a null node when there is no persistence or no such section, which callers test with
// EstNul. The section's version and whether it came from the collector are read but not passed on.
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
  // An unchanged value returns early, which spares a write of the settings.
  if (AValeur == FChargementBase) return;
  FChargementBase = AValeur;
  Enregistrer();
}

void TImplGestionBaseDemarrageServeur::SetNomBase(const String& ANom) {
  if (ANom == FNomBase) return;
  FNomBase = ANom;
  Enregistrer();
}

void TImplGestionBaseDemarrageServeur::Charger() {
  const TNoeudXml S = Section(FPersistance.get(), CSectionBaseDemarrage);
  if (S.EstNul()) return;
  String V;
  // The fields are assigned directly, not through the setters, so loading does not save the
  // settings back.
  if (TexteEnfant(S, u"ChargementBase", V)) FChargementBase = V == u"true";
  if (TexteEnfant(S, u"NomBase", V)) FNomBase = V;
}

void TImplGestionBaseDemarrageServeur::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml S;
  // Both values are written whichever one changed, so Charger should run before a setter;
  // otherwise the other stored value would be replaced by the one in memory.
  FPersistance->DeclarerSection(CSectionBaseDemarrage, 1, S, true);
  AjouterEnfantTexte(S, u"ChargementBase", Booleen(FChargementBase));
  AjouterEnfantTexte(S, u"NomBase", FNomBase);
  FPersistance->Enregistrer();
}

// ---------------------------------------------------------------------------------------------
// ParametresConnexionServeur

void TStockageParametresConnexionServeur::Lire(TypeParametresConnexionServeur& AServeur) {
  const TNoeudXml S = Section(FPersistance.get(), CSectionConnexion);
  if (S.EstNul()) return;
  String V;
  if (TexteEnfant(S, u"DeconnexionClientsTcpMorts", V)) AServeur.DeconnexionClientsTcpMorts = V == u"true";
  // The two switches treat odd text differently: "yes" turns ActivationUDP on but
  // DeconnexionClientsTcpMorts off, since one looks for "false" and the other for "true".
  if (TexteEnfant(S, u"ActivationUDP", V)) AServeur.ActivationUDP = V != u"false";
  // An empty port is ignored and the caller's value in AServeur stays.
  if (TexteEnfant(S, u"PortUDP", V) && !V.empty()) AServeur.PortUDP = V;
  if (TexteEnfant(S, u"PortTCP", V) && !V.empty()) AServeur.PortTCP = V;
}

void TStockageParametresConnexionServeur::Ecrire(const TypeParametresConnexionServeur& AServeur) {
  if (!FPersistance) return;
  TNoeudXml S;
  FPersistance->DeclarerSection(CSectionConnexion, 1, S, true);
  AjouterEnfantTexte(S, u"DeconnexionClientsTcpMorts", Booleen(AServeur.DeconnexionClientsTcpMorts));
  AjouterEnfantTexte(S, u"ActivationUDP", Booleen(AServeur.ActivationUDP));
  AjouterEnfantTexte(S, u"PortUDP", AServeur.PortUDP);
  AjouterEnfantTexte(S, u"PortTCP", AServeur.PortTCP);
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
    // One to three digits are converted; "", "-1" and "1000" give 0. Testing the characters and
    // length first keeps std::stoi from throwing.
    FAdministrable = !N.empty() && N.size() < 4 && N.find_first_not_of("0123456789") == std::string::npos
                         ? static_cast<Byte>(std::stoi(N))
                         : 0;
  }
  // An empty text is accepted here, unlike the ports of the connection section.
  if (TexteEnfant(S, u"PORTTCP", V)) FPortTCP = V;
}

// There is no comparison with the old value: each call saves, even for the same port.
void TParametresServiceWebAdmin::SetPortTCP(const String& APort) {
  FPortTCP = APort;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  FAdministrable = AValeur ? 1 : 0;
  Enregistrer();
}

void TParametresServiceWebAdmin::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml N;
  FPersistance->DeclarerSection(CSectionWebAdmin, 1, N, true);
  // A value of 0 writes no ADMINISTRABLE element, whereas PORTTCP is written even when empty.
  if (FAdministrable != 0) AjouterEnfantTexte(N, u"ADMINISTRABLE", IntToStr(FAdministrable));
  AjouterEnfantTexte(N, u"PORTTCP", FPortTCP);
  FPersistance->Enregistrer();
}

}  // namespace qv

/*
 * Holds the values of the connection settings form, checks them and runs the form on behalf of a
 * caller. EditerParametres loads the settings, lets the display callback edit and validate them,
 * then reads them back. The sender's fields are kept here, while the server part is delegated to
 * Frame in Charger, Lire and Valider. TesterEnvoiSMS stands apart and tries one exchange with the
 * SMS gateway.
 */
#include "messaging/FicheParametresInternet.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/systeme/QVPath.h"
#include "messaging/GestionnaireSMS.h"

namespace qv {

TFicheParametresInternet::TFicheParametresInternet(TRef<IServiceProfilsMessagerie> AProfils) {
  if (!AProfils) return;
  try {
    // A failed call leaves the list empty, which hides the profiles button instead of preventing
    // the form from opening.
    FProfils = AProfils->RecupererListe();
  } catch (const Exception&) {
    FProfils.clear();
  }
}

void TFicheParametresInternet::Charger(const TypeParametresSmtp& P) {
  FConfirmes = P.Confirmes;
  NomExpediteur = P.NomExpediteur;
  AdresseExpediteur = P.AdresseExpediteur;
  AdresseReponse = P.AdresseReponse;
  ConserverUneCopie = P.ConserverUneCopie;
  AdresseDesCopies = P.AdresseDesCopies;
  Frame.Charger(P);
}

// Writes only the fields the form edits; the others in P keep their value. Frame.Lire comes last
// and may raise on the port, with the sender's fields already written to P.
void TFicheParametresInternet::Lire(TypeParametresSmtp& P) const {
  P.Confirmes = FConfirmes;
  P.NomExpediteur = NomExpediteur;
  P.AdresseExpediteur = AdresseExpediteur;
  P.AdresseReponse = AdresseReponse;
  P.ConserverUneCopie = ConserverUneCopie;
  P.AdresseDesCopies = AdresseDesCopies;
  Frame.Lire(P);
}

bool TFicheParametresInternet::Valider(TypeEchecValidation& AEchec) {
  if (NomExpediteur.empty()) {
    AEchec = {TypeChampParametres::NomExpediteur, Texte(SNomExpediteurObligatoire)};
    return false;
  }
  if (AdresseExpediteur.empty()) {
    AEchec = {TypeChampParametres::AdresseExpediteur, Texte(SAdresseExpediteurObligatoire)};
    return false;
  }
  // The copies' address is required only when copies are kept.
  if (ConserverUneCopie && AdresseDesCopies.empty()) {
    AEchec = {TypeChampParametres::AdresseDesCopies, Texte(SAdresseCopiesObligatoire)};
    return false;
  }
  if (!Frame.Valider(AEchec)) return false;
  // Set only once the sender's fields and the frame have passed; Lire then carries it into the
  // settings.
  FConfirmes = true;
  return true;
}

void TFicheParametresInternet::ChoisirProfil(size_t AIndice) {
  if (AIndice >= FProfils.size()) return;
  TypeParametresSmtp P;
  Lire(P);
  const TypeParametresSmtp& S = FProfils[AIndice].Parametres;
  P.NomServeur = S.NomServeur;
  P.PortIpServeur = S.PortIpServeur;
  P.TimeOut = S.TimeOut;
  P.TLSImplicite = S.TLSImplicite;
  P.IgnorerStartTls = S.IgnorerStartTls;
  P.Identifiant = S.Identifiant;
  P.MotDePasse = S.MotDePasse;
  P.AvecAuthentification = S.AvecAuthentification;
  // Only the frame is reloaded, so the sender's fields and FConfirmes stay as they were.
  Frame.Charger(P);
}

TypeResultatTestSMS TesterEnvoiSMS() {
  TypeEnteteSMS Entete;
  Entete.NoClient = u"12345";
  Entete.NoEtablissement = u"1234567A";
  Entete.Produit = u"KRT";
  try {
    TypeRetourSMS Retour;
    // The returned bool is ignored on purpose of the test: GetDateEcheance lets exceptions
    // through, and only an exception means that the gateway could not be reached.
    GestionnaireSMS()->GetDateEcheance(Entete, Retour);
    return {true, Texte(STitreSMSEtablie), Texte(SRappelIdentifiantSMS)};
  } catch (...) {
  }
  const String Programme = ExtractFileName(CheminExecutable());
  const String CRLF = u"\r\n";
  const String Message = Texte(SConseilProxyWindows) + CRLF + Texte(SConseilPanneauProxy) + CRLF + CRLF +
                         Texte(SConseilAntiVirus, {Programme}) + CRLF + CRLF + Texte(SConseilPareFeuPoste, {Programme}) +
                         CRLF + CRLF + Texte(SConseilPareFeuReseau);
  return {false, Texte(STitreSMSImpossible), Message};
}

bool TDemandeParametresInternet::EditerParametres(TypeParametresSmtp& AParametres, const TAffichage& AAffichage,
                                                  TRef<IServiceProfilsMessagerie> AProfils) {
  TFicheParametresInternet Fiche(std::move(AProfils));
  Fiche.Charger(AParametres);
  if (!AAffichage || !AAffichage(Fiche)) return false;
  // Read into a copy that starts from the current settings: fields the form does not show are
  // kept, and if Lire raises, AParametres has not changed.
  TypeParametresSmtp P = AParametres;
  Fiche.Lire(P);
  AParametres = P;
  return true;
}

}  // namespace qv

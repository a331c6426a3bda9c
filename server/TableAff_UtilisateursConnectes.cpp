/*
 * Builds the displayed list of clients from the server's own tables and keeps a viewer informed of
 * changes. The action object passes the server's tables to the filling function, which turns each
 * client into a display record and adds it to the display table. That table's two indexes then
 * serve the displayed order and the search for a relay's clients. The table is a snapshot: a
 * change on the server only triggers the viewer's callback, and the viewer must fill the table
 * again to see it.
 */
#include "server/TableAff_UtilisateursConnectes.h"

#include <netinet/in.h>

#include <string>

#include "core/base/Chaines.h"
#include "core/base/Format.h"

namespace qv {

TAffichageListeUtilisateurConnecte::TAffichageListeUtilisateurConnecte() {
  // Filtered on Affiche, so a hidden record has no position and is not counted. The parent
  // precedes the connection in the key, which keeps a relay and its clients side by side, a relay
  // being its own parent.
  FIndexAffiches = CreerIndexFiltre(false, {u"!Protocole", u"IdentConnexionParent", u"IdentConnexion", u"GenreUtilisateur",
                                            u"StrIdentite"},
                                    u"Affiche");
  FIndexRelais = CreerIndex(false, {u"Protocole", u"IdentConnexionParent"});
}

Cardinal TAffichageListeUtilisateurConnecte::AjouterUtilisateur(const TypeAffUtilisateurConnecte& AUtilisateur) {
  // Works on a copy because both flags are forced to true, whatever the given record holds.
  TypeAffUtilisateurConnecte U = AUtilisateur;
  U.Affiche = true;
  U.Deploye = true;
  return Creer(U);
}

Integer TAffichageListeUtilisateurConnecte::NombreAffiches() { return FIndexAffiches->NombreArticles(); }

Cardinal TAffichageListeUtilisateurConnecte::GetAffiche(Integer APosition, TypeAffUtilisateurConnecte& AUtilisateur) {
  // Ranks in the index start at 1 and positions at 0, so position 0 asks for rank 1.
  const Cardinal Numero = FIndexAffiches->NumeroDeRang(APosition + 1);
  if (Numero == 0 || !LireArticle(Numero, AUtilisateur)) return 0;
  return Numero;
}

TAffUtilisateurConnecteDynArray TAffichageListeUtilisateurConnecte::ClientsRelayes(const TypeAffUtilisateurConnecte& AUtilisateur) {
  TAffUtilisateurConnecteDynArray Resultat;
  if (AUtilisateur.Protocole != TCP) return Resultat;
  for (Cardinal Numero : ListeNumerosDeCle(FIndexRelais, AUtilisateur, 2)) {
    TypeAffUtilisateurConnecte U;
    // The relay shares the key of its clients and is left out here. With connections 5, 7 and 9
    // all under parent 5, the result is 7 and 9, also when the record given is 7 itself.
    if (LireArticle(Numero, U) && U.IdentConnexion != U.IdentConnexionParent) Resultat.push_back(std::move(U));
  }
  return Resultat;
}

void TAffichageListeUtilisateurConnecte::SetDeploye(Cardinal ANumero, bool AValeur) {
  TypeAffUtilisateurConnecte U;
  // An unknown number is ignored without an error.
  if (!LireArticle(ANumero, U)) return;
  U.Deploye = AValeur;
  Modifier(ANumero, U);
}

void TAffichageListeUtilisateurConnecte::SetAffiche(Cardinal ANumero, bool AValeur) {
  TypeAffUtilisateurConnecte U;
  if (!LireArticle(ANumero, U)) return;
  U.Affiche = AValeur;
  // Written back through the table so that the filtered index follows. A record hidden this way
  // leaves the displayed order, but Tous still returns it.
  Modifier(ANumero, U);
}

TAffUtilisateurConnecteDynArray TAffichageListeUtilisateurConnecte::Tous() const {
  TAffUtilisateurConnecteDynArray Resultat;
  for (Cardinal Numero : ListeNumeros()) {
    TypeAffUtilisateurConnecte U;
    if (LireArticle(Numero, U)) Resultat.push_back(std::move(U));
  }
  return Resultat;
}

String PosteClient(const TypeClientIP& AClient) {
  // The socket address holds the port in network byte order, so it is converted before being
  // shown.
  const auto Port = static_cast<Integer>(ntohs(AClient.Adresse.sin_port));
  String Poste = AClient.Host.empty() ? TexteAdresseSocket(AClient.Adresse) + u":" + Format(u"%d", {Port})
                                      : AClient.Host + u" : " + Format(u"%d", {Port});
  // A differing parent marks a client behind a relay, whose port is cut off. Host "PC1" with port
  // 4000 first gives "PC1 : 4000", is cut to "PC1 " at the colon, and ends as "PC1" once the
  // trailing blank is removed.
  if (AClient.IdentConnexion != AClient.IdentConnexionParent) {
    const size_t DeuxPoints = Poste.find(u':');
    if (DeuxPoints != String::npos) {
      Poste.resize(DeuxPoints);
      SupprimerBlancsFin(Poste);
    }
  }
  return Poste;
}

namespace {

TypeAffUtilisateurConnecte AffichageDe(const TypeClientIP& AClient) {
  // Value-initialised because only the fields common to both kinds of client are set here. For
  // present clients the others, such as the connection time and file sizes, keep these initial
  // values.
  TypeAffUtilisateurConnecte U{};
  U.IdentConnexion = static_cast<Cardinal>(AClient.IdentConnexion);
  U.IdentConnexionParent = static_cast<Cardinal>(AClient.IdentConnexionParent);
  U.Poste = PosteClient(AClient);
  U.Statut = AClient.Statut;
  U.GenreClient = AClient.GenreClient;
  U.Protocole = AClient.Proto;
  return U;
}

}  // namespace

void RemplirAffichageUtilisateurs(TAffichageListeUtilisateurConnecte& ATable, const TXiClientConnecte* AConnectes,
                                  const TXiClientPresent* APresents, bool ATcpSeul, bool AModeExclusif) {
  ATable.Vider();
  TypeClientIP Client;
  if (AConnectes)
    for (Cardinal Numero : AConnectes->ListeNumeros()) {
      // A number whose record cannot be read is skipped, so the rest of the list is still shown.
      if (!AConnectes->LireArticle(Numero, Client)) continue;
      TypeAffUtilisateurConnecte U = AffichageDe(Client);
      U.ModeExclusifVerrouille = Client.ModeExclusifVerrouille;
      U.ModeExclusif = Client.ModeExclusif;
      U.TailleTotale = static_cast<Integer>(Client.InfosEmissionFichier.Taille);
      U.TailleRecu = static_cast<Integer>(Client.InfosEmissionFichier.NbRecu);
      U.HeureConnexion = Client.HeureConnexion;
      U.GenreUtilisateur = Client.GenreUtilisateur;
      U.GenreBaseDemandee = Client.GenreBaseDemandee;
      U.StrBase = Client.StrBaseDemandee;
      U.StrIdentite = Client.StrIdentiteClient;
      ATable.AjouterUtilisateur(U);
    }
  if (!ATcpSeul && APresents)
    for (Cardinal Numero : APresents->ListeNumeros()) {
      if (!APresents->LireArticle(Numero, Client)) continue;
      TypeAffUtilisateurConnecte U = AffichageDe(Client);
      // A present client is shown with a dash in place of a base and an identity.
      U.StrBase = u"-";
      U.StrIdentite = u"-";
      ATable.AjouterUtilisateur(U);
    }
  ATable.ModeExclusifServeur = AModeExclusif;
}

TActionUtilisateursConnectesServeur::TActionUtilisateursConnectesServeur(TRef<IServeur> AServeur, bool ATcpSeul)
    : TObjetInterfacable(true), FServeur(std::move(AServeur)), FTcpSeul(ATcpSeul) {
  Abonner(true);
}

// The callback captures this object, so the subscription must end before the object does.
TActionUtilisateursConnectesServeur::~TActionUtilisateursConnectesServeur() { Abonner(false); }

void TActionUtilisateursConnectesServeur::Abonner(bool AAbonner) {
  TPublisherServeur* Publisher = FServeur ? FServeur->GetPublisherServeur() : nullptr;
  if (!Publisher) return;
  // Subscribing and unsubscribing share this loop, so both cover the same events; an event added
  // here is handled on both sides.
  for (const TypeEvenementServeur E : {ES_OnChangementClientsPresents, ES_OnChangementClientsConnectes, ES_OnChangementModeExclusif})
    Publisher->AbonnerOuDesabonner(AAbonner, {TPublisherServeur::EvenementServeur(E)},
                                   TypeCallbackNotification(CleIdentite, this,
                                                            [this](TPublisher*, const TStringDynArray&, void*) {
                                                              // Read when the event arrives, so the viewer may set
                                                              // or replace its callback after construction. The
                                                              // test is needed because calling an empty
                                                              // std::function throws.
                                                              if (FSurChangement) FSurChangement();
                                                            }));
}

void TActionUtilisateursConnectesServeur::Remplir(TAffichageListeUtilisateurConnecte& ATable) {
  // Without a server the table is still emptied and its mode reset, so no rows from an earlier
  // filling remain.
  if (!FServeur) {
    RemplirAffichageUtilisateurs(ATable, nullptr, nullptr, FTcpSeul, false);
    return;
  }
  RemplirAffichageUtilisateurs(ATable, FServeur->ClientsConnectes(), FTcpSeul ? nullptr : FServeur->ClientsPresents(),
                               FTcpSeul, FServeur->ModeExclusif());
}

void TActionUtilisateursConnectesServeur::DeconnecterClient(Cardinal AIdentConnexion, TypeModeDeconnexionApplicatif AMode) {
  if (FServeur) FServeur->DeconnecterClient(static_cast<Integer>(AIdentConnexion), AMode);
}

}  // namespace qv

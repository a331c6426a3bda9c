#include "admin/console/VltServiceAdminServeurPorts.h"

#include <arpa/inet.h>

#include "admin/PortsAdministration.h"
#include "app/AdminJournalEvenement.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/config/I_InformationApplication.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVPath.h"
#include "admin/served/FichiersServeur.h"
#include "admin/console/GestionSynchroDozeZod.h"
#include "server/ImplInfosDozeZodServeur.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/ImplServicesUTI.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"

namespace qv {

QV_RESOURCESTRING(SPortsArretMiseEnService, u"Arrêt de la mise en service")
QV_RESOURCESTRING(SPortsEchecArretMiseEnService, u"Échec lors de l'arrêt de la mise en service")
QV_RESOURCESTRING(SPortsMiseEnService, u"Mise en service de la base courante")
QV_RESOURCESTRING(SPortsDeconnexion, u"Déconnexion de l'utilisateur %s")
QV_RESOURCESTRING(SPortsEchecDeconnexion, u"Echec lors de la déconnexion de l'utilisateur %s")
QV_RESOURCESTRING(SPortsServiceIndisponible, u"Le service %s n'est pas disponible")
QV_RESOURCESTRING(SPortsMotDePasseSPR, u"Attribution du mot de passe SPR")
QV_RESOURCESTRING(SPortsEchecMotDePasseSPR, u"Echec lors de l'attribution du mot de passe SPR")
QV_RESOURCESTRING(SPortsMotDePasseSPRCourt, u"Le mot de passe doit comporter au moins 8 caractères")
QV_RESOURCESTRING(SPortsEchecRemplacement, u"Echec du remplacement")
QV_RESOURCESTRING(SPortsFichierProfilsInvalide, u"Le fichier %s n'est pas un fichier téléchargé")
QV_RESOURCESTRING(SPortsDozeZodIndisponible, u"La synchronisation DozeZod n'est pas disponible sur ce serveur")

namespace {

void JournalPorts(const String& ACategorie, Integer AStatut, const String& AMessage) {
  if (const auto J = ExtensionPubliee<IAdminJournalEvenement>()) J->AjouterEvenement(ACategorie, AStatut, AMessage);
}

TRef<IAdministrationGestionPublication> PublicationConsole() {
  const auto P = ExtensionPubliee<IAdministrationGestionPublication>();
  if (!P) throw Exception(Texte(SPortsServiceIndisponible, {String(u"IAdministrationGestionPublication")}));
  return P;
}

bool ChampBooleenConsole(const TArgumentsSoap& A, StringView ANom, StringView AChamp) {
  const String V(Trim(A.Champ(ANom, AChamp)));
  return V == u"true" || V == u"1";
}

// The name of value AValeur of a declared enumeration, value for value; the first when out of range.
String ValeurEnumeration(StringView AEnumeration, size_t AValeur) {
  for (const TEnumerationSoapDeclaree& E : EnumerationsSoapAdministration())
    if (E.Nom == AEnumeration && !E.Valeurs.empty()) return E.Valeurs[AValeur < E.Valeurs.size() ? AValeur : 0];
  return {};
}

// The name of the users base's user of that ciphered login; empty when none.
String NomUtilisateurDuLogin(const TypeLoginCrypte& ALogin) {
  TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  TypeUtilisateur U;
  const Cardinal Numero = Utilisateurs ? Utilisateurs->ChercherParLogin(ALogin) : 0;
  return Numero != 0 && Utilisateurs->LireSiExiste(Numero, U) ? U.NomUtilisateur : String();
}

String ClientConnecte(const TypeClientIP& C, bool ATcp) {
  auto Chaine = [](StringView N, const String& V) { return ElementSoap(N, u"xsd:string", V); };
  auto Entier = [](StringView N, StringView T, Int64 V) { return ElementSoap(N, T, IntToStr(V)); };
  String R = Entier(u"IdentConnexion", u"xsd:unsignedInt", static_cast<Cardinal>(C.IdentConnexion)) +
             Entier(u"IdentConnexionParent", u"xsd:unsignedInt", static_cast<Cardinal>(C.IdentConnexionParent)) +
             ElementSoap(u"Protocole", u"pn:TypeGenreProtocole", ValeurEnumeration(u"TypeGenreProtocole", ATcp ? 1 : 0)) +
             Chaine(u"Poste", C.Host) +
             Entier(u"AdresseIp", u"xsd:int", static_cast<Integer>(ntohl(C.Adresse.sin_addr.s_addr))) +
             Entier(u"PortTcp", u"xsd:int", ntohs(C.Adresse.sin_port));
  R += Chaine(u"StrBaseDemandee", ATcp ? C.StrBaseDemandee : String()) +
       ElementSoap(u"GenreBaseDemandee", u"pn:TypeGenreBaseDemandeePourConnexion",
                   ValeurEnumeration(u"TypeGenreBaseDemandeePourConnexion", ATcp ? static_cast<size_t>(C.GenreBaseDemandee) : 0)) +
       Entier(u"GenreUtilisateur", u"xsd:unsignedInt", ATcp ? C.GenreUtilisateur : 0) +
       // The logins stay ciphered: neither code is sent; the user is found by his ciphered login.
       Chaine(u"CodeUtilisateur", {}) + Chaine(u"CodeUtilisateurEtendu", {}) +
       Chaine(u"NomUtilisateur", ATcp ? NomUtilisateurDuLogin(C.Login) : String()) +
       Chaine(u"Information", ATcp ? C.StrIdentiteClient : String(u"-")) +
       ElementSoap(u"Statut", u"pn:TypeStatutClientConnecte", ValeurEnumeration(u"TypeStatutClientConnecte", C.Statut)) +
       ElementSoap(u"Genre", u"pn:TypeGenreClient", ValeurEnumeration(u"TypeGenreClient", C.GenreClient)) +
       ElementSoap(u"ModeExclusif", u"xsd:boolean", BooleenSoap(C.ModeExclusif)) +
       ElementSoap(u"HeureConnexion", u"xsd:dateTime", DateHeureSoap(C.HeureConnexion)) +
       ElementSoap(u"HeureCourante", u"xsd:dateTime", DateHeureSoap(Now()));
  return ElementSoapStructure(u"item", u"pn:TInfosClientConnecte", R);
}

template <class TXiClients>
void AjouterClients(TXiClients* AListe, bool ATcp, String& AItems, size_t& ANombre) {
  if (!AListe) return;
  for (Cardinal Numero : const_cast<std::remove_const_t<TXiClients>*>(AListe)->ListeNumeros()) {
    TypeClientIP Client;
    if (!AListe->LireSiExiste(Numero, Client)) continue;
    AItems += ClientConnecte(Client, ATcp);
    ++ANombre;
  }
}

// AOperation of the synchronisation manager with the request's APath, only while the stored
// settings are active.
void DemanderSynchroDozeZod(const TArgumentsSoap& A, void (IGestionSynchroDozeZod::*AOperation)(const String&)) {
  const auto Infos = ExtensionPubliee<IInfosDozeZod>();
  if (!Infos) return;
  TypeInfosDozeZod I{};
  Infos->GetInfos(I);
  if (!I.Actif) return;
  const String Chemin = A.Texte(u"APath");
  const TRef<IGestionSynchroDozeZod> Synchro = GetGestionSynchroDozeZod();
  if (!Synchro) throw Exception(Texte(SPortsDozeZodIndisponible));
  ((*Synchro).*AOperation)(Chemin);
}

TRef<IGestionNetBaseUtilisateurs> BaseUtilisateurs() {
  const auto G = ExtensionPubliee<IGestionNetBaseUtilisateurs>();
  if (!G || !G->GetBaseXi()) throw Exception(Texte(SPortsServiceIndisponible, {String(u"IGestionNetBaseUtilisateurs")}));
  return G;
}

// A file of the download folder: "|TELECHARGEMENT|\rest" kept inside that folder.
String FichierTelecharge(const String& ARelatif) {
  const auto R = ExtensionPubliee<IGestionnaireRepertoire>();
  static constexpr StringView Code = u"|TELECHARGEMENT|";
  String Reste = ARelatif.starts_with(Code) ? ARelatif.substr(Code.size()) : String();
  if (!Reste.empty() && EstDelimiteur(Reste.front())) Reste.erase(0, 1);
  const String Dossier = R ? R->GetChemin(u"TELECHARGEMENT") : String();
  const String Nom = Dossier.empty() || Reste.empty() ? String() : CheminContenuDansRacine(Dossier, Reste);
  if (Nom.empty()) throw Exception(Texte(SPortsFichierProfilsInvalide, {ARelatif}));
  return Nom;
}

}  // namespace

bool TIHMGestionPublicationConsoleAdmin::Confirmer(const String& AQuestion) {
  FMessage = AQuestion;
  FRefus = !FForcerArret;
  return FForcerArret;
}

void TIHMGestionPublicationConsoleAdmin::Verifier() const {
  if (FRefus) throw REDesactivationImpossibleClientsConnectes(FMessage);
}

TPortSoap PortEtatServeur() {
  return TPortSoap::Declare(
      u"EtatServeur",
      {
          {u"GetInfosEtatServeur",
           [](const TArgumentsSoap&) {
             const TRef<IServeur> S = GetServeur();
             const Integer N = GetNumeroBaseCourante();
             String Nom = GetNomCompletNetBase(N);
             if (const auto R = ExtensionPubliee<IGestionnaireRepertoire>()) Nom = R->EncoderChemin(Nom);
             return ElementSoap(u"Actif", u"xsd:boolean", BooleenSoap(S && S->EstActif())) +
                    ElementSoap(u"BaseChargee", u"xsd:boolean", BooleenSoap(EstNetBaseChargee(N))) +
                    ElementSoap(u"NomBaseChargee", u"xsd:string", Nom) +
                    ElementSoap(u"ModeExclusif", u"xsd:boolean", BooleenSoap(S && S->ModeExclusif()));
           }},
          {u"GetClientsConnectes",
           [](const TArgumentsSoap&) {
             String Items;
             size_t Nombre = 0;
             if (const TRef<IServeur> S = GetServeur()) {
               AjouterClients(S->ClientsConnectes(), true, Items, Nombre);
               AjouterClients(S->ClientsPresents(), false, Items, Nombre);
             }
             return Items;
           }},
          {u"GetInfosVersion",
           [](const TArgumentsSoap&) {
             TypeVersion V;
             String Millesime;
             if (const auto I = ExtensionPubliee<IInformationApplicationVT>()) {
               V = I->GetVersion();
               I->TexteAnnee(V, Millesime);
             } else if (const auto J = ExtensionPubliee<IInformationApplication>()) {
               V = J->GetVersion();
             }
             String R;
             const char16_t* Noms[] = {u"NoVersion", u"NoSousVersion", u"NoRelease", u"NoSousRelease"};
             for (size_t K = 0; K < 4; ++K)
               R += ElementSoap(Noms[K], u"xsd:unsignedInt", IntToStr(K < V.Numeros.size() ? V.Numeros[K] : 0));
             return R + ElementSoap(u"Millesime", u"xsd:string", Millesime);
           }},
      });
}

TPortSoap PortPublicationServeur() {
  return TPortSoap::Declare(
      u"PublicationServeur",
      {
          {u"ArreterMiseEnService",
           [](const TArgumentsSoap& A) {
             const auto Confirmation = Creer<TIHMGestionPublicationConsoleAdmin>(ChampBooleenConsole(A, u"AContexte", u"ForcerArret"));
             try {
               PublicationConsole()->ArreterMiseEnService(TRef<IConfirmationArret>(Confirmation.get()));
               Confirmation->Verifier();
               JournalPorts(u"HIST", 0, Texte(SPortsArretMiseEnService));
             } catch (const REDesactivationImpossibleClientsConnectes&) {
               throw;
             } catch (const Exception& E) {
               JournalPorts(u"HIST", 2, Texte(SPortsEchecArretMiseEnService));
               JournalPorts(u"TRACE", 2, E.Message());
               throw;
             }
             return String();
           }},
          {u"MettreEnService",
           [](const TArgumentsSoap&) {
             PublicationConsole()->MettreEnService();
             JournalPorts(u"HIST", 0, Texte(SPortsMiseEnService));
             return String();
           }},
          {u"EnregistrerParametresPublication",
           [](const TArgumentsSoap&) {
             PublicationConsole()->EnregistrerParametresPublication();
             return String();
           }},
          {u"InitialiserParametres",
           [](const TArgumentsSoap&) {
             PublicationConsole()->InitialiserParametres();
             return String();
           }},
          {u"GetParametresPublication",
           [](const TArgumentsSoap&) {
             const auto P = PublicationConsole();
             return ElementSoap(u"ActiverUdp", u"xsd:boolean", BooleenSoap(P->GetActiverUdp())) +
                    ElementSoap(u"PortUdp", u"xsd:string", P->GetPortUdpServeur()) +
                    ElementSoap(u"PortTcp", u"xsd:string", P->GetPortTcpServeur()) +
                    ElementSoap(u"RechargerDerniereBase", u"xsd:boolean", BooleenSoap(P->GetRechargerDerniereBase()));
           }},
          {u"SetParametresPublication",
           [](const TArgumentsSoap& A) {
             const auto P = PublicationConsole();
             const bool Udp = ChampBooleenConsole(A, u"AParam", u"ActiverUdp");
             const String PortUdp = A.Champ(u"AParam", u"PortUdp");
             const String PortTcp = A.Champ(u"AParam", u"PortTcp");
             const bool Recharger = ChampBooleenConsole(A, u"AParam", u"RechargerDerniereBase");
             if (Udp != P->GetActiverUdp()) P->SetActiverUdp(Udp);
             if (PortUdp != P->GetPortUdpServeur()) P->SetPortUdpServeur(PortUdp);
             if (PortTcp != P->GetPortTcpServeur()) P->SetPortTcpServeur(PortTcp);
             if (Recharger != P->GetRechargerDerniereBase()) P->SetRechargerDerniereBase(Recharger);
             return String();
           }},
          {u"DeconnecterClient",
           [](const TArgumentsSoap& A) {
             const String Utilisateur = A.Champ(u"AParam", u"StrUtilisateur");
             try {
               Int64 Ident = 0;
               if (!EssayerEntierDecimal(Trim(A.Champ(u"AParam", u"IdentClient")), Ident, 0, UINT32_MAX))
                 throw Exception(u"IdentClient");
               PublicationConsole()->DeconnecterClient(static_cast<Integer>(static_cast<Cardinal>(Ident)));
               JournalPorts(u"HIST", 0, Texte(SPortsDeconnexion, {Utilisateur}));
             } catch (const Exception& E) {
               JournalPorts(u"HIST", 2, Texte(SPortsEchecDeconnexion, {Utilisateur}));
               JournalPorts(u"TRACE", 2, E.Message());
             }
             return String();
           }},
      });
}

TPortSoap PortGestionUtilisateurs() {
  return TPortSoap::Declare(
      u"GestionUtilisateurs",
      {
          {u"SetMotDePasseSPR",
           [](const TArgumentsSoap& A) {
             const String Texte_ = A.Texte(u"AMotDePasse");
             if (Texte_.size() < 8) throw REMotDePasseNonValide(Texte(SPortsMotDePasseSPRCourt));
             TypeMotDePasseCrypte MotDePasse;
             MotDePasse.SetValeurMajuscules(Texte_);
             try {
               const auto G = BaseUtilisateurs();
               const TOperationsBaseUtilisateurs Operations(G->GetBaseXi());
               const Cardinal Superviseur = Operations.Utilisateurs().NumeroSuperviseur();
               if (Superviseur == 0) throw Exception(Texte(SPortsEchecMotDePasseSPR));
               Operations.ModifierUtilisateur(Superviseur, [&](TypeUtilisateur& U) { U.MotDePasse = MotDePasse; });
               if (!G->Enregistrer()) throw Exception(Texte(SPortsEchecMotDePasseSPR));
               JournalPorts(u"HIST", 0, Texte(SPortsMotDePasseSPR));
             } catch (const Exception&) {
               JournalPorts(u"HIST", 2, Texte(SPortsEchecMotDePasseSPR));
             }
             return String();
           }},
          {u"RemplacerFichierProfils",
           [](const TArgumentsSoap& A) {
             const String Fichier = FichierTelecharge(A.Texte(u"AFichierProfil"));
             const auto G = BaseUtilisateurs();
             bool Remplace = false;
             try {
               Remplace = G->Remplacer(Fichier);
             } catch (const Exception&) {
               Remplace = false;
             }
             if (!Remplace) throw Exception(Texte(SPortsEchecRemplacement));
             TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
             TypeUtilisateur Superviseur;
             if (Utilisateurs && Utilisateurs->NumeroSuperviseur() != 0 &&
                 Utilisateurs->LireSiExiste(Utilisateurs->NumeroSuperviseur(), Superviseur))
               if (const auto Mdp = ExtensionPubliee<IFichierMDPSPRPourServiceNT>()) Mdp->EcrireMotDePasse(Superviseur.MotDePasse);
             const TRef<IServeur> Serveur = GetServeur();
             if (TXiProfilServeur* Profils = GetTableProfilsServeur(); Serveur && Profils)
               Serveur->SetIdentProfilServeur(Profils->IdentDeNumero(Profils->GetNumeroProfilCourant()));
             return String();
           }},
      });
}

TPortSoap PortDozeZod() {
  const auto Synchro = [](void (IGestionSynchroDozeZod::*AOperation)(const String&)) {
    return [AOperation](const TArgumentsSoap& A) {
      DemanderSynchroDozeZod(A, AOperation);
      return String();
    };
  };
  return TPortSoap::Declare(u"DozeZod",
                            {
                                {u"DefinirParametresDozeZod",
                                 [](const TArgumentsSoap& A) {
                                   if (const auto Infos = ExtensionPubliee<IInfosDozeZod>()) {
                                     TypeInfosDozeZod I{};
                                     I.Actif = A.Booleen(u"AActif");
                                     I.NomDomaine = A.Texte(u"ANomDomaine");
                                     I.EmpreinteCertificat = A.Texte(u"AEmpreinteCertificat");
                                     I.CodeSiteID = A.Texte(u"ACodeSiteID");
                                     Infos->SetInfos(I);
                                   }
                                   return String();
                                 }},
                                {u"GenererExportDozeZod", Synchro(&IGestionSynchroDozeZod::GenererExportDozeZod)},
                                {u"AnalyserRapportDozeZod", Synchro(&IGestionSynchroDozeZod::AnalyserRapportDozeZod)},
                                {u"GenererExportComptesDozeZodActifs",
                                 Synchro(&IGestionSynchroDozeZod::GenererExportComptesDozeZodActifs)},
                                {u"GenererExportDistributionDozeZod",
                                 Synchro(&IGestionSynchroDozeZod::GenererExportDistributionDozeZod)},
                            });
}

}  // namespace qv

// The options shared by the server products (test addresses of the web services, SMS test
// server, network notification thresholds) and the options of the published web files.
#pragma once

#include "core/config/OptionsDynamiques.h"

namespace qv {

// The single list of these options: each OPTION gives a type, a field name, a default and a
// description, and each GROUPE nests options under a name. OPTION and GROUPE are parameters, so
// whoever expands the list decides what an entry becomes. Groups keep equal names apart: urltest
// and urltestactive each occur in four of them. Entries inside a group follow one another without
// a comma, since a comma there would start another macro argument. Every line but the last must
// end with its backslash, or the list is cut short. Two adjacent literals, as in the description
// of actif, join into one text.
#define QV_CHAMPS_OPTIONS_COMMUN_PRODUITS(OPTION, GROUPE)                                                      \
  OPTION(Boolean, debug, false, u"active le mode de debug")                                                    \
  OPTION(Boolean, autoriser_mdpSPR_vide, false, u"autorise un mot de passe vide pour SPR")                     \
  OPTION(Boolean, tracetachecompactage, false,                                                                 \
         u"active les traces de la tache de compactage dans le journal d'événements")                          \
  OPTION(Boolean, autoriser_motdepasseadminvide, false,                                                        \
         u"supprime le contrôle sur la taille du mot de passe administrateur")                                 \
  GROUPE(demandeexportsts,                                                                                     \
         OPTION(Boolean, urltestactive, false, u"activation url de test de demande d'export KRT vers STS")     \
         OPTION(String, urltest, u"http://localhost/demandeexportsts",                                         \
                u"url de test de demande d'export KRT vers STS"))                                              \
  GROUPE(demandeexportent,                                                                                     \
         OPTION(Boolean, urltestactive, false, u"activation url de test de demande d'export KRT vers les ENT") \
         OPTION(String, urltest, u"http://localhost/demandeexportent",                                         \
                u"url de test de demande d'export KRT vers les ENT"))                                          \
  GROUPE(majautoserviceweb,                                                                                    \
         OPTION(Boolean, actif, true,                                                                          \
                u"les mises à jour automatiques passent par le service web de mise à jour "                    \
                u"(sinon par le programme de mise à jour FTP)")                                                \
         OPTION(Boolean, testserveurmaj, false, u"activation du serveur-test d'install des MAJ")               \
         OPTION(Boolean, urltestactive, false, u"activation url de test du service web de MAJ Automatique")    \
         OPTION(String, urltest, u"http://localhost/majautoserviceweb",                                        \
                u"url de test du service web de MAJ Automatique")                                              \
         OPTION(Cardinal, timersleep, 0, u"Temps (en ms) que l'application va mettre pour quitter"))           \
  GROUPE(infosdynserviceweb,                                                                                   \
         OPTION(Boolean, urltestactive, false, u"activation url de test du service web des infos dynamiques")  \
         OPTION(String, urltest, u"http://localhost/infosdynserviceweb",                                       \
                u"url de test du service web des infos dynamiques"))                                           \
  GROUPE(SMS,                                                                                                  \
         OPTION(Boolean, Envoyer, true, u"Désactiver cette option pour tests")                                 \
         OPTION(Boolean, UtiliserWinInet, true, u"Utiliser Wininet.dll (sinon envoi avec ICS)")                \
         OPTION(Boolean, TracerEnvoi, false, u"Tracer la requête émise")                                       \
         OPTION(Boolean, TracerReponse, false, u"Tracer la réponse")                                           \
         OPTION(Boolean, ModeTest, false, u"Utiliser le serveur sms de test")                                  \
         OPTION(String, NomServeurTest, u"localhost", u"Nom du Serveur SMS de test")                           \
         OPTION(Integer, PortServeurTest, 80, u"Port du Serveur SMS de test")                                  \
         OPTION(Integer, VersionGestionnaireSMS, 30,                                                           \
                u"Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)")                             \
         OPTION(String, Protocole, u"https", u"Protocole du serveur de SMS (https, ou http en clair)")          \
         OPTION(String, FichierAutorites, u"",                                                                 \
                u"Autorités de certification du serveur de SMS (fichier PEM ; vide : celles du système)")       \
         OPTION(String, Produit, u"Quorvale", u"Code du produit donné au serveur de SMS"))                     \
  OPTION(Boolean, VerifRegistreMenuQuorvale, true,                                                             \
         u"le menu interne n'est affiché que lorsque le registre l'autorise")                                  \
  GROUPE(NotifiantReseau,                                                                                      \
         OPTION(Integer, Seuil, 20, u"Seuil de déclenchement d'envoi des notifications")                       \
         OPTION(Integer, NbNotifications, 10, u"Nombre de notifications simultanné"))                          \
  GROUPE(serveurhttp, OPTION(Boolean, TracesThreadEcoute, false, u""))                                         \
  GROUPE(DebugGestionCache,                                                                                    \
         OPTION(Boolean, AffichePatience, true, u"Affiche une fenêtre de patience lorsqu'on enregistre le cache"))

// Expands the list above into the record type, so it has to stand after the list and before the
// declarations and the wrapper that use the type. An option is added or removed in the list:
// nothing below names a single field.
QV_DECLARER_OPTIONS(TypeOptionsCommunProduits, u"Options CommunProduits", QV_CHAMPS_OPTIONS_COMMUN_PRODUITS)

#define QV_CHAMPS_OPTIONS_FICHIERS_INTERNET(OPTION, GROUPE)                                                    \
  OPTION(Boolean, ActiverRegroupement, true, u"Activer le regroupement des fichiers internet")                 \
  OPTION(Boolean, ActiverLectureRessource, true,                                                               \
         u"Activer la lecture des fichiers internet dans un fichier ressource")                                \
  OPTION(Boolean, InclureFichiersDebug, false, u"Inclure les fichiers de debug")                               \
  GROUPE(Offuscateur,                                                                                          \
         OPTION(Boolean, ActiverOffuscateurJs, false, u"Activer offuscateur Javascript")                       \
         OPTION(Boolean, ActiverOffuscateurCss, false, u"Activer offuscateur Css")                             \
         OPTION(Boolean, ActiverTrace, false, u"Activer trace offuscateur")                                    \
         OPTION(Boolean, SupprimerCommentaires, false, u"Supprimer les commentaires")                          \
         OPTION(Boolean, SupprimerCaracteresInutile, false, u"Supprimer les caracteres inutiles (fichiers Js)") \
         OPTION(Boolean, SupprimerAssert, false, u"Supprimer les assert (fichiers Js)")                        \
         OPTION(Boolean, SupprimerZonesDebug, false, u"Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"")           \
         OPTION(Integer, MaxCaracteresLigne, 8000, u"Nombre Max de caracteres par ligne (0 : pas de contrôle)"))

QV_DECLARER_OPTIONS(TypeOptionsCommunProduitsFichiersInternet, u"Options CommunProduits Fichiers Internet",
                    QV_CHAMPS_OPTIONS_FICHIERS_INTERNET)

extern const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut;
// The values in force, open to change by any code that includes this header. The wrapper keeps
// working on this very object, so a reset assigns new contents to it and does not replace it.
// Initialisers of global objects in other source files must not read it, as C++ does not fix the
// order of initialisation between files.
extern TypeOptionsCommunProduits OptionsCommunProduitsCourantes;
// Read-only, so it remains the reference for a reset whatever has been loaded into the live
// record.
extern const TypeOptionsCommunProduitsFichiersInternet OptionsCommunProduitsFichiersInternetParDefaut;
// Separate from the record above, with its own type, defaults and wrapper: loading or resetting
// one leaves the other as it was.
extern TypeOptionsCommunProduitsFichiersInternet OptionsCommunProduitsFichiersInternetCourantes;

// Ties the generic option handling of the base class to one live record. It holds no option values
// of its own, so what is loaded through an instance outlives that instance.
class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
 public:
  // Takes no argument because the loading at start-up names only the class, as a template
  // argument; the binding to the record therefore has to be made here.
  TOptionsWrapperCommunProduits() {
    // The live record goes in by address, as the target to be filled, with the defaults beside it.
    // For example, a loaded PortServeurTest of 8080 replaces the 80 in the live record, while the
    // default record still says 80.
    LierEnregistrement(&OptionsCommunProduitsCourantes, OptionsCommunProduitsParDefaut);
  }
  // A literal, not derived from the type: renaming the class does not change the text returned.
  String NomClasse() const override { return u"TOptionsWrapperCommunProduits"; }
};

// The counterpart for the published web files. It needs a class of its own because the base is a
// template over the record type, and the loader is told which record to fill by the wrapper class
// alone.
class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
 public:
  TOptionsWrapperCommunProduitsFichiersInternet() {
    // Both arguments must belong to the same record type as the base's template argument. Once
    // bound, a loaded MaxCaracteresLigne of 0 would replace the default 8000 in the live record
    // and so, by its description, lift the limit on line length.
    LierEnregistrement(&OptionsCommunProduitsFichiersInternetCourantes, OptionsCommunProduitsFichiersInternetParDefaut);
  }
  // Differs from the other wrapper's name, so the two can be told apart through their common base.
  String NomClasse() const override { return u"TOptionsWrapperCommunProduitsFichiersInternet"; }
};

// Start-up: the defaults into the live records, then their option files over them.
void InitialiserOptionsCommunProduits();

}  // namespace qv

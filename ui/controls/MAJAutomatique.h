// The update check: asks the maker's information service whether a newer version of the program
// is published and tells the operator, with a link to the description of its changes. It only
// checks and notifies: nothing is downloaded, written or started.
//
// The service's address and its key are session values ("ServiceMiseAJour", "CleMiseAJour"),
// empty unless an administrator sets them; without an address no request is made (the launch
// check does nothing, a manual one shows the unavailable-service diagnosis). The address is a
// URL: https unless it begins with "http://". The request is a SOAP call DemanderURLMiseAJour
// through the kernel's HTTP client; its answer, capped in size, is read by the XML layer (no
// DTD, no entity, no network).
//
// Request (the text of the call's Demande): <DemandeUrlMaj> with Produit, Composant, Langue,
// Version, SousVersion, Release, SousRelease, MagicKey (and Test "true" in test mode). Answer
// (the text of Reponse): read only when its root is <MiseAJour>: URLDetailMAJ, URL,
// VersionCommerciale, DateMAJ (texts) and the four numbers (0 when absent or not a number,
// each kept as its low byte).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/Version.h"

namespace qv {

QV_EXCEPTION(EExceptionControleVersionNonProduite, Exception)
QV_EXCEPTION(EExceptionMauvaiseConnection, Exception)
QV_EXCEPTION(EExceptionCreationXmlDemande, Exception)
QV_EXCEPTION(EExceptionReceptionXml, Exception)

QV_RESOURCESTRING(SErreurMiseAJour, u"Une erreur est survenue pendant la mise à jour du logiciel.")
QV_RESOURCESTRING(SDemandeXmlNonCreee, u"La demande xml au service web n' pas été créée. ")
QV_RESOURCESTRING(SMessageDuServeurMAJ, u"Message du serveur : ")
QV_RESOURCESTRING(SReponseXmlInvalide, u"La réponse xml n'est pas valide. ")
QV_RESOURCESTRING(SServiceIndisponible,
                  u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
                  u"après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.")
QV_RESOURCESTRING(SServeurDNSInconnu,
                  u"Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre administrateur réseau.")
QV_RESOURCESTRING(SDetails, u"Détails : ")
QV_RESOURCESTRING(SVersionNonProduite,
                  u"Probleme de contrôle de version avant Mise à Jour du logiciel\r\nVous executez une version qui n'a "
                  u"pas été produite !")
QV_RESOURCESTRING(SNouvelleMiseAJourDisponible, u"Nouvelle mise à jour disponible : ")
QV_RESOURCESTRING(SMiseAJourDisponibleDepuis, u"Une nouvelle mise à jour est disponible depuis le ")
QV_RESOURCESTRING(SSurLeSiteInternet, u" sur le site internet de Quorvale.")
QV_RESOURCESTRING(SDerniereVersionDe, u"Vous êtes déjà en possession de la dernière version de : ")
QV_RESOURCESTRING(SVersionInconnue, u"Version inconnue")

inline constexpr char16_t CValeurAlerteMAJ[] = u"MAJ Automatique";
inline constexpr char16_t CValeurServiceMiseAJour[] = u"ServiceMiseAJour";
inline constexpr char16_t CValeurCleMiseAJour[] = u"CleMiseAJour";
// The largest answer read, in bytes.
inline constexpr size_t CTailleMaxReponseMiseAJour = 256 * 1024;

enum TypeMajOptionRecherche : Byte { MajOR_VersionSuperieure = 1, MajOR_VersionExacte = 2 };
using TypeMajOptionsRecherche = Byte;

// Whether the alert at launch is on: the session value "MAJ Automatique" is not "0".
bool LireAlerteMAJ();
// Writes "1" or "0", then runs the automatic-update hook when one is set.
void EcrireAlerteMAJ(bool AActive);
// The process-wide hook (the menus' refresh of their update commands); the one it replaces.
std::function<void()> DefinirHookMiseAJourAutomatique(std::function<void()> AHook);

// The executable's folder is on a local file system.
bool ProgrammeSurDisqueLocal();
// The configured service's host name resolves (false without an address).
bool InternetConnected();

// What the request tells of the running program.
struct TypeDemandeMiseAJour {
  String Produit, Composant, Langue;
  TypeVersion Version;
  String MagicKey;
  bool Test = false;
};
// The text of the request document.
std::string ConstruireDemandeUrlMaj(const TypeDemandeMiseAJour& ADemande);

struct TypeReponseMiseAJour {
  String UrlDetailMAJ, UrlMAJ, VersionCommerciale, DateMAJ;
  TypeVersion Version;  // empty when the answer gave none
};
// An empty answer, or one whose root is not MiseAJour, leaves everything empty; an answer that
// does not parse raises EExceptionReceptionXml.
TypeReponseMiseAJour LireReponseMiseAJour(std::string_view AReponse);

// Is an update available: V the running version, S the published one. False when S is empty or
// equal with MajOR_VersionSuperieure (or with MajOR_VersionExacte for the client-side
// components); true when V is lower; otherwise EExceptionControleVersionNonProduite.
bool MiseAJourDisponible(const TypeVersion& V, const TypeVersion& S, TypeMajOptionsRecherche AOptions,
                         const String& AProduit, const String& AComposant);

// The window that shows the result; made by the window half (none without a display).
class IFenetreMiseAJour {
 public:
  virtual ~IFenetreMiseAJour() = default;
  virtual void AfficherVersionDisponible(const String& ATexte) = 0;
  virtual void AfficherDateMAJ(const String& ATexte) = 0;
  // Kept; the link is shown only when it is not empty.
  virtual void DefinirUrlDetail(const String& AAdresse) = 0;
  // 3: already up to date.
  virtual void DefinirMode(Byte AMode) = 0;
  virtual void DefinirAlerteAuLancement(bool ACochee) = 0;
  virtual bool AlerteAuLancement() = 0;
  // Modal; the box's answer.
  virtual Integer Afficher() = 0;
};
using TFabriqueFenetreMiseAJour = std::function<std::unique_ptr<IFenetreMiseAJour>()>;
TFabriqueFenetreMiseAJour DefinirFabriqueFenetreMiseAJour(TFabriqueFenetreMiseAJour AFabrique);

class TMAJAuto {
 public:
  TMAJAuto(bool ALancement, TypeVersion AVersion, TypeMajOptionsRecherche AOptions);
  // Builds the request, calls the service and reads its answer.
  void DemanderUrlMaj();
  // The check and the window; never starts anything (false).
  bool MettreAJour();
  const TypeReponseMiseAJour& Reponse() const { return FReponse; }
  // The request as sent, for the record.
  const std::string& DerniereDemande() const { return FDemande; }

 private:
  bool FLancement;
  TypeVersion FVersion;
  TypeMajOptionsRecherche FOptions;
  String FUrlServiceWeb;
  TypeReponseMiseAJour FReponse;
  std::string FDemande;
};

class TMajLogicielSW {
 public:
  // True would mean a set-up was started: never here. At launch the check runs only when the
  // service resolves and the alert is on; a connection failure is shown only for a manual check,
  // a version not produced never.
  static bool MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
                      TypeMajOptionsRecherche AOptions);
  static bool InternetConnected() { return qv::InternetConnected(); }
};

}  // namespace qv

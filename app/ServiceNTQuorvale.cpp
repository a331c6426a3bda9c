/*
 * Presents a systemd service through an interface modelled on Windows services. TServiceNTQuorvale
 * stands for the running process: it recognises the -svc switch, tracks its state and reports it
 * to systemd. TServiceControlManager registers services by writing unit files and activation
 * links, and finds them again by reading the units folder, without asking systemd. The two halves
 * meet in the unit: InstallerServiceNT ends the command line with -svc, which the constructor
 * looks for once systemd starts the program. The order of service groups is kept separately, in a
 * registry file.
 */
#include "app/ServiceNTQuorvale.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/base/ApplicationPlateforme.h"
#include "app/CmdLine.h"
#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/systeme/FichierRegistre.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SServiceSupprime, u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...")
QV_RESOURCESTRING(SServiceArrete,
                  u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
                  u"l'opération ou redémarrer Windows.")
QV_RESOURCESTRING(SServiceEnDemarrage, u"Le service %s est en cours de démarrage ...")
QV_RESOURCESTRING(SServiceEnArret, u"Le service %s est en cours d'arrêt ...")
QV_RESOURCESTRING(SServiceLance, u"Le service %s est lancé ...")
QV_RESOURCESTRING(SServiceEnRedemarrage, u"Le service %s est en cours de redémarrage ...")
QV_RESOURCESTRING(SServiceVaEtreSuspendu, u"Le service %s va être suspendu ...")
QV_RESOURCESTRING(SServiceSuspendu, u"Le service %s est suspendu ...")

namespace {
// NomAffiche writes this prefix into the unit and ChercherServicesQuorvale recognises services by
// it; after a change, units already installed would no longer be found.
constexpr char16_t CPrefixeNomAffiche[] = u"Quorvale - ";
constexpr char16_t CCleOrdreGroupes[] = u"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";
// systemd ignores keys that begin with "X-", so these values can sit in the unit without affecting
// it.
constexpr char CCleDescription[] = "X-Quorvale-Description=";
constexpr char CCleGroupe[] = "X-Quorvale-Groupe=";

// The single service object: Instance gives null before Creer and after Liberer, and pointers
// taken earlier die with Liberer.
std::unique_ptr<TServiceNTQuorvale> GService;

void NotifierSystemd(const std::string& AMessage) {
  const char* Chemin = std::getenv("NOTIFY_SOCKET");
  // Without this variable the program was not started by a supervisor expecting messages, and
  // nothing is sent.
  if (!Chemin || !*Chemin) return;
  sockaddr_un Adresse{};
  Adresse.sun_family = AF_UNIX;
  const size_t Longueur = std::strlen(Chemin);
  // A path that fills the field is refused; the zeroed structure thus keeps at least one zero
  // after the name.
  if (Longueur >= sizeof(Adresse.sun_path)) return;
  std::memcpy(Adresse.sun_path, Chemin, Longueur);
  // A leading "@" stands for the zero byte of Linux's abstract names. The address length passed
  // below is exact, because in such a name every byte counts, trailing zeros included.
  if (Adresse.sun_path[0] == '@') Adresse.sun_path[0] = '\0';  // abstract socket
  const int Socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return;
  ::sendto(Socket, AMessage.data(), AMessage.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&Adresse),
           static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + Longueur));
  ::close(Socket);
}
// Never null: DefinirNotification puts the systemd sender back when given no function.
TServiceNTQuorvale::TNotification GNotification = &NotifierSystemd;

bool ContientControle(StringView ATexte) {
  // Covers line breaks and tabs as well as the other characters below the space, and DEL.
  for (char16_t C : ATexte)
    if (C < u' ' || C == 0x7F) return true;
  return false;
}

// A unit name: letters, digits and ":-_.@".
bool EstNomUniteValide(StringView ANom) {
  // The name becomes a file name: with ".service", 200 characters give 208, under the usual limit
  // of 255. A slash is not among the accepted characters, so the file stays in the units folder.
  if (ANom.empty() || ANom.size() > 200) return false;
  for (char16_t C : ANom)
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u':' ||
          C == u'-' || C == u'_' || C == u'.' || C == u'@'))
      return false;
  return true;
}

// A word of an ExecStart= line, in double quotes.
std::string MotSystemd(StringView ATexte) {
  // Quotes and backslashes get a backslash, and a percent sign is doubled because systemd expands
  // specifiers such as %n. The text a"b% becomes "a\"b%%" with its outer quotes.
  std::string R = "\"";
  for (char C : StringVersUtf8(ATexte)) {
    if (C == '"' || C == '\\') R += '\\';
    if (C == '%') R += '%';
    R += C;
  }
  return R + "\"";
}

// No quotes are added here, unlike in MotSystemd, so that parameters such as "-a 1" stay two
// separate arguments.
std::string EchapperPourcents(StringView ATexte) {
  std::string R;
  for (char C : StringVersUtf8(ATexte)) {
    if (C == '%') R += '%';
    R += C;
  }
  return R;
}

// A link in this folder is what enabling a unit amounts to: systemd starts the units linked there
// when it reaches multi-user.target.
fs::path LienActivation(const String& AIdentifiant) {
  return detail::CheminSysteme(TServiceControlManager::DossierUnites()) / "multi-user.target.wants" /
         (StringVersUtf8(AIdentifiant) + ".service");
}

struct TUnite {
  String Identifiant, NomAffiche, Commande;
};

std::vector<TUnite> ListerUnites() {
  std::vector<TUnite> R;
  std::error_code Erreur;
  // With the error code, a missing or unreadable folder gives an empty list instead of an
  // exception.
  for (const auto& E : fs::directory_iterator(detail::CheminSysteme(TServiceControlManager::DossierUnites()), Erreur)) {
    if (!E.is_regular_file(Erreur) || E.path().extension() != ".service") continue;
    std::ifstream F(E.path());
    TUnite U{detail::DepuisCheminSysteme(E.path().stem()), {}, {}};
    std::string Ligne;
    while (std::getline(F, Ligne)) {
      // Only a key at the very start of the line counts, so the X-Quorvale-Description= line is
      // not mistaken for it. The offsets 12 and 10 are the lengths of the two keys; if a key is
      // repeated, the last line wins.
      if (Ligne.rfind("Description=", 0) == 0) U.NomAffiche = Utf8VersString(Ligne.substr(12));
      if (Ligne.rfind("ExecStart=", 0) == 0) U.Commande = Utf8VersString(Ligne.substr(10));
    }
    R.push_back(std::move(U));
  }
  return R;
}

// The group order list of the registry file: UTF-16LE names, each ended by a zero, then a zero.
std::vector<String> DecoderMultiChaine(const TBytes& AOctets) {
  std::vector<String> R;
  String Courant;
  // Bytes are taken in pairs, low byte first, and an odd last byte is ignored. The bytes 41 00 42
  // 00 00 00 00 00 give "AB": the first zero ends the name, the second finds nothing to add. A
  // last name without its zero is still kept.
  for (size_t I = 0; I + 1 < AOctets.size(); I += 2) {
    const char16_t C = static_cast<char16_t>(AOctets[I] | (AOctets[I + 1] << 8));
    if (C == 0) {
      if (!Courant.empty()) R.push_back(Courant);
      Courant.clear();
    } else {
      Courant += C;
    }
  }
  if (!Courant.empty()) R.push_back(Courant);
  return R;
}

void AjouterGroupeALOrdre(const String& AGroupe) {
  try {
    TFichierRegistre Registre(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_LOCAL_MACHINE,
                                                           RepertoireConfigurationServeur()));
    // The list does not exist before the first group is registered: it starts empty.
    TValeurRegistre Valeur;
    std::vector<String> Groupes;
    if (Registre.LireValeur(CCleOrdreGroupes, u"List", Valeur)) Groupes = DecoderMultiChaine(Valeur.Donnees);
    // Names are compared without regard to case; a group already listed keeps its place and
    // nothing is written.
    for (const String& G : Groupes)
      if (ComparerChainesSansCasse(G, AGroupe) == 0) return;
    Groupes.push_back(AGroupe);
    String Texte;
    // Rebuilds the form that DecoderMultiChaine reads: A and B are stored as A, zero, B, zero,
    // zero.
    for (const String& G : Groupes) Texte += G + u'\0';
    Texte += u'\0';
    Registre.EcrireValeur(CCleOrdreGroupes, u"List", TValeurRegistre::Chaine(Texte, REG_MULTI_SZ));
  } catch (const Exception&) {
    // Registry failures leave the group order as it was.
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TServiceNTQuorvale

TServiceNTQuorvale* TServiceNTQuorvale::Instance() { return GService.get(); }
void TServiceNTQuorvale::Creer() {
  // A second call keeps the existing object and its state.
  if (!GService) GService = std::make_unique<TServiceNTQuorvale>();
}
void TServiceNTQuorvale::Liberer() { GService.reset(); }

TServiceNTQuorvale::TServiceNTQuorvale() {
  for (Integer I = 1; I <= TCmdLine::ParamCount(); ++I) {
    const String P = TCmdLine::ParamStr(I);
    // Accepts -svc or /svc in any mix of case: setting bit 0x20 turns an ASCII capital into its
    // small letter, so "S" (0x53) becomes "s" (0x73).
    if (P.size() == 4 && (P[0] == u'-' || P[0] == u'/') && (P[1] | 0x20) == u's' && (P[2] | 0x20) == u'v' &&
        (P[3] | 0x20) == u'c')
      FEstLance = true;
  }
}

String TServiceNTQuorvale::NomAffiche() const { return CPrefixeNomAffiche + FTitre; }

TServiceNTQuorvale::TNotification TServiceNTQuorvale::DefinirNotification(TNotification ANotification) {
  // The former function is returned so that a caller can put it back later.
  TNotification Ancienne = GNotification;
  GNotification = ANotification ? ANotification : &NotifierSystemd;
  return Ancienne;
}

// Only two states are sent on: running, which a unit of Type=notify waits for before it counts as
// started, and stop pending. The others change only the recorded status.
void TServiceNTQuorvale::SignalerEtat(Cardinal AEtat) {
  FServiceStatus.EtatCourant = AEtat;
  FServiceStatus.PointControle = 0;
  FServiceStatus.AttenteIndicative = 0;
  if (AEtat == SERVICE_RUNNING)
    GNotification("READY=1");
  else if (AEtat == SERVICE_STOP_PENDING)
    GNotification("STOPPING=1");
}

void TServiceNTQuorvale::SignalerStatut(const String& ATexte) {
  std::string Ligne = StringVersUtf8(ATexte);
  // In systemd's protocol each line is a separate assignment, so a line break in the text would
  // end the status and begin another one.
  for (char& C : Ligne)
    if (C == '\n' || C == '\r') C = ' ';
  GNotification("STATUS=" + Ligne);
}

void TServiceNTQuorvale::Demarrer() {
  FServiceStatus.TypeService = SERVICE_WIN32;
  FServiceStatus.ControlesAcceptes = SERVICE_ACCEPT_STOP;
  // Set here and cleared by ArreterThreadService, which reports the stopped state only once for
  // each start.
  FDemarre = true;
  SignalerEtat(SERVICE_START_PENDING);
  SignalerEtat(SERVICE_RUNNING);
}

void TServiceNTQuorvale::CtrlHandler(Cardinal ACodeControle) {
  // Stop is the only control accepted, in line with ControlesAcceptes; other codes are ignored.
  if (ACodeControle != SERVICE_CONTROL_STOP) return;
  FServiceStatus.CodeSortie = 0;
  // The stop is announced before the main loop is told to end, so systemd hears of it while the
  // process is still closing down.
  SignalerEtat(SERVICE_STOP_PENDING);
  FArretEnCours = true;
  Application().Terminate();
}

void TServiceNTQuorvale::Arreter() {
  // Does nothing when a stop is already under way, whether it came from here or from CtrlHandler.
  if (!FArretEnCours) CtrlHandler(SERVICE_CONTROL_STOP);
}

void TServiceNTQuorvale::ArreterThreadService() {
  if (!FDemarre) return;
  FDemarre = false;
  SignalerEtat(SERVICE_STOPPED);
}

// ---------------------------------------------------------------------------------------------
// TServiceControlManager

String TServiceControlManager::DossierUnites() {
  const char* D = std::getenv("QV_DOSSIER_SYSTEMD");
  // An empty variable counts as unset and gives the system's folder.
  return D && *D ? Utf8VersString(D) : String(u"/etc/systemd/system");
}

String TServiceControlManager::FichierUnite(const String& AIdentifiant) {
  return IncludeTrailingPathDelimiter(DossierUnites()) + AIdentifiant + u".service";
}

// Validates, writes the unit, enables it, then records the group; the early refusals leave the
// disk untouched. A process itself running with -svc does not register services. Backslashes are
// refused in the parameters because these are written unquoted, where systemd would read one as
// the start of an escape.
bool TServiceControlManager::InstallerServiceNT(const TServiceNTQuorvale& AService) {
  if (AService.EstLance()) return false;
  // Every value goes into a line of the unit: a line break or a control character could add
  // lines of its own, and the identifier names a file.
  if (!EstNomUniteValide(AService.Identifiant()) || ContientControle(AService.Titre()) ||
      ContientControle(AService.Description()) || ContientControle(AService.Groupe()) ||
      ContientControle(AService.ParametresLigneDeCommande()) ||
      AService.ParametresLigneDeCommande().find(u'\\') != String::npos)
    return false;
  const String Programme = CheminExecutable();
  if (Programme.empty()) return false;

  std::ostringstream U;
  // In the port line, $$ is systemd's way to write a single $ for the shell. With port 49300, a
  // current list of 8080 becomes 8080,49300 and an empty one becomes 49300, the comma being added
  // only when there is something before it. Port 0 leaves the whole line out. The -svc switch
  // comes after the caller's parameters.
  U << "# " << StringVersUtf8(AService.NomAffiche()) << "\n"
    << "[Unit]\n"
    << "Description=" << StringVersUtf8(AService.NomAffiche()) << "\n"
    << CCleDescription << StringVersUtf8(AService.Description()) << "\n"
    << CCleGroupe << StringVersUtf8(AService.Groupe()) << "\n"
    << "After=network.target\n\n"
    << "[Service]\n"
    << "Type=notify\n"
    << "NotifyAccess=main\n"
    // The service reads the settings that this registration wrote.
    << "Environment=" << MotSystemd(u"QV_DOSSIER_CONFIG=" + RepertoireConfigurationServeur()) << "\n"
    // The port added to the reserved ones before each start, so that no outgoing connection of
    // another program takes it (as root: "+"; a refusal is no failure: "-").
    << (AService.PortReserve() == 0
            ? std::string()
            : "ExecStartPre=-+/bin/sh -c 'f=/proc/sys/net/ipv4/ip_local_reserved_ports; r=$$(cat $$f); "
              "echo \"$${r:+$$r,}" + std::to_string(AService.PortReserve()) + "\" > $$f'\n")
    << "ExecStart=" << MotSystemd(Programme) << " " << EchapperPourcents(AService.ParametresLigneDeCommande())
    << " -svc\n"
    << "Restart=on-failure\n"
    << "RestartSec=60\n\n"
    << "[Install]\n"
    << "WantedBy=multi-user.target\n";

  std::error_code Erreur;
  const fs::path Fichier = detail::CheminSysteme(FichierUnite(AService.Identifiant()));
  fs::create_directories(Fichier.parent_path(), Erreur);
  const std::string Contenu = U.str();
  // Written in one step, so that systemd does not meet a half-written unit; 0644 lets other
  // accounts read it.
  if (EcrireFichierAtomique(detail::DepuisCheminSysteme(Fichier), Contenu.data(), Contenu.size(), 0644) != 0)
    return false;
  // Enabled for the next start of the machine.
  const fs::path Lien = LienActivation(AService.Identifiant());
  fs::create_directories(Lien.parent_path(), Erreur);
  // An earlier link is removed first, as a symbolic link cannot be created over an existing name.
  // This lets a service be registered again.
  fs::remove(Lien, Erreur);
  fs::create_symlink(Fichier, Lien, Erreur);

  if (!AService.Groupe().empty()) AjouterGroupeALOrdre(AService.Groupe());
  return true;
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTQuorvale& AService) {
  return DesinstallerServiceNT(AService.Identifiant());
}

bool TServiceControlManager::DesinstallerServiceNT(const String& ANomService) {
  if (!EstNomUniteValide(ANomService)) return false;
  std::error_code Erreur;
  // The activation link goes first, so that no link is left pointing to a deleted unit. It may be
  // absent; only the unit file decides the result.
  fs::remove(LienActivation(ANomService), Erreur);
  // False also when there was no such file: remove reports whether it deleted something.
  return fs::remove(detail::CheminSysteme(FichierUnite(ANomService)), Erreur) && !Erreur;
}

Cardinal TServiceControlManager::EtatDuServiceNT(const String& ANomService) {
  if (!EstNomUniteValide(ANomService)) return 0;
  std::error_code Erreur;
  // Tells only whether the unit file exists: an installed service is given as stopped even while
  // it runs, and 0 stands for one that is not installed or whose name is invalid.
  return fs::is_regular_file(detail::CheminSysteme(FichierUnite(ANomService)), Erreur) ? SERVICE_STOPPED : 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const String& ANomService) {
  return EtatDuServiceNT(ANomService) != 0;
}

bool TServiceControlManager::ChercherServicesQuorvale(std::vector<String>& AIdentsSvc, std::vector<String>& ATitresSvc,
                                                      const String& ACritereTitre, const String& AFichierExe) {
  bool Trouve = false;
  const String Exe = MinusculesFr(AFichierExe);
  for (const TUnite& U : ListerUnites()) {
    // The filters add up, and an empty one lets everything through. The title is matched anywhere
    // in the displayed name, with case; the program is matched without case at the start of the
    // command.
    if (U.NomAffiche.rfind(CPrefixeNomAffiche, 0) != 0) continue;
    if (!ACritereTitre.empty() && U.NomAffiche.find(ACritereTitre) == String::npos) continue;
    if (!AFichierExe.empty()) {
      const String Commande = MinusculesFr(U.Commande);
      // The second form is the one InstallerServiceNT writes, with the path in quotes:
      // "/opt/qv/srv" -svc matches /opt/qv/srv.
      if (Commande.rfind(Exe, 0) != 0 && Commande.rfind(u"\"" + Exe, 0) != 0) continue;
    }
    // Results are added to what the caller's lists already hold, one entry in each, so lists that
    // start out equal in length stay paired by index.
    AIdentsSvc.push_back(U.Identifiant);
    ATitresSvc.push_back(U.NomAffiche);
    Trouve = true;
  }
  return Trouve;
}

bool TServiceControlManager::IlExisteUnServiceQuorvale() {
  std::vector<String> I, T;
  return ChercherServicesQuorvale(I, T, {}, {});
}

bool TServiceControlManager::IlExisteUnServiceQuorvale(const String& ACritereTitre, const String& AFichierExe) {
  std::vector<String> I, T;
  return ChercherServicesQuorvale(I, T, ACritereTitre, AFichierExe);
}

void TServiceControlManager::DesinstallerServicesQuorvale(const String& ACritereTitre, String& AMessage) {
  AMessage.clear();
  std::vector<String> Idents, Titres;
  // The list is complete before the first removal, so no folder is being read while its files
  // disappear.
  ChercherServicesQuorvale(Idents, Titres, ACritereTitre, {});
  for (size_t I = 0; I < Idents.size(); ++I) {
    DesinstallerServiceNT(Idents[I]);
    // Indexed by the state read after the removal, so the order must follow the numbers of the
    // SERVICE_ states. Index 0 means that the unit is gone and yields the "supprimé" text; a unit
    // still present yields the text for a stopped service.
    const TResourceString* Textes[] = {&SServiceSupprime,     &SServiceArrete,        &SServiceEnDemarrage,
                                       &SServiceEnArret,      &SServiceLance,         &SServiceEnRedemarrage,
                                       &SServiceVaEtreSuspendu, &SServiceSuspendu};
    const Cardinal Etat = EtatDuServiceNT(Idents[I]);
    // Keeps the index within the table's eight entries.
    if (Etat > 7) continue;
    if (!AMessage.empty()) AMessage += u"\r\n";
    AMessage += Texte(*Textes[Etat], {Titres[I]});
  }
}

// The names come in stored order; a list that is absent or cannot be read gives an empty result.
std::vector<String> TServiceControlManager::OrdreGroupes() {
  try {
    TFichierRegistre Registre(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_LOCAL_MACHINE,
                                                           RepertoireConfigurationServeur()));
    TValeurRegistre Valeur;
    if (Registre.LireValeur(CCleOrdreGroupes, u"List", Valeur)) return DecoderMultiChaine(Valeur.Donnees);
  } catch (const Exception&) {
  }
  return {};
}

}  // namespace qv

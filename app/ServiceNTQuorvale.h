// The service mode of the program, on systemd.
//
// The program runs as a service when its command line holds the switch "svc" (prefix "-" or
// "/", in any case). The service's identity (key name, title, description, command-line
// parameters, group) is the process-wide TServiceNTQuorvale's.
//
// Registering the service writes a unit file "<identifier>.service" into the systemd folder
// (the setting QV_DOSSIER_SYSTEMD, /etc/systemd/system by default) and enables it for the next
// start of the machine (the link that `systemctl enable` makes in multi-user.target.wants);
// the unit runs the program with its parameters and " -svc", as a notifying service restarted
// one minute after a failure, with the configuration folder of the registering process (so
// that the service reads the settings that the registration stored). Unregistering removes both. The display name of a unit is its
// Description= line, "Quorvale - " followed by the title; the description and the group are
// kept in the unit as X-Quorvale-Description= and X-Quorvale-Groupe= (systemd ignores X- keys).
// The group order that Windows keeps in the registry is kept in the program's registry file
// (HKEY_LOCAL_MACHINE, SYSTEM\CurrentControlSet\Control\ServiceGroupOrder, value "List").
//
// The service protocol: the service reports "start pending" then "running" when it starts
// (READY=1 on systemd's notification socket), "stop pending" when asked to stop (STOPPING=1),
// "stopped" at the end of its finalisation. systemd asks the stop with SIGTERM, which the
// application's message loop receives (SIGINT does the same), so the stop request is handled on
// the main thread and ends the loop there.
#pragma once

#include <string>
#include <vector>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

// Service states, numbered as the service control manager numbers them (0: not installed).
constexpr Cardinal SERVICE_STOPPED = 1;
constexpr Cardinal SERVICE_START_PENDING = 2;
constexpr Cardinal SERVICE_STOP_PENDING = 3;
constexpr Cardinal SERVICE_RUNNING = 4;
constexpr Cardinal SERVICE_CONTINUE_PENDING = 5;
constexpr Cardinal SERVICE_PAUSE_PENDING = 6;
constexpr Cardinal SERVICE_PAUSED = 7;
constexpr Cardinal SERVICE_CONTROL_STOP = 1;
constexpr Cardinal SERVICE_ACCEPT_STOP = 1;
constexpr Cardinal SERVICE_WIN32 = 0x30;

struct TypeStatutService {
  Cardinal TypeService = 0;
  Cardinal EtatCourant = 0;
  Cardinal ControlesAcceptes = 0;
  Cardinal CodeSortie = 0;
  Cardinal CodeSortieService = 0;
  Cardinal PointControle = 0;
  Cardinal AttenteIndicative = 0;
};

class TServiceNTQuorvale {
 public:
  // The process-wide object, created by the module start-up (nullptr outside its life).
  static TServiceNTQuorvale* Instance();
  static void Creer();
  static void Liberer();

  TServiceNTQuorvale();

  const String& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const String& A) { FIdentifiant = A; }
  const String& Titre() const { return FTitre; }
  void SetTitre(const String& A) { FTitre = A; }
  const String& Description() const { return FDescription; }
  void SetDescription(const String& A) { FDescription = A; }
  const String& ParametresLigneDeCommande() const { return FParametresLigneDeCommande; }
  void SetParametresLigneDeCommande(const String& A) { FParametresLigneDeCommande = A; }
  const String& Groupe() const { return FNomGroupe; }
  void SetGroupe(const String& A) { FNomGroupe = A; }
  // "Quorvale - " and the title.
  String NomAffiche() const;
  // Started as a service (read from the command line at creation).
  bool EstLance() const { return FEstLance; }
  bool ArretEnCours() const { return FArretEnCours; }
  bool EstDemarre() const { return FDemarre; }
  const TypeStatutService& Statut() const { return FServiceStatus; }

  // The service's start: start pending, then running.
  void Demarrer();
  // The program stops on its own: as a stop request, once.
  void Arreter();
  // The end of the finalisation: "stopped", when the service was started.
  void ArreterThreadService();
  // A control request: only the stop acts (stop pending, then the main loop is asked to end).
  void CtrlHandler(Cardinal ACodeControle);
  // A line of the service's status, as systemd shows it (STATUS=, line breaks made blanks).
  void SignalerStatut(const String& ATexte);

  // The TCP port that the unit reserves, before each start, out of the range the system draws
  // outgoing connections' ports from (net.ipv4.ip_local_reserved_ports); 0: none.
  Word PortReserve() const { return FPortReserve; }
  void SetPortReserve(Word APort) { FPortReserve = APort; }

  // Where the states are told (by default, systemd's notification socket named by
  // NOTIFY_SOCKET, when there is one).
  using TNotification = void (*)(const std::string& AMessage);
  static TNotification DefinirNotification(TNotification ANotification);

 private:
  void SignalerEtat(Cardinal AEtat);

  String FIdentifiant, FTitre, FDescription, FParametresLigneDeCommande, FNomGroupe;
  bool FArretEnCours = false;
  bool FEstLance = false;
  bool FDemarre = false;
  Word FPortReserve = 0;
  TypeStatutService FServiceStatus;
};

// The service manager over the unit files.
class TServiceControlManager : public TClasseNonInstanciable {
 public:
  // The folder of the unit files: QV_DOSSIER_SYSTEMD, else /etc/systemd/system.
  static String DossierUnites();
  static String FichierUnite(const String& AIdentifiant);

  // False when the process itself runs as a service or the unit cannot be written.
  static bool InstallerServiceNT(const TServiceNTQuorvale& AService);
  static bool DesinstallerServiceNT(const TServiceNTQuorvale& AService);
  static bool DesinstallerServiceNT(const String& ANomService);
  static bool ServiceNTEstInstalle(const String& ANomService);
  // 0 when the unit does not exist; SERVICE_STOPPED otherwise (the state of a running unit is
  // systemd's, which this program does not query).
  static Cardinal EtatDuServiceNT(const String& ANomService);
  // The units whose display name begins with "Quorvale - " (and contains ACritereTitre when
  // given) and, when AFichierExe is given, whose command begins with it (case ignored, quoted
  // or not); key names and display names appended in order. True when one was found.
  static bool ChercherServicesQuorvale(std::vector<String>& AIdentsSvc, std::vector<String>& ATitresSvc,
                                       const String& ACritereTitre, const String& AFichierExe);
  static bool IlExisteUnServiceQuorvale();
  static bool IlExisteUnServiceQuorvale(const String& ACritereTitre, const String& AFichierExe);
  // Unregisters the maker's services matching the criterion; the report gives each one's state
  // afterwards.
  static void DesinstallerServicesQuorvale(const String& ACritereTitre, String& AMessage);
  // The names of the group order list.
  static std::vector<String> OrdreGroupes();
};

}  // namespace qv

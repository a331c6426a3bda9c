/*
 * Records application events in two journals at once, an HTML page with a text twin, and the
 * system log, and lets them be displayed. PublierJournauxEvenements registers the shared
 * TJournaux, has it create its journals and then declares the categories; the HTML journal drops
 * events of a category it does not know, so that order matters. From then on an event goes through
 * TJournaux::AjouterEvenement to each active journal. The HTML journal appends one script call per
 * event to a page whose own script builds the table, and archives the page once it grows past a
 * size limit. Failures while recording are signalled and not thrown to the caller, whereas
 * Afficher lets them through.
 */
#include "core/config/JournalEvenements.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <string>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/DonneesApplication.h"
#include "core/base/Exception.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/Storage.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

// Declared by hand because POSIX leaves that to the program, and at global scope because inside qv
// it would name another variable. It gives the shell started by OuvrirAvecXdgOpen the environment
// of this process, including the PATH in which xdg-open is looked up.
extern char** environ;

namespace qv {

// The "%s" in the error texts is filled by Texte from the list of values given with the string.
QV_RESOURCESTRING(SCategorieInterne, u"Interne")
QV_RESOURCESTRING(STailleMaximaleAtteinte, u"Taille maximale atteinte")
QV_RESOURCESTRING(SSauvegardeDansLeFichier, u"Sauvegarde dans le fichier : ")
QV_RESOURCESTRING(SErreurCopieJournal, u"Impossible de copier le journal d'évènements dans \"%s\".")
QV_RESOURCESTRING(SErreurOuvertureDocument, u"Impossible d'ouvrir le document \"%s\".")

// Category texts of the system's journal, with their event numbers.
QV_RESOURCESTRING(SCategorieSystemeDivers, u"Divers")
QV_RESOURCESTRING(SCategorieSystemeBase, u"Base")
QV_RESOURCESTRING(SCategorieSystemeArchivage, u"Archivage")
QV_RESOURCESTRING(SCategorieSystemeSauvegarde, u"Sauvegarde")
QV_RESOURCESTRING(SCategorieSystemeAnalyse, u"Analyse")
QV_RESOURCESTRING(SCategorieSystemeTacheDeFond, u"TacheDeFond")
QV_RESOURCESTRING(SCategorieSystemeAntiVirus, u"AntiVirus")
QV_RESOURCESTRING(SCategorieSystemeExport, u"Export")

// Names of the application's categories.
QV_RESOURCESTRING(SCategorieSauvegarde, u"Sauvegarde")
QV_RESOURCESTRING(SCategorieArchivage, u"Archivage")
QV_RESOURCESTRING(SCategorieBase, u"Base de données")
QV_RESOURCESTRING(SCategorieAnalyse, u"Analyse")
QV_RESOURCESTRING(SCategorieAntiVirus, u"Anti-virus")
QV_RESOURCESTRING(SCategorieSecurite, u"Sécurité")

namespace {

// File names of the journal (not translated: the backups are found by their prefix).
constexpr StringView CNomFichierParDefaut = u"Journal";
// Subfolder of the base folder, used when the constructor receives no other; page, text journal
// and backups all stand in it.
constexpr StringView CSousRepertoireParDefaut = u"JournalEvenements";
constexpr StringView CExtension = u".log";
// Replaces the extension of the page to name its text twin: "Journal.log" gives "Journal.txt", and
// "Journal.1.txt" for the previous one.
constexpr StringView CExtensionTexte = u".txt";
constexpr StringView CPrefixeSauvegarde = u"Backup";
// In bytes, applied separately to the page and to the text journal. Size is tested before a line
// is added, so a file can exceed the limit by its last line: at 1000000 bytes it still receives
// one, at 1000001 it is archived or renamed first.
constexpr Cardinal CTailleLimite = 1000000;
// Counts the archived pages only; the text journal keeps a single earlier file.
constexpr Cardinal CNbSauvegardes = 10;

// The page of the journal file. The event lines that follow it call AjouterEvenement, which
// keeps the events; when the page is loaded, Initialisation fills the filter lists and the
// table. Texts of the events reach the page only as text nodes, never as markup.
constexpr char16_t CPageJournal[] = uR"PAGE(<!DOCTYPE html>
<HTML>
<HEAD>
<META charset="utf-8">
<TITLE>Journal d'évènements</TITLE>
<STYLE type="text/css">
body { font-family: Verdana, Arial, sans-serif; font-size: 12px; margin: 10px; background-color: #FFFFFF; color: #202020; }
h1 { font-size: 16px; margin: 0 0 10px 0; }
#Filtres { border: 1px solid #C0C0C0; background-color: #F8F8F8; padding: 6px; margin-bottom: 10px; }
#Filtres td { padding: 2px 8px 2px 0; vertical-align: top; }
#Filtres select { min-width: 140px; }
#Filtres input { width: 2.5em; }
#Filtres input.Annee { width: 3.5em; }
#NombreEvenements { font-style: italic; margin: 4px 0; }
#Evenements { border-collapse: collapse; width: 100%; }
#Evenements th { background-color: #D8D8D8; border: 1px solid #B0B0B0; padding: 3px 5px; text-align: left; }
#Evenements td { border: 1px solid #E0E0E0; padding: 3px 5px; vertical-align: top; white-space: pre-wrap; }
</STYLE>
<SCRIPT type="text/javascript">
var GEvenements = [];
var GProcessus = [];
var GCategories = [];
var GPriorites = [];

function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  var LDate = String(AStringDate).split("/");
  var LHeure = String(AStringTime).split(":");
  var LMoment = new Date(Number(LDate[2]), Number(LDate[1]) - 1, Number(LDate[0]),
                         Number(LHeure[0]), Number(LHeure[1]), Number(LHeure[2]), Number(LHeure[3])).getTime();
  if (isNaN(LMoment)) LMoment = 0;
  GEvenements.push({
    ProcessID: String(AProcessID), Categorie: String(ACategorie), Priorite: String(APriorite),
    Infos: String(AInfos), Detail: String(ADetail), Date: String(AStringDate), Heure: String(AStringTime),
    Moment: LMoment, Ordre: GEvenements.length
  });
}

function ValeursDistinctes(APropriete, AComparer) {
  var LValeurs = [];
  for (var I = 0; I < GEvenements.length; I++) {
    var LValeur = GEvenements[I][APropriete];
    if (LValeurs.indexOf(LValeur) < 0) LValeurs.push(LValeur);
  }
  LValeurs.sort(AComparer);
  return LValeurs;
}

function RemplirListe(AIdListe, AValeurs) {
  var LListe = document.getElementById(AIdListe);
  LListe.options.length = 0;
  LListe.options[0] = new Option("(Tous)", "");
  for (var I = 0; I < AValeurs.length; I++) LListe.options[I + 1] = new Option(AValeurs[I], String(I));
}

function Selection(AIdListe, AValeurs) {
  var LIndex = document.getElementById(AIdListe).selectedIndex;
  return LIndex > 0 ? AValeurs[LIndex - 1] : null;
}

function LireBorne(ASuffixe, AFin) {
  function Champ(ANom) {
    var LTexte = document.getElementById(ANom + ASuffixe).value;
    return LTexte === "" ? NaN : Number(LTexte);
  }
  var LJour = Champ("Jour"), LMois = Champ("Mois"), LAnnee = Champ("Annee");
  if (isNaN(LJour) || isNaN(LMois) || isNaN(LAnnee)) return null;
  var LHeures = Champ("Heure"), LMinutes = Champ("Minute");
  if (isNaN(LHeures)) LHeures = AFin ? 23 : 0;
  if (isNaN(LMinutes)) LMinutes = AFin ? 59 : 0;
  var LMoment = new Date(LAnnee, LMois - 1, LJour, LHeures, LMinutes, AFin ? 59 : 0, AFin ? 999 : 0).getTime();
  return isNaN(LMoment) ? null : LMoment;
}

function AfficherEvenements() {
  var LProcessus = Selection("ListeProcessID", GProcessus);
  var LCategorie = Selection("ListeCategories", GCategories);
  var LPriorite = Selection("ListePriorites", GPriorites);
  var LDebut = LireBorne("Debut", false);
  var LFin = LireBorne("Fin", true);
  var LRetenus = [];
  for (var I = 0; I < GEvenements.length; I++) {
    var LEvenement = GEvenements[I];
    if (LProcessus !== null && LEvenement.ProcessID !== LProcessus) continue;
    if (LCategorie !== null && LEvenement.Categorie !== LCategorie) continue;
    if (LPriorite !== null && LEvenement.Priorite !== LPriorite) continue;
    if (LDebut !== null && LEvenement.Moment < LDebut) continue;
    if (LFin !== null && LEvenement.Moment > LFin) continue;
    LRetenus.push(LEvenement);
  }
  LRetenus.sort(function (A, B) { return A.Moment !== B.Moment ? B.Moment - A.Moment : A.Ordre - B.Ordre; });
  var LCorps = document.getElementById("CorpsEvenements");
  while (LCorps.firstChild) LCorps.removeChild(LCorps.firstChild);
  var LCouleur = "#FFFFFF";
  var LDatePrecedente = null;
  for (var J = 0; J < LRetenus.length; J++) {
    var LRetenu = LRetenus[J];
    if (LDatePrecedente !== null && LRetenu.Date !== LDatePrecedente) LCouleur = LCouleur === "#FFFFFF" ? "#F3F3F3" : "#FFFFFF";
    LDatePrecedente = LRetenu.Date;
    var LLigne = document.createElement("TR");
    LLigne.style.backgroundColor = LCouleur;
    var LValeurs = [LRetenu.ProcessID, LRetenu.Categorie, LRetenu.Priorite, LRetenu.Infos, LRetenu.Detail,
                    LRetenu.Date, LRetenu.Heure];
    for (var K = 0; K < LValeurs.length; K++) {
      var LCellule = document.createElement("TD");
      LCellule.appendChild(document.createTextNode(LValeurs[K]));
      LLigne.appendChild(LCellule);
    }
    LCorps.appendChild(LLigne);
  }
  document.getElementById("NombreEvenements").firstChild.nodeValue =
    LRetenus.length + " évènement(s) affiché(s) sur " + GEvenements.length;
}

function Initialisation() {
  GProcessus = ValeursDistinctes("ProcessID", function (A, B) { return Number(A) - Number(B); });
  GCategories = ValeursDistinctes("Categorie");
  GPriorites = ValeursDistinctes("Priorite");
  RemplirListe("ListeProcessID", GProcessus);
  RemplirListe("ListeCategories", GCategories);
  RemplirListe("ListePriorites", GPriorites);
  AfficherEvenements();
}
</SCRIPT>
</HEAD>
<BODY onload="Initialisation()">
<H1>Journal d'évènements</H1>
<DIV id="Filtres">
<TABLE>
<TR><TD>ProcessID</TD><TD>Catégorie</TD><TD>Priorité</TD><TD>Période</TD><TD></TD></TR>
<TR>
<TD><SELECT id="ListeProcessID"></SELECT></TD>
<TD><SELECT id="ListeCategories"></SELECT></TD>
<TD><SELECT id="ListePriorites"></SELECT></TD>
<TD>
Du <INPUT id="JourDebut" maxlength="2" title="Jour">/<INPUT id="MoisDebut" maxlength="2" title="Mois">/<INPUT id="AnneeDebut" class="Annee" maxlength="4" title="Année">
à <INPUT id="HeureDebut" maxlength="2" title="Heure">:<INPUT id="MinuteDebut" maxlength="2" title="Minute"><BR>
Au <INPUT id="JourFin" maxlength="2" title="Jour">/<INPUT id="MoisFin" maxlength="2" title="Mois">/<INPUT id="AnneeFin" class="Annee" maxlength="4" title="Année">
à <INPUT id="HeureFin" maxlength="2" title="Heure">:<INPUT id="MinuteFin" maxlength="2" title="Minute">
</TD>
<TD><BUTTON type="button" onclick="AfficherEvenements()">Valider</BUTTON></TD>
</TR>
</TABLE>
</DIV>
<P id="NombreEvenements">&nbsp;</P>
<TABLE id="Evenements">
<THEAD><TR><TH>ProcessID</TH><TH>Catégorie</TH><TH>Priorité</TH><TH>Description</TH><TH>Detail</TH><TH>Date</TH><TH>Heure</TH></TR></THEAD>
<TBODY id="CorpsEvenements"></TBODY>
</TABLE>
<NOSCRIPT>Pour afficher le journal d'évènements vous devez activer le Javascript.</NOSCRIPT>)PAGE";

// A function-local static exists from its first use, so an opener can be installed even during the
// start-up of other static objects. The reference lets DefinirOuvreurDocuments replace the value
// in place.
TOuvreurDocument& OuvreurInstalle() {
  static TOuvreurDocument LOuvreur;
  return LOuvreur;
}

// xdg-open in the background, through a shell that answers at once: 127 when there is no
// xdg-open. The path is an argument of the shell, never part of its command.
void OuvrirAvecXdgOpen(const String& ADocument) {
  // Local non-const strings because posix_spawn wants an array of writable char pointers; they
  // must outlive the call, as Arguments only points into them.
  std::string Chemin = StringVersUtf8(ADocument);
  std::string Programme = "/bin/sh", Option = "-c", Nom = "sh";
  // The final "&" lets the shell end with status 0 without waiting for the viewer, so only a
  // missing xdg-open is noticed here, not a failure of xdg-open itself. The redirections detach
  // the viewer from the streams of this process.
  std::string Commande =
      "command -v xdg-open >/dev/null 2>&1 || exit 127; xdg-open \"$1\" </dev/null >/dev/null 2>&1 &";
  // After "-c" and the command, the next argument becomes $0 and the following one $1: "sh" fills
  // the first place so that the path arrives as "$1". The closing nullptr ends the list.
  char* Arguments[] = {Programme.data(), Option.data(), Commande.data(), Nom.data(), Chemin.data(), nullptr};
  pid_t Processus = 0;
  // posix_spawn returns its error number directly instead of setting errno, hence the comparison
  // with 0.
  if (posix_spawn(&Processus, Programme.c_str(), nullptr, nullptr, Arguments, environ) != 0)
    throw Exception(Texte(SErreurOuvertureDocument, {ADocument}));
  int Statut = 0;
  // Collects the shell so that it does not remain as a zombie; a signal that interrupts the wait
  // just starts it again.
  while (waitpid(Processus, &Statut, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(Statut) || WEXITSTATUS(Statut) != 0) throw Exception(Texte(SErreurOuvertureDocument, {ADocument}));
}

// The installed opener comes first; an empty one, which is the initial state, leads to xdg-open.
void OuvrirDocument(const String& ADocument) {
  if (const TOuvreurDocument& Ouvreur = OuvreurInstalle())
    Ouvreur(ADocument);
  else
    OuvrirAvecXdgOpen(ADocument);
}

// Pads with zeros on the left and never shortens: 7 with width 2 gives "07", 2024 with width 2
// stays "2024". The local variable Texte hides the function of that name inside this body.
String Chiffres(Integer AValeur, size_t ALargeur) {
  std::string Texte = std::to_string(AValeur);
  if (Texte.size() < ALargeur) Texte.insert(0, ALargeur - Texte.size(), '0');
  return Utf8VersString(Texte);
}

// Splits a moment once, so that the date, the hour and the backup name made from it describe the
// same instant.
struct TMomentDecode {
  Word Annee, Mois, Jour, Heure, Minute, Seconde, Milli;
  explicit TMomentDecode(TDateTime AMoment) { DecodeDateTime(AMoment, Annee, Mois, Jour, Heure, Minute, Seconde, Milli); }
};

// Day, month and year separated by "/", as the page reads them (the French short date form).
String DateEvenement(const TMomentDecode& M) {
  // The page splits this text at "/" and reads day, month, year in that order, so the order and
  // separator must change on both sides together. 5 March 2024 gives "05/03/2024". The page also
  // compares these texts to change the row colour from one day to the next.
  return Chiffres(M.Jour, 2) + u"/" + Chiffres(M.Mois, 2) + u"/" + Chiffres(M.Annee, 4);
}

// Hours, minutes, seconds and milliseconds (without leading zeros) separated by ":".
String HeureEvenement(const TMomentDecode& M) {
  // The page converts the fourth part to a number of milliseconds, so leading zeros are not
  // needed: 9 h 07 min 03 s and 45 ms gives "09:07:03:45", read back as 45 ms.
  return Chiffres(M.Heure, 2) + u":" + Chiffres(M.Minute, 2) + u":" + Chiffres(M.Seconde, 2) + u":" +
         Chiffres(M.Milli, 1);
}

// dd_mm_yy__hh_mm_ss_zzz
String HorodatageSauvegarde(const TMomentDecode& M) {
  // Uses only digits and underscores, which suit a file name, unlike the "/" and ":" of the event
  // texts. 5 March 2024 at 09:07:03.045 gives "05_03_24__09_07_03_045"; the milliseconds keep two
  // close backups apart. As the day comes first, sorting by name does not sort by age.
  return Chiffres(M.Jour, 2) + u"_" + Chiffres(M.Mois, 2) + u"_" + Chiffres(M.Annee % 100, 2) + u"__" +
         Chiffres(M.Heure, 2) + u"_" + Chiffres(M.Minute, 2) + u"_" + Chiffres(M.Seconde, 2) + u"_" +
         Chiffres(M.Milli, 3);
}

// Builds one complete script element that calls the page's AjouterEvenement. The values must come
// in the order of its parameters: process, category, priority, infos, detail, date, hour. The
// browser runs each element while it loads the page, so all events are known when onload calls
// Initialisation.
String LigneEvenement(std::initializer_list<StringView> AValeurs) {
  String Ligne = u"<SCRIPT>AjouterEvenement (";
  bool Premiere = true;
  for (StringView Valeur : AValeurs) {
    if (!Premiere) Ligne += u", ";
    Premiere = false;
    Ligne += u'"';
    // Each value stands between double quotes in the script, so it must be escaped here; a raw
    // quote or line break would end the string early and lose the event.
    Ligne += EchapperTexteScript(Valeur);
    Ligne += u'"';
  }
  Ligne += u");</SCRIPT>";
  return Ligne;
}

// One value of a text journal line: a line break becomes "\\n" and any other control character
// a blank, so that an event stays on its line and the text cannot steer the terminal that shows it.
String TexteSurUneLigne(StringView ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char16_t C = ATexte[I];
    // Skips the CR of a CR LF pair, leaving the LF to write the mark, so that "a\r\nb" receives
    // one "\\n" and not two.
    if (C == u'\r' && I + 1 < ATexte.size() && ATexte[I + 1] == u'\n') continue;
    if (C == u'\r' || C == u'\n' || C == u'\u2028' || C == u'\u2029')
      R += u"\\n";
    else if (C < 0x20 || (C >= 0x7F && C < 0xA0))
      R += u' ';
    else
      R += C;
  }
  return R;
}

// Appends ALigne and a line feed to the text journal; when it is larger than ATailleLimite, it
// first becomes "<name>.1.txt" (replacing the previous one). Raises what fails.
void AjouterLigneJournalTexte(const String& ANomFichier, const String& ALigne, Cardinal ATailleLimite) {
  const std::string Nom = StringVersUtf8(ANomFichier);
  // A failing stat, as for a file that does not exist yet, skips the renaming and lets open create
  // the file.
  struct stat Etat {};
  if (::stat(Nom.c_str(), &Etat) == 0 && Etat.st_size > static_cast<off_t>(ATailleLimite)) {
    const std::string Ancien = StringVersUtf8(ChangeFileExt(ANomFichier, u".1" + String(CExtensionTexte)));
    // rename replaces an existing target in one step, so the earlier "<name>.1.txt" needs no
    // deletion beforehand.
    if (::rename(Nom.c_str(), Ancien.c_str()) != 0) throw EFCreateError(ANomFichier);
  }
  // Opening by name on each call means that a file renamed or deleted in between is simply created
  // again. O_CLOEXEC keeps the descriptor out of programs started meanwhile, and 0640, reduced by
  // the umask, counts only when the file is created.
  const int Fd = ::open(Nom.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0640);
  if (Fd < 0) throw EFCreateError(ANomFichier);
  const std::string Octets = StringVersUtf8(ALigne) + "\n";
  // One write in append mode: the line lands whole at the end, also beside another process.
  const ssize_t N = ::write(Fd, Octets.data(), Octets.size());
  ::close(Fd);
  // A partial write counts as a failure too; what was written of the line stays in the file.
  if (N != static_cast<ssize_t>(Octets.size())) throw EFCreateError(ANomFichier);
}

// Creates the file with the page header alone. The formatter lives only for this call;
// PreparerFichier then opens the file again in a shared mode for the events.
void EcrireEnteteDansNouveauFichier(const String& ANomFichier) {
  TFormateurTexte Formateur(TEncoding::UTF8(), u"  ", String(), true, new TFileStream(ANomFichier, fmCreate), true);
  Formateur.EcrireLigne(EnteteJournalHTML());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

String EchapperTexteScript(StringView ATexte) {
  // Makes any UTF-16 text fit inside a quoted JavaScript string within a script element. Two needs
  // meet here: the string must not end early, and the HTML parser must not see a closing tag. The
  // script engine turns the escapes back into the original characters, except that CR LF becomes a
  // single LF.
  static constexpr char16_t Hexa[] = u"0123456789ABCDEF";
  auto Echappement = [](String& R, char16_t C) {
    if (C < 0x100) {
      R += u"\\x";
    } else {
      R += u"\\u";
      R += Hexa[(C >> 12) & 0xF];
      R += Hexa[(C >> 8) & 0xF];
    }
    R += Hexa[(C >> 4) & 0xF];
    R += Hexa[C & 0xF];
  };
  String R;
  // Room for a few escapes in advance; the string still grows when there are more.
  R.reserve(ATexte.size() + ATexte.size() / 8);
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char16_t C = ATexte[I];
    switch (C) {
      case u'\\': R += u"\\\\"; break;
      case u'"': R += u"\\\""; break;
      case u'\'': R += u"\\'"; break;
      case u'\n': R += u"\\n"; break;
      case u'\r':
        if (I + 1 < ATexte.size() && ATexte[I + 1] == u'\n') {
          R += u"\\n";
          ++I;
        } else {
          R += u"\\r";
        }
        break;
      // Without a raw "<", a value containing "</SCRIPT>" cannot close the element that carries
      // it.
      case u'<': Echappement(R, C); break;
      // Older JavaScript engines treat these two separators as line ends, which are not allowed
      // inside a quoted string.
      case u'\u2028':
      case u'\u2029': Echappement(R, C); break;
      default:
        if (C < 0x20) {
          Echappement(R, C);
        } else if (C >= 0xD800 && C <= 0xDBFF && I + 1 < ATexte.size() && ATexte[I + 1] >= 0xDC00 &&
                   ATexte[I + 1] <= 0xDFFF) {
          R += C;
          R += ATexte[++I];
        } else if (C >= 0xD800 && C <= 0xDFFF) {
          Echappement(R, C);  // a lone surrogate has no UTF-8 form
        } else {
          R += C;
        }
    }
  }
  return R;
}

// The header is built on first use and then shared, as it is the same for each new or emptied
// page. It begins with a byte order mark and has CR LF line ends. The page text does not close
// BODY or HTML, so event lines can be appended at the end of the file without moving anything.
const String& EnteteJournalHTML() {
  static const String LEntete = [] {
    String Entete = u"\uFEFF";
    for (const char16_t* P = CPageJournal; *P; ++P) {
      if (*P == u'\n') Entete += u'\r';
      Entete += *P;
    }
    return Entete;
  }();
  return LEntete;
}

// Returns the previous opener so that the caller can put it back later; an empty one restores
// xdg-open.
TOuvreurDocument DefinirOuvreurDocuments(TOuvreurDocument AOuvreur) {
  return std::exchange(OuvreurInstalle(), std::move(AOuvreur));
}

// ---------------------------------------------------------------------------------------------

TJournalEvenementsHTML::TJournalEvenementsHTML(bool ALiberationAutomatique, const String& ARepertoireBase,
                                               const String& ANomFichier, const String& ASousRepertoire)
    : TObjetInterfacable(ALiberationAutomatique),
      FNomFichier(ANomFichier.empty() ? String(CNomFichierParDefaut) : ANomFichier),
      FExtension(CExtension),
      FPrefixeSauvegarde(CPrefixeSauvegarde),
      FRepertoireTemporaire(IncludeTrailingPathDelimiter(TPath::RepertoireTemporaire())),
      FTailleLimite(CTailleLimite),
      FNbSauvegardes(CNbSauvegardes) {
  // Only the paths are worked out here. Folder and file are created by PreparerFichier, with the
  // first recorded event or the first display.
  const String Base = ARepertoireBase.empty() ? RepertoireDonneesApplication() : ARepertoireBase;
  FRepertoire = IncludeTrailingPathDelimiter(
      TPath::Make(Base, ASousRepertoire.empty() ? String(CSousRepertoireParDefaut) : ASousRepertoire));
  const String Interne = Texte(SCategorieInterne);
  // Archiver takes the name of this category for the event that announces a backup.
  DeclarerCategorie(String(CATEGORIE_INTERNE), Interne, Interne, true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

String TJournalEvenementsHTML::GetNomFichier() { return FRepertoire + FNomFichier + FExtension; }

// Null until PreparerFichier has opened the file. The stream belongs to FEcrivain, so the pointer
// no longer holds once the file is opened again.
TStream* TJournalEvenementsHTML::GetFlux() { return FEcrivain ? FEcrivain->GetFlux() : nullptr; }

// The map keeps ownership of the result. Declaring the same identifier again destroys the old
// object, so the pointer must not be kept across DeclarerCategorie.
const TCategorie* TJournalEvenementsHTML::GetCategorie(const String& AIdent) const {
  const auto Trouvee = FCategories.find(AIdent);
  return Trouvee == FCategories.end() ? nullptr : Trouvee->second.get();
}

void TJournalEvenementsHTML::DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription,
                                               Boolean AObligatoire, Cardinal ANiveauActivationMax,
                                               Cardinal ANiveauActivation) {
  FCategories[AIdent] =
      std::make_unique<TCategorie>(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
}

void TJournalEvenementsHTML::SetNiveauActivation(const String& AIdent, Cardinal ANiveau) {
  const auto Trouvee = FCategories.find(AIdent);
  // An unknown identifier is ignored; no category is created for it.
  if (Trouvee != FCategories.end()) Trouvee->second->FNiveauActivation = ANiveau;
}

void TJournalEvenementsHTML::AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                                              const String& ADetail, Cardinal ANiveau) {
  const TCategorie* Categorie = GetCategorie(ACategorie);
  // An event passes when its level does not exceed that of its category: with a category at 1,
  // level 1 is recorded and level 2 is dropped. An undeclared category drops the event without any
  // signal.
  if (!Categorie || Categorie->FNiveauActivation < ANiveau) return;
  try {
    EcrireEvenement(*Categorie, APriorite, AInfos, ADetail);
  } catch (...) {
    // Recording an event never fails for its caller; the loss is at least said.
    SignalerTexteJournalPerdu(std::current_exception());
  }
}

// Must run before any use of FEcrivain, for it guarantees that folder, file, header and open
// writer exist. On later events it only checks that the file is still there and keeps the same
// writer.
void TJournalEvenementsHTML::PreparerFichier() {
  if (!TDirectory::Exists(FRepertoire)) TDirectory::CreateDirectory(FRepertoire);
  const String Nom = GetNomFichier();
  if (!TFile::Exists(Nom)) {
    // A file deleted while it was open: its lines would go to the deleted file, so it is
    // opened again once the new one has its header.
    FEcrivain.reset();
    EcrireEnteteDansNouveauFichier(Nom);
  }
  // The file is opened for reading and writing without denying access to others, so that it can be
  // copied or displayed while the journal holds it.
  if (!FEcrivain)
    FEcrivain = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), u"  ", String(), true,
                                                  new TFileStream(Nom, fmOpenReadWrite | fmShareDenyNone), true);
}

void TJournalEvenementsHTML::EcrireLigne(const String& ALigne) {
  TStream& Flux = *FEcrivain->GetFlux();
  // Moves to the current end before writing, since another process may have lengthened the file,
  // and remembers that length to be able to return to it.
  const Int64 Fin = Flux.Seek(0, TSeekOrigin::soEnd);
  try {
    FEcrivain->EcrireLigne(ALigne);
  } catch (...) {
    // A half-written line would swallow the next one into its script element: it is cut off.
    try {
      // A failure of the cut itself is swallowed so that the throw below passes on the original
      // error.
      Flux.SetSize(Fin);
    } catch (...) {
    }
    throw;
  }
}

void TJournalEvenementsHTML::EcrireEvenement(const TCategorie& ACategorie, const String& APriorite,
                                             const String& AInfos, const String& ADetail) {
  PreparerFichier();
  // Read once, so that the event, the announcement of a backup and the name of that backup carry
  // the same time.
  const TDateTime Moment = Now();
  const TMomentDecode M(Moment);
  const String Processus = IntToStr(getpid());
  const String Date = DateEvenement(M);
  const String Heure = HeureEvenement(M);
  // The result of Archiver is not needed: when the copy fails, the event is added to the oversized
  // page.
  if (FEcrivain->GetFlux()->GetSize() > static_cast<Int64>(FTailleLimite)) Archiver(Processus, Date, Heure, Moment);
  // The text journal first: a page that cannot be written never keeps the event from it.
  try {
    AjouterLigneJournalTexte(NomFichierJournalTexte(GetNomFichier()),
                             Date + u" " + Heure + u" [" + Processus + u"] " + TexteSurUneLigne(ACategorie.FNom) + u" " +
                                 TexteSurUneLigne(APriorite) + u" " + TexteSurUneLigne(AInfos) + u" : " +
                                 TexteSurUneLigne(ADetail),
                             FTailleLimite);
  } catch (...) {
    // A failure of the text journal is signalled at once and does not stop the page line below. An
    // error of that line goes up to AjouterEvenement, which signals it.
    SignalerTexteJournalPerdu(std::current_exception());
  }
  EcrireLigne(LigneEvenement({Processus, ACategorie.FNom, APriorite, AInfos, ADetail, Date, Heure}));
}

String NomFichierJournalTexte(const String& ANomFichierHTML) {
  return ChangeFileExt(ANomFichierHTML, String(CExtensionTexte));
}

bool TJournalEvenementsHTML::Archiver(const String& AProcessus, const String& ADate, const String& AHeure,
                                      TDateTime AMoment) {
  // For example "Backup_05_03_24__09_07_03_045.log"; PurgerSauvegardes finds the file again by the
  // prefix.
  const String Sauvegarde = FPrefixeSauvegarde + u"_" + HorodatageSauvegarde(TMomentDecode(AMoment)) + FExtension;
  // Without its backup the file is kept whole: the next event tries again.
  if (!CopierFichier(GetNomFichier(), FRepertoire + Sauvegarde, true)) return false;
  TStream& Flux = *FEcrivain->GetFlux();
  // The file is emptied and not replaced, so FEcrivain stays valid. The position must return to 0
  // as well, or the header would be written at the old offset, after a gap.
  Flux.SetSize(0);
  Flux.SetPosition(0);
  FEcrivain->EcrireLigne(EnteteJournalHTML());
  const TCategorie* Interne = GetCategorie(String(CATEGORIE_INTERNE));
  // The first event of the emptied page names its backup, so a reader can follow the journal
  // backwards from file to file.
  EcrireLigne(LigneEvenement({AProcessus, Interne ? Interne->FNom : Texte(SCategorieInterne),
                              Texte(SPrioriteInformations), Texte(STailleMaximaleAtteinte),
                              Texte(SSauvegardeDansLeFichier) + Sauvegarde, ADate, AHeure}));
  PurgerSauvegardes();
  return true;
}

// Deletes at most one backup per call. That is enough because Archiver calls it after each new
// one: the eleventh backup makes the oldest go and leaves ten.
void TJournalEvenementsHTML::PurgerSauvegardes() {
  TStringDynArray Sauvegardes;
  for (const String& Nom : TDirectory::GetFiles(FRepertoire, u"*.*", true))
    if (Nom.starts_with(FPrefixeSauvegarde)) Sauvegardes.push_back(Nom);
  if (Sauvegardes.size() <= FNbSauvegardes) return;
  const String* PlusAncienne = nullptr;
  TDateTime Creation = 0;
  for (const String& Nom : Sauvegardes) {
    // Age comes from the creation time because the names begin with the day: the one of 01_02_24
    // would sort before that of 31_01_24 although it is newer.
    const TDateTime C = TFile::CreationTime(FRepertoire + Nom);
    if (!PlusAncienne || C < Creation) {
      // Points into Sauvegardes, which must not change before the deletion below. With equal times
      // the first one found is kept as the oldest.
      PlusAncienne = &Nom;
      Creation = C;
    }
  }
  TFile::Delete(FRepertoire + *PlusAncienne);
}

void TJournalEvenementsHTML::Afficher() {
  // Creates the page if needed, so a journal without events can be shown too.
  PreparerFichier();
  // The journal itself ends in ".log"; the ".html" name lets the desktop recognise a page. What
  // opens is a snapshot, so later events appear only after another call.
  const String Copie = FRepertoireTemporaire + FNomFichier + u".html";
  // The temporary folder is shared: whatever stands under that name (a link left there) is
  // removed, never followed, and the copy is created anew.
  TFile::Delete(Copie);
  if (!CopierFichier(GetNomFichier(), Copie, false)) throw EFCreateError(Texte(SErreurCopieJournal, {Copie}));
  OuvrirDocument(Copie);
}

// ---------------------------------------------------------------------------------------------

TJournalEvenementsWindows::TJournalEvenementsWindows(bool ALiberationAutomatique)
    : TObjetInterfacable(ALiberationAutomatique) {
  // Numbers are given one after the other in the order of this list, so inserting or moving an
  // entry changes the numbers written with later events.
  for (const TResourceString* Categorie :
       {&SCategorieSystemeDivers, &SCategorieSystemeBase, &SCategorieSystemeArchivage, &SCategorieSystemeSauvegarde,
        &SCategorieSystemeAnalyse, &SCategorieSystemeTacheDeFond, &SCategorieSystemeAntiVirus,
        &SCategorieSystemeExport})
    FNumeros[Texte(*Categorie)] = ++FDernierNumero;
  FLogger = std::make_unique<TEventLogger>();
}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;

Cardinal TJournalEvenementsWindows::NumeroCategorie(const String& ACategorie) const {
  const auto Trouve = FNumeros.find(ACategorie);
  // An unknown category gets 0; its text still appears in the message, which begins with the
  // category.
  return Trouve == FNumeros.end() ? 0 : Trouve->second;
}

// Description, mandatory flag and levels are not used: this journal does not filter events by
// level.
void TJournalEvenementsWindows::DeclarerCategorie(const String& AIdent, const String& ANom, const String&, Boolean,
                                                  Cardinal, Cardinal) {
  if (ANom.empty() || FNumeros.contains(AIdent)) return;
  FNumeros[ANom] = ++FDernierNumero;
}

void TJournalEvenementsWindows::AjouterEvenement(const String& ACategorie, const String& APriorite,
                                                 const String& AInfos, const String& ADetail, Cardinal) {
  try {
    const String Message = ACategorie + u"\r\n" + AInfos + u"\r\n" + ADetail + u"\r\n";
    const Cardinal Numero = NumeroCategorie(ACategorie);
    bool Ecrit;
    // The priority is recognised by its text, so callers must pass the same resource text. Any
    // other priority is written as an error, which keeps the event visible.
    if (APriorite == Texte(SPrioriteAnomalie))
      Ecrit = FLogger->EcrireMessageErreur(Message, Numero, 0);
    else if (APriorite == Texte(SPrioriteEchecSecurite))
      Ecrit = FLogger->EcrireMessageEchecSecurite(Message, Numero, 0);
    else if (APriorite == Texte(SPrioriteSuccesSecurite))
      Ecrit = FLogger->EcrireMessageSuccesSecurite(Message, Numero, 0);
    else if (APriorite == Texte(SPrioriteAvertissement))
      Ecrit = FLogger->EcrireMessageAvertissement(Message, Numero, 0);
    else if (APriorite == Texte(SPrioriteInformations))
      Ecrit = FLogger->EcrireMessageInformation(Message, Numero, 0);
    else
      Ecrit = FLogger->EcrireMessageErreur(Message, Numero, 0);
    // The logger can also report a failure by its result; there is no exception to hand over then,
    // hence nullptr.
    if (!Ecrit) SignalerTexteJournalPerdu(nullptr);
  } catch (...) {
    SignalerTexteJournalPerdu(std::current_exception());
  }
}

void TJournalEvenementsWindows::Afficher() { FLogger->GetSortie().Afficher(); }

// ---------------------------------------------------------------------------------------------

void TJournaux::Initialiser() {
  // Until this runs, the places are empty and the loops below pass over them. Running it again
  // would install new journals without the categories declared in the earlier ones.
  FJournaux[JOURNAL_FICHIER] = TRef<IJournalEvenements>(Creer<TJournalEvenementsHTML>(true));
  FJournaux[JOURNAL_SYSTEME] = TRef<IJournalEvenements>(Creer<TJournalEvenementsWindows>(true));
}

void TJournaux::AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                                 const String& ADetail, Cardinal ANiveau) {
  for (size_t I = 0; I < FJournaux.size(); ++I) {
    // FActifs is read with the same index as FJournaux, so the two must stay parallel.
    if (!FJournaux[I] || !FActifs[I]) continue;
    // The guard is inside the loop so that a journal that fails does not deprive the next one of
    // the event.
    try {
      FJournaux[I]->AjouterEvenement(ACategorie, APriorite, AInfos, ADetail, ANiveau);
    } catch (...) {
      SignalerTexteJournalPerdu(std::current_exception());
    }
  }
}

void TJournaux::DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription,
                                  Boolean AObligatoire, Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) {
  // Inactive journals receive the declaration as well, so one that is switched on later already
  // knows its categories.
  for (const auto& Journal : FJournaux)
    if (Journal)
      Journal->DeclarerCategorie(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
}

void TJournaux::SetNiveauActivation(const String& AIdent, Cardinal ANiveau) {
  for (const auto& Journal : FJournaux)
    if (Journal) Journal->SetNiveauActivation(AIdent, ANiveau);
}

void TJournaux::SetActif(Integer AIndex, Boolean AActif) {
  // An index out of range is ignored, so it never reaches the array.
  if (IndexValide(AIndex)) FActifs[AIndex] = AActif;
}

TRef<IJournalEvenements> TJournaux::GetJournal(Integer AIndex) {
  // An index out of range gives an empty reference, which callers must test before use.
  return IndexValide(AIndex) ? FJournaux[AIndex] : TRef<IJournalEvenements>();
}

String TJournaux::GetNomFichier(Integer AIndex) {
  // The file name is asked through a separate interface; a journal that does not support it gives
  // an empty String.
  const auto Fichier = Supports<IJournalEvenementsFichier>(GetJournal(AIndex));
  return Fichier ? Fichier->GetNomFichier() : String();
}

// The caller borrows the stream and must not delete it. Even for a journal kept in a file it can
// be null, as long as nothing has been recorded or displayed.
TStream* TJournaux::GetFlux(Integer AIndex) {
  const auto Fichier = Supports<IJournalEvenementsFichier>(GetJournal(AIndex));
  return Fichier ? Fichier->GetFlux() : nullptr;
}

void TJournaux::Afficher(Integer AIndex) {
  if (const auto Journal = GetJournal(AIndex)) Journal->Afficher();
}

// ---------------------------------------------------------------------------------------------

TRef<IJournauxEvenements> GetJournauxEvenements() {
  return Supports<IJournauxEvenements>(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID));
}

void AjouterEvenementSiPublie(const String& ACategorie, const String& APriorite, const String& AInfos,
                              const String& ADetail, Cardinal ANiveau) {
  // Before publication and after removal the event is dropped silently, so low-level code can call
  // this at any time.
  if (const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements())
    Journaux->AjouterEvenement(ACategorie, APriorite, AInfos, ADetail, ANiveau);
}

// Meant to be called from a catch block, since the message comes from the exception being handled
// at that moment. Being noexcept, it can serve in destructors and other places that must not
// throw.
void JournaliserExceptionIgnoree(const String& ALieu) noexcept {
  try {
    if (const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements()) {
      Journaux->AjouterEvenement(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), ALieu + u" : exception ignorée",
                                 Utf8VersString(MessageException(std::current_exception(), "exception inconnue")), 1);
      // Leaves here once the event is handed over, so that it is not reported on the error stream
      // as well.
      return;
    }
  } catch (...) {
    // The journal failed too: the standard error stream says it below.
  }
  SignalerExceptionIgnoree(StringVersUtf8(ALieu).c_str());
}

TRef<IJournauxEvenements> PublierJournauxEvenements() {
  const TRef<IJournauxEvenements> Journaux(Creer<TJournaux>(true));
  // From here on other code can find the journals. Events that arrive before Initialiser are
  // passed over, as the places are still empty.
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, Journaux);
  // Must come before the declarations below: TJournaux passes a category only to journals that
  // already exist, and keeps no copy for later ones.
  Journaux->Initialiser();
  const struct {
    StringView FIdent;
    const TResourceString& FNom;
  } Categories[] = {{CATEGORIE_SAUVEGARDE, SCategorieSauvegarde}, {CATEGORIE_ARCHIVAGE, SCategorieArchivage},
                    {CATEGORIE_BASE, SCategorieBase},             {CATEGORIE_ANALYSE, SCategorieAnalyse},
                    {CATEGORIE_ANTIVIRUS, SCategorieAntiVirus},   {CATEGORIE_SECURITE, SCategorieSecurite}};
  for (const auto& Categorie : Categories)
    Journaux->DeclarerCategorie(String(Categorie.FIdent), Texte(Categorie.FNom), String(), true, 1, 1);
  return Journaux;
}

// Afterwards AjouterEvenementSiPublie drops its events and JournaliserExceptionIgnoree turns to
// the error stream. A reference obtained earlier still keeps the journals alive for its holder.
void RetirerJournauxEvenements() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

}  // namespace qv

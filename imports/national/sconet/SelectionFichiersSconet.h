// The choice of the SCONET export's files as the import screen makes it, without display: the kind
// of each file read from its head, the guardians' file with its addresses, one establishment and
// one export date, the students' file required. Nothing here names a staging class, so that the
// screen and the administration command include it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SSconetAdressesObligatoires, u"Le fichier des responsables doit comporter les adresses.")
QV_RESOURCESTRING(SSconetMemeEtablissement, u"Les fichiers doivent concerner le même établissement.")
QV_RESOURCESTRING(SSconetMemeDateExport, u"La date d'export des fichiers doit être identique.")
QV_RESOURCESTRING(SSconetXMLNonValide, u"Fichier XML non valide")
QV_RESOURCESTRING(SSconetElevesObligatoires, u"Import impossible !\r\nLe fichier xml contenant les élèves est obligatoire.")
QV_RESOURCESTRING(SSconetFichierInexistant, u"Le fichier %s n'existe pas !")
QV_RESOURCESTRING(SSconetFichiersIncorrects, u"Fichiers incorrects")

// A file kind's row as the screen shows it.
struct TLigneFichierSconet {
  String Racine;     // the kind's document element
  Boolean Choisi = false;
  String Chemin;     // the XML file read (the unpacked one for a zipped export)
  String CheminZIP;  // the file picked
  TDateTime DateExport = 0;
  String UAJ;
  Boolean TestCoherence = false;  // its establishment and date are compared ("Ignoré" otherwise)
};

// How a zipped file is unpacked: its one ".XML" member into a new folder (ADossier, deleted by the
// selection), AFichier the file; False with AMessage when the archive is refused.
using TExtractionArchiveSconet =
    std::function<Boolean(const String& AArchive, String& ADossier, String& AFichier, String& AMessage)>;

// The seven kinds of the export and the files chosen for them. A zipped file is unpacked through
// AExtraire to read its head, its folder deleted when the selection is freed; the run unpacks it
// again from the archive.
class TSelectionFichiersSconet {
 public:
  explicit TSelectionFichiersSconet(TExtractionArchiveSconet AExtraire);
  ~TSelectionFichiersSconet();
  TSelectionFichiersSconet(const TSelectionFichiersSconet&) = delete;
  TSelectionFichiersSconet& operator=(const TSelectionFichiersSconet&) = delete;

  // The picked files, in order: only ".XML" and ".ZIP" names (case ignored) are considered; a file
  // whose head cannot be read or whose document element names no kind is passed over; a
  // guardians' file without addresses leaves its kind as it was; any other file becomes its
  // kind's choice (a second file of a kind replaces the first). An unusable archive is passed
  // over, its message in AMessageArchive. What the operator is told ("Fichiers incorrects"): the
  // kept texts, then, when a file was recognised, the coherence check's; empty when none.
  String Valider(const std::vector<String>& AChemins, String& AMessageArchive);
  // Among the chosen kinds whose dates are compared, the first gives the establishment and the
  // export date; another establishment or date sets its flag. With AAvecMessage, the flags'
  // messages, each once, on lines of their own.
  String VerifierCoherence(Boolean AAvecMessage = false);
  Boolean EtablissementsDifferents() const { return FEtablissementsDifferents; }
  Boolean DatesDifferentes() const { return FDatesDifferentes; }
  // "Importer" enabled: no flag, and new students or the update asked for.
  Boolean ImportPossible(Boolean ANouveauxEleves, Boolean AMiseAJour) const;
  // "Réinitialiser le tableau" enabled: a kind is chosen.
  Boolean ReinitialisationPossible() const;
  // A row's deletion (its kind by document element; only a chosen kind), and every row's.
  Boolean Retirer(const String& ARacine);
  void Reinitialiser();
  // Closing with "Importer": the students' file is required, every chosen file must still exist;
  // False with the message otherwise.
  Boolean ControlerImport(String& AMessage) const;
  // The run's files: (document element, the file picked: the archive for a zipped export).
  std::vector<std::pair<String, String>> FichiersChoisis() const;

  // The rows, in the screen's order (students, guardians, structures, nomenclatures, common,
  // establishments, geography); that of a document element (an empty row when none).
  std::vector<TLigneFichierSconet> Lignes() const;
  TLigneFichierSconet Ligne(const String& ARacine) const;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> F;
  Boolean FEtablissementsDifferents = false;
  Boolean FDatesDifferentes = false;
};

}  // namespace qv

// The dialog that searches a drive for base files (or appreciation files): level by level from
// the drive's root, yielding to the loop before each folder so that "Arrêter" can stop it. A
// symbolic link is never followed (a loop of links cannot hold the search) nor listed. The found
// files can be opened as the served base, deleted or renamed, each after a question; the served
// base's own files are never deleted nor renamed.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "core/base/DateHeure.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {

// One file found.
struct TypeLigne {
  String Nom, Dossier;
  TDateTime DateModif = 0;
  Integer NbAbsences = 0, NbAppreciations = 0, NbNotes = 0;
};

class TRechercheFichiers : public TFicheModale {
 public:
  // ABases: base files, otherwise appreciation files.
  explicit TRechercheFichiers(bool ABases, QWidget* AParent = nullptr);

  // The mask's type chosen (an entry of ComboRech).
  void ChoisirType(int AIndex);
  // The search from ARacine (the drive's root when empty).
  void Rechercher(const String& ARacine = {});
  void Arreter() { FArret = true; }
  // Rows in the sort order of a column (0 name, 1 folder, 2 date (latest first), 3 absences,
  // 4 appreciations, 5 notes).
  void Trier(int AColonne);
  // A found file's path.
  String Chemin(Integer ARang) const;
  // The Delete key and the edition of a name; false when nothing was done.
  bool Supprimer(Integer ARang);
  bool Renommer(Integer ARang, const String& ANouveauNom);
  // The action button on a row: the file opened (a ".zip" restored first); true when a base is
  // loaded, and the dialog closes.
  bool Ouvrir(Integer ARang);
  // Whether a loaded base's file is that path.
  static bool EstFichierDeBaseChargee(const String& AChemin);

  const std::vector<TypeLigne>& Lignes() const { return FLignes; }
  Integer DossiersParcourus() const { return FDossiers; }
  QString Statut() const { return LabelStatut->text(); }

  // What the dialog asks of its surroundings, replaceable (the tests, the gallery): the
  // questions, the messages, the yield to the loop, the opening of a base file and the restore
  // of a compacted one (its restored base file, empty when none; by default the checked unzip
  // beside the zip, refused in a folder holding a loaded base).
  std::function<bool(const String& AQuestion)> Confirmer;
  std::function<void(const String& AMessage)> Signaler;
  std::function<void()> Ceder;
  std::function<bool(const String& AFichier)> OuvrirBase;
  std::function<String(const String& AZip)> RestaurerZip;
  // Whether a file may not be deleted nor renamed: by default, a loaded base's.
  std::function<bool(const String& AChemin)> EstProtege;

  TQVbsSkinShellDriveComboBox* Lecteur;
  TQVbsSkinComboBox* ComboRech;
  QLineEdit* EditNom;
  TQVbsSkinButton *BtnRechercher, *BtnArreter, *BtnOuvrirFichier, *BtnAnnuler;
  TKrTStringList* ListeRecherche;
  QLabel* LabelStatut;

 private:
  void ActualiserTitre();
  void Afficher();
  bool FBases;
  bool FArret = false;
  bool FZip = false;
  Integer FDossiers = 0;
  std::vector<TypeLigne> FLignes;
};

// Opens the dialog modally.
void AfficherRechercheFichiers(bool ABases);

}  // namespace qv

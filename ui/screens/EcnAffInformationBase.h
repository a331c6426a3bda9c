// The window that describes the loaded base (its name, version, last change, place, the history
// of its operations and its counts), and the diagnostic window of its tables' counters.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <vector>

#include "core/base/Types.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TBaseXiDor;

// The raw record counts of a base's tables.
struct TComptesInformationBase {
  Integer Professeurs = 0, Classes = 0, Eleves = 0, Matieres = 0, Groupes = 0, ElevesArchives = 0, Devoirs = 0,
          Appreciations = 0, Absences = 0, Suivis = 0, Notes = 0, Orientations = 0, Retards = 0;
};
// The counts of a base (zero without one).
TComptesInformationBase ComptesInformationBase(TBaseXiDor* ABase);
// The lines "- " + count + label, the built-in records of teachers, classes, subjects and groups
// left out, orientations left out in the teacher edition.
std::vector<String> LignesComptesInformationBase(const TComptesInformationBase& AComptes, bool AEditionProfesseur);

class TFicheInformationBase : public TFicheModale {
 public:
  // The current base (none: "Base non enregistrée").
  explicit TFicheInformationBase(QWidget* AParent = nullptr);
  QLabel *LabelNom, *LabelVersion, *LabelModification, *LabelEmplacement;
  TKrTStringList* ListeHistorique;
  QPlainTextEdit* MemoComptes;

 private:
  struct TLigneHistorique {
    TDateTime Date;
    bool Automatique;
    String Texte;
  };
  std::vector<TLigneHistorique> FHistorique;
};

class TFicheCompteur : public TFicheModale {
 public:
  explicit TFicheCompteur(QWidget* AParent = nullptr);
  // The lines shown under the list.
  std::vector<String> Lignes;
  TKrTStringList* ListeTables;
  QPlainTextEdit* MemoLignes;
  // Prints the counters through the print definitions ("ImpressionCompteur"), when the program
  // published them.
  TQVbsSkinButton* BtnImprimer;
  void BtnImprimerClick();

 private:
  struct TLigneTable {
    String Libelle, Compteur, Ident, Nombre;
  };
  std::vector<TLigneTable> FTables;
};

void AfficherInformationBase();
void AfficherCompteurs();

}  // namespace qv

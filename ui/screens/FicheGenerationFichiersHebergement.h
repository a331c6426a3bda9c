// The screen that makes, from the published base, the five archives a school sends to the
// hosting service (the base with its hosting number, its photos, archived letters, attached
// documents and school attached documents), into the folder the operator chooses, through the
// tree's hosting generator (admin/ConstructeurArchiveBaseVlt.h). The replace question comes
// before any file is written; the empty side archives are removed.
#pragma once

#include <QLabel>
#include <functional>
#include <vector>

#include "admin/VltZipAbrevia.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

// One line of the statistics: an archive's file name and the number of its items.
struct TypeLigneMessage {
  String FNomFichier;
  Integer FNombreElements = 0;
};

class TFrameMessageStatsHebergement {
 public:
  // One "- " line per archive with items, by the file's extension, the whole trimmed.
  static String MessageStatistiques(const std::vector<TypeLigneMessage>& ALignes);
};

class TFicheGenerationFichiersHebergement : public TFicheModale {
 public:
  // The base file and its identifier (0: unknown).
  TFicheGenerationFichiersHebergement(const String& ANomBase, Cardinal AIdentificateurBase, QWidget* AParent = nullptr);
  // Valider's work: the destination chosen, the archives made; the screen's result.
  Integer Generer();
  // The statistics of the last generation, letters, attached documents, school attached
  // documents, photos.
  std::vector<TypeLigneMessage> LignesStatistiques() const;

  // The destination's choice (from the proposed folder; false: cancelled) and the replace
  // question; the folder dialog and a Yes/No box unless replaced (the tests and the gallery).
  std::function<bool(String& ADossier)> ChoisirDestination;
  std::function<bool(const String& AQuestion)> Confirmer;

  QLabel *FLabelNumeroHebergement, *FLabelExplications;
  TQVSkinPanel* FPanelNumeroHebergement;
  TQVbsSkinEdit* FEditNumeroHebergement;
  TQVbsSkinButton *FBoutonAnnuler, *FBoutonValider;
  String FNomBase, FNomCourt;
  String FFichiers[5];  // base, photos, letters, attached documents, school attached documents
  Integer FNombres[5] = {};
  // The base's external files and photos (the server's, by the identifier).
  TDossiersArchivageBase FDossiers;

 private:
  Cardinal FIdentificateurBase;
};

// Shows the screen for the published base; after OK, in developer mode, the statistics. 1.
Integer AfficherGenerationFichiersHebergement();

}  // namespace qv

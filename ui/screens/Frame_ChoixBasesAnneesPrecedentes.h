// The frame in which the operator chooses where a new base comes from: a previous-year base, a
// local base file or folder, or a next-year preparation file. The list of previous-year bases is
// a component of the client programs, which the server never registers: on the server the frame
// always hides that list and its choice.
#pragma once

#include <QWidget>
#include <functional>

#include "core/base/Types.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

enum class TypeNatureBaseAnneePrecedente { NBAP_BASEANNEEPRECEDENTE, NBAP_FICHIERBASE, NBAP_ZIPPREPARATIONRENTREE };
enum class TypeFiltreFichierPreparationRentree { FFPR_BAPSeulement, FFPR_BAPavecPASOblig, FFPR_BAPavecPASFacult };

struct TypeConfigurationChoix {
  bool AffichageBAP = false;
  TypeFiltreFichierPreparationRentree FiltreBAP = TypeFiltreFichierPreparationRentree::FFPR_BAPSeulement;
  // The choices hidden.
  bool NatureInterdite[3] = {false, false, false};
  String LabelChoixFichierOuRepertoire;
  bool ChoixFichier = true;  // a file, else a folder
  String FiltreFichier, ExtensionFichier;
};

struct TypeChoixBaseAnneePrecedente {
  TypeNatureBaseAnneePrecedente Nature = TypeNatureBaseAnneePrecedente::NBAP_FICHIERBASE;
  String NomFichier;
};

class TFrameChoixBasesAnneesPrecedentes : public QWidget {
 public:
  explicit TFrameChoixBasesAnneesPrecedentes(QWidget* AParent = nullptr);
  // AActualiser: the owner's refresh after each change of height.
  void Configurer(std::function<void()> AActualiser, const TypeConfigurationChoix& AConfiguration);
  bool GetChoix(TypeChoixBaseAnneePrecedente& AChoix) const;
  bool EstValide() const;
  // A radio's click: the two others unchecked, each edit enabled with its radio.
  void Cliquer(TQVSkinRadioButton* ARadio);
  // The filter of the local file dialog.
  String FiltreLocal() const;

  TQVSkinRadioButton *RadioBasesAnneesPrecedentes, *RadioParcourirFichierOuRepertoire, *RBChoixFichierZIP;
  QWidget *PanelListe, *PanelLocal, *PanelZip;
  TQVbsSkinEdit *EditFichierOuRepertoire, *EditFichierZIP;
  TQVbsSkinButton *BtnParcourirFichierOuRepertoire, *BtnParcourirZIP;

 private:
  void Ajuster();
  std::function<void()> FActualiser;
  TypeConfigurationChoix FConfiguration;
};

}  // namespace qv

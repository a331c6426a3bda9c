// The screen of the options of a new base built from last year's base: the new year's first day
// and which data to delete or archive. It only records the answers in the program-wide options
// (OptionsNettoyage), which keep their values from one showing to the next; the cleaning that
// follows a confirmed screen reads them.
#pragma once

#include <QLabel>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

QV_RESOURCESTRING(SCaptionNettoyage, u"Construire une base à partir de celle de l'année précédente")

struct TypeOptionsFicheNettoyage {
  bool SupprimerEleves = false;        // every pupil, otherwise only their links to classes and groups
  bool SupprimerOptionsEleves = false;
  bool SupprimerServices = false;
  bool SupprimerSousServices = false;  // used only when the services are kept
  bool ArchiverMoyennes = false;       // the averages archived for the multi-year follow-up first
  TDateTime PremierJour = 0;           // the new year's first day
};
// All false and 0 at program start.
TypeOptionsFicheNettoyage& OptionsNettoyage();

// The base being cleaned, as the screen names it.
struct TypeBaseANettoyer {
  String Nom;
  String AnneeScolaire;   // the school-year label
  TDateTime PremierJour;  // last year's first day
};

class TFicheNettoyage : public TFicheModale {
 public:
  explicit TFicheNettoyage(const TypeBaseANettoyer& ABase, QWidget* AParent = nullptr);
  // What showing the screen does: texts, the first day put back to last year's + 365 days, the
  // boxes from the options.
  void Preparer();

  QLabel *L1, *L2, *L3, *L4, *L5, *L6, *L7, *L8;
  TQVbsSkinDateEdit* DT1erJour;
  TQVSkinCheckBox *CBSuppressionEleve, *CBSuppressionOptionEleve, *CBSuppressionService, *CBSuppressionSousService,
      *CBCompleterHistorique;
  TQVbsSkinButton *BoutonValider, *BoutonAnnuler;

 private:
  TypeBaseANettoyer FBase;
};

// Shows the screen; true when it closed with "Valider" (the options then hold the answers).
bool DemanderOptionsNettoyage(const TypeBaseANettoyer& ABase);

}  // namespace qv

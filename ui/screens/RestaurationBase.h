// The restore screen: the served base's backups and archives, oldest first, with the counts of
// homework entries, absences, marks and appreciations each holds and the current base's counts
// below; "Ouvrir" reopens the chosen one as the served base under its dated name (after a
// question naming the base to be closed; a failure gives the former base back). While the
// server is active "Ouvrir" is absent and the cancel button reads "Fermer".
#pragma once

#include "admin/served/ListeArchives.h"
#include "ui/widgets/QVFormArrondie.h"

class QEventLoop;

namespace qv {

class TKrTStringList;
class TQVbsSkinButton;

class TFicheRestaurationBase : public TQVSkinFormArrondie {
 public:
  // AListe in any order; ABaseActuelle: the current base's counts.
  TFicheRestaurationBase(QWidget* AParent, TArrayOfTypeAffichageListeArchi AListe, bool AServeurActif,
                         TypeAffichageListeArchi ABaseActuelle);

  TKrTStringList* ListeArchives() const { return FListeArchives; }
  TKrTStringList* ListeBaseActuelle() const { return FListeBaseActuelle; }
  TQVbsSkinButton* BtnRestauBase() const { return FBtnRestauBase; }
  TQVbsSkinButton* BtnClose() const { return FBtnClose; }
  // The rows' entries, oldest first.
  const TArrayOfTypeAffichageListeArchi& Entrees() const { return FEntrees; }
  // The entry of the first selected row; none when no row is selected.
  const TypeAffichageListeArchi* EntreeSelectionnee() const;
  // Selects the row of that rank (1 the first), as a click would.
  void SelectionnerRang(int ARang);
  // Raised by "Ouvrir" with the chosen entry, once the screen closed with OK.
  std::function<void(const TypeAffichageListeArchi&)> SurRestaurer;

  // Shown modally until a button, Escape or the close button ends it: mrOk after "Ouvrir",
  // mrCancel otherwise.
  Integer ShowModal();
  Integer ResultatModal() const { return FResultat; }

  // The texts of a row's cells: type, date, the four counts.
  static QString TexteCellule(const TypeAffichageListeArchi& AEntree, int ACol);

  // The screen over the served base: its list, the server's state, its counts; a chosen entry
  // restored with the base-file manager's windows, the question asked in a box.
  static void Afficher(QWidget* AParent);

 private:
  void hideEvent(QHideEvent* AEvent) override;
  void Terminer(Integer AResultat);
  void Restaurer();
  TArrayOfTypeAffichageListeArchi FEntrees;
  TypeAffichageListeArchi FBaseActuelle;
  bool FServeurActif;
  Integer FResultat = 0;
  QEventLoop* FBoucle = nullptr;
  TKrTStringList* FListeArchives;
  TKrTStringList* FListeBaseActuelle;
  TQVbsSkinButton* FBtnClose;
  TQVbsSkinButton* FBtnRestauBase;
  TQVbsSkinButton* FBtnConsult;
};

}  // namespace qv

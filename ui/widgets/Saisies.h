// The in-place input fields: a text, time or integer field opened without a border exactly over
// a rectangle of a control (a list cell, a value panel), running the events until the input
// ends validated or cancelled, then freed. Each operation answers whether the input ended
// validated (esValidee without esAnnulee) and gives back the key that ended it. While it runs,
// the platform application's exception handler is one that adds esErreur and shows the
// exception as the former would; it is put back in every case. An out-of-range integer shows
// "Saisie incorrecte" through the message boxes and keeps the input open.
#pragma once

#include <QLineEdit>

#include "ui/widgets/EditionsQt.h"
#include "ui/widgets/EtatSaisie.h"

namespace qv {

class TKrTCustomAbstractList;

// What the three fields share: the obligatory flag, the key function and the key that ended the
// input, and their keys and exit.
template <class TBase>
class TChampSaisie : public TBase, public IControleDynamiqueSaisie {
 public:
  explicit TChampSaisie(QWidget* AParent);
  bool Obligatoire = false;
  TypeFonctionToucheValidation FonctionToucheValidation = &ValiderSurRetour;
  TypeToucheDeValidation ToucheDeValidation = tvAucune;
  // The integer field takes Tab for itself; the text and time fields leave it to the focus
  // chain unless the key function refuses it.
  bool VeutTabulation = false;

  void TerminerSaisie(bool AValider) override;
  bool EstAffichee() override { return this->isVisible(); }
  // An empty rectangle hides the field; otherwise it is placed on it and focused.
  void Afficher(const QRect& ARect);

 protected:
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  bool Vide() const { return this->text().isEmpty(); }
};

using TChampsSaisieSimple = TChampSaisie<QLineEdit>;
using TChampsSaisieHeure = TChampSaisie<TQVEditHeure>;
using TChampsSaisieEntier = TChampSaisie<TQVEditEntier>;

bool SaisirTexte(QWidget* AControle, const QRect& ARect, int ALongueurMax, QString& ATexte,
                 TypeToucheDeValidation& ATouche, bool AVerifierVideEnSortie, TypeFonctionToucheValidation AFonction = nullptr,
                 bool AObligatoire = false, bool AToutSelectionner = false);
bool SaisirTexteDansListe(TKrTCustomAbstractList* AListe, int AColonne, int ALigne, QString& ATexte,
                          TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction = nullptr,
                          bool AObligatoire = false, bool AToutSelectionner = false, int ALongueurMax = 0);
// Ends a running input and answers false at once when one runs.
bool SaisirTexteSurFacade(QWidget* AControle, int ALongueurMax, bool AToutSelectionner, QString& ATexte,
                          TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction = nullptr,
                          bool AObligatoire = false);
// Every character shown as "*", in the list's font in black, the row's height.
bool SaisirMotDePasseDansListe(TKrTCustomAbstractList* AListe, int AColonne, int ALigne, QString& ATexte,
                               TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction = nullptr,
                               bool AObligatoire = false, int ALongueurMax = 0);
bool SaisirHeure(QWidget* AControle, const QRect& ARect, QChar ASeparateur, QString& ATexte, TDateTime& AHeure,
                 TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction = nullptr,
                 bool AObligatoire = false, bool AToutSelectionner = false);
bool SaisirHeureSurFacade(QWidget* AControle, QChar ASeparateur, bool AToutSelectionner, QString& ATexte,
                          TDateTime& AHeure, TypeToucheDeValidation& ATouche,
                          TypeFonctionToucheValidation AFonction = nullptr, bool AObligatoire = false);
bool SaisirEntier(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, const QString& AMessage, bool AIndefini,
                  bool AVideAutorise, bool& AEstVide, Integer& AValeur, TypeToucheDeValidation& ATouche,
                  TypeFonctionToucheValidation AFonction, bool AObligatoire, bool AToutSelectionner, Integer AMax,
                  Integer AMin);
bool SaisirEntierSimple(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, const QString& AMessage,
                        bool AIndefini, Integer& AValeur, TypeToucheDeValidation& ATouche,
                        TypeFonctionToucheValidation AFonction, bool AObligatoire, bool AToutSelectionner, Integer AMax,
                        Integer AMin);

}  // namespace qv

/*
 * Opens an edit field over a control and holds the caller in a local event loop until the input is
 * validated, cancelled or stopped by an error. A guard object creates the field, records it as the
 * current one and hooks the exception handler. The field's key and focus handlers then set flags
 * in one shared state, where a nonzero value ends the wait. Other code can end the running input
 * by setting the same flags. The caller's value is replaced only after a validated end. State and
 * current field exist once, so the code counts on one input at a time.
 */
#include "ui/widgets/Saisies.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <memory>

#include "core/base/ApplicationPlateforme.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

// ---- the shared state ----

namespace {
// Etat gathers the es flags, and 0 means that the input is still going on. Champ is not owned: the
// guard that creates the field sets it and clears it.
struct TEtatSaisies {
  TypeEtatSaisie Etat = 0;
  IControleDynamiqueSaisie* Champ = nullptr;
};
TEtatSaisies& EtatSaisies() {
  static TEtatSaisies E;
  return E;
}
}  // namespace

TypeEtatSaisie& EtatSaisie() { return EtatSaisies().Etat; }
IControleDynamiqueSaisie* ChampSaisieEnCours() { return EtatSaisies().Champ; }
void DefinirChampSaisieEnCours(IControleDynamiqueSaisie* AChamp) { EtatSaisies().Champ = AChamp; }

// Only sets flags; the input's own loop sees them once the current event has been handled. A
// cancel leaves esValidee set beside esAnnulee, and Validee() lets the cancel win. Otherwise
// esSortie makes the later empty checks apply to an obligatory field.
bool TerminerSaisieEnCours(bool AAnnuler) {
  if (!SaisieEnCours()) return false;
  EtatSaisie() |= esValidee;
  EtatSaisie() |= AAnnuler ? TypeEtatSaisie(esAnnulee) : TypeEtatSaisie(esToucheValidation | esSortie);
  return true;
}

// A field that is registered but not yet shown, or already hidden, does not count as running.
bool SaisieEnCours() { return ChampSaisieEnCours() && ChampSaisieEnCours()->EstAffichee(); }

// The fields pass, in this order, the key code, Shift, caret at the start, the key to fill in, and
// caret at the end. Answering true takes the key; ATouche is written only then.
bool ValiderSurRetour(Word AKey, bool, bool, TypeToucheDeValidation& ATouche, bool) {
  if (AKey != VK_RETURN) return false;
  ATouche = tvRetour;
  return true;
}

bool ValiderSurRetourOuTabulation(Word AKey, bool, bool, TypeToucheDeValidation& ATouche, bool) {
  if (AKey == VK_RETURN) {
    ATouche = tvRetour;
    return true;
  }
  if (AKey == VK_TAB) {
    ATouche = tvTabulationAvant;
    return true;
  }
  return false;
}

// ---- the fields ----

namespace {
// Translates Qt's keys to the Windows codes that the key functions compare. Qt's special keys lie
// above 0xFFFF, so the mask alone would be wrong for them: Key_Left is 0x01000012 and would give
// 0x12 instead of 37. Letters and digits pass unchanged, as Key_A is 0x41 in both.
Word CodeTouche(int AToucheQt) {
  switch (AToucheQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return Word(AToucheQt & 0xFFFF);
  }
}
}  // namespace

template <class TBase>
TChampSaisie<TBase>::TChampSaisie(QWidget* AParent) : TBase(AParent) {
  this->hide();
  this->setFrame(false);
  // The flags of the previous input stay set after its end, so each new field must clear them or
  // its loop would stop at once.
  EtatSaisie() = 0;
}

// Ends the input from outside the key handlers. Validating an obligatory field that is empty
// counts as a cancel.
template <class TBase>
void TChampSaisie<TBase>::TerminerSaisie(bool AValider) {
  if (!AValider)
    EtatSaisie() |= esAnnulee;
  else if (Obligatoire && Vide())
    EtatSaisie() |= esAnnulee;
  else
    EtatSaisie() |= esValidee | esToucheValidation | esSortie;
}

template <class TBase>
void TChampSaisie<TBase>::Afficher(const QRect& ARect) {
  if (ARect.isEmpty()) {
    this->hide();
    return;
  }
  this->setGeometry(ARect);
  this->show();
  this->raise();
  this->update();
  // With this reason QLineEdit does not select its text by itself, as it does on a Tab focus, so
  // the caller's caret and selection choices hold.
  if (this->focusPolicy() != Qt::NoFocus && this->isEnabled()) this->setFocus(Qt::OtherFocusReason);
}

// Tab is caught here because QWidget::event uses it to move the focus before keyPressEvent could
// see it. When the key function declines it, the base class moves the focus, and focusOutEvent
// then ends the input.
template <class TBase>
bool TChampSaisie<TBase>::event(QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress) {
    auto* K = static_cast<QKeyEvent*>(AEvent);
    if ((K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) && !(K->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // The key function works on a copy, so a declined key does not alter the recorded one.
      TypeToucheDeValidation T = ToucheDeValidation;
      if (FonctionToucheValidation(VK_TAB, K->modifiers() & Qt::ShiftModifier, false, T, false)) {
        ToucheDeValidation = T;
        // An obligatory empty field swallows the key and stays open, since the state remains 0.
        if (VeutTabulation && !(Obligatoire && Vide())) EtatSaisie() |= esValidee | esToucheValidation;
        K->accept();
        return true;
      }
    }
  }
  return TBase::event(AEvent);
}

// Tries Escape first, so that no key function can take it, then the key function, then a plain
// Return; what is left edits the text.
template <class TBase>
void TChampSaisie<TBase>::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    EtatSaisie() |= esAnnulee;
    AEvent->accept();
    return;
  }
  // The caret's place counts for the text field only.
  const bool Texte = std::is_same_v<TBase, QLineEdit>;
  // A selection makes both tests false. In an empty text field the caret is at the start and at
  // the end at once.
  const bool Debut = Texte && !this->hasSelectedText() && this->cursorPosition() == 0;
  const bool Fin = Texte && !this->hasSelectedText() && this->cursorPosition() == int(this->text().size());
  TypeToucheDeValidation T = ToucheDeValidation;
  if (FonctionToucheValidation(CodeTouche(AEvent->key()), AEvent->modifiers() & Qt::ShiftModifier, Debut, T, Fin)) {
    ToucheDeValidation = T;
    if (!(Obligatoire && Vide())) EtatSaisie() |= esValidee | esToucheValidation;
    AEvent->accept();
    return;
  }
  // Reached when a caller's key function declines Return: the input still validates, but without
  // esToucheValidation and with the recorded key unchanged.
  if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
    if (!(Obligatoire && Vide())) EtatSaisie() |= esValidee;
    AEvent->accept();
    return;
  }
  TBase::keyPressEvent(AEvent);
}

// Losing the focus while the state is 0 validates the input, or cancels it if obligatory and
// empty. Flags already set by a key are kept, so hiding the field afterwards does not change a
// finished input, except that an exit with an obligatory empty field becomes a cancel.
template <class TBase>
void TChampSaisie<TBase>::focusOutEvent(QFocusEvent* AEvent) {
  TBase::focusOutEvent(AEvent);
  if (EtatSaisie() == 0)
    EtatSaisie() |= (Obligatoire && Vide()) ? TypeEtatSaisie(esAnnulee) : TypeEtatSaisie(esValidee | esToucheValidation | esSortie);
  else if ((EtatSaisie() & esSortie) && Obligatoire && Vide())
    EtatSaisie() = esAnnulee;
}

// The member bodies live in this source file, so a field on a further base class needs its own
// line here to link.
template class TChampSaisie<QLineEdit>;
template class TChampSaisie<TQVEditHeure>;
template class TChampSaisie<TQVEditEntier>;

// ---- running an input ----

namespace {
// What is put back whatever happens: the exception handler, the current field, the field.
template <class TChamp>
class TSaisieEnCours {
 public:
  // Creating the field also resets the shared state, through the field's constructor. AControle
  // becomes its parent, so rectangles are in that control's coordinates.
  explicit TSaisieEnCours(QWidget* AControle) : FChamp(new TChamp(AControle)) {
    DefinirChampSaisieEnCours(FChamp.get());
    TApplicationPlateforme& A = TApplicationPlateforme::Instance();
    FGestionnaire = A.OnException;
    // Setting esErreur makes the state nonzero, so an exception ends the input; without esValidee
    // it counts as not validated.
    A.OnException = [Precedent = FGestionnaire](std::exception_ptr E) {
      EtatSaisie() |= esErreur;
      if (Precedent)
        Precedent(E);
      else
        TApplicationPlateforme::ShowException(E);
    };
  }
  // The body runs before FChamp is destroyed, so the current field is cleared before its object
  // goes away.
  ~TSaisieEnCours() {
    TApplicationPlateforme::Instance().OnException = FGestionnaire;
    DefinirChampSaisieEnCours(nullptr);
  }
  TSaisieEnCours(const TSaisieEnCours&) = delete;
  TSaisieEnCours& operator=(const TSaisieEnCours&) = delete;
  TChamp& Champ() { return *FChamp; }

  // Runs the events until the state is set; AVerifier may empty it again.
  template <class F>
  void Boucler(F AVerifier) {
    // AVerifier must put the state back to 0 before it answers true; otherwise the inner loop is
    // skipped and it is called again at once.
    for (;;) {
      while (EtatSaisie() == 0) {
        try {
          QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } catch (...) {
          // The exception is handed over here so that it does not unwind through the caller's
          // input.
          TApplicationPlateforme::Instance().HandleException(std::current_exception());
        }
      }
      if (!AVerifier()) return;
    }
  }

 private:
  std::unique_ptr<TChamp> FChamp;
  std::function<void(std::exception_ptr)> FGestionnaire;
};

bool Validee() { return (EtatSaisie() & esValidee) && !(EtatSaisie() & esAnnulee); }

template <class TChamp>
void Preparer(TChamp& F, QWidget* AControle, const QRect& ARect, TypeFonctionToucheValidation AFonction,
              bool AObligatoire) {
  F.setFont(AControle->font());
  F.resize(F.width(), ARect.height());
  F.Obligatoire = AObligatoire;
  // The fields call this pointer without testing it, so a null one must be replaced.
  F.FonctionToucheValidation = AFonction ? AFonction : &ValiderSurRetour;
}

// The empty check at exit: left by the focus, obligatory and empty ends cancelled.
template <class TChamp>
void VerifierVideEnSortie(TChamp& F) {
  // Assigning, rather than adding the flag, also drops esValidee.
  if ((EtatSaisie() & esSortie) && F.Obligatoire && F.text().isEmpty()) EtatSaisie() = esAnnulee;
}

bool SaisirTexteAvecChamp(QWidget* AControle, const QRect& ARect, int ALongueurMax, QString& ATexte,
                          TypeToucheDeValidation& ATouche, bool AVerifierVideEnSortie, TypeFonctionToucheValidation AFonction,
                          bool AObligatoire, bool AToutSelectionner, bool AMotDePasse, const QFont* APolice) {
  TSaisieEnCours<TChampsSaisieSimple> S(AControle);
  TChampsSaisieSimple& F = S.Champ();
  Preparer(F, AControle, ARect, AFonction, AObligatoire);
  if (AMotDePasse) {
    F.setEchoMode(QLineEdit::Password);
    if (APolice) F.setFont(*APolice);
    QPalette P = F.palette();
    P.setColor(QPalette::Text, Qt::black);
    F.setPalette(P);
  }
  // Zero or less keeps QLineEdit's own limit.
  if (ALongueurMax > 0) F.setMaxLength(ALongueurMax);
  F.setText(ATexte);
  F.setCursorPosition(0);
  F.Afficher(ARect);
  if (AToutSelectionner) F.selectAll();
  S.Boucler([] { return false; });
  F.hide();
  // The key is given back even after a cancel, while ATexte is left as it was.
  ATouche = F.ToucheDeValidation;
  if (AVerifierVideEnSortie) VerifierVideEnSortie(F);
  if (!Validee()) return false;
  ATexte = F.text();
  return true;
}
}  // namespace

bool SaisirTexte(QWidget* AControle, const QRect& ARect, int ALongueurMax, QString& ATexte,
                 TypeToucheDeValidation& ATouche, bool AVerifierVideEnSortie, TypeFonctionToucheValidation AFonction,
                 bool AObligatoire, bool AToutSelectionner) {
  return SaisirTexteAvecChamp(AControle, ARect, ALongueurMax, ATexte, ATouche, AVerifierVideEnSortie, AFonction,
                              AObligatoire, AToutSelectionner, false, nullptr);
}

bool SaisirTexteDansListe(TKrTCustomAbstractList* AListe, int AColonne, int ALigne, QString& ATexte,
                          TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction, bool AObligatoire,
                          bool AToutSelectionner, int ALongueurMax) {
  return SaisirTexte(AListe->viewport(), AListe->RectangleCellule(AColonne, ALigne), ALongueurMax, ATexte, ATouche, true,
                     AFonction, AObligatoire, AToutSelectionner);
}

bool SaisirTexteSurFacade(QWidget* AControle, int ALongueurMax, bool AToutSelectionner, QString& ATexte,
                          TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction, bool AObligatoire) {
  // The running input's loop lies further down this same call stack and can only finish once this
  // call returns, so no second field is opened here.
  if (SaisieEnCours()) {
    TerminerSaisieEnCours(false);
    return false;
  }
  auto* Facade = dynamic_cast<IControleFacadeEdition*>(AControle);
  if (!Facade) return false;
  QRect R;
  Facade->GetRectangleEdition(0, R);
  return SaisirTexte(AControle, R, ALongueurMax, ATexte, ATouche, false, AFonction, AObligatoire, AToutSelectionner);
}

bool SaisirMotDePasseDansListe(TKrTCustomAbstractList* AListe, int AColonne, int ALigne, QString& ATexte,
                               TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction, bool AObligatoire,
                               int ALongueurMax) {
  QRect R = AListe->RectangleCellule(AColonne, ALigne);
  R.setHeight(AListe->RowHeights(ALigne));
  const QFont Police = AListe->font();
  // The exit check is off here, yet focusOutEvent still cancels an obligatory field left empty.
  return SaisirTexteAvecChamp(AListe->viewport(), R, ALongueurMax, ATexte, ATouche, false, AFonction, AObligatoire, false,
                              true, &Police);
}

bool SaisirHeure(QWidget* AControle, const QRect& ARect, QChar ASeparateur, QString& ATexte, TDateTime& AHeure,
                 TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction, bool AObligatoire,
                 bool AToutSelectionner) {
  // Cleared at the start, so a cancelled input gives an empty text, unlike SaisirTexte; AHeure
  // keeps its value.
  ATexte.clear();
  TSaisieEnCours<TChampsSaisieHeure> S(AControle);
  TChampsSaisieHeure& F = S.Champ();
  Preparer(F, AControle, ARect, AFonction, AObligatoire);
  F.SetSeparateur(ASeparateur);
  F.SetHeure(AHeure);
  F.setCursorPosition(int(F.text().size()));
  F.Afficher(ARect);
  if (AToutSelectionner) F.selectAll();
  S.Boucler([] { return false; });
  F.hide();
  ATouche = F.ToucheDeValidation;
  if (!Validee()) return false;
  AHeure = F.GetHeure();
  ATexte = F.text();
  return true;
}

bool SaisirHeureSurFacade(QWidget* AControle, QChar ASeparateur, bool AToutSelectionner, QString& ATexte,
                          TDateTime& AHeure, TypeToucheDeValidation& ATouche, TypeFonctionToucheValidation AFonction,
                          bool AObligatoire) {
  if (SaisieEnCours()) {
    TerminerSaisieEnCours(false);
    return false;
  }
  auto* Facade = dynamic_cast<IControleFacadeEdition*>(AControle);
  if (!Facade) return false;
  QRect R;
  Facade->GetRectangleEdition(2, R);
  return SaisirHeure(AControle, R, ASeparateur, ATexte, AHeure, ATouche, AFonction, AObligatoire, AToutSelectionner);
}

bool SaisirEntier(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, const QString& AMessage, bool AIndefini,
                  bool AVideAutorise, bool& AEstVide, Integer& AValeur, TypeToucheDeValidation& ATouche,
                  TypeFonctionToucheValidation AFonction, bool AObligatoire, bool AToutSelectionner, Integer AMax,
                  Integer AMin) {
  TSaisieEnCours<TChampsSaisieEntier> S(AControle);
  TChampsSaisieEntier& F = S.Champ();
  F.VeutTabulation = true;
  Preparer(F, AControle, ARect, AFonction, AObligatoire);
  F.DefinirBornes(ANegatifAutorise, AMin, AMax);
  F.VideAutorise = AVideAutorise;
  if (AIndefini)
    F.AfficherIndefini();
  else
    F.SetValeur(AValeur);
  F.Afficher(ARect);
  if (AToutSelectionner) F.selectAll();
  // Decides whether the input really ends. A field still undefined when validated becomes a
  // cancel, so no made-up number reaches AValeur. With bounds 1 to 10, entering 12 shows the
  // message, sets the state back to 0, selects the text and waits again.
  S.Boucler([&] {
    if (!Validee()) return false;
    if (F.EstIndefini()) {
      EtatSaisie() = esAnnulee;
      return false;
    }
    if (F.ValeurDansBornes()) return false;
    const QString Message = !AMessage.isEmpty() ? AMessage
                                                : QStringLiteral("Le nombre saisi doit être compris entre %1 et %2.")
                                                      .arg(F.ValeurMin())
                                                      .arg(F.ValeurMax());
    AfficherMessage(true, DepuisQString(Message), u"Saisie incorrecte", GBM_InformationOk, 0);
    // Reset only after the message: were the state 0 while the box takes the focus, focusOutEvent
    // would validate the input again.
    EtatSaisie() = 0;
    F.selectAll();
    return true;
  });
  ATouche = F.ToucheDeValidation;
  VerifierVideEnSortie(F);
  if (!Validee()) return false;
  AValeur = F.Valeur();
  // Lets the caller tell an empty field from an entered number; like AValeur, it is written only
  // on success.
  AEstVide = F.EstVide();
  return true;
}

bool SaisirEntierSimple(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, const QString& AMessage,
                        bool AIndefini, Integer& AValeur, TypeToucheDeValidation& ATouche,
                        TypeFonctionToucheValidation AFonction, bool AObligatoire, bool AToutSelectionner, Integer AMax,
                        Integer AMin) {
  bool Vide = false;
  // An empty value is not allowed here, so the empty answer is dropped.
  return SaisirEntier(AControle, ARect, ANegatifAutorise, AMessage, AIndefini, false, Vide, AValeur, ATouche, AFonction,
                      AObligatoire, AToutSelectionner, AMax, AMin);
}

}  // namespace qv

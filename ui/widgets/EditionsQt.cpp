/*
 * Guards what enters two edit boxes. In the integer box, keyPressEvent judges the text a key would
 * produce before QLineEdit inserts it, and TexteChange judges each other change, such as a paste,
 * putting the last number back when the text is refused. FValeur therefore holds the last number
 * read, while the text may be briefly empty or a lone minus. The time box stores no value: its
 * text is the state, converted to and from a fraction of a day, and its key handler overwrites
 * digits in place under the mask.
 */
#include "ui/widgets/EditionsQt.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

#include "core/base/Format.h"

namespace qv {

namespace {
// A typed character (not a control key).
bool EstCaractere(const QKeyEvent* AEvent) {
  const QString T = AEvent->text();
  return T.size() == 1 && T[0] >= QLatin1Char(' ') && T[0] != QChar(0x7F);
}

// The text with the selection replaced by the character at the caret.
QString TexteApresFrappe(const QLineEdit& AEdit, QChar ACaractere) {
  QString T = AEdit.text();
  int Position = AEdit.cursorPosition();
  if (AEdit.hasSelectedText()) {
    Position = AEdit.selectionStart();
    T.remove(Position, AEdit.selectedText().size());
  }
  T.insert(Position, ACaractere);
  return T;
}

// What remains once a key has replaced the selection: with "-5" wholly selected, a new minus is
// allowed because the old one goes.
QString TexteSansSelection(const QLineEdit& AEdit) {
  QString T = AEdit.text();
  if (AEdit.hasSelectedText()) T.remove(AEdit.selectionStart(), AEdit.selectedText().size());
  return T;
}

bool MoinsBienPlace(const QString& ATexte) {
  const int N = int(ATexte.count(QLatin1Char('-')));
  return N == 0 || (N == 1 && ATexte.startsWith(QLatin1Char('-')));
}
}  // namespace

// ---- the integer box ----

TQVEditEntier::TQVEditEntier(QWidget* AParent) : QLineEdit(AParent) {
  setAlignment(Qt::AlignRight);
  connect(this, &QLineEdit::textChanged, this, [this] { TexteChange(); });
}

// setText emits textChanged before it returns, so the flag must surround the call: TexteChange
// then neither parses the text again nor calls OnChange.
void TQVEditEntier::EcrireTexte(const QString& ATexte) {
  FEcritureInterne = true;
  setText(ATexte);
  FEcritureInterne = false;
}

void TQVEditEntier::SetValeur(Integer AValeur) {
  FValeur = AValeur;
  EcrireTexte(QString::number(AValeur));
}

// Equal bounds mean no bounds, so 0 and 0 leave ANegatifAutorise as given. The present value and
// text are not checked again here.
void TQVEditEntier::DefinirBornes(bool ANegatifAutorise, Integer AMin, Integer AMax) {
  FNegatifAutorise = ANegatifAutorise;
  FValeurMin = AMin;
  FValeurMax = AMax;
  if (AMin >= 0 && AMin != AMax) FNegatifAutorise = false;
}

void TQVEditEntier::AfficherIndefini(const QString& ATexte) {
  if (!ATexte.isEmpty()) TexteIndefini = ATexte;
  FValeur = 0;
  EcrireTexte(TexteIndefini);
}

bool TQVEditEntier::EstIndefini() const { return text().compare(TexteIndefini, Qt::CaseInsensitive) == 0; }

// Limits the number of characters, not the value: with bounds 0 to 150, "999" passes and "1000"
// does not, so ValeurDansBornes is still needed. Texts that are not yet numbers, such as a lone
// minus, pass so that typing can go on.
bool TQVEditEntier::RegleLongueur(const QString& ATexte) const {
  if (!BornesActives()) return true;
  for (QChar C : ATexte)
    if (!QStringLiteral("01234567890-").contains(C)) return true;
  if (!MoinsBienPlace(ATexte)) return true;
  bool Ok = false;
  const int N = ATexte.toInt(&Ok);
  if (!Ok) return true;
  // The bound on the number's own side of zero governs. With -50 to 1000, "-5" is measured against
  // "-50" (3 characters) and "5" against "1000" (4).
  const Integer Borne = (FValeurMin < 0 && (FValeurMax <= 0 || N < 0)) ? FValeurMin : FValeurMax;
  return ATexte.size() <= QString::number(Borne).size();
}

bool TQVEditEntier::TexteAdmissible(const QString& ATexte) const {
  for (QChar C : ATexte)
    if (!C.isDigit() && !(C == QLatin1Char('-') && FNegatifAutorise)) return false;
  return MoinsBienPlace(ATexte) && RegleLongueur(ATexte);
}

void TQVEditEntier::keyPressEvent(QKeyEvent* AEvent) {
  // Editing keys and shortcuts go straight to QLineEdit; the text they leave is checked in
  // TexteChange.
  if (AEvent->key() == Qt::Key_Backspace || !EstCaractere(AEvent)) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  const QChar C = AEvent->text()[0];
  bool Passe = (C >= QLatin1Char('0') && C <= QLatin1Char('9')) || (C == QLatin1Char('-') && FNegatifAutorise);
  if (Passe && C == QLatin1Char('-') && TexteSansSelection(*this).contains(QLatin1Char('-'))) Passe = false;
  if (Passe) {
    const QString Resultat = TexteApresFrappe(*this, C);
    Passe = MoinsBienPlace(Resultat) && RegleLongueur(Resultat);
  }
  if (!Passe) {
    QApplication::beep();
    AEvent->accept();
    return;
  }
  QLineEdit::keyPressEvent(AEvent);
}

void TQVEditEntier::TexteChange() {
  if (FEcritureInterne) return;
  const QString T = text();
  if (VideAutorise && T.isEmpty()) {
    FValeur = 0;
  } else if (TexteAdmissible(T)) {
    bool Ok = false;
    const int N = T.toInt(&Ok);
    // An empty text or a lone minus is admissible but does not parse: FValeur keeps the earlier
    // number, say 12, and focusOutEvent writes 12 back.
    if (Ok) FValeur = N;
  } else {
    EcrireTexte(QString::number(FValeur));
  }
  if (OnChange) OnChange(this);
}

void TQVEditEntier::focusOutEvent(QFocusEvent* AEvent) {
  // The placeholder survives the loss of focus; other texts are rewritten from FValeur, so "007"
  // becomes "7" and an allowed empty text becomes "0". OnChange is not called for it.
  if (!EstIndefini()) EcrireTexte(QString::number(FValeur));
  QLineEdit::focusOutEvent(AEvent);
}

// ---- the time box ----

QString TQVEditHeure::MasqueHeure(QChar ASeparateur) {
  // The backslash makes the separator a literal even when it is a mask letter such as H. A colon
  // gives "09\:99; ".
  return QStringLiteral("09") + QLatin1Char('\\') + ASeparateur + QStringLiteral("99; ");
}

TQVEditHeure::TQVEditHeure(QWidget* AParent) : QLineEdit(AParent) {
  SetSeparateur(QChar(FormatSettings().TimeSeparator));
}

void TQVEditHeure::SetSeparateur(QChar ACaractere) {
  FSeparateur = ACaractere;
  setInputMask(MasqueHeure(ACaractere));
}

void TQVEditHeure::SetHeure(TDateTime AHeure) {
  // Only the part after the whole days counts: 2.5 shows as 12:00, and the floor turns -0.25 into
  // 0.75, shown as 18:00.
  const double Jour = AHeure - std::floor(AHeure);
  // Rounding to the millisecond comes before the integer divisions: 7:05 is 425/1440, and a
  // product just under 25500000 would otherwise be cut to 7:04. A fraction that rounds up to a
  // full day gives 24 hours, which the modulo turns into 0.
  const long long Ms = std::llround(Jour * 86400000.0);
  const int Heures = int(Ms / 3600000) % 24, Minutes = int(Ms / 60000) % 60;
  setText(QStringLiteral("%1%2%3").arg(Heures, 2, 10, QLatin1Char('0')).arg(FSeparateur).arg(Minutes, 2, 10, QLatin1Char('0')));
}

namespace {
// Blanks count as zeros where they stand: " 7" reads 7 but "7 " reads 70. Characters that form no
// number give -1.
int LireDeux(const QString& ATexte, int ADebut) {
  QString D = ATexte.mid(ADebut, 2);
  while (D.size() < 2) D += QLatin1Char(' ');
  D.replace(QLatin1Char(' '), QLatin1Char('0'));
  bool Ok = false;
  const int N = D.toInt(&Ok);
  return Ok ? N : -1;
}
}  // namespace

TDateTime TQVEditHeure::GetHeure() {
  // The text as shown: Qt's text() leaves the blanks out.
  const QString T = displayText();
  const int H = std::max(0, LireDeux(T, 0)), M = std::max(0, LireDeux(T, 3));
  const TDateTime R = (H * 60.0 + M) / 1440.0;
  SetHeure(R);
  return R;
}

void TQVEditHeure::keyPressEvent(QKeyEvent* AEvent) {
  const int Touche = AEvent->key();
  if (Touche == Qt::Key_Return || Touche == Qt::Key_Enter || Touche == Qt::Key_Backspace || !EstCaractere(AEvent)) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  // A longer selection shrinks to its first character, so that one digit never wipes the rest of
  // the time.
  if (hasSelectedText() && selectedText().size() > 1) setSelection(selectionStart(), 1);
  const QChar C = AEvent->text()[0];
  if (!C.isDigit()) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  // The digit overwrites the character at the caret (the separator is stepped over).
  int Position = hasSelectedText() ? selectionStart() : cursorPosition();
  if (Position == 2) Position = 3;
  if (Position > 4) {
    AEvent->accept();
    return;
  }
  QString Resultat = displayText();
  while (Resultat.size() < 5) Resultat += QLatin1Char(' ');
  Resultat[Position] = C;
  const int H = LireDeux(Resultat, 0), M = LireDeux(Resultat, 3);
  if (H < 0 || M < 0) {
    AEvent->accept();
    return;
  }
  if (H > 23 || M > 59) {
    // Refused when the minutes are at fault, or when the hours overflow on their second digit: a 9
    // typed after the 2 of "20:00" would give 29.
    if (H <= 23 || Position != 0) {
      AEvent->accept();  // refused silently
      return;
    }
    // A first digit that makes the hours too large is corrected rather than refused: 2 over
    // "07:30" gives 27, shown as "23:30"; 5 gives 57, also "23:30". The caret goes to the second
    // digit, so typing 1 next gives "21:30".
    if (M <= 59) {
      // The hours become 23.
      Resultat[1] = QLatin1Char('3');
      if (C >= QLatin1Char('3')) Resultat[0] = QLatin1Char('2');
      setText(Resultat);
      setCursorPosition(1);
      AEvent->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvent);
}

}  // namespace qv

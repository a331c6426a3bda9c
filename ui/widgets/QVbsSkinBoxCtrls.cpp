/*
 * Builds the skinned combo box, edits and lists on Qt's widgets, with the dates and numbers they
 * hold. A digit typed in the date edit is tried on a copy of the text by TexteDateAcceptable
 * before Qt gets the key; the text itself stores the date, Date() parses it back and the
 * textChanged handler turns a new result into OnDateChange. The numeric edit instead keeps FValue
 * and reads the text back as the focus leaves. Limits and forbidden weekdays are copied from the
 * date edit to its calendar at each opening, while dates forbidden one by one are held by the
 * calendar.
 */
#include "ui/widgets/QVbsSkinBoxCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "core/base/Format.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsCalendar.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

// ---- combo box ----

int LargeurListeCombo(int ALargeurCombo, int ALargeurTexteMax, int ALargeurBarre, int ADropDownCount, int ANombre) {
  // A combo 100 wide with a widest text of 150 needs W = 170; with 12 items, 8 of them shown, and
  // a bar of 17 the list is 187 wide. For a combo 50 wide the same list is held to 150, and a
  // combo 170 wide gets 0.
  const int W = ALargeurTexteMax + 20;
  if (ALargeurCombo >= W) return 0;
  const int R = W + (ADropDownCount < ANombre ? ALargeurBarre : 0);
  return std::min(R, 3 * ALargeurCombo);
}

bool AElementSkin(TControleSkinnableQt& AControle) {
  TQVbsSkinData* S = AControle.SkinData();
  return S && !S->GetSkinJeuxCouleurs().EstVide();
}

// The mask is a fixed shape made for the current size, so it has to be rebuilt after each resize;
// clearMask gives back the full rectangle once the element is gone.
void AppliquerRegionSkin(QWidget* AWidget, bool AElement, int AMode) {
  if (AElement)
    AWidget->setMask(CreerRegionSkin(AWidget->width(), AWidget->height(), AMode));
  else
    AWidget->clearMask();
  AWidget->update();
}

// ---- the combo boxes' open list ----

TQVbsPopupListBox::TQVbsPopupListBox(QWidget* AParent) : QListView(AParent) {
  setVerticalScrollBar(new TQVbsSkinScrollBar(this));
  QPalette P = palette();
  P.setColor(QPalette::Base, Qt::white);
  setPalette(P);
}

void TQVbsPopupListBox::SetElementSkin(bool AValeur) {
  // Kept because the list does not know the combo's skin: resizeEvent needs it to rebuild the mask
  // at a new size.
  FElement = AValeur;
  AppliquerRegionSkin(this, FElement, 0);
}

void TQVbsPopupListBox::resizeEvent(QResizeEvent* AEvent) {
  QListView::resizeEvent(AEvent);
  AppliquerRegionSkin(this, FElement, 0);
}

TQVbsSkinComboBase::TQVbsSkinComboBase(QWidget* AParent)
    : TQVbsSkinRegion<QComboBox, 1>(AParent), FListe(new TQVbsPopupListBox) {
  // setView hands the list over to the combo, which then owns it; FListe is a plain pointer that
  // must not be deleted here.
  setView(FListe);
}

// The base calls this override on a resize and on a new skin, so the combo and its list are cut or
// uncut together.
void TQVbsSkinComboBase::MettreAJourRegion() {
  TQVbsSkinRegion<QComboBox, 1>::MettreAJourRegion();
  FListe->SetElementSkin(AElementSkin(*this));
}

void TQVbsSkinComboBase::showPopup() {
  // Checked again at each opening, as the skin's colour set may have been filled or emptied since
  // the last resize or skin change.
  MettreAJourRegion();
  QComboBox::showPopup();
}

TQVbsSkinComboBox::TQVbsSkinComboBox(QWidget* AParent) : TQVbsSkinComboBase(AParent) {}

void TQVbsSkinComboBox::ViderSansEvenement() {
  // The blocker puts back the previous state when it goes out of scope, so a combo already blocked
  // by the caller stays blocked.
  const QSignalBlocker Bloque(this);
  setCurrentIndex(-1);
  clear();
}

void TQVbsSkinComboBox::AjouterSansEvenement(const QString& AText) {
  // Qt selects the first item added to an empty combo; without the block that would raise an index
  // change.
  const QSignalBlocker Bloque(this);
  addItem(AText);
}

void TQVbsSkinComboBox::SetItemIndexSansEvenement(int AIndex) {
  const QSignalBlocker Bloque(this);
  setCurrentIndex(AIndex);
}

void TQVbsSkinComboBox::showPopup() {
  // Qt sizes and shows the list first; a width set before that would be overwritten.
  TQVbsSkinComboBase::showPopup();
  if (!AutoListSize) return;
  const QFontMetrics M(view()->font());
  int Max = 0;
  for (int I = 0; I < count(); ++I) Max = std::max(Max, M.horizontalAdvance(itemText(I)));
  const int W = LargeurListeCombo(width(), Max, view()->verticalScrollBar()->sizeHint().width(), maxVisibleItems(),
                                  count());
  // The list's window is normally Qt's popup container. Were the view still inside the combo's own
  // window, resizing it would resize the whole screen, hence the test below.
  QWidget* Liste = view()->window();
  if (Liste != window()) Liste->resize(W == 0 ? width() : W, Liste->height());
}

// ---- spin edit ----

TQVbsSkinSpinEdit::TQVbsSkinSpinEdit(QWidget* AParent) : TQVbsSkinRegion<QSpinBox, 0>(AParent) { setSingleStep(1); }

// ---- edit ----

TQVbsSkinEdit::TQVbsSkinEdit(QWidget* AParent) : TQVbsSkinRegion<QLineEdit, 0>(AParent) {}

TQVbsSkinEdit::~TQVbsSkinEdit() { delete FMenu; }

TQVSkinPopupMenu* TQVbsSkinEdit::CreerMenuContextuel() {
  delete FMenu;
  FMenu = new TQVSkinPopupMenu(this);
  const bool Selection = hasSelectedText(), Ecriture = !isReadOnly();
  const QClipboard* PressePapiers = QApplication::clipboard();
  const bool TextePresent = PressePapiers && !PressePapiers->text().isEmpty();
  const int Debut = Selection ? selectionStart() : cursorPosition();
  // True also for an empty edit: the caret is at 0 and both sizes are 0, so there is nothing to
  // select. In "abc" with the caret at 0 and no selection, 0 differs from 3 and the entry stays
  // enabled.
  const bool ToutChoisi = Debut == 0 && selectedText().size() == text().size();
  FMenu->AjouterElement(QStringLiteral("Annuler"), [this] { undo(); })->setEnabled(isUndoAvailable());
  FMenu->addSeparator();
  FMenu->AjouterElement(QStringLiteral("Couper"), [this] { cut(); })->setEnabled(Selection && Ecriture);
  FMenu->AjouterElement(QStringLiteral("Copier"), [this] { copy(); })->setEnabled(Selection);
  FMenu->AjouterElement(QStringLiteral("Coller"), [this] { paste(); })->setEnabled(TextePresent && Ecriture);
  FMenu->AjouterElement(QStringLiteral("Supprimer"), [this] { del(); })->setEnabled(Selection && Ecriture);
  FMenu->addSeparator();
  FMenu->AjouterElement(QStringLiteral("Sélectionner tout"), [this] { selectAll(); })->setEnabled(!ToutChoisi);
  return FMenu;
}

void TQVbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
  // QLineEdit's handler is not called, or Qt's standard menu would open as well.
  CreerMenuContextuel()->Popup(AEvent->globalPos().x(), AEvent->globalPos().y());
}

void TQVbsSkinEdit::focusOutEvent(QFocusEvent* AEvent) {
  // With false the caret moves without extending a selection, so a selected text is deselected
  // too.
  home(false);
  QLineEdit::focusOutEvent(AEvent);
}

// ---- date edit ----

namespace {
// The date 31 December 9999 in the short format.
QString DateMaximale(const QString& AFormat, QChar ASeparateur) {
  // Each run of one letter is replaced as a whole: with the separator '.', "dd/mm/yyyy" gives
  // "31.12.9999" and "d/mmm/yy" gives "31.décembre.99". The distinct values let
  // TexteDateAcceptable find the place of each field.
  QString R;
  for (qsizetype I = 0; I < AFormat.size();) {
    const QChar C = AFormat[I].toLower();
    qsizetype N = 1;
    while (I + N < AFormat.size() && AFormat[I + N].toLower() == C) ++N;
    if (C == u'd')
      R += QStringLiteral("31");
    else if (C == u'm')
      R += N <= 2 ? QStringLiteral("12") : QStringLiteral("décembre");
    else if (C == u'y')
      R += N <= 2 ? QStringLiteral("99") : QStringLiteral("9999");
    else
      R += QString(AFormat[I] == u'/' ? ASeparateur : AFormat[I]).repeated(N);
    I += N;
  }
  return R;
}

// An empty text passes here, unlike in Nombre, where a field without digits is no number.
bool ChiffresEspacesSeparateur(const QString& A, QChar ASeparateur) {
  return std::all_of(A.begin(), A.end(), [&](QChar C) { return C.isDigit() || C == u' ' || C == ASeparateur; });
}

bool Nombre(const QString& A) {
  return !A.isEmpty() && std::all_of(A.begin(), A.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}
}  // namespace

bool TexteDateAcceptable(const QString& T0, const QString& AFormat, QChar ASeparateur,
                         const std::function<bool(const QDate&)>& AInterdite) {
  const QString S = DateMaximale(AFormat, ASeparateur);
  // Both texts must be of the same kind: under a numeric format a letter refuses the entry, and
  // under a month written by name an entry made of digits alone is refused.
  if (ChiffresEspacesSeparateur(S, ASeparateur) != ChiffresEspacesSeparateur(T0, ASeparateur)) return false;
  const QStringList PS = S.split(ASeparateur);
  if (PS.size() != 3) return false;
  int IJour = -1, IMois = -1, IAnnee = -1;
  bool ModeNom = false;
  for (int I = 0; I < 3; ++I) {
    if (!Nombre(PS[I]))
      IMois = I, ModeNom = true;
    else if (PS[I] == QStringLiteral("12"))
      IMois = I;
    else if (PS[I] == QStringLiteral("31"))
      IJour = I;
    else if (PS[I] == QStringLiteral("99") || PS[I] == QStringLiteral("9999"))
      IAnnee = I;
  }
  // A field not recognised falls back to the first part, which keeps the indexes below in range.
  if (IJour < 0) IJour = 0;
  if (IMois < 0) IMois = 0;
  if (IAnnee < 0) IAnnee = 0;
  // The template's year is also the upper bound: 99 for a two-digit year, 9999 for a longer one.
  const int AnneeMax = PS[IAnnee].toInt();
  QStringList PT = T0.split(ASeparateur);
  while (PT.size() < 3) PT.push_back(QString());
  // Blanks go wherever they stand, so "1 " and " 1" both count as the single digit 1.
  auto Chiffres = [&](int I) { return QString(PT[I]).remove(u' '); };
  const QString J = Chiffres(IJour), M = Chiffres(IMois), A = Chiffres(IAnnee);
  const bool AnneeOk = Nombre(A) && A.toInt() > 0 && A.toInt() <= AnneeMax;
  // A single digit is judged as the first of two: for the month 0 and 1 pass and 2 is refused, for
  // the day 0 to 3 pass. With two digits the whole number counts, so 13 and 00 are refused as
  // months.
  const bool MoisOk = ModeNom || (M.size() == 1 ? Nombre(M) && M[0] < u'2' : Nombre(M) && M.toInt() >= 1 && M.toInt() <= 12);
  const bool JourOk = J.size() == 1 ? Nombre(J) && J[0] < u'4' : Nombre(J) && J.toInt() >= 1 && J.toInt() <= 31;
  // A space means the mask is not yet full: a blank field is then accepted, but a field already
  // started must still be possible.
  if (T0.contains(u' ')) return (AnneeOk || A.isEmpty()) && (MoisOk || M.isEmpty()) && (JourOk || J.isEmpty());
  // A month written by name gives no number to form the date from: such an entry is refused.
  if (!AnneeOk || !MoisOk || !JourOk || ModeNom) return false;
  const QDate D(A.toInt(), M.toInt(), J.toInt());
  // 31/02/2024 passes the three field tests and is refused here. AInterdite is asked about
  // complete, valid dates only.
  return D.isValid() && D.year() >= 1 && !(AInterdite && AInterdite(D));
}

TQVbsSkinDateEdit::TQVbsSkinDateEdit(QWidget* AParent)
    : TQVbsSkinRegion<QLineEdit, 0>(AParent), FCalendrier(new TQVbsSkinPopupMonthCalendar(this)) {
  FCalendrier->OnNumberClick = [this](TQVbsSkinMonthCalendar* C) {
    SetDate(C->Date().date());
    FCalendrier->hide();
  };
  const QChar Sep(FormatSettings().DateSeparator);
  FFormat = QStringLiteral("dd") + Sep + QStringLiteral("mm") + Sep + QStringLiteral("yyyy");
  // Qt's mask: 9 a required digit; the separator as a literal; blanks shown as spaces.
  const QString Litteral = QStringLiteral("\\") + Sep;
  setInputMask(QStringLiteral("99") + Litteral + QStringLiteral("99") + Litteral + QStringLiteral("9999; "));
  connect(this, &QLineEdit::textChanged, this, [this] {
    // An incomplete text gives a null date, so erasing one digit of a full date raises the event
    // once and erasing more raises nothing. FDerniere is updated before the handler runs, so a
    // handler that sets the same date again does not re-enter.
    const QDate D = Date();
    if (D == FDerniere) return;
    FDerniere = D;
    if (OnDateChange) OnDateChange(this);
  });
}

TQVbsSkinDateEdit::~TQVbsSkinDateEdit() = default;

bool TQVbsSkinDateEdit::DateInterdite(const QDate& ADate) const {
  // The limits themselves are allowed dates, and a null limit is skipped.
  return (MinDate.isValid() && ADate < MinDate) || (MaxDate.isValid() && ADate > MaxDate) ||
         JoursInterdits.count(ADate.dayOfWeek()) > 0 || FCalendrier->DatesInterdites().count(ADate) > 0;
}

void TQVbsSkinDateEdit::AjouterDateInterdite(const QDate& ADate) { FCalendrier->AjouterDateInterdite(ADate); }

void TQVbsSkinDateEdit::AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) {
  FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
}

void TQVbsSkinDateEdit::RemplacerDatesInterdites(const std::vector<QDate>& ADates) {
  FCalendrier->RemplacerDatesInterdites(ADates);
}

void TQVbsSkinDateEdit::AfficherCalendrier() {
  // The edit's limits and weekdays are plain public fields that change without notice, so they are
  // copied at each opening. Without a complete date the calendar opens on today.
  FCalendrier->JoursInterdits = JoursInterdits;
  FCalendrier->SetDateMin(MinDate);
  FCalendrier->SetDateMax(MaxDate);
  FCalendrier->SetDate(Date().isValid() ? Date() : QDate::currentDate());
  FCalendrier->move(mapToGlobal(QPoint(0, height())));
  FCalendrier->show();
}

QDate TQVbsSkinDateEdit::Date() const {
  // displayText keeps the mask's blanks as spaces, which text() would strip; one space is enough
  // to know that the entry is incomplete. An impossible day or month gives an invalid QDate.
  const QString T = displayText();
  if (T.contains(u' ')) return {};
  const QStringList P = T.split(QChar(FormatSettings().DateSeparator));
  if (P.size() != 3) return {};
  return QDate(P[2].toInt(), P[1].toInt(), P[0].toInt());
}

void TQVbsSkinDateEdit::SetDate(const QDate& ADate) {
  if (!ADate.isValid()) {
    clear();
    return;
  }
  const QChar Sep(FormatSettings().DateSeparator);
  // Qt writes the month as capital MM; the lower-case mm of FFormat is for TexteDateAcceptable.
  // Forbidden dates are not tested here but as digits are typed.
  setText(ADate.toString(QStringLiteral("dd") + Sep + QStringLiteral("MM") + Sep + QStringLiteral("yyyy")));
}

void TQVbsSkinDateEdit::SetDateSansEvenement(const QDate& ADate) {
  // The textChanged handler finds no OnDateChange but still updates FDerniere, so the same date
  // raises nothing later. Remise puts the handler back on leaving, even through an exception; a
  // handler assigned meanwhile would be lost.
  auto Garde = std::move(OnDateChange);
  OnDateChange = nullptr;
  struct TRemise {
    std::function<void(TQVbsSkinDateEdit*)>& Cible;
    std::function<void(TQVbsSkinDateEdit*)>& Garde;
    ~TRemise() { Cible = std::move(Garde); }
  } Remise{OnDateChange, Garde};
  SetDate(ADate);
}

void TQVbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_F4 || (AEvent->key() == Qt::Key_Down && (AEvent->modifiers() & Qt::AltModifier))) {
    AfficherCalendrier();
    return;
  }
  const QString T = AEvent->text();
  if (T.size() == 1 && T[0].isDigit()) {
    QString Candidat = displayText();
    const QChar Sep(FormatSettings().DateSeparator);
    // The digit is placed where the mask will put it, past a separator. With "31/  /    " and the
    // caret at 2, a 1 lands at 3 and gives "31/1 /    ", accepted; a 2 there is refused and the
    // key is dropped.
    qsizetype Pos = hasSelectedText() ? selectionStart() : cursorPosition();
    while (Pos < Candidat.size() && Candidat[Pos] == Sep) ++Pos;
    if (Pos >= Candidat.size()) return;
    Candidat[Pos] = T[0];
    if (!TexteDateAcceptable(Candidat, FFormat, Sep, [this](const QDate& D) { return DateInterdite(D); })) return;
  }
  QLineEdit::keyPressEvent(AEvent);
}

// ---- password and numeric edits ----

TQVbsSkinPasswordEdit::TQVbsSkinPasswordEdit(QWidget* AParent) : TQVbsSkinRegion<QLineEdit, 0>(AParent) {
  setEchoMode(QLineEdit::Password);
}

TQVbsSkinNumericEdit::TQVbsSkinNumericEdit(QWidget* AParent) : TQVbsSkinRegion<QLineEdit, 0>(AParent) {
  setText(QStringLiteral("0"));
}

void TQVbsSkinNumericEdit::SetValue(double AValeur) {
  // The cast cuts towards zero: 3.9 gives 3 and -3.9 gives -3. No bound is applied here.
  FValue = ValueType == vtInteger ? double(static_cast<long long>(AValeur)) : AValeur;
  QString T = ValueType == vtInteger ? QString::number(static_cast<long long>(FValue)) : QString::number(FValue, 'g', 15);
  if (ValueType == vtFloat) T.replace(u'.', QChar(FormatSettings().DecimalSeparator));
  setText(T);
}

double TQVbsSkinNumericEdit::ValeurDuTexte() const {
  bool Ok = false;
  if (ValueType == vtFloat) {
    const double V = QString(text()).replace(QChar(FormatSettings().DecimalSeparator), u'.').toDouble(&Ok);
    return Ok ? V : FValue;
  }
  const long long V = text().toLongLong(&Ok);
  return Ok ? double(V) : FValue;
}

void TQVbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->text() == QStringLiteral(".")) {
    // The key is replaced by a copy carrying the separator and goes straight to QLineEdit, so this
    // method does not see it again.
    QKeyEvent Separateur(AEvent->type(), AEvent->key(), AEvent->modifiers(),
                         QString(QChar(FormatSettings().DecimalSeparator)));
    QLineEdit::keyPressEvent(&Separateur);
    return;
  }
  QLineEdit::keyPressEvent(AEvent);
}

void TQVbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvent) {
  home(false);
  // Equal bounds, as by default, mean no limits. With 0 and 100, a typed 150 first raises the
  // handler, then SetValue stores and shows 100. V is read before the handler runs, so a text the
  // handler writes is replaced by the clamped V.
  if (OnAutoCorrectionMinMax || MinValue != MaxValue) {
    const double V = ValeurDuTexte();
    if ((V < MinValue || V > MaxValue) && OnAutoCorrectionMinMax) OnAutoCorrectionMinMax(this);
    // Within the bounds, when there are any.
    if (MinValue != MaxValue) SetValue(std::clamp(V, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue)));
  }
  QLineEdit::focusOutEvent(AEvent);
}

// ---- scroll box and list box ----

namespace {
void FondClair(QWidget* AWidget, TQVbsSkinData* ASkinData) {
  // Without colours the palette is left as it stands. Base and Window are both set because views
  // paint their background with the first and plain widgets with the second.
  if (!ASkinData || ASkinData->GetSkinJeuxCouleurs().EstVide()) return;
  QPalette P = AWidget->palette();
  const QColor C = VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight);
  P.setColor(QPalette::Base, C);
  P.setColor(QPalette::Window, C);
  AWidget->setPalette(P);
  AWidget->update();
}
}  // namespace

TQVbsSkinListBox::TQVbsSkinListBox(QWidget* AParent) : TQVbsSkinRegion<QListWidget, 0>(AParent) {
  setVerticalScrollBar(new TQVbsSkinScrollBar(this));
}

void TQVbsSkinScrollBox::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  TControleSkinnableQt::SurInitialiseSkinData(ASkinData);
  FondClair(this, ASkinData);
}

void TQVbsSkinListBox::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  TQVbsSkinRegion<QListWidget, 0>::SurInitialiseSkinData(ASkinData);
  FondClair(this, ASkinData);
  // Raised last, so the handler finds the region and the colours in place and can change them.
  if (OnPostInitSkinData) OnPostInitSkinData(this, ASkinData);
}

}  // namespace qv

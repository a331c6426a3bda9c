/*
 * Edits one value of a chosen kind in a dialog box. SaisirValeurPropriete copies a property value
 * into a TValeurSaisieDiverse, SaisirValeur puts the frame in the dialog, PreparerSaisie fills and
 * shows the control for the kind, and LireSaisie reads it back. LireSaisie depends on the kind,
 * choices and set size kept by the last PreparerSaisie, so that call must come first. The caller's
 * value is written only after the dialog was accepted and the control gave a valid value;
 * otherwise it stays as it was.
 */
#include "ui/widgets/FrameSaisieDiverse.h"

#include <QKeyEvent>
#include <QTimer>

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/config/SauvegardeurXML.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVMessages.h"

namespace qv {

namespace {

// Day zero of TDateTime, 30 December 1899, so that day 2 is 1 January 1900.
const QDate& Origine() {
  static const QDate D(1899, 12, 30);
  return D;
}
// The fraction of the number is the time of day and floor drops it: 2.75 gives 1 January 1900,
// which DepuisQDate turns back into 2.0.
QDate VersQDate(TDateTime ADate) { return Origine().addDays(qint64(std::floor(ADate))); }
TDateTime DepuisQDate(const QDate& ADate) { return TDateTime(Origine().daysTo(ADate)); }

// Element n is bit n % 8 of byte n / 8: element 10 is bit 2 of byte 1. Numbers outside 0 to 255
// are never in the set, which also keeps the index inside the 32 bytes.
bool Element(const TProprietes::TypeByteSet& ASet, Integer AElement) {
  return AElement >= 0 && AElement < 256 && ((ASet[size_t(AElement / 8)] >> (AElement % 8)) & 1);
}

}  // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  resize(396, 96);
  PanelScrollBox = new TQVSkinPanel(this);
  PanelScrollBox->setGeometry(rect());
  ScrollBoxSaisie = new TQVbsSkinScrollBox(PanelScrollBox);
  ScrollBoxSaisie->setGeometry(PanelScrollBox->rect());
  ScrollBoxSaisie->setFrameShape(QFrame::NoFrame);
  FContenu = new QWidget;
  FContenu->resize(ScrollBoxSaisie->viewport()->size());
  ScrollBoxSaisie->setWidget(FContenu);
  ComboSaisie = new TQVbsSkinComboBox(FContenu);
  EditChaine = new TQVbsSkinEdit(FContenu);
  EditNumerique = new TQVbsSkinNumericEdit(FContenu);
  EditDate = new TQVbsSkinDateEdit(FContenu);
  // The four edits exist from the start and share one place; PreparerSaisie shows at most one of
  // them.
  for (QWidget* C : std::initializer_list<QWidget*>{ComboSaisie, EditChaine, EditNumerique, EditDate}) C->hide();
  EditChaine->installEventFilter(this);
  EditNumerique->installEventFilter(this);
  OnShowingChanged = [this] { QVSkinFrameShowingChanged(); };
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

// May be called again on the same frame: everything is hidden and the check boxes of the previous
// call are deleted before the new kind is laid out. AValeur is only read, in the field of AGenre.
void TFrameDeSaisieDiverse::PreparerSaisie(Byte AGenre, const TValeurSaisieDiverse& AValeur, Integer ATailleEnsemble,
                                           const std::vector<String>& AChoix) {
  FGenre = AGenre;
  FChoix = AChoix;
  FTailleEnsemble = ATailleEnsemble;
  for (QWidget* C : std::initializer_list<QWidget*>{ComboSaisie, EditChaine, EditNumerique, EditDate}) C->hide();
  for (TQVSkinCheckBox* Case : FCases) delete Case;
  FCases.clear();
  // Four fifths of the width left after the margin: a scroll box 396 wide gives (396 - 10) * 80 /
  // 100 = 308.
  const int Gauche = 10, Largeur = (ScrollBoxSaisie->width() - 10) * 80 / 100;
  int Haut = 10;
  QWidget* Montre = nullptr;
  const bool AvecChoix = !AChoix.empty();
  switch (AGenre) {
    case sdEntier:
    case sdCardinal:
      if (AvecChoix) {
        ComboSaisie->ViderSansEvenement();
        for (const String& C : AChoix) ComboSaisie->AjouterSansEvenement(VersQString(C));
        // The value is itself the position in the list, so 2 selects the third choice.
        ComboSaisie->SetItemIndexSansEvenement(AGenre == sdEntier ? AValeur.VInteger : Integer(AValeur.VCardinal));
        Montre = ComboSaisie;
      } else {
        EditNumerique->ValueType = vtInteger;
        // Each field is converted from its own type, so an unsigned value above 2147483647 stays
        // positive; a double holds every 32-bit integer exactly.
        EditNumerique->SetValue(AGenre == sdEntier ? double(AValeur.VInteger) : double(AValeur.VCardinal));
        Montre = EditNumerique;
      }
      break;
    case sdInt64:
      // Edited as text because a double is exact only up to 2^53 and would lose the last digits of
      // larger values.
      EditChaine->setText(QString::number(AValeur.VInt64));
      Montre = EditChaine;
      break;
    case sdReel:
      EditNumerique->ValueType = vtFloat;
      EditNumerique->SetValue(double(AValeur.VExtended));
      Montre = EditNumerique;
      break;
    case sdTexte:
      EditChaine->setText(VersQString(AValeur.VString));
      Montre = EditChaine;
      break;
    case sdEnsemble:
      if (AvecChoix) {
        for (size_t i = 0; i < AChoix.size(); ++i) {
          auto* Case = new TQVSkinCheckBox(FContenu);
          Case->SetCaption(AChoix[i]);
          Case->setGeometry(Gauche, Haut, Largeur, 15);
          // Boxes 15 high have their tops at 10, 30, 50 and so on.
          Haut += Case->height() + 5;
          // A choice beyond the set's size starts unchecked: with a size of 1 byte only boxes 0 to
          // 7 can reflect the value.
          Case->CocherSansNotification(Integer(i) < ATailleEnsemble * 8 && Element(AValeur.VSet, Integer(i)));
          Case->show();
          FCases.push_back(Case);
        }
      } else {
        TProprietes::TypeByteSet Set{};
        // Bytes past the given size stay zero, so the text lists no element that the set cannot
        // hold.
        for (Integer i = 0; i < ATailleEnsemble && i < 32; ++i) Set[size_t(i)] = AValeur.VSet[size_t(i)];
        String Texte;
        if (!TEncodageSetOf::EncoderSetOfEnCHaine(Texte, Set)) Texte.clear();
        EditChaine->setText(VersQString(Texte));
        Montre = EditChaine;
      }
      break;
    case sdDate:
      EditDate->SetDateSansEvenement(VersQDate(AValeur.VDate));
      Montre = EditDate;
      break;
    default: break;
  }
  // Null for the check boxes and for an unknown kind: nothing is placed here, and no control will
  // receive the focus.
  if (Montre) {
    Montre->setGeometry(Gauche, 10, Largeur, 17);
    Montre->show();
    Haut = std::max(Haut, 10 + 17 + 5);
  }
  // At least as wide as the viewport, and tall enough for the last check box, so that a long list
  // can be scrolled.
  FContenu->resize(std::max(ScrollBoxSaisie->viewport()->width(), Gauche + Largeur), std::max(Haut, 1));
  FControleAFocaliser = Montre;
}

bool TFrameDeSaisieDiverse::LireSaisie(TValeurSaisieDiverse& AValeur) const {
  const bool AvecChoix = !FChoix.empty();
  switch (FGenre) {
    case sdEntier:
    case sdCardinal:
      if (AvecChoix) {
        // With no choice selected there is no position to return, so the reading fails and AValeur
        // is untouched.
        if (ComboSaisie->currentIndex() < 0) return false;
        if (FGenre == sdEntier)
          AValeur.VInteger = ComboSaisie->currentIndex();
        else
          AValeur.VCardinal = Cardinal(ComboSaisie->currentIndex());
      } else if (FGenre == sdEntier) {
        AValeur.VInteger = Integer(std::trunc(EditNumerique->ValeurDuTexte()));
      } else {
        // Passing through Int64 gives a negative entry a defined result, -1 becoming 4294967295;
        // converting a negative real straight to an unsigned type is undefined in C++.
        AValeur.VCardinal = Cardinal(Int64(std::trunc(EditNumerique->ValeurDuTexte())));
      }
      return true;
    case sdInt64: {
      Int64 V = 0;
      // The text is parsed into a local first, so a failed parse leaves the caller's value alone.
      if (!EssayerEntierDecimal(DepuisQString(EditChaine->text()), V)) return false;
      AValeur.VInt64 = V;
      return true;
    }
    case sdReel: AValeur.VExtended = EditNumerique->ValeurDuTexte(); return true;
    case sdTexte: AValeur.VString = DepuisQString(EditChaine->text()); return true;
    case sdEnsemble: {
      TProprietes::TypeByteSet Set{};
      if (AvecChoix) {
        // Same bit layout as Element: box 10 sets bit 2 of byte 1. The limit of 256 keeps the
        // index inside the set.
        for (size_t i = 0; i < FCases.size() && i < 256; ++i)
          if (FCases[i]->Checked()) Set[i / 8] |= Byte(1u << (i % 8));
      } else if (FTailleEnsemble < 1 || !TEncodageSetOf::DecoderChaineEnSetOf(DepuisQString(EditChaine->text()), Set)) {
        return false;
      }
      // Only the bytes of the given size are copied. A box checked beyond them has no effect, and
      // the caller's remaining bytes keep their content.
      for (Integer i = 0; i < FTailleEnsemble && i < 32; ++i) AValeur.VSet[size_t(i)] = Set[size_t(i)];
      return true;
    }
    case sdDate: {
      const QDate D = EditDate->Date();
      if (!D.isValid()) return false;
      AValeur.VDate = DepuisQDate(D);
      return true;
    }
    default: return false;
  }
}

// Return or Enter released in one of the two edits acts as the OK button. The parents are climbed
// up to the first dialog box; the key is consumed there even if the dialog has no such button, and
// goes to the base class when no dialog is found.
bool TFrameDeSaisieDiverse::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if ((AObjet == EditChaine || AObjet == EditNumerique) && AEvent->type() == QEvent::KeyRelease) {
    const int Touche = static_cast<QKeyEvent*>(AEvent)->key();
    if (Touche == Qt::Key_Return || Touche == Qt::Key_Enter) {
      for (QWidget* W = parentWidget(); W; W = W->parentWidget())
        if (auto* Boite = dynamic_cast<TQVBoiteDeDialogueQt*>(W)) {
          if (Boite->Bouton(QVBOK)) Boite->CliquerBouton(QVBOK);
          return true;
        }
    }
  }
  return TQVSkinFrame::eventFilter(AObjet, AEvent);
}

void TFrameDeSaisieDiverse::QVSkinFrameShowingChanged() {
  // Also called when the frame is being hidden, where there is nothing to focus or lay out.
  if (!isVisible()) return;
  if (FControleAFocaliser && FControleAFocaliser->isVisible()) FControleAFocaliser->setFocus();
  // Once laid out, the scroll box's range follows its content.
  QTimer::singleShot(0, this, [this] { FContenu->adjustSize(); });
}

// The order matters: the frame is filled before DimensionnerSelonCadre, since its content depends
// on the kind and choices, and the dialog is centred only once its size is known.
bool SaisirValeur(TQVbsSkinData* ASkinData, TValeurSaisieDiverse& AValeur, const String& ACaption,
                  Integer ATailleEnsemble, const std::vector<String>& AChoix, Byte AGenre, QWidget* AControle) {
  TQVBoiteDeDialogueQt Boite(GBM_Dialogue, TQVBDBoutons{QVBCancel, QVBOK}, ACaption, ASkinData, false);
  auto* Frame = new TFrameDeSaisieDiverse;
  Boite.SetCadre(Frame);
  Frame->PreparerSaisie(AGenre, AValeur, ATailleEnsemble, AChoix);
  Boite.DimensionnerSelonCadre();
  if (AControle) {
    // This is the control's top left corner on the screen; adding half the difference in size
    // centres the dialog. A control at x = 100, 300 wide, with a dialog 400 wide gives x = 50.
    const QPoint Centre = AControle->mapToGlobal(QPoint(0, 0));
    Boite.move(Centre.x() + (AControle->width() - Boite.width()) / 2, Centre.y() + (AControle->height() - Boite.height()) / 2);
  }
  if (Boite.ShowModal() != mrOk) return false;
  // Read while Boite is still in scope. An entry that cannot be read gives false, just as a cancel
  // does.
  return Frame->LireSaisie(AValeur);
}

// Works on a local copy and writes back only the field that matches the type; TypeProp itself
// never changes. Strings are converted from UTF-8 for the dialog and back afterwards.
bool SaisirValeurPropriete(TQVbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                           const std::vector<String>& AChoix, QWidget* AControle) {
  TValeurSaisieDiverse V;
  Byte Genre;
  switch (AValeur.TypeProp) {
    case TProprietes::tvInteger: Genre = sdEntier; V.VInteger = AValeur.VInteger; break;
    case TProprietes::tvCardinal: Genre = sdCardinal; V.VCardinal = AValeur.VCardinal; break;
    case TProprietes::tvInt64: Genre = sdInt64; V.VInt64 = AValeur.VInt64; break;
    case TProprietes::tvExtended: Genre = sdReel; V.VExtended = AValeur.VExtended; break;
    case TProprietes::tvString: Genre = sdTexte; V.VString = Utf8VersString(AValeur.VString); break;
    case TProprietes::tvSet: Genre = sdEnsemble; V.VSet = AValeur.VSet; break;
    case TProprietes::tvTDateTime: Genre = sdDate; V.VDate = AValeur.VTDateTime; break;
    // Leaves before any dialog is shown, so past this point Genre is always one of the seven
    // kinds.
    default: return false;
  }
  if (!SaisirValeur(ASkinData, V, ACaption, 32, AChoix, Genre, AControle)) return false;
  switch (Genre) {
    case sdEntier: AValeur.VInteger = V.VInteger; break;
    case sdCardinal: AValeur.VCardinal = V.VCardinal; break;
    case sdInt64: AValeur.VInt64 = V.VInt64; break;
    case sdReel: AValeur.VExtended = V.VExtended; break;
    case sdTexte: AValeur.VString = StringVersUtf8(V.VString); break;
    case sdEnsemble: AValeur.VSet = V.VSet; break;
    // Only sdDate can arrive here, the six other kinds having their own case.
    default: AValeur.VTDateTime = V.VDate; break;
  }
  return true;
}

}  // namespace qv

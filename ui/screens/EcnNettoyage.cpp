/*
 * Collects the options for building a new base from an existing one. The choices live in the
 * single record returned by OptionsNettoyage(), and the controls' handlers write to it as the
 * operator clicks. DemanderOptionsNettoyage builds the window, has Preparer load the record into
 * the controls, then runs it. On true, the caller finds the choices in that record.
 */
#include "ui/screens/EcnNettoyage.h"

#include <QScreen>
#include <cmath>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

// The time of day is dropped, as QDate holds a day alone.
QDate VersQDateNettoyage(TDateTime A) {
  Word An, Mois, Jour;
  DecodeDate(A, An, Mois, Jour);
  return QDate(An, Mois, Jour);
}

QLabel* LibelleNettoyage(QWidget* AParent, const char16_t* ATexte, int X, int Y, int L) {
  auto* E = new QLabel(VersQString(ATexte), AParent);
  E->setGeometry(X, Y, L, 18);
  return E;
}

TQVSkinCheckBox* CaseNettoyage(QWidget* AParent, const char16_t* ATexte, int Y) {
  auto* C = new TQVSkinCheckBox(AParent);
  C->SetCaption(ATexte);
  C->move(24, Y);
  return C;
}

}  // namespace

// The record lasts as long as the program, so the ticks of one opening come back at the next, even
// after "Annuler", which restores nothing. PremierJour is the exception: Preparer computes it
// again each time.
TypeOptionsFicheNettoyage& OptionsNettoyage() {
  static TypeOptionsFicheNettoyage O;
  return O;
}

TFicheNettoyage::TFicheNettoyage(const TypeBaseANettoyer& ABase, QWidget* AParent) : TFicheModale(AParent), FBase(ABase) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(377);
  SetClientHeight(344);
  QWidget* C = Client();
  L1 = LibelleNettoyage(C, u"Une nouvelle base va être construite à partir de la base :", 8, 8, 360);
  L2 = LibelleNettoyage(C, u"", 16, 28, 352);
  L3 = LibelleNettoyage(C, u"Paramétrage de la nouvelle base", 8, 54, 360);
  L4 = LibelleNettoyage(C, u"Précisez la date du  premier jour de l'année :", 16, 78, 250);
  DT1erJour = new TQVbsSkinDateEdit(C);
  DT1erJour->setMaxLength(10);
  DT1erJour->setGeometry(270, 76, 90, 21);
  L5 = LibelleNettoyage(C, u"Les devoirs, absences, retards et orientations de tous les élèves seront supprimés.", 16, 104,
                        352);
  L5->setWordWrap(true);
  // LibelleNettoyage gives a height of 18, one line; this wrapped text needs more.
  L5->resize(352, 32);
  L6 = LibelleNettoyage(C, u"Précisez si vous souhaitez supprimer d'autres données :", 16, 140, 352);
  CBSuppressionEleve = CaseNettoyage(C, u"Supprimer tous les élèves", 162);
  CBSuppressionOptionEleve = CaseNettoyage(C, u"Supprimer les options des élèves", 182);
  CBSuppressionService = CaseNettoyage(C, u"Supprimer tous les services", 202);
  CBSuppressionSousService = CaseNettoyage(C, u"Supprimer tous les sous-services", 222);
  L7 = LibelleNettoyage(C, u"Vous pouvez choisir de conserver les moyennes des élèves", 16, 248, 352);
  L8 = LibelleNettoyage(C, u"pour compléter le suivi pluriannuel :", 16, 266, 352);
  CBCompleterHistorique = CaseNettoyage(C, u"Archiver les moyennes pour le suivi pluriannuel", 286);
  BoutonValider = new TQVbsSkinButton(C);
  BoutonValider->SetCaption(u"Valider");
  BoutonValider->setGeometry(377 - 2 * 85 - 8, 344 - 33, 80, 25);
  BoutonValider->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrOk); };
  BoutonAnnuler = new TQVbsSkinButton(C);
  BoutonAnnuler->SetCaption(u"Annuler");
  BoutonAnnuler->Cancel = true;
  BoutonAnnuler->setGeometry(377 - 85 - 4, 344 - 33, 80, 25);
  BoutonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };

  TypeOptionsFicheNettoyage& O = OptionsNettoyage();
  DT1erJour->OnDateChange = [](TQVbsSkinDateEdit* E) {
    const QDate D = E->Date();
    // An incomplete or invalid date is ignored, so PremierJour keeps the last valid one, and that
    // is what "Valider" leaves in the record.
    if (D.isValid()) OptionsNettoyage().PremierJour = EncodeDate(Word(D.year()), Word(D.month()), Word(D.day()));
  };
  // Deleting the pupils implies deleting their options, so that box is ticked and locked and its
  // option set along with it. Unticking unlocks the box but leaves it ticked. O may be captured by
  // reference because it refers to a static record that outlives the window.
  CBSuppressionEleve->OnClick = [this, &O](QWidget*) {
    O.SupprimerEleves = CBSuppressionEleve->Checked();
    if (O.SupprimerEleves) {
      O.SupprimerOptionsEleves = true;
      CBSuppressionOptionEleve->CocherSansNotification(true);
      CBSuppressionOptionEleve->setEnabled(false);
    } else {
      CBSuppressionOptionEleve->setEnabled(true);
    }
  };
  CBSuppressionOptionEleve->OnClick = [this, &O](QWidget*) { O.SupprimerOptionsEleves = CBSuppressionOptionEleve->Checked(); };
  // Same rule for services and sub-services: ticking the first forces and locks the second. Going
  // back unlocks it, and SupprimerSousServices stays true until the operator unticks it himself.
  CBSuppressionService->OnClick = [this, &O](QWidget*) {
    O.SupprimerServices = CBSuppressionService->Checked();
    CBSuppressionSousService->setEnabled(!O.SupprimerServices);
    if (O.SupprimerServices && !O.SupprimerSousServices) {
      O.SupprimerSousServices = true;
      CBSuppressionSousService->CocherSansNotification(true);
    }
  };
  CBSuppressionSousService->OnClick = [this, &O](QWidget*) { O.SupprimerSousServices = CBSuppressionSousService->Checked(); };
  CBCompleterHistorique->OnClick = [this, &O](QWidget*) { O.ArchiverMoyennes = CBCompleterHistorique->Checked(); };
}

// Must run before the window is shown: the constructor leaves the base's name empty and the boxes
// without their stored state.
void TFicheNettoyage::Preparer() {
  SetCaption(Texte(SCaptionNettoyage));
  const String Base = FBase.Nom + u" de l'année scolaire " + FBase.AnneeScolaire;
  L2->setText(VersQString(Base));
  L2->setToolTip(VersQString(Base));
  TypeOptionsFicheNettoyage& O = OptionsNettoyage();
  // Proposes the day 365 days after the old base's first day, with the time removed: 45536.75
  // gives 45536 + 365 = 45901. The operator may then change it.
  O.PremierJour = std::floor(FBase.PremierJour) + 365;
  DT1erJour->SetDateSansEvenement(VersQDateNettoyage(O.PremierJour));
  CBSuppressionEleve->CocherSansNotification(O.SupprimerEleves);
  CBSuppressionOptionEleve->CocherSansNotification(O.SupprimerOptionsEleves);
  // The locks are set from the same options as the ticks. If SupprimerEleves is still true from an
  // earlier opening, the options box must start locked, as the click handler would have left it.
  CBSuppressionOptionEleve->setEnabled(!O.SupprimerEleves);
  CBSuppressionService->CocherSansNotification(O.SupprimerServices);
  CBSuppressionSousService->CocherSansNotification(O.SupprimerSousServices);
  CBSuppressionSousService->setEnabled(!O.SupprimerServices);
  CBCompleterHistorique->CocherSansNotification(O.ArchiverMoyennes);
}

bool DemanderOptionsNettoyage(const TypeBaseANettoyer& ABase) {
  const std::unique_ptr<TFicheNettoyage> Fiche(new TFicheNettoyage(ABase));
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->BoutonAnnuler->show();
  Fiche->Preparer();
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  // Any closing other than by "Valider" gives false, and the caller must then leave the options
  // aside.
  return Fiche->ShowModal() == mrOk;
}

}  // namespace qv

/*
 * Builds the controls for one category of rights in a panel and keeps them in step with a rights
 * record. AfficherLesDroits creates the category object and its controls, ReglerControle sets one
 * control from that object, and ActualiserLesDroits repeats this for the whole page. Edits travel
 * the other way, through MiseAJourDroit into the record, and leave the controls untouched until
 * the next refresh. Controls are found again by object name, so the names given at creation and
 * those used in the lookup must agree. The administration class on top remembers the selected
 * group and forwards to the page.
 */
#include "ui/screens/VltAffDroitFonctionnel.h"

#include "core/base/Unicode.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/PanelNombreAvecFleches.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_GroupeUtilisateurs.h"

namespace qv {

std::unique_ptr<TCategorieDroitsFonctionnels> CreerCategorieAffichee(Integer ACategorie, Cardinal ANumeroGroupe) {
  // The range is tested before the cast, so a negative number such as the initial -1 of
  // FCategorieSelectionne also gives no category.
  if (ACategorie < 0 || ACategorie >= LCA_Autres_Acces) return nullptr;
  return CreerCategorieDroitsFonctionnels(static_cast<TypeCategoriesAutorisations>(ACategorie), ANumeroGroupe);
}

// Group 0, a missing table and an unknown group all give an empty list. The kind is tested before
// the name: a consultation group called "Surveillants" still gets the consultation list.
TypeListeCategoriesAutorisations ListeCategoriesDeGroupe(Cardinal ANumeroGroupe) {
  TXiGroupeUtilisateurs* Groupes = GetTableGroupesUtilisateurs();
  TypeGroupeUtilisateurs Groupe;
  if (!Groupes || ANumeroGroupe == 0 || !Groupes->LireSiExiste(ANumeroGroupe, Groupe)) return {};
  if (Groupe.Autorisations == GA_Consult) return TListeCategoriesGroupeConsult::GetListe();
  if (Groupe.Autorisations != GA_Admin && Groupe.Autorisations != GA_Modif) return {};
  // Names are compared exactly, so a group whose name differs from these five falls through to the
  // general modification list.
  if (Groupe.Nom == u"Encadrement social") return TListeCategorieEncadrement::GetListe();
  if (Groupe.Nom == u"Conseillers d'orientation") return TListeCategorieConseiller::GetListe();
  if (Groupe.Nom == u"Surveillants") return TListeCategorieSurveillant::GetListe();
  if (Groupe.Nom == u"Infirmier(e)") return TListeCategorieInfirmerie::GetListe();
  if (Groupe.Nom == u"Conseil de classe") return TListeCategorieConseilDeClasse::GetListe();
  return TListeCategoriesGroupeModif::GetListe();
}

// Deleting a control also detaches it from its panel. The panel must still exist here, because a
// destroyed panel has already deleted its children.
void TAffichageDroitsFonctionnels::LibererControles() {
  for (TQVSkinCheckBox* C : FSBDroit) delete C;
  for (TPanelNombreAvecFleches* P : FPanelNbDroit) delete P;
  FSBDroit.clear();
  FPanelNbDroit.clear();
}

void TAffichageDroitsFonctionnels::AfficherLesDroits(Cardinal ANumeroGroupe, Integer ACategorie, const THandler& AHandler,
                                                     bool AEditable, QWidget* APanel,
                                                     const TypeDroitsFonctionnels& ADroits) {
  LibererControles();
  FCategorieDroits = CreerCategorieAffichee(ACategorie, ANumeroGroupe);
  FPanel = APanel;
  // With a null panel the category is kept all the same: MiseAJourDroit can still write to the
  // record, while ReglerControle returns without doing anything.
  if (!FCategorieDroits || !APanel) return;
  TCategorieDroitsFonctionnels& C = *FCategorieDroits;
  C.Init();
  C.ActualiserDroitDeLaCategorie(ADroits);
  // The panel sits in a scroll area inside the group box, which takes the category's name.
  for (QWidget* P = APanel->parentWidget(); P; P = P->parentWidget())
    if (auto* G = dynamic_cast<TQVCustomGroupBox*>(P)) {
      G->SetCaption(VersQString(C.GetLibelleCategorie()));
      break;
    }
  // Upper bounds, since rights that are not visible are counted but get no control.
  FSBDroit.reserve(static_cast<size_t>(C.GetNombreDroitsBoolean()));
  FPanelNbDroit.reserve(static_cast<size_t>(C.GetNombreDroitsInteger()));
  int Y = 0;
  for (Integer I = 0; I < C.GetNombreDroitsTotal(); ++I) {
    const String Nom = C.GetNomDroitFromIndex(I);
    // A skipped right takes no height, so the following ones move up without a gap.
    if (Nom.empty() || !C.GetVisibiliteDroit(Nom)) continue;
    const QString Cle = VersQString(Nom);
    const int Gauche = C.GetDecalageDroit(Nom);
    if (C.GetTypeDroit(Nom) == tdf_Boolean) {
      auto* SB = new TQVSkinCheckBox(APanel);
      // ReglerControle searches for exactly this name; changing the prefix here alone would leave
      // the box without value or state.
      SB->setObjectName(QStringLiteral("SB") + Cle);
      SB->SetCaption(C.GetLibelleDroit(Nom));
      SB->setGeometry(Gauche, Y, APanel->width() - Gauche, 20);
      // The handler is copied into the closure, so the caller's object may go away. Changes made
      // by ReglerControle are filtered out through FEnReglage.
      SB->OnClick = [this, AHandler](QWidget* ASender) {
        if (AHandler && !FEnReglage) AHandler(ASender);
      };
      // A child added to a panel that is already on screen stays hidden until it is shown
      // explicitly.
      SB->show();
      FSBDroit.push_back(SB);
      Y += SB->height();
    } else {
      auto* P = new TPanelNombreAvecFleches(APanel);
      P->Initialiser(Cle, true, 52, 0, VersQString(C.GetLibelleDroit(Nom)));
      P->setGeometry(Gauche, Y, APanel->width() - Gauche - 5, 24);
      P->OnValeurChange = [this, AHandler](QObject* ASender) {
        if (AHandler && !FEnReglage) AHandler(ASender);
      };
      P->show();
      FPanelNbDroit.push_back(P);
      Y += P->height() + 5;
    }
    // Comes after creation because the control is looked up by its name.
    ReglerControle(Nom, AEditable);
  }
  // Y is the total height used. Two check boxes of 20 and one number panel of 24 + 5 give 69, so
  // the panel becomes 79 high.
  APanel->resize(APanel->width(), Y + 10);
  APanel->update();
}

void TAffichageDroitsFonctionnels::ReglerControle(StringView ANomDroit, bool AEditable) {
  if (!FCategorieDroits || !FPanel) return;
  const bool Avant = FEnReglage;
  FEnReglage = true;
  // Puts the flag back on every way out, including the early returns below. It restores the
  // previous value instead of false, so a nested call does not reopen the handlers too soon.
  struct TFin {
    bool& F;
    bool V;
    ~TFin() { F = V; }
  } Fin{FEnReglage, Avant};
  TCategorieDroitsFonctionnels& C = *FCategorieDroits;
  const QString Cle = VersQString(String(ANomDroit));
  const TypeValeurDroit Valeur = C.GetValeurDroit(ANomDroit);
  if (C.GetTypeDroit(ANomDroit) == tdf_Boolean) {
    auto* SB = FPanel->findChild<TQVSkinCheckBox*>(QStringLiteral("SB") + Cle, Qt::FindDirectChildrenOnly);
    if (!SB) return;
    // Usable only if the page is editable, the right is not locked and the category currently
    // activates it.
    SB->setEnabled(AEditable && !C.EstDroitVerrouille(ANomDroit) && C.GetActivationDroit(ANomDroit));
    SB->SetState(ValeurDroitEnBooleen(Valeur) ? cbChecked : cbUnchecked);
  } else {
    auto* P = FPanel->findChild<TPanelNombreAvecFleches*>(QStringLiteral("Panel") + Cle, Qt::FindDirectChildrenOnly);
    if (!P) return;
    P->SetActif(AEditable && C.GetActivationDroit(ANomDroit));
    P->setEnabled(AEditable && C.GetActivationDroit(ANomDroit));
    // A value that does not hold a Cardinal is shown as 0.
    const Cardinal* N = std::get_if<Cardinal>(&Valeur);
    P->SetValeur(N ? static_cast<int>(*N) : 0);
  }
}

void TAffichageDroitsFonctionnels::ActualiserLesDroits(bool AEditable, const TypeDroitsFonctionnels& ADroits) {
  if (!FCategorieDroits) return;
  FCategorieDroits->ActualiserDroitDeLaCategorie(ADroits);
  // Every visible right is set again, not just the one that changed, since each control's state is
  // asked afresh from the category. A right that had no control when the page was built is simply
  // passed over.
  for (Integer I = 0; I < FCategorieDroits->GetNombreDroitsTotal(); ++I) {
    const String Nom = FCategorieDroits->GetNomDroitFromIndex(I);
    if (!Nom.empty() && FCategorieDroits->GetVisibiliteDroit(Nom)) ReglerControle(Nom, AEditable);
  }
}

bool TAffichageDroitsFonctionnels::MiseAJourDroit(StringView ANomDroit, const TypeValeurDroit& AValeur,
                                                  TypeDroitsFonctionnels& ADroits) {
  if (!FCategorieDroits) return false;
  const bool Reponse = FCategorieDroits->MettreAJourDroit(ANomDroit, AValeur, ADroits);
  // Only a false value spreads downwards. Clearing a right writes false to each descendant through
  // this same method, so one reached twice merely gets false again. The return value reports the
  // first right alone, whatever happens below it.
  if (Reponse && !ValeurDroitEnBooleen(AValeur)) {
    TypeListeString Descendance;
    FCategorieDroits->GetDescendanceDroit(ANomDroit, Descendance);
    for (Integer I = 0; I < Descendance.Count(); ++I) {
      const String D = Descendance.GetElement(I);
      // Skipping the right itself keeps the recursion from calling itself endlessly if the list
      // contains it.
      if (!D.empty() && D != ANomDroit) MiseAJourDroit(D, TypeValeurDroit(false), ADroits);
    }
  }
  return Reponse;
}

void TGestionAdministrationUtilisateurs::Init(TypeGenreAutorisation AAutorisation, Cardinal ANumeroGroupeSelectionne) {
  // FPrepare is needed because group 0 equals the initial number: without it a first call for
  // group 0 would be taken as already done. When the group is unchanged, the new AAutorisation is
  // ignored as well.
  if (FPrepare && ANumeroGroupeSelectionne == FNumeroGroupeSelectionne) return;
  FPrepare = true;
  FAutorisation = AAutorisation;
  FNumeroGroupeSelectionne = ANumeroGroupeSelectionne;
  FListeCategories = ListeCategoriesDeGroupe(ANumeroGroupeSelectionne);
}

void TGestionAdministrationUtilisateurs::InitCategorie(Integer ACategorieSelectionne, const TypeDroitsFonctionnels& ADroits,
                                                       QWidget* AParent, bool AEtatAutorise,
                                                       const TAffichageDroitsFonctionnels::THandler& AOnClick) {
  FCategorieSelectionne = ACategorieSelectionne;
  // Uses the group recorded by Init, which must therefore come first; otherwise the page is built
  // for group 0.
  FAffichageDroitsFonctionnels.AfficherLesDroits(FNumeroGroupeSelectionne, ACategorieSelectionne, AOnClick, AEtatAutorise,
                                                 AParent, ADroits);
}

}  // namespace qv

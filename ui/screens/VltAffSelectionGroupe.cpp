/*
 * Lets the operator pick one group or several from a modal list and hands back record numbers. The
 * single-choice entries wrap their number in an array, and all entries end in Choisir, which
 * builds the content, the window and the check box decoration on its stack. The content object
 * turns record numbers into rows when filling and rows back into numbers when validating. The
 * caller's array serves as both preselection and result, and is replaced only after validation.
 */
#include "ui/screens/VltAffSelectionGroupe.h"

#include <algorithm>
#include <memory>

#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVListeSelec.h"

namespace qv {

namespace {

// The groups' content of the dialog: its lines made again when the box changes.
class TContenuXiSelectGroupe : public TContenuSelec {
 public:
  TContenuXiSelectGroupe(const TXiGroupe* AGroupes, bool AAvecAucun, bool ANonGAEV, TCardinalDynArray APreselection)
      : FGroupes(AGroupes), FAvecAucun(AAvecAucun), FNonGAEV(ANonGAEV), FPreselection(std::move(APreselection)) {}

  // Rows are positions in FLignes, while the preselection holds record numbers, so each line is
  // looked up: lines {0, 12, 15} with preselection {15} select row 2. Number 0, the "Aucune" line,
  // is never preselected here, and a preselected group absent from the lines is simply not marked.
  // With AConserver the selection is left as received.
  bool Remplir(TListeSelec&, TLignesSelec& ASelection, bool AConserver, Integer& ANombre, TLignesSelec&) override {
    FLignes = LignesSelectionGroupe(FGroupes, FAvecAucun, FNonGAEV, ExtraitsSeuls);
    ANombre = Integer(FLignes.size());
    if (!AConserver) {
      ASelection.clear();
      for (size_t I = 0; I < FLignes.size(); ++I)
        if (FLignes[I] != 0 && std::find(FPreselection.begin(), FPreselection.end(), FLignes[I]) != FPreselection.end())
          ASelection.push_back(Integer(I));
    }
    return false;
  }
  // Choix is rebuilt from scratch, so validating again does not accumulate. Rows outside FLignes
  // are dropped, and the "Aucune" line yields 0.
  bool Valider(TListeSelec&, const TLignesSelec& ASelection, const TLignesSelec&) override {
    Choix.clear();
    for (const Integer L : ASelection)
      if (L >= 0 && L < Integer(FLignes.size())) Choix.push_back(FLignes[size_t(L)]);
    return true;
  }
  void DonneesCellule(TListeSelec&, Integer, QString& ATexte, int&, QRect&, QColor&, QFont&, bool, Integer ALigne) override {
    if (ALigne < 0 || ALigne >= Integer(FLignes.size())) return;
    const Cardinal N = FLignes[size_t(ALigne)];
    ATexte = N == 0 ? QStringLiteral("Aucune") : VersQString(FGroupes->Lire(N).NomVELTRAC);
  }

  bool ExtraitsSeuls = false;
  TCardinalDynArray Choix;

 private:
  const TXiGroupe* FGroupes;
  bool FAvecAucun, FNonGAEV;
  TCardinalDynArray FPreselection;
  TCardinalDynArray FLignes;
};

bool Choisir(TBaseXi* ABaseXi, bool AAvecAucun, bool ANonGAEV, bool AMultiple, TCardinalDynArray& AGroupes) {
  const TXiGroupe* Groupes = ABaseXi ? ABaseXi->ChercherTable<TXiGroupe>() : nullptr;
  if (!BaseAvecGroupes(Groupes)) {
    AfficherMessage(true, cAucunGroupeDansLaBase, u"", GBM_Information, 0);
    return false;
  }
  // "Aucune" is withheld from a multiple choice, where an empty result already says that no group
  // is taken.
  TContenuXiSelectGroupe Contenu(Groupes, AAvecAucun && !AMultiple, ANonGAEV, AGroupes);
  TQVSelec Fenetre(nullptr, QRect(), nullptr, QStringLiteral("Sélectionner un groupe"));
  Fenetre.setObjectName(QStringLiteral("SelectionGroupe"));
  Fenetre.Liste()->DefinirLargeursColonnes({180});
  // The window lends the decoration its place while it runs and gives it back: owned here.
  const std::unique_ptr<TDecoAvecCheckBox> Deco(
      CreerDecoAvecCheckBox(nullptr, QStringLiteral("Uniquement les extraits"), false, {}));
  // The flag is set before the reload because Remplir reads it to make the lines. The captured
  // reference and raw pointer stay valid during the modal run, as both objects live until Choisir
  // returns.
  Deco->DefinirClic([&Contenu, D = Deco.get()](QWidget* ASender) {
    Contenu.ExtraitsSeuls = D->CheckBox()->Checked();
    RechargerDepuis(ASender);
  });
  const Integer Resultat =
      Deco->Afficher(&Fenetre, &Contenu, 1, false, AMultiple ? TOptionsListeSelec(olsCoches) : TOptionsListeSelec(0),
                     ofsModal | ofsResteOuverte);
  if (Resultat != 1) return false;
  AGroupes = Contenu.Choix;
  return true;
}

// Zero means no group in both directions: it gives an empty preselection, and either an empty
// choice or the "Aucune" line comes back as 0. A cancel returns before the number is written.
bool ChoisirUn(TBaseXi* ABaseXi, bool AAvecAucun, bool ANonGAEV, Cardinal& ANumeroGroupe) {
  TCardinalDynArray Groupes;
  if (ANumeroGroupe != 0) Groupes.push_back(ANumeroGroupe);
  if (!Choisir(ABaseXi, AAvecAucun, ANonGAEV, false, Groupes)) return false;
  ANumeroGroupe = Groupes.empty() ? 0 : Groupes.front();
  return true;
}

}  // namespace

bool TUtilitaireAffichageSelectionGroupe::Afficher(TBaseXi* ABaseXi, bool AAvecAucun, Cardinal& ANumeroGroupe) {
  return ChoisirUn(ABaseXi, AAvecAucun, false, ANumeroGroupe);
}

bool TUtilitaireAffichageSelectionGroupe::AfficherNonGAEV(TBaseXi* ABaseXi, bool AAvecAucun, Cardinal& ANumeroGroupe) {
  return ChoisirUn(ABaseXi, AAvecAucun, true, ANumeroGroupe);
}

bool TUtilitaireAffichageSelectionGroupe::Afficher(TBaseXi* ABaseXi, TCardinalDynArray& AGroupes) {
  return Choisir(ABaseXi, false, false, true, AGroupes);
}

}  // namespace qv

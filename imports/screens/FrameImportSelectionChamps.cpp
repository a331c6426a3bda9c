/*
 * Turns a source of fields and a mapping into a previewed grid, and keeps the tick boxes by which
 * a structured source's fields are chosen. Opening or changing a source rebuilds the frame's
 * correspondence, copies into it the associations remembered by the dialog's correspondence, then
 * rebuilds menu, columns and preview in that order. Cells, titles, widths and the missing-fields
 * message are read from the view and correspondence the last preview left. The view, table, import
 * and dialog correspondence are borrowed pointers and must outlive their use here.
 */
#include "imports/screens/FrameImportSelectionChamps.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Unicode.h"
#include "core/base/Format.h"

namespace qv {

// ---- TSourceImportAvecSelection ----------------------------------------------------------------

void TSourceImportAvecSelection::SetListeChamps(const TypeListeString& AListe) {
  // The list is emptied before the copy, so AListe must not be the reference GetListeChamps
  // returns; SupprimerColonne builds a separate list for this reason.
  FChampSource.Initialiser();
  for (Integer I = 0; I < AListe.Count(); ++I) FChampSource.Ajouter(AListe.GetElement(I));
}

void TSourceImportAvecSelection::InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) {
  // An existing correspondence is emptied in place, so a pointer obtained from GetCorrespondance
  // survives a rebuild after a field selection.
  if (ACorresp)
    ACorresp->Vider();
  else
    ACorresp = std::make_unique<TCorrespondanceImport>(true);
  // A null association still registers the source field, which lets Reafficher walk it and look up
  // its remembered import field.
  for (Integer I = 0; I < FChampSource.Count(); ++I) ACorresp->Associer(FChampSource.GetElement(I), nullptr);
}

// ---- TEtatSelectionChampsSource ----------------------------------------------------------------

void TEtatSelectionChampsSource::InitialiserSelection(TypeSourceImport ATypeSource, TSourceImportAvecSelection* ASource) {
  FTypeSource = ATypeSource;
  FSource = ASource;
  FLignes.clear();
  // Both flags start true and are disproved line by line; with no lines both stay true, and
  // ImageTitre then answers the all-ticked picture.
  FToutSelectionne = true;
  FAucunSelectionne = true;
  if (!ASource || (ATypeSource != tsiLDAP && ATypeSource != tsiSQL)) return;
  const Boolean Groupes = ATypeSource == tsiLDAP;
  Integer Groupe = -1;
  for (const TypeChampSelection& C : ASource->FTousChampsSource) {
    // A group line opens whenever the table name changes, so the offered fields must come grouped
    // by table. The test on Groupe comes first because -1 cannot index FLignes.
    if (Groupes && (Groupe < 0 || FLignes[static_cast<size_t>(Groupe)].Nom != C.Table)) {
      FLignes.push_back({true, true, C.Table, C.Table});
      Groupe = static_cast<Integer>(FLignes.size()) - 1;
    }
    const Boolean Choisi = ASource->GetListeChamps().Contient(C.Champs);
    // For a query the group name stays empty, which is how BasculerLigne knows that no group line
    // has to follow the field.
    FLignes.push_back({Choisi, false, C.Champs, Groupes ? C.Table : String()});
    if (Choisi) {
      FAucunSelectionne = false;
    } else {
      FToutSelectionne = false;
      // A group starts ticked and loses its tick at its first unchosen field: with x chosen and y
      // not, the lines read group off, x on, y off.
      if (Groupe >= 0) FLignes[static_cast<size_t>(Groupe)].Selectionne = false;
    }
  }
}

void TEtatSelectionChampsSource::BasculerTout() {
  // From a mixed state FToutSelectionne is false, so the first click ticks everything and the
  // second clears everything.
  const Boolean Avant = FToutSelectionne;
  for (TypeChampAffiche& L : FLignes) L.Selectionne = !Avant;
  FToutSelectionne = !Avant;
  FAucunSelectionne = Avant;
}

void TEtatSelectionChampsSource::BasculerLigne(Integer ALigne) {
  if (ALigne < 0 || ALigne >= static_cast<Integer>(FLignes.size())) return;
  const size_t N = FLignes.size();
  const size_t Rang = static_cast<size_t>(ALigne);
  TypeChampAffiche& Ligne = FLignes[Rang];
  Ligne.Selectionne = !Ligne.Selectionne;
  // The fields of a group are the lines right after it, up to the next group line, and they take
  // its new state.
  if (Ligne.EstGroupe)
    for (size_t J = Rang + 1; J < N && !FLignes[J].EstGroupe && FLignes[J].Groupe == Ligne.Nom; ++J)
      FLignes[J].Selectionne = Ligne.Selectionne;
  if (Ligne.Selectionne) {
    FAucunSelectionne = false;
    // A tick can complete a group or the whole list, so everything is recomputed in one pass: each
    // group is presumed ticked until one of its fields proves otherwise. DernierGroupe points into
    // FLignes, which must not grow during the loop.
    FToutSelectionne = true;
    TypeChampAffiche* DernierGroupe = nullptr;
    for (TypeChampAffiche& L : FLignes) {
      if (L.EstGroupe) {
        L.Selectionne = true;
        DernierGroupe = &L;
      } else if (!L.Selectionne) {
        FToutSelectionne = false;
        if (DernierGroupe) DernierGroupe->Selectionne = false;
      }
    }
    return;
  }
  FToutSelectionne = false;
  if (!Ligne.EstGroupe && !Ligne.Groupe.empty())
    for (size_t J = Rang; J-- > 0;)
      if (FLignes[J].EstGroupe && FLignes[J].Nom == Ligne.Groupe) {
        FLignes[J].Selectionne = false;
        break;
      }
  // Counted once the group line has followed its field: a group's last field unselected leaves
  // nothing ticked.
  FAucunSelectionne = std::none_of(FLignes.begin(), FLignes.end(), [](const TypeChampAffiche& L) { return L.Selectionne; });
}

void TEtatSelectionChampsSource::CliquerCoche(Integer ALigne) {
  if (ALigne == -1)
    BasculerTout();
  else
    BasculerLigne(ALigne);
}

Boolean TEtatSelectionChampsSource::Valider() {
  if (!FSource || (FTypeSource != tsiLDAP && FTypeSource != tsiSQL)) return false;
  // Group lines are left out because they carry table names, not fields. The order is that of the
  // lines, and an empty choice is accepted.
  TypeListeString Choix;
  for (const TypeChampAffiche& L : FLignes)
    if (L.Selectionne && !L.EstGroupe) Choix.Ajouter(L.Nom);
  FSource->SetListeChamps(Choix);
  return true;
}

String TEtatSelectionChampsSource::ImageTitre() const {
  if (FToutSelectionne) return CImageToutesCochees;
  if (FAucunSelectionne) return CImageAucuneCochee;
  return CImageCertainesCochees;
}

// ---- TEtatFrameImportSelectionChamps -----------------------------------------------------------

void TEtatFrameImportSelectionChamps::Initialiser(TViewImportSimulation* AView, TViewImportExportTable* ATable,
                                                  Boolean AReinitialiser, TCorrespondanceImport* ACorrespFiche,
                                                  TImport* AImport) {
  FView = AView;
  FViewTable = ATable;
  FCorrespondanceFiche = ACorrespFiche;
  FImport = AImport;
  if (FView) FView->FViewTable = ATable;
  if (AReinitialiser) {
    // Nothing shown from the former source while the new one is read (its reading may refuse it).
    FColonnes.clear();
    FGrilleVisible = false;
    // The borrowed pointer is cleared before the object it may point to, and stays null if making
    // the new source raises an exception.
    FSource = nullptr;
    FSourcePropre.reset();
    FCorrespondance.reset();
    if (FView) FSourcePropre = FView->InitSourceImport(true);
    FSource = FSourcePropre.get();
    ReconstruireCorrespondance();
  }
  // Without AReinitialiser the source, the associations and the widths are kept; the menu, columns
  // and preview are still redone.
  Reafficher(AReinitialiser);
}

void TEtatFrameImportSelectionChamps::InitialiserAvecSource(TViewImportSimulation* AView, TViewImportExportTable* ATable,
                                                            TSourceImport* ASource, TCorrespondanceImport* ACorrespFiche,
                                                            TImport* AImport) {
  FView = AView;
  FViewTable = ATable;
  FCorrespondanceFiche = ACorrespFiche;
  FImport = AImport;
  if (FView) FView->FViewTable = ATable;
  // The frame lets go of its own source, and FSource then points to an object the caller must keep
  // alive. ASource must therefore not be the source the frame owned.
  FSourcePropre.reset();
  FSource = ASource;
  FCorrespondance.reset();
  ReconstruireCorrespondance();
  Reafficher(true);
}

void TEtatFrameImportSelectionChamps::Vider() {
  FGrilleVisible = false;
  FColonnes.clear();
  FColonneCourante = -1;
  FMessageErreur.clear();
  // The correspondence names the fields of an import that may go with its table, and the source
  // reads a stream that may go with its file: neither is kept.
  FCorrespondance.reset();
  FSource = nullptr;
  FSourcePropre.reset();
  FImport = nullptr;
}

void TEtatFrameImportSelectionChamps::ReconstruireCorrespondance() {
  // Without a source nothing is built, and a correspondence already reset stays null.
  if (FSource) FSource->InitialiserCorrespondance(FCorrespondance);
}

void TEtatFrameImportSelectionChamps::Reafficher(Boolean AReinitialiser) {
  // Runs before the menu and the preview, since both read these associations. A source field the
  // dialog's correspondence does not know stays unmapped.
  if (AReinitialiser) {
    FLargeurs.clear();
    if (FCorrespondance && FCorrespondanceFiche)
      for (Integer I = 0; I < FCorrespondance->NbChampsSources(); ++I) {
        const String Nom = FCorrespondance->GetChampSource(I);
        if (TChampImport* C = FCorrespondanceFiche->GetAssocie(StringView(Nom))) FCorrespondance->Associer(Nom, C);
      }
  }
  ConstruireMenu();
  // The grid stays hidden until the end, so an exception during the preview does not leave
  // half-built columns on show.
  FGrilleVisible = false;
  FColonnes.clear();
  if (FSource)
    for (Integer I = 0; I < FSource->GetNbChampsSources(); ++I) FColonnes.push_back(FSource->GetChampSource(I));
  Simuler();
  // Keeps the current column within the new list: with 3 columns left, 4 becomes 2; with none
  // left, 0 becomes -1.
  if (FColonneCourante >= static_cast<Integer>(FColonnes.size())) FColonneCourante = static_cast<Integer>(FColonnes.size()) - 1;
  FGrilleVisible = true;
}

void TEtatFrameImportSelectionChamps::Simuler() {
  if (!FView) return;
  const TRef<IProgressionFenetre> Patience = CreerProgression(u"Traitement en cours ...", OPT_JaugeInfinie);
  Patience->Afficher();
  // The destructor detaches the progress pointer and hides the window even when the import raises.
  // Fin is declared after Patience, so it is destroyed first, while the window still exists.
  struct TFin {
    IProgressionFenetre& Patience;
    TSourceImport* Source;
    ~TFin() {
      if (Source) Source->FProgression = nullptr;
      Patience.Masquer();
    }
  } Fin{*Patience, FSource};
  if (FCorrespondance && FImport && FSource) {
    FSource->FProgression = Patience.get();
    LancerApercuImport(*FImport, *FCorrespondance, *FSource, *FView);
    // Comes after the preview because the widths are measured on its cells. Widths already
    // remembered are not measured again.
    CalculerLargeursColonnes(2);
  } else {
    FView->InitSimulation(nullptr);
  }
  FMessageErreur =
      FView->FNbChampsObligatoiresManquants > 0 ? Texte(SSelChampsManquants, {FView->FNbChampsObligatoiresManquants}) : String();
}

TChampImport* TEtatFrameImportSelectionChamps::ChampDeChemin(StringView AChemin) const {
  if (!FImport || AChemin.empty()) return nullptr;
  // The cast gives null both for an unknown path and for an item that is not an import field.
  return dynamic_cast<TChampImport*>(FImport->ChercherChampParPath(AChemin));
}

String TEtatFrameImportSelectionChamps::TitreColonne(StringView AChampSource, Integer ARang, Integer ANbRangs) const {
  if (!FCorrespondance) return {};
  // With two title rows, row 0 names the source field and row 1 the target; with a single row,
  // that row shows the target; with three, the middle one is empty.
  if (ANbRangs >= 2 && ARang == 0) return String(AChampSource);
  if (ARang != ANbRangs - 1) return {};
  const TChampImport* C = FCorrespondance->GetAssocie(AChampSource);
  if (!C) return Texte(SSelChampIgnore);
  String Libelle = FViewTable ? FViewTable->GetLibelleChampParNom(C->GetPath(), true) : String();
  if (Libelle.empty()) Libelle = C->GetPath();
  return FCorrespondance->RequiertChamp(C) ? u"* " + Libelle : Libelle;
}

String TEtatFrameImportSelectionChamps::Bulle(TypeSolutionErreurImportation ASolution, StringView AMessage) {
  String Ligne;
  switch (ASolution) {
    case SEI_OK: return {};
    case SEI_Modification: Ligne = Texte(SSelBulleModification); break;
    case SEI_AIgnorer:
    case SEI_ValeurDefaut: Ligne = Texte(SSelBulleIgnore); break;
    case SEI_PasDeSolution: Ligne = Texte(SSelBulleLigne); break;
    default: Ligne = Texte(SSelBulleImpossible); break;
  }
  return Ligne + u"\n" + String(AMessage);
}

std::vector<String> TEtatFrameImportSelectionChamps::SecretsLigne(Integer ARow) const {
  std::vector<String> R;
  if (!FView || !FCorrespondance) return R;
  // Gathers the secrets of all the columns, as a message in one cell may quote a value from
  // another column of the same line.
  for (const String& C : FColonnes) {
    if (!EstChampSecretImport(FCorrespondance->GetAssocie(StringView(C)))) continue;
    String Valeur;
    TypeSolutionErreurImportation S;
    FView->GetInfosChamp(C, ARow, Valeur, S, nullptr);
    if (!Valeur.empty()) R.push_back(Valeur);
  }
  return R;
}

TypeCelluleApercu TEtatFrameImportSelectionChamps::Cellule(StringView AChampSource, Integer ARow) const {
  TypeCelluleApercu R;
  const TChampImport* Champ = FCorrespondance ? FCorrespondance->GetAssocie(AChampSource) : nullptr;
  if (FView) {
    String Valeur;
    FView->GetInfosChamp(AChampSource, ARow, Valeur, R.Solution, &R.Message);
    // Emptiness is tested first, so an empty login or password shows as empty and not as a mask.
    R.Texte = Valeur.empty() ? Texte(SSelValeurVide) : EstChampSecretImport(Champ) ? Texte(SMasqueSecretImport) : Valeur;
    // Must precede the call to Bulle below, which copies the message into the hint.
    R.Message = MasquerSecretsImport(R.Message, SecretsLigne(ARow));
  }
  R.SansChamp = !Champ;
  R.Rouge = R.Solution != SEI_OK;
  // Faults that stop the line or the import are bold and the other faults italic, so
  // SEI_Modification gives red italic and SEI_PasDeSolution red bold.
  R.Gras = R.Solution == SEI_PasDeSolution || R.Solution == SEI_ImportImpossible;
  R.Italique = R.Rouge && !R.Gras;
  R.Bulle = Bulle(R.Solution, R.Message);
  return R;
}

void TEtatFrameImportSelectionChamps::ConstruireMenu() {
  FMenu.clear();
  // This item keeps an empty path, which ChoisirChampColonne takes as mapping the column to no
  // field.
  TypeElementMenuColonne Ignore;
  Ignore.Libelle = u"  " + Texte(SSelChampIgnore);
  FMenu.push_back(Ignore);
  TypeElementMenuColonne Separateur;
  Separateur.Separateur = true;
  FMenu.push_back(Separateur);
  if (!FViewTable) return;
  for (Integer P = 0; P < FViewTable->GetNombreChamps(); ++P) {
    TypeElementMenuColonne Item;
    Item.Chemin = FViewTable->GetNomChampParPosition(P);
    const TChampImport* C = ChampDeChemin(Item.Chemin);
    // Without a correspondence the field's own obligation decides, and each required field is then
    // shown as missing.
    const Boolean Requis = C && (FCorrespondance ? FCorrespondance->RequiertChamp(C) : C->EstObligatoire());
    Item.Libelle = (Requis ? u"* " : u"  ") + FViewTable->GetLibelleChampParPosition(P, false);
    Item.Rouge = Requis && (!FCorrespondance || FCorrespondance->ChampEstManquant(C));
    Item.Associe = C && FCorrespondance && FCorrespondance->ConcerneChamp(C);
    // Dans goes down one sub-menu per category: a field under X then Y lands in FMenu, X, Y. Only
    // the vector at the current level grows, so the levels above do not move during the descent.
    std::vector<TypeElementMenuColonne>* Dans = &FMenu;
    const TypeListeString Categories = FViewTable->GetCategoriesChampParPosition(P);
    for (Integer K = 0; K < Categories.Count(); ++K) {
      const String Libelle = u"  " + Categories.GetElement(K);
      auto It = std::find_if(Dans->begin(), Dans->end(),
                             [&](const TypeElementMenuColonne& E) { return E.EstSousMenu && E.Libelle == Libelle; });
      if (It == Dans->end()) {
        TypeElementMenuColonne Sous;
        Sous.Libelle = Libelle;
        Sous.EstSousMenu = true;
        Dans->push_back(std::move(Sous));
        // The insertion may have moved the elements, so the iterator is taken again.
        It = Dans->end() - 1;
      }
      It->Rouge = It->Rouge || Item.Rouge;
      It->Associe = It->Associe || Item.Associe;
      Dans = &It->SousMenu;
    }
    Dans->push_back(std::move(Item));
  }
}

void TEtatFrameImportSelectionChamps::ChoisirChampColonne(StringView AChampSource, StringView AChemin) {
  TChampImport* C = ChampDeChemin(AChemin);
  // An unknown path changes nothing, whereas an empty one goes on with a null field and unmaps the
  // column.
  if (!AChemin.empty() && !C) return;
  if (FCorrespondance) FCorrespondance->Associer(AChampSource, C);
  // Also recorded in the dialog's correspondence, from which Reafficher restores the choice when
  // the grid is reset.
  if (FCorrespondanceFiche) FCorrespondanceFiche->Associer(AChampSource, C);
  Modifie();
  ConstruireMenu();
  Simuler();
}

void TEtatFrameImportSelectionChamps::SetColonneCourante(Integer AColonne) {
  const Integer N = static_cast<Integer>(FColonnes.size());
  // An index out of range means no current column; it is not brought back to the nearest one.
  FColonneCourante = AColonne < 0 || AColonne >= N ? -1 : AColonne;
}

void TEtatFrameImportSelectionChamps::ColonneSuivante() {
  if (FColonneCourante >= 0 && FColonneCourante + 1 < static_cast<Integer>(FColonnes.size())) ++FColonneCourante;
}

void TEtatFrameImportSelectionChamps::ColonnePrecedente() {
  if (FColonneCourante > 0) --FColonneCourante;
}

TSourceImportAvecSelection* TEtatFrameImportSelectionChamps::SourceAvecSelection() const {
  return dynamic_cast<TSourceImportAvecSelection*>(FSource);
}

Boolean TEtatFrameImportSelectionChamps::PeutSupprimer() const { return SourceAvecSelection() != nullptr; }

void TEtatFrameImportSelectionChamps::SupprimerColonne() {
  TSourceImportAvecSelection* S = SourceAvecSelection();
  if (!S || FColonneCourante < 0 || FColonneCourante >= static_cast<Integer>(FColonnes.size())) return;
  // A copy, since Reafficher empties FColonnes.
  const String Nom = FColonnes[static_cast<size_t>(FColonneCourante)];
  TypeListeString Reste;
  for (Integer I = 0; I < S->GetListeChamps().Count(); ++I)
    if (S->GetListeChamps().GetElement(I) != Nom) Reste.Ajouter(S->GetListeChamps().GetElement(I));
  S->SetListeChamps(Reste);
  // Deleting the last of 3 columns moves the current one from 2 to 1; deleting the sole column
  // gives -1.
  FColonneCourante = std::min(FColonneCourante, Reste.Count() - 1);
  ReconstruireCorrespondance();
  Reafficher(true);
  Modifie();
}

void TEtatFrameImportSelectionChamps::ApresSelectionChamps() {
  // The source's chosen fields have changed, so the correspondence is rebuilt first; Reafficher
  // then restores the associations the dialog remembers.
  ReconstruireCorrespondance();
  Reafficher(true);
  Modifie();
}

Integer TEtatFrameImportSelectionChamps::LargeurColonne(StringView AChampSource, Integer ANbRangs) {
  const String Cle(AChampSource);
  if (const auto It = FLargeurs.find(Cle); It != FLargeurs.end()) return It->second;
  // This fallback is not stored, so the real width is computed once a measuring function is set.
  if (!FLargeurTexte) return 50;
  Integer L = 0;
  for (Integer R = 0; R < ANbRangs; ++R) L = std::max(L, FLargeurTexte(TitreColonne(AChampSource, R, ANbRangs), true) + 50);
  for (Integer Ligne = 1; Ligne <= NbLignes(); ++Ligne) {
    const TypeCelluleApercu C = Cellule(AChampSource, Ligne);
    L = std::max(L, FLargeurTexte(C.Texte, C.Gras) + 15);
  }
  // Capped to leave 100 free in the grid: at a grid width of 600, a cell text of 700 asks for 715
  // and gets 500.
  L = std::min(L, FLargeurGrille - 100);
  FLargeurs[Cle] = L;
  return L;
}

void TEtatFrameImportSelectionChamps::CalculerLargeursColonnes(Integer ANbRangs) {
  if (!FLargeurTexte) return;
  for (const String& C : FColonnes) LargeurColonne(C, ANbRangs);
}

void TEtatFrameImportSelectionChamps::SetLargeurColonne(StringView AChampSource, Integer ALargeur) {
  // Stored without the cap, and replaces a computed width; it lasts until Reafficher resets the
  // grid.
  FLargeurs[String(AChampSource)] = ALargeur;
}

}  // namespace qv

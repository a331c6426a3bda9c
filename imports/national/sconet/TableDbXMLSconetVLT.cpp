/*
 * Supplies the steps that surround the transfer of certain staging tables: the index to follow,
 * the preparation before the rows and the follow-up after them. The school side is reached through
 * the services of the run's base, found by casting ABase; with any other base that part is
 * skipped. The division and group tables finish with a correspondence screen that can cancel the
 * run. The student tables apply the operator's pairs, then hand over the students still to delete,
 * and the guardians' table opens and closes its import.
 */
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

#include "imports/national/sconet/ArticlesDbSconet.h"
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDbXMLSconetStructureDivisionVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetStructureGroupeVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetEleveVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetEleveStructureVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbSconetBEERespResponsableEleveVLT, TTableDbXMLSconet)

namespace {

// After the table: when the run's product tables hold a structure of that list, its
// correspondence screen; its cancel is the table's cancellation.
void CorrespondanceApresTransfert(TBaseDbXML* ABase, Integer AListe, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase);
  if (!Base) return;
  IServicesSconetVLT& S = Base->Services();
  // Any list other than the classes is counted as groups. With nothing to match, the screen is not
  // shown and the status stays nil.
  if ((AListe == cListeSconetClasses ? S.NombreClassesKrT() : S.NombreGroupesKrT()) == 0) return;
  // Anything but a validation cancels, so an unexpected answer such as 0 has the same effect as
  // the cancel answer.
  if (Base->AfficherCorrespondance(AListe) != cCorrespondanceSconetValidee)
    AErreur = TErreurStatut::Creer(String(), SE_Annulation);
}

}  // namespace

void TTableDbXMLSconetStructureDivisionVLT::AvantTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // Restarted for each transfer, so that a second one does not carry on from the first one's
  // count.
  CompteurIdentKrT = 0;
}

void TTableDbXMLSconetStructureDivisionVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeSconetClasses, AErreur);
}

void TTableDbXMLSconetStructureGroupeVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  CompteurIdentKrT = 0;
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().ReinitialiserNomsGroupeGEP();
}

void TTableDbXMLSconetStructureGroupeVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeSconetGroupes, AErreur);
}

Integer TTableDbXMLSconetEleveVLT::IndexTransfert() {
  // Two ascending keys of three values each: the second orders only the students whose first key
  // is equal.
  return AjouterIndex(u"EleveParDateModificationEtIdNational", {15, dtTriCroissant, 0, 3, dtTriCroissant, 0},
                      ruiSansRegle);
}

void TTableDbXMLSconetEleveVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // The values are matched by position with the fields of TOptionsElevesSconet. The first two are
  // both Boolean, so swapping them would still compile.
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase))
    Base->Services().DebuterEleves({Base->FMiseAJour, Base->FImporterNouvellesDonnees, Base->FDateReferenceEleve});
}

// Each pair's first matched staging student (in number order, not skipped) standing for the first
// school student is linked to the second; the status is nil whatever the screen answered.
void TTableDbXMLSconetEleveVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  TTableDbXMLSconet::ApresTransfert(ABase, AErreur);
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase);
  if (!Base) return;
  const std::vector<std::pair<Cardinal, Cardinal>> Paires = Base->Services().CorrespondancesEleves();
  if (Paires.empty()) return;
  TListeArticles Liste;
  ListeArticles(0, Liste);
  // Numbers are read again for each pair, so the order of the pairs matters: with (10, 20) then
  // (20, 30), a student moved to 20 by the first can be moved on to 30 by the second.
  for (const auto& [Ancien, Nouveau] : Paires) {
    for (const TypeReferenceArticle& R : Liste) {
      auto* A = dynamic_cast<TArticleDbXML*>(GetArticleObjet(R.IndiceArticle));
      if (!A || A->NumeroArticleTableXi() != Ancien || !Base->EleveCorrespondant(A) || Base->EleveIgnore(A)) continue;
      A->SetNumeroArticleTableXi(Nouveau);
      TRef<IErreur> Ignoree;
      // A refused write is not reported, and the loop goes on to the next pair.
      A->Modifier(Ignoree);
      break;
    }
  }
}

Integer TTableDbXMLSconetEleveStructureVLT::IndexTransfert() {
  return AjouterIndex(u"IndexParDivision", {3, dtTriCroissant, 0}, ruiSansRegle);
}

void TTableDbXMLSconetEleveStructureVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  // The inherited step runs for its effects, and the status it gives is dropped on the next line.
  TTableDbXMLSconet::ApresTransfert(ABase, AErreur);
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase);
  if (!Base) return;
  std::vector<String> Codes;
  // The codes come from the export's group table, not from this one. Without that table the list
  // is empty and TerminerStructures is still called.
  if (TTableDbXML* Groupes = Base->TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructGroupe>())) {
    TListeArticles Liste;
    Groupes->ListeArticles(0, Liste);
    for (const TypeReferenceArticle& R : Liste)
      if (auto* G = dynamic_cast<TArticleDbSconetBEEStructGroupe*>(Groupes->GetArticleObjet(R.IndiceArticle)))
        Codes.push_back(G->GetCodeStructure());
  }
  // Read only now because a class change recorded by a structure row takes its student off this
  // list.
  const TCardinalDynArray ASupprimer = Base->ElevesASupprimer();
  Base->Services().TerminerStructures(std::vector<Cardinal>(ASupprimer.begin(), ASupprimer.end()), Codes);
}

Integer TTableDbSconetBEERespResponsableEleveVLT::IndexTransfert() {
  return AjouterIndex(u"IndexParRespLegal", {3, dtTriCroissant, 0}, ruiSansRegle);
}

void TTableDbSconetBEERespResponsableEleveVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().DebuterResponsables();
}

void TTableDbSconetBEERespResponsableEleveVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  TTableDbXMLSconet::ApresTransfert(ABase, AErreur);
  // Called even when the inherited step set a status, so that the import opened in AvantTransfert
  // is closed. That status goes back to the caller, unlike in the two student tables above.
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().TerminerResponsables();
}

}  // namespace qv

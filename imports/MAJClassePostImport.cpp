/*
 * Keeps the class and group changes an import proposes, then applies those the user selects.
 * AjouterChangementsEleve writes a title row per pupil and the change rows beside it;
 * AfficherMAJClassePostImport has PreparerMAJClassePostImport convert and prune them, then hands
 * over to the screen. The selection functions set a flag on the rows, and
 * AppliquerMAJClassePostImport turns the flagged ones into service calls. All of them share the
 * single table GTable, which CreerTablesMAJClassePostImport must have created; without it they do
 * nothing or return an empty result.
 */
#include "imports/MAJClassePostImport.h"

#include <algorithm>
#include <cmath>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "imports/bases/ImportEnCours.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

using TLigne = TypeMAJClassePostImport;

TXiMAJClassePostImport::TXiMAJClassePostImport() {
  // Step 3 of PreparerMAJClassePostImport relies on this order: a pupil's rows stand together, the
  // title row first.
  IndexParEleve = CreerIndex(true, {u"IdentEleveVLT", u"!EnLigneTitre", u"!RessourceClasse", u"NumeroOldRessource",
                                    u"NumeroNewRessource", u"NewRessourceEstKrT"});
  IndexParRessourceNouvelle = CreerIndex(false, {u"!NewRessourceEstKrT", u"!RessourceClasse", u"NumeroNewRessource"});
  // The selected rows must come first here, because AppliquerMAJClassePostImport stops each pass
  // at the first row that is not selected.
  IndexParSelection = CreerIndex(false, {u"!APrendreEnCompte"});
  IndexParIdentEleve = CreerIndex(false, {u"IdentEleveVLT"});
}

TXiRelationGroupeEleveSconet::TXiRelationGroupeEleveSconet() {
  IndexParNumeroEleve = CreerIndex(false, {u"NumeroEleve"});
}

namespace {

std::unique_ptr<TXiMAJClassePostImport> GTable;
std::unique_ptr<TXiRelationGroupeEleveSconet> GRelationsSconet;
// Not owned. It may be null, and the rows that still carry a product number are then dropped by
// PreparerMAJClassePostImport.
ITablesProduitMAJClasse* GTablesProduit = nullptr;
TAfficheurMAJClassePostImport GAfficheur;

// The year's first and last days and the day the proposed dates start from: today within the
// year, else its first day.
struct TAnnee {
  TDateTime F = 0, L = 0, R = 0;
};
TAnnee AnneeCourante() {
  TAnnee A;
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* P = B ? B->Parametres<TParametresAnnee>() : nullptr;
  if (P) {
    A.F = std::floor(P->GetPremiereDate());
    A.L = std::floor(P->GetDerniereDate());
  }
  const TDateTime Aujourdhui = std::floor(Date());
  // Without year parameters F and L stay 0, today fails the test and R is 0 too.
  A.R = (A.F <= Aujourdhui && Aujourdhui <= A.L) ? Aujourdhui : A.F;
  return A;
}

TDateTime DernierDevoir(Cardinal AGroupe) { return DateDernierDevoirDuGroupe(AGroupe, DateSansFin); }

TCardinalDynArray NumerosDans(TIndexXi* AIndex) { return AIndex->ListeNumeros(); }

// 0 means no such pupil; AppliquerMAJClassePostImport skips the row in that case.
Cardinal NumeroEleveDeIdent(Cardinal AIdent) {
  TXiEleve* E = TableCourante<TXiEleve>();
  return E && AIdent != 0 ? E->NumeroDeIdent(AIdent) : 0;
}

// A raised refusal and a returned one both come out as false, so that the caller can choose what
// becomes of the row; PreparerMAJClassePostImport marks it for removal.
bool Modifier(Cardinal ANumero, const TLigne& ALigne) {
  try {
    return GTable->Modifier(ANumero, static_cast<const void*>(&ALigne));
  } catch (const Exception&) {
    return false;
  }
}

// A row created; one equal to a row already there (the same change twice) is that row.
void Stocker(const TLigne& ALigne) {
  try {
    GTable->Creer(ALigne);
  } catch (const Exception&) {
  }
}

// Sets the flag only. The row stays readable by its number until step 2 of
// PreparerMAJClassePostImport deletes it, which the loops before that step need.
void Marquer(Cardinal ANumero) {
  TLigne L = GTable->Lire(ANumero);
  L.ASupprimer = true;
  Modifier(ANumero, L);
}

}  // namespace

void CreerTablesMAJClassePostImport() {
  // Rows left by an earlier import go first, so each import starts from empty tables.
  LibererTablesMAJClassePostImport();
  GTable = std::make_unique<TXiMAJClassePostImport>();
  GRelationsSconet = std::make_unique<TXiRelationGroupeEleveSconet>();
}

void LibererTablesMAJClassePostImport() {
  GTable.reset();
  GRelationsSconet.reset();
}

TXiMAJClassePostImport* TableMAJClassePostImport() { return GTable.get(); }
TXiRelationGroupeEleveSconet* TableRelationGroupeEleveSconet() { return GRelationsSconet.get(); }
Integer NombreLignesMAJClassePostImport() { return GTable ? Integer(GTable->NombreArticles()) : 0; }

namespace {
// True when there is at least one change row and every one is of the kind asked. Title rows are
// ignored: a table mixing a class change and a group change gives false for both kinds, and so
// does a table with titles only.
bool QueDesChangements(bool AClasse) {
  if (!GTable) return false;
  bool Un = false;
  for (Cardinal N : GTable->ListeNumeros()) {
    const TLigne L = GTable->Lire(N);
    if (L.EnLigneTitre) continue;
    if (L.RessourceClasse != AClasse) return false;
    Un = true;
  }
  return Un;
}
}  // namespace

bool QueDesChangementsDeClasse() { return QueDesChangements(true); }
bool QueDesChangementsDeGroupe() { return QueDesChangements(false); }

// Returns the former pointer, so that a caller can put it back when its import ends.
ITablesProduitMAJClasse* DefinirTablesProduitMAJClasse(ITablesProduitMAJClasse* ATables) {
  return std::exchange(GTablesProduit, ATables);
}

// Works on the pupil current in the pupils' table, so the caller must have positioned it. AEntrees
// and ASorties hold the base's numbers; AEntreesKrT holds the product's, which mean nothing in the
// base until PreparerMAJClassePostImport converts them.
void AjouterChangementsEleve(const TypeEnsembleCardinal& AEntrees, const TypeEnsembleCardinal& AEntreesKrT,
                             const TypeEnsembleCardinal& ASorties) {
  if (!GTable || (AEntrees.Count() == 0 && AEntreesKrT.Count() == 0 && ASorties.Count() == 0)) return;
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (!Eleves || Eleves->Courant().NumeroArticleCourant() == 0) return;
  const TypeEleve Eleve = Eleves->Courant().Contenu;
  const TAnnee A = AnneeCourante();

  TLigne Titre{};
  Titre.IdentEleveVLT = Eleve.Ident;
  Titre.EnLigneTitre = true;
  Stocker(Titre);

  Integer S = 0, E = 0, K = 0;
  const auto Nouvelle = [&] {
    TLigne L{};
    L.IdentEleveVLT = Eleve.Ident;
    return L;
  };
  // Takes the next exit, if one is left; otherwise the row keeps old number 0 and is a plain
  // entry. The exit date is the day after the group's last assessment: 45000.4 gives 45001. A
  // group with no assessment gets 1.0, a mark that AppliquerMAJClassePostImport reads as "from the
  // start of the year".
  const auto PrendreSortie = [&](TLigne& L) {
    if (S >= ASorties.Count()) return;
    L.NumeroOldRessource = ASorties.GetElement(S++);
    const TDateTime D = DernierDevoir(L.NumeroOldRessource);
    L.DateMinSortie = D > 0 ? std::floor(D) + 1 : 1.0;
    L.DateSortie = L.DateMinSortie;
  };
  // Each row pairs at most one exit with one entry. With exits {5, 6}, base entries {8} and
  // product entries {3}, the single turn stores 5 to 8, then 6 to 3. Each turn uses up at least
  // one element, so the loop ends.
  while (S < ASorties.Count() || E < AEntrees.Count() || K < AEntreesKrT.Count()) {
    TLigne L = Nouvelle();
    PrendreSortie(L);
    bool Stockee = false;
    if (E < AEntrees.Count()) {
      L.NumeroNewRessource = AEntrees.GetElement(E++);
      // The latest day wins: year start 45170, R 45300, last assessment 45310.6 and arrival at the
      // school 45200 give 45310.
      L.DateMinEntree = std::max({A.F, A.R, std::floor(DernierDevoir(L.NumeroNewRessource)),
                                  std::floor(Eleve.DateEntreeEtablissement)});
      L.DateEntree = L.DateMinEntree;
      Stocker(L);
      Stockee = true;
    }
    if (K < AEntreesKrT.Count()) {
      // The row just stored already used its exit and its entry, so the product's entry needs a
      // fresh row, with the next exit if there is one.
      if (Stockee) {
        L = Nouvelle();
        PrendreSortie(L);
      }
      L.NumeroNewRessource = AEntreesKrT.GetElement(K++);
      L.NewRessourceEstKrT = true;
      // The number is still the product's, so no last assessment can be looked up for it. The date
      // is held within the year instead, and the later conversion does not recompute it.
      L.DateMinEntree = std::min(std::max(A.F, A.R), A.L);
      L.DateEntree = L.DateMinEntree;
      Stocker(L);
      Stockee = true;
    }
    // Reached when only exits remain: the row has no new group.
    if (!Stockee) Stocker(L);
  }
}

void PreparerMAJClassePostImport() {
  // The steps depend on their order: exits can be compared with entries only once both carry base
  // numbers, and a title can be judged empty only after the marked rows are gone.
  if (!GTable) return;
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  const TRequetesEleveVlt* Requetes = B ? B->Requetes<TRequetesEleveVlt>() : nullptr;

  // 1. The product's records become the base's.
  std::vector<Cardinal> GroupesConvertis;
  for (Cardinal N : GTable->ListeNumeros()) {
    TLigne L = GTable->Lire(N);
    if (!L.NewRessourceEstKrT) continue;
    Cardinal Nouveau = 0;
    if (GTablesProduit) {
      const Cardinal Ident = L.RessourceClasse ? GTablesProduit->IdentClasseVLT(L.NumeroNewRessource)
                                               : GTablesProduit->IdentGroupeVLT(L.NumeroNewRessource);
      if (Ident != 0) {
        if (L.RessourceClasse)
          Nouveau = Classes ? Classes->NumeroDeIdent(Ident) : 0;
        else
          Nouveau = Groupes ? Groupes->NumeroDeIdent(Ident) : 0;
      }
    }
    // An unknown target, or a move to the group already held, drops the whole row, its exit
    // included.
    if (Nouveau == 0 || Nouveau == L.NumeroOldRessource) {
      Marquer(N);
      continue;
    }
    L.NumeroNewRessource = Nouveau;
    L.NewRessourceEstKrT = false;
    // The pupil is already in the target group on that date, so only the exit is kept: 12 to 20
    // becomes 12 to nothing. With no exit either (old number 0 or 1) nothing remains to do and the
    // row goes.
    if (!L.RessourceClasse && Requetes &&
        Requetes->EstEleveDuGroupeALaDate(NumeroEleveDeIdent(L.IdentEleveVLT), Nouveau, L.DateEntree)) {
      if (L.NumeroOldRessource <= 1) {
        Marquer(N);
        continue;
      }
      L.NumeroNewRessource = 0;
      L.DateEntree = L.DateMinEntree = 0;
    }
    // The new number can make the row equal to another of the same pupil, which the table refuses.
    if (!Modifier(N, L)) {
      Marquer(N);
      continue;
    }
    if (!L.RessourceClasse && L.NumeroNewRessource > 1) GroupesConvertis.push_back(N);
  }
  // A group now entered is no longer left by another row of the pupil.
  for (Cardinal N : GroupesConvertis) {
    const TLigne C = GTable->Lire(N);
    // An earlier turn of this loop may have marked this row, so it is read again rather than
    // trusted from the list.
    if (C.ASupprimer) continue;
    for (Cardinal M : NumerosDans(GTable->IndexParEleve)) {
      if (M == N) continue;
      TLigne L = GTable->Lire(M);
      if (L.IdentEleveVLT != C.IdentEleveVLT || L.EnLigneTitre || L.RessourceClasse || L.ASupprimer ||
          L.NumeroOldRessource != C.NumeroNewRessource)
        continue;
      // Without this the pupil would be taken out of a group that the import says to enter. If the
      // converted row enters 20, a row that only leaves 20 is removed, while a row 20 to 31
      // becomes a plain entry into 31.
      if (L.NumeroNewRessource <= 1) {
        Marquer(M);
      } else {
        L.NumeroOldRessource = 0;
        L.DateSortie = 0;
        if (!Modifier(M, L)) Marquer(M);
      }
      break;
    }
  }
  // 2. The rows marked go.
  for (Cardinal N : GTable->ListeNumeros())
    if (GTable->Lire(N).ASupprimer) GTable->Supprimer(N);
  // 3. So do the pupils left without change.
  const TCardinalDynArray Ordre = NumerosDans(GTable->IndexParEleve);
  for (size_t I = 0; I < Ordre.size(); ++I) {
    if (!GTable->Lire(Ordre[I]).EnLigneTitre) continue;
    // A title followed by another title, or by nothing, has no change under it. For title A, title
    // B, change, title C, the rows A and C go. Ordre was read before the loop, so deleting a row
    // does not shift the positions.
    if (I + 1 == Ordre.size() || GTable->Lire(Ordre[I + 1]).EnLigneTitre) GTable->Supprimer(Ordre[I]);
  }
}

// ---- Texts

String TContexteMAJClassePostImport::Caption() const {
  String T = u"Mise à jour des classes et des groupes depuis";
  // The first test that holds names the source: SourceImport 0 gives Sconet even when
  // DepuisFichier is set. Label2, EnteteSource and MotSourceAucuneClasse test in the same order,
  // and must keep doing so for the screen to name one source throughout.
  if (DepuisGEP) return T + u" GEP";
  if (SourceImport == 0) return T + u" Sconet";
  if (SourceImport == 1) return T + u" STSWEB";
  if (DepuisFichier) return T + u" un fichier ASCII";
  if (Origine == 3 || Origine == 6) return T + u" Zelmorantique";
  return T + u" KRT";
}

String TContexteMAJClassePostImport::Label1() const {
  if (SeulementClasses) return u" Après mise à jour, VELTRAC a détecté des changements de classe ";
  if (SeulementGroupes) return u" Après mise à jour, VELTRAC  a détecté des changements de groupes";
  return u" Après mise à jour, VELTRAC a détecté des changements de classe et/ou de groupe(s)";
}

String TContexteMAJClassePostImport::Label2() const {
  String T = u" ";
  if (SeulementClasses && !DepuisGEP)
    T += u"Sélectionnez les élèves pour lesquels vous souhaitez affecter la classe lue dans";
  else if (SeulementGroupes && !DepuisGEP)
    T += u"Sélectionnez les élèves pour lesquels vous souhaitez affecter le groupe lu dans";
  else
    T += u"Cochez les élèves pour lesquels vous souhaitez affecter la classe ou groupe lue dans";
  if (DepuisGEP) return T + u" GEP";
  if (SourceImport == 0) return T + u" Sconet";
  if (SourceImport == 1) return T + u" STSWEB";
  if (DepuisFichier) return T + u" le fichier";
  if (Origine == 3 || Origine == 6) return T + u" Zelmorantique";
  return T + u" KRT";
}

String TContexteMAJClassePostImport::EnteteSource() const {
  if (DepuisGEP) return u"GEP";
  if (SourceImport == 0) return u"SCONET";
  if (SourceImport == 1) return u"STSWEB";
  if (DepuisFichier) return u"Fichier";
  if (Origine == 3 || Origine == 6) return u"ZELMOMORANTIQUE";
  return u"KRT";
}

String TContexteMAJClassePostImport::MotSourceAucuneClasse() const {
  if (DepuisGEP) return u"GEP";
  if (SourceImport == 0) return u"SCONET";
  if (SourceImport == 1) return u"STSWEB";
  if (DepuisFichier) return u"le fichier";
  if (Origine == 3 || Origine == 6) return u"Zelmorantique";
  return u"KRT";
}

String TContexteMAJClassePostImport::MessageValidation(Integer ANombre) const {
  const String De = SeulementClasses ? u"de classe" : SeulementGroupes ? u"de groupe" : u"de classe et/ou groupe";
  String T;
  if (ANombre == 0)
    T = u"Aucun élève ne va changer " + De + u" après la mise à jour.";
  else
    T = IntToStr(ANombre) + u" élèves vont changer " + De + u" après la mise à jour.";
  return T + u" Voulez-vous continuer ?";
}

TAfficheurMAJClassePostImport DefinirAfficheurMAJClassePostImport(TAfficheurMAJClassePostImport AAfficheur) {
  return std::exchange(GAfficheur, std::move(AAfficheur));
}

// Returns the screen's own result, or 2 when no screen was shown: no row left, an automatic
// import, or no display function set.
Integer AfficherMAJClassePostImport(Integer AOrigine, Integer ASource, bool AFichier) {
  constexpr Integer Annuler = 2;
  TContexteMAJClassePostImport C;
  C.DepuisGEP = false;
  C.SourceImport = ASource;
  C.DepuisFichier = AFichier;
  C.Origine = AOrigine;
  // Must come before the count and the two flags below, since it can remove rows and so change all
  // three.
  PreparerMAJClassePostImport();
  if (NombreLignesMAJClassePostImport() == 0) return Annuler;
  // These automatic imports do not stop for a choice: an alert is left with the product's tables
  // and the rows are not applied.
  if ((GenreImportEnCours == cGenreImportMAJAutoCoursKRT || GenreImportEnCours == cGenreImportMAJAutoCoursZQ) &&
      !C.DepuisGEP && !C.DepuisFichier && C.SourceImport == 2) {
    if (GTablesProduit) GTablesProduit->AjouterMessageDAlerteImportAutoKrT(cMessageIA_ChgtClasse);
    return Annuler;
  }
  C.SeulementClasses = QueDesChangementsDeClasse();
  C.SeulementGroupes = QueDesChangementsDeGroupe();
  if (!GAfficheur) {
    AfficherMessageTexte(C.Caption(),
                         IntToStr(NombreElevesMAJClassePostImport()) +
                             u" élève(s) à changer de classe ou de groupe : aucun écran pour les choisir, rien n'est changé.",
                         TypeGenreMessage::Information);
    return Annuler;
  }
  return GAfficheur(C);
}

// ---- Selection

TCardinalDynArray LignesMAJClassePostImport() { return GTable ? NumerosDans(GTable->IndexParEleve) : TCardinalDynArray{}; }

namespace {
template <class F>
void PourLesTitres(F&& AFaire) {
  if (!GTable) return;
  for (Cardinal N : GTable->ListeNumeros()) {
    const TLigne L = GTable->Lire(N);
    if (L.EnLigneTitre) AFaire(L);
  }
}
}  // namespace

// Counts titles, so a pupil with three changes counts once.
Integer NombreElevesMAJClassePostImport() {
  Integer N = 0;
  PourLesTitres([&](const TLigne&) { ++N; });
  return N;
}

Integer NombreElevesSelectionnesMAJClassePostImport() {
  Integer N = 0;
  PourLesTitres([&](const TLigne& L) { N += L.APrendreEnCompte ? 1 : 0; });
  return N;
}

void InverserSelectionEleveMAJClassePostImport(Cardinal AIdentEleve) {
  if (!GTable) return;
  // The title row's flag decides for the whole pupil, so it is read in a first loop before any row
  // is written. A pupil without a title row ends up selected.
  bool Selection = true;
  for (Cardinal N : GTable->ListeNumeros()) {
    const TLigne L = GTable->Lire(N);
    if (L.IdentEleveVLT == AIdentEleve && L.EnLigneTitre) Selection = !L.APrendreEnCompte;
  }
  for (Cardinal N : GTable->ListeNumeros()) {
    TLigne L = GTable->Lire(N);
    if (L.IdentEleveVLT != AIdentEleve) continue;
    L.APrendreEnCompte = Selection;
    Modifier(N, L);
  }
}

void SelectionnerToutMAJClassePostImport(bool ASelectionner) {
  if (!GTable) return;
  for (Cardinal N : GTable->ListeNumeros()) {
    TLigne L = GTable->Lire(N);
    // Titles are written too, because the count of selected pupils reads them alone.
    L.APrendreEnCompte = ASelectionner;
    Modifier(N, L);
  }
}

// ---- Application

String TBilanMAJClassePostImport::Message() const {
  if (Echecs.empty()) return {};
  String T = IntToStr(Integer(Echecs.size())) + u" changement(s) n'ont pas pu être faits :";
  for (const String& E : Echecs) T += u"\n- " + E;
  return T;
}

namespace {

// One call of the relations' service in a level of its own; its refusal's message kept.
template <class F>
void Appeler(TBilanMAJClassePostImport& ABilan, const String& AQuoi, F&& AOperation) {
  String Message;
  // Each change runs by itself: a failure becomes a line in Echecs and the caller goes on with the
  // next change.
  const bool Ok = AppelGardeDansNiveau([&](TBaseXiDor& B) -> bool {
    const TRef<IServiceRelationRessourceEleve> S =
        B.Services() ? Supports<IServiceRelationRessourceEleve>(B.Services()->GetService(IServiceRelationRessourceEleve::IID))
                     : TRef<IServiceRelationRessourceEleve>();
    if (!S) {
      Message = u"service des appartenances absent";
      return false;
    }
    try {
      AOperation(*S);
    } catch (const Exception& E) {
      Message = E.Message();
      // Raised again so that AppelGardeDansNiveau sees the failure; the message was copied first
      // because it is needed after the call returns.
      throw;
    }
    return true;
  });
  if (Ok) {
    ++ABilan.Appliques;
  } else {
    ABilan.Echecs.push_back(AQuoi + u" : " + (Message.empty() ? String(u"aucune base") : Message));
  }
}

// Used in the failure messages, like the two functions below; a record that no longer exists is
// shown by its number.
String NomClasse(Cardinal N) {
  TXiClasse* T = TableCourante<TXiClasse>();
  return T && T->ArticleExiste(N) ? T->Lire(N).Nom : IntToStr(Integer(N));
}
String NomGroupe(Cardinal N) {
  TXiGroupe* T = TableCourante<TXiGroupe>();
  return T && T->ArticleExiste(N) ? T->Lire(N).NomVELTRAC : IntToStr(Integer(N));
}
String NomEleve(Cardinal N) {
  TXiEleve* T = TableCourante<TXiEleve>();
  if (!T || !T->ArticleExiste(N)) return IntToStr(Integer(N));
  const TypeEleve E = T->Lire(N);
  return E.Nom + u" " + E.Prenom;
}

}  // namespace

TBilanMAJClassePostImport AppliquerMAJClassePostImport(const std::function<void()>& AAvancer) {
  TBilanMAJClassePostImport Bilan;
  if (!GTable) return Bilan;
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  // Restored at the end of the function, so a return added in between must restore it as well.
  if (Eleves) Eleves->Courant().Sauver();
  const TAnnee A = AnneeCourante();
  const TCardinalDynArray Ordre = NumerosDans(GTable->IndexParSelection);
  // Group exits come first, then class entries, then group entries. A selected row 12 to 20 is
  // therefore met twice, leaving 12 in pass 1 and joining 20 in pass 3, and counts as two changes
  // in the result.
  for (Integer Passe = 1; Passe <= 3; ++Passe) {
    for (Cardinal N : Ordre) {
      const TLigne L = GTable->Lire(N);
      // Ends this pass only; the next one starts again from the first selected row.
      if (!L.APrendreEnCompte) break;
      if (L.EnLigneTitre) continue;
      const Cardinal E = NumeroEleveDeIdent(L.IdentEleveVLT);
      if (E == 0) continue;
      if (Passe == 1 && !L.RessourceClasse && L.NumeroOldRessource > 1) {
        // The exit date is the last day in the group, so removal starts the day after: 45001
        // removes from 45002 to the year's end. The mark 1.0 removes from the year's first day.
        const TDateTime Debut = L.DateSortie == 1.0 ? A.F : L.DateSortie + 1;
        Appeler(Bilan, NomEleve(E) + u", sortie du groupe " + NomGroupe(L.NumeroOldRessource),
                [&](IServiceRelationRessourceEleve& S) { S.SupprimerEleveDuGroupe(E, L.NumeroOldRessource, Debut, A.L); });
      } else if (Passe == 2 && L.RessourceClasse && L.NumeroNewRessource > 1) {
        Appeler(Bilan, NomEleve(E) + u", entrée dans la classe " + NomClasse(L.NumeroNewRessource),
                [&](IServiceRelationRessourceEleve& S) {
                  S.AffecterEleveALaClasse(E, L.NumeroNewRessource, L.DateEntree, A.L);
                });
      } else if (Passe == 3 && !L.RessourceClasse && L.NumeroNewRessource > 1) {
        Appeler(Bilan, NomEleve(E) + u", entrée dans le groupe " + NomGroupe(L.NumeroNewRessource),
                [&](IServiceRelationRessourceEleve& S) {
                  S.AjouterEleveAuGroupe(E, L.NumeroNewRessource, L.DateEntree, A.L);
                });
      } else {
        // Nothing to do for this row in this pass, so AAvancer is not called: progress follows
        // service calls, failed ones included, and not rows.
        continue;
      }
      if (AAvancer) AAvancer();
    }
  }
  if (Eleves) Eleves->Courant().Restaurer();
  return Bilan;
}

}  // namespace qv

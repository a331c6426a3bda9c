/*
 * Records the files and data an import declares, with the links between them, then works out which
 * present files to read and in what order, and hands each stream to its dBASE reader. Items must
 * go in before links, since a link looks up both its ends by kind and name and is dropped when
 * either is absent. Recursive walks over the links decide what is missing, available or to be
 * collected. The two tables and EtatLectureDBaseKrT are shared by the whole process.
 */
#include "imports/timetable/exchange/DBase2Veltrac.h"

#include <algorithm>
#include <memory>

#include "core/config/JournalEvenements.h"
#include "imports/timetable/tables/VltTablesAuxDBase2Veltrac.h"

namespace qv {

TEtatLectureDBaseKrT EtatLectureDBaseKrT;

namespace {

constexpr Integer CHauteurLigne = 20;

// The two tables, held for the whole process (one import at a time).
TTablesAuxDBaseKrT& TablesAux() {
  static TTablesAuxDBaseKrT LTables;
  return LTables;
}
TXiFichierOuDonneeKrTDBase* TableFichiers() { return TablesAux().FichierOuDonnee(); }
TXiLiaisonKrTDBase* TableLiaisons() { return TablesAux().Liaison(); }

// Number 0 means no item, and the item table may have been freed, so both are tested before the
// read; the queries lean on this instead of testing for themselves.
bool Item(Cardinal ANumero, TypeFichierOuDonneeKrTDBase& AItem) {
  return ANumero != 0 && TableFichiers() && TableFichiers()->LireArticle(ANumero, AItem);
}
bool Existe(Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  return Item(ANumero, I);
}

// The links whose parent is the item, in the order of their declaration.
std::vector<TypeLiaisonKrTDBase> LiaisonsDe(Cardinal APere) {
  std::vector<TypeLiaisonKrTDBase> R;
  if (!TableFichiers() || !TableLiaisons()) return R;
  TypeListeCardinal Numeros;
  TableLiaisons()->ListeLiaisonsDuPere(*TableFichiers(), APere, Numeros);
  for (Integer I = 0; I < Numeros.Count(); ++I) {
    TypeLiaisonKrTDBase L;
    if (TableLiaisons()->LireArticle(Numeros.GetElement(I), L)) R.push_back(L);
  }
  return R;
}

// Every item's record number, in ascending order.
std::vector<Cardinal> NumerosDesItems() {
  std::vector<Cardinal> R;
  if (!TableFichiers()) return R;
  TypeParcoursXi P;
  TableFichiers()->InitialiserParcours(P);
  while (TableFichiers()->Suivant(P)) R.push_back(P.FNumero);
  std::sort(R.begin(), R.end());
  return R;
}

// The walks go down at most as many levels as there are items: a cycle among data ends there.
size_t ProfondeurMax() { return TableFichiers() ? TableFichiers()->NombreArticles() + 1 : 1; }

// An unknown number is not missing, while an inactive item is. A datum is missing as soon as one
// existing required child is, at any depth: if D requires datum E and E requires an absent file,
// the file gives true, then E, then D. Optional links play no part.
bool Manquant(Cardinal ANumero, size_t AProfondeur) {
  TypeFichierOuDonneeKrTDBase I;
  if (!Item(ANumero, I)) return false;
  if (!I.Actif) return true;
  // Past the depth limit the answer is false, so a cycle of required links does not by itself make
  // its data missing.
  if (I.EstFichier || AProfondeur > ProfondeurMax()) return false;
  for (const TypeLiaisonKrTDBase& L : LiaisonsDe(ANumero))
    if (L.Obligatoire && Existe(L.NumFichierFils) && Manquant(L.NumFichierFils, AProfondeur + 1)) return true;
  return false;
}

// Not the opposite of Manquant: one usable child is enough here. A datum requiring one absent and
// one present file is both missing and available. An active datum without links is not available.
bool Disponible(Cardinal ANumero, size_t AProfondeur) {
  TypeFichierOuDonneeKrTDBase I;
  if (!Item(ANumero, I) || !I.Actif) return false;
  if (I.EstFichier) return true;
  if (AProfondeur > ProfondeurMax()) return false;
  for (const TypeLiaisonKrTDBase& L : LiaisonsDe(ANumero)) {
    TypeFichierOuDonneeKrTDBase Fils;
    if (!Item(L.NumFichierFils, Fils)) continue;
    // Only a required datum is examined in turn; a file, or an optional datum, counts by its own
    // Actif flag.
    const bool R = L.Obligatoire && !Fils.EstFichier ? Disponible(L.NumFichierFils, AProfondeur + 1) : Fils.Actif;
    if (R) return true;
  }
  return false;
}

void AjouterUneFois(std::vector<Cardinal>& AListe, Cardinal ANumero) {
  if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

// The starting item is not tested for being missing; LireLesFichiersKrTDBase does that before
// calling. A child datum that is missing is left out with its whole branch, though its files may
// still be reached through another datum.
void Collecter(Cardinal ANumero, size_t AProfondeur, std::vector<Cardinal>& AResultat) {
  if (!Existe(ANumero) || AProfondeur > ProfondeurMax()) return;
  for (const TypeLiaisonKrTDBase& L : LiaisonsDe(ANumero)) {
    TypeFichierOuDonneeKrTDBase Fils;
    if (!Item(L.NumFichierFils, Fils)) continue;
    if (Fils.EstFichier && Fils.Actif)
      AjouterUneFois(AResultat, L.NumFichierFils);
    else if (!Manquant(L.NumFichierFils, 0))
      Collecter(L.NumFichierFils, AProfondeur + 1, AResultat);
  }
}

}  // namespace

TXiFichierOuDonneeKrTDBase& TableFichiersKrTDBase() {
  return TablesAux().FichiersOuDonnees();
}

TXiLiaisonKrTDBase& TableLiaisonsKrTDBase() {
  return TablesAux().Liaisons();
}

void InitialiserTableFichiers() {
  // NombreFichiersPresents is not reset here and goes on adding up until the code that reads it
  // clears it.
  EtatLectureDBaseKrT.CompteurRangCreation = 1;
  TableFichiersKrTDBase().Vider();
}

void InitialiserTableLiaisons() { TableLiaisonsKrTDBase().Vider(); }

void LibererTableFichiers() { TablesAux().LibererFichiersOuDonnees(); }

bool LireFichierOuDonnee(Cardinal ANumero, TypeFichierOuDonneeKrTDBase& AItem) { return Item(ANumero, AItem); }

Cardinal ChercherFichierOuDonnee(TypeDonneeImportKRT AType, const String& ANom) {
  if (!TableFichiers()) return 0;
  TypeFichierOuDonneeKrTDBase Cle;
  Cle.TypeDImport = AType;
  Cle.NomfichierOuDonnee = ANom;
  return TableFichiers()->NumeroDeCle(TableFichiers()->FIndexNom, Cle);
}

Cardinal DeclarerFichierOuDonnee(ICollectionFluxImportExport* ACollection, bool AEstFichier, const String& ANom,
                                 const String& ACommentaire, const TypeActionDBase& AConversion,
                                 TypeDonneeImportKRT AType, const TypeActionPostTraitementDBase& APostChargement) {
  TXiFichierOuDonneeKrTDBase& T = TableFichiersKrTDBase();
  TypeFichierOuDonneeKrTDBase I;
  I.EstFichier = AEstFichier;
  I.EstDeploye = GenreImportEnCours == cGenreImportConstructionKRT;
  I.NomfichierOuDonnee = ANom;
  I.TypeDImport = AType;
  I.Conversion.FAction = AConversion;
  I.ProcPostChargementFichier.FAction = APostChargement;
  bool Present = false;
  if (AEstFichier) {
    I.NomComplet = ANom;
    I.Commentaire = ACommentaire;
    Present = ACollection && ACollection->Contient(ANom);
    I.Actif = Present;
    // Files are ranked 2000 further on, so they sort after the data while fewer than 2000 or so
    // items are declared: a datum declared first gets 1, a file declared second gets 2 + 2000 =
    // 2002.
    I.RangCreation = EtatLectureDBaseKrT.CompteurRangCreation + 2000;
  } else {
    I.Actif = true;
    I.RangCreation = EtatLectureDBaseKrT.CompteurRangCreation;
  }
  const Cardinal N = T.Creer(I);
  // The counters move only once the item is accepted, so a name declared twice is counted once and
  // leaves no gap in the ranks.
  if (N == 0) return 0;
  if (Present) ++EtatLectureDBaseKrT.NombreFichiersPresents;
  ++EtatLectureDBaseKrT.CompteurRangCreation;
  return N;
}

void DeclarerLiaison(bool AObligatoire, const String& ANomPere, const String& ANomFils, TypeDonneeImportKRT AType) {
  const Cardinal Pere = ChercherFichierOuDonnee(AType, ANomPere);
  if (Pere == 0) return;
  const Cardinal Fils = ChercherFichierOuDonnee(AType, ANomFils);
  if (Fils == 0) return;
  TypeLiaisonKrTDBase L;
  L.Obligatoire = AObligatoire;
  L.NumFichierPereDonnee = Pere;
  L.NumFichierFils = Fils;
  L.TypeDImport = AType;
  // The unique index refuses a link made already.
  TableLiaisonsKrTDBase().Creer(L);
}

std::vector<Cardinal> CollecterFichiers(Cardinal ANumero) {
  std::vector<Cardinal> R;
  Collecter(ANumero, 0, R);
  return R;
}

bool EstManquant(Cardinal ANumero) { return Manquant(ANumero, 0); }
bool EstDisponible(Cardinal ANumero) { return Disponible(ANumero, 0); }

bool EstObligatoire(Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  if (!Item(ANumero, I) || !TableLiaisons()) return false;
  TypeParcoursXi P;
  TableLiaisons()->InitialiserParcours(P);
  TypeLiaisonKrTDBase L;
  // Either end of a required link counts, so a datum with a required child is itself obligatory.
  while (TableLiaisons()->SuivantEtLire(P, L))
    if (L.Obligatoire && L.TypeDImport == I.TypeDImport &&
        (L.NumFichierPereDonnee == ANumero || L.NumFichierFils == ANumero))
      return true;
  return false;
}

bool FichiersObligatoiresPresents() {
  for (Cardinal N : NumerosDesItems()) {
    TypeFichierOuDonneeKrTDBase I;
    if (Item(N, I) && I.EstFichier && !I.Actif && EstObligatoire(N)) return false;
  }
  return true;
}

void RepartirDependances(Cardinal ANumero) {
  // Cleared before the item is looked up, so an unknown number or a file leaves both lists empty
  // rather than holding the previous item's children.
  EtatLectureDBaseKrT.DependancesObligatoires.clear();
  EtatLectureDBaseKrT.DependancesFacultatives.clear();
  TypeFichierOuDonneeKrTDBase I;
  if (!Item(ANumero, I) || I.EstFichier) return;
  for (const TypeLiaisonKrTDBase& L : LiaisonsDe(ANumero))
    if (Existe(L.NumFichierFils))
      (L.Obligatoire ? EtatLectureDBaseKrT.DependancesObligatoires : EtatLectureDBaseKrT.DependancesFacultatives)
          .push_back(L.NumFichierFils);
}

Cardinal NombreDonnees() {
  Cardinal R = 0;
  for (Cardinal N : NumerosDesItems()) {
    TypeFichierOuDonneeKrTDBase I;
    if (Item(N, I) && !I.EstFichier) ++R;
  }
  return R;
}

Integer HauteurDetail(Integer ARang) {
  if (!TableFichiers() || ARang < 0) return CHauteurLigne;
  TypeParcoursXi P;
  TableFichiers()->InitialiserParcoursIndex(TableFichiers()->FIndexRangCreation, P);
  Integer Rang = 0;
  while (TableFichiers()->Suivant(P)) {
    if (Rang++ != ARang) continue;
    TypeFichierOuDonneeKrTDBase I;
    if (!Item(P.FNumero, I) || !I.EstDeploye) return CHauteurLigne;
    Integer Obligatoires = 0, Facultatifs = 0;
    for (const TypeLiaisonKrTDBase& L : LiaisonsDe(P.FNumero))
      if (Existe(L.NumFichierFils)) ++(L.Obligatoire ? Obligatoires : Facultatifs);
    // Three required children and one optional give 20 * 3 = 60; a detailed item with no existing
    // child gives 0.
    return CHauteurLigne * std::max(Obligatoires, Facultatifs);
  }
  return CHauteurLigne;
}

void LireFichierDeLaCollection(Cardinal ANumero, ICollectionFluxImportExport* ACollection,
                               const TypeSignalementDBase& ASignaler) {
  TypeFichierOuDonneeKrTDBase I;
  if (!Item(ANumero, I)) return;
  TRef<IFluxImportExport> Flux;
  if (ACollection) ACollection->GetFluxParNom(I.NomfichierOuDonnee, Flux);
  if (Flux && Flux->GetFlux() && I.Conversion) {
    // Set before the reader runs, so that it can tell which file it is reading; the value stays
    // afterwards.
    EtatLectureDBaseKrT.NumeroFichierEnCours = ANumero;
    // The stream may have been read before, so it is taken back to its start.
    Flux->GetFlux()->SetPosition(0);
    TFichierDBase::ParcourirFlux(*Flux->GetFlux(), Flux->GetNom(), I.Conversion.FAction, ASignaler);
  }
  if (I.ProcPostChargementFichier) I.ProcPostChargementFichier.FAction();
}

void LireLesFichiersKrTDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler) {
  AjouterEvenementSiPublie(u"Base", Texte(SPrioriteInformations), u"Appel LireLesFichiersKrTDBase", u"Import KRT", 1);
  // The whole list is settled before the first read, so nothing a reader declares can add a file
  // to it. A file needed by two data keeps the place the first one gave it.
  std::vector<Cardinal> Liste;
  for (Cardinal N : NumerosDesItems()) {
    TypeFichierOuDonneeKrTDBase I;
    if (Item(N, I) && !I.EstFichier && !EstManquant(N))
      for (Cardinal F : CollecterFichiers(N)) AjouterUneFois(Liste, F);
  }
  for (Cardinal F : Liste) LireFichierDeLaCollection(F, ACollection, ASignaler);
}

void LireLesFichiersDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler) {
  LireLesFichiersKrTDBase(ACollection, ASignaler);
}

}  // namespace qv

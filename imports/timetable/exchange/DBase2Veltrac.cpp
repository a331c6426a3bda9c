#include "imports/timetable/exchange/DBase2Veltrac.h"

#include <algorithm>

#include "core/base/Collation.h"
#include "core/config/JournalEvenements.h"

namespace qv {

namespace {

constexpr Integer CHauteurLigne = 20;

std::vector<TypeFichierOuDonneeKrTDBase>& Fichiers() {
  if (!TablesAuxDBaseKrT.Fichiers) TablesAuxDBaseKrT.Fichiers.emplace();
  return *TablesAuxDBaseKrT.Fichiers;
}

std::vector<TypeLiaisonKrTDBase>& Liaisons() {
  if (!TablesAuxDBaseKrT.Liaisons) TablesAuxDBaseKrT.Liaisons.emplace();
  return *TablesAuxDBaseKrT.Liaisons;
}

const TypeFichierOuDonneeKrTDBase* Item(Cardinal ANumero) {
  const auto& T = TablesAuxDBaseKrT.Fichiers;
  return T && ANumero >= 1 && ANumero <= T->size() ? &(*T)[ANumero - 1] : nullptr;
}

// The links whose parent is the item, in the order of their declaration.
std::vector<const TypeLiaisonKrTDBase*> LiaisonsDe(Cardinal APere) {
  std::vector<const TypeLiaisonKrTDBase*> R;
  if (!TablesAuxDBaseKrT.Liaisons) return R;
  for (const TypeLiaisonKrTDBase& L : *TablesAuxDBaseKrT.Liaisons)
    if (L.NumFichierPereDonnee == APere) R.push_back(&L);
  return R;
}

// The walks go down at most as many levels as there are items: a cycle among data ends there.
size_t ProfondeurMax() { return TablesAuxDBaseKrT.Fichiers ? TablesAuxDBaseKrT.Fichiers->size() + 1 : 1; }

bool Manquant(Cardinal ANumero, size_t AProfondeur) {
  const TypeFichierOuDonneeKrTDBase* I = Item(ANumero);
  if (!I) return false;
  if (!I->Actif) return true;
  if (I->EstFichier || AProfondeur > ProfondeurMax()) return false;
  for (const TypeLiaisonKrTDBase* L : LiaisonsDe(ANumero))
    if (L->Obligatoire && Item(L->NumFichierFils) && Manquant(L->NumFichierFils, AProfondeur + 1)) return true;
  return false;
}

bool Disponible(Cardinal ANumero, size_t AProfondeur) {
  const TypeFichierOuDonneeKrTDBase* I = Item(ANumero);
  if (!I || !I->Actif) return false;
  if (I->EstFichier) return true;
  if (AProfondeur > ProfondeurMax()) return false;
  for (const TypeLiaisonKrTDBase* L : LiaisonsDe(ANumero)) {
    const TypeFichierOuDonneeKrTDBase* Fils = Item(L->NumFichierFils);
    if (!Fils) continue;
    const bool R = L->Obligatoire && !Fils->EstFichier ? Disponible(L->NumFichierFils, AProfondeur + 1) : Fils->Actif;
    if (R) return true;
  }
  return false;
}

void AjouterUneFois(std::vector<Cardinal>& AListe, Cardinal ANumero) {
  if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

void Collecter(Cardinal ANumero, size_t AProfondeur, std::vector<Cardinal>& AResultat) {
  if (!Item(ANumero) || AProfondeur > ProfondeurMax()) return;
  for (const TypeLiaisonKrTDBase* L : LiaisonsDe(ANumero)) {
    const TypeFichierOuDonneeKrTDBase* Fils = Item(L->NumFichierFils);
    if (!Fils) continue;
    if (Fils->EstFichier && Fils->Actif)
      AjouterUneFois(AResultat, L->NumFichierFils);
    else if (!Manquant(L->NumFichierFils, 0))
      Collecter(L->NumFichierFils, AProfondeur + 1, AResultat);
  }
}

}  // namespace

void InitialiserTableFichiers() {
  TablesAuxDBaseKrT.CompteurRangCreation = 1;
  Fichiers().clear();
}

void InitialiserTableLiaisons() { Liaisons().clear(); }

void LibererTableFichiers() { TablesAuxDBaseKrT.Fichiers.reset(); }

const TypeFichierOuDonneeKrTDBase* FichierOuDonnee(Cardinal ANumero) { return Item(ANumero); }

Cardinal ChercherFichierOuDonnee(TypeDonneeImportKRT AType, const String& ANom) {
  if (!TablesAuxDBaseKrT.Fichiers) return 0;
  const auto& T = *TablesAuxDBaseKrT.Fichiers;
  for (size_t I = 0; I < T.size(); ++I)
    if (T[I].TypeDImport == AType && TextesEgaux(T[I].NomfichierOuDonnee, ANom, STX_SansCasse))
      return static_cast<Cardinal>(I + 1);
  return 0;
}

Cardinal DeclarerFichierOuDonnee(ICollectionFluxImportExport* ACollection, bool AEstFichier, const String& ANom,
                                 const String& ACommentaire, const TypeActionDBase& AConversion,
                                 TypeDonneeImportKRT AType, const TypeActionPostTraitementDBase& APostChargement) {
  auto& T = Fichiers();
  if (ChercherFichierOuDonnee(AType, ANom) != 0) return 0;
  TypeFichierOuDonneeKrTDBase I;
  I.EstFichier = AEstFichier;
  I.EstDeploye = GenreImportEnCours == cGenreImportConstructionKRT;
  I.NomfichierOuDonnee = ANom;
  I.TypeDImport = AType;
  I.Conversion = AConversion;
  I.ProcPostChargementFichier = APostChargement;
  if (AEstFichier) {
    I.NomComplet = ANom;
    I.Commentaire = ACommentaire;
    I.Actif = ACollection && ACollection->Contient(ANom);
    if (I.Actif) ++TablesAuxDBaseKrT.NombreFichiersPresents;
    I.RangCreation = TablesAuxDBaseKrT.CompteurRangCreation + 2000;
  } else {
    I.Actif = true;
    I.RangCreation = TablesAuxDBaseKrT.CompteurRangCreation;
  }
  T.push_back(std::move(I));
  ++TablesAuxDBaseKrT.CompteurRangCreation;
  return static_cast<Cardinal>(T.size());
}

void DeclarerLiaison(bool AObligatoire, const String& ANomPere, const String& ANomFils, TypeDonneeImportKRT AType) {
  const Cardinal Pere = ChercherFichierOuDonnee(AType, ANomPere);
  if (Pere == 0) return;
  const Cardinal Fils = ChercherFichierOuDonnee(AType, ANomFils);
  if (Fils == 0) return;
  auto& L = Liaisons();
  for (const TypeLiaisonKrTDBase& E : L)
    if (E.TypeDImport == AType && E.NumFichierPereDonnee == Pere && E.NumFichierFils == Fils) return;
  L.push_back({AObligatoire, Pere, Fils, AType});
}

std::vector<Cardinal> CollecterFichiers(Cardinal ANumero) {
  std::vector<Cardinal> R;
  Collecter(ANumero, 0, R);
  return R;
}

bool EstManquant(Cardinal ANumero) { return Manquant(ANumero, 0); }
bool EstDisponible(Cardinal ANumero) { return Disponible(ANumero, 0); }

bool EstObligatoire(Cardinal ANumero) {
  const TypeFichierOuDonneeKrTDBase* I = Item(ANumero);
  if (!I || !TablesAuxDBaseKrT.Liaisons) return false;
  for (const TypeLiaisonKrTDBase& L : *TablesAuxDBaseKrT.Liaisons)
    if (L.Obligatoire && L.TypeDImport == I->TypeDImport &&
        (L.NumFichierPereDonnee == ANumero || L.NumFichierFils == ANumero))
      return true;
  return false;
}

bool FichiersObligatoiresPresents() {
  if (!TablesAuxDBaseKrT.Fichiers) return true;
  for (Cardinal N = 1; N <= TablesAuxDBaseKrT.Fichiers->size(); ++N) {
    const TypeFichierOuDonneeKrTDBase& I = (*TablesAuxDBaseKrT.Fichiers)[N - 1];
    if (I.EstFichier && !I.Actif && EstObligatoire(N)) return false;
  }
  return true;
}

void RepartirDependances(Cardinal ANumero) {
  TablesAuxDBaseKrT.DependancesObligatoires.clear();
  TablesAuxDBaseKrT.DependancesFacultatives.clear();
  const TypeFichierOuDonneeKrTDBase* I = Item(ANumero);
  if (!I || I->EstFichier) return;
  for (const TypeLiaisonKrTDBase* L : LiaisonsDe(ANumero))
    if (Item(L->NumFichierFils))
      (L->Obligatoire ? TablesAuxDBaseKrT.DependancesObligatoires : TablesAuxDBaseKrT.DependancesFacultatives)
          .push_back(L->NumFichierFils);
}

Cardinal NombreDonnees() {
  if (!TablesAuxDBaseKrT.Fichiers) return 0;
  return static_cast<Cardinal>(std::count_if(TablesAuxDBaseKrT.Fichiers->begin(), TablesAuxDBaseKrT.Fichiers->end(),
                                             [](const TypeFichierOuDonneeKrTDBase& I) { return !I.EstFichier; }));
}

Integer HauteurDetail(Integer ARang) {
  if (!TablesAuxDBaseKrT.Fichiers || ARang < 0 || static_cast<size_t>(ARang) >= TablesAuxDBaseKrT.Fichiers->size())
    return CHauteurLigne;
  std::vector<Cardinal> Ordre(TablesAuxDBaseKrT.Fichiers->size());
  for (size_t I = 0; I < Ordre.size(); ++I) Ordre[I] = static_cast<Cardinal>(I + 1);
  std::stable_sort(Ordre.begin(), Ordre.end(),
                   [](Cardinal A, Cardinal B) { return Item(A)->RangCreation < Item(B)->RangCreation; });
  const Cardinal N = Ordre[static_cast<size_t>(ARang)];
  if (!Item(N)->EstDeploye) return CHauteurLigne;
  Integer Obligatoires = 0, Facultatifs = 0;
  for (const TypeLiaisonKrTDBase* L : LiaisonsDe(N))
    if (Item(L->NumFichierFils)) ++(L->Obligatoire ? Obligatoires : Facultatifs);
  return CHauteurLigne * std::max(Obligatoires, Facultatifs);
}

void LireFichierDeLaCollection(Cardinal ANumero, ICollectionFluxImportExport* ACollection,
                               const TypeSignalementDBase& ASignaler) {
  const TypeFichierOuDonneeKrTDBase* I = Item(ANumero);
  if (!I) return;
  // The item is copied: a reader may declare nothing, but the table must not move under it.
  const TypeFichierOuDonneeKrTDBase Copie = *I;
  TRef<IFluxImportExport> Flux;
  if (ACollection) ACollection->GetFluxParNom(Copie.NomfichierOuDonnee, Flux);
  if (Flux && Flux->GetFlux() && Copie.Conversion) {
    TablesAuxDBaseKrT.NumeroFichierEnCours = ANumero;
    Flux->GetFlux()->SetPosition(0);
    TFichierDBase::ParcourirFlux(*Flux->GetFlux(), Flux->GetNom(), Copie.Conversion, ASignaler);
  }
  if (Copie.ProcPostChargementFichier) Copie.ProcPostChargementFichier();
}

void LireLesFichiersKrTDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler) {
  AjouterEvenementSiPublie(u"Base", Texte(SPrioriteInformations), u"Appel LireLesFichiersKrTDBase", u"Import KRT", 1);
  std::vector<Cardinal> Liste;
  if (TablesAuxDBaseKrT.Fichiers)
    for (Cardinal N = 1; N <= TablesAuxDBaseKrT.Fichiers->size(); ++N)
      if (!(*TablesAuxDBaseKrT.Fichiers)[N - 1].EstFichier && !EstManquant(N))
        for (Cardinal F : CollecterFichiers(N)) AjouterUneFois(Liste, F);
  for (Cardinal F : Liste) LireFichierDeLaCollection(F, ACollection, ASignaler);
}

void LireLesFichiersDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler) {
  LireLesFichiersKrTDBase(ACollection, ASignaler);
}

}  // namespace qv

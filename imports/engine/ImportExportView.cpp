/*
 * Holds the list of importable and exportable tables, builds a view of the active one, and moves
 * its choices to and from saved properties. Tables are declared first; SetTableActive then creates
 * the import or export object and its view, on which the option methods work. A view keeps three
 * collections tied together by field path: the descriptions in the order they were added, the
 * available paths in display order, and the paths chosen for export. Options are stored in one
 * section per table, under the table's reference name. The rest covers export target settings and
 * lookups on a source's columns.
 */
#include "imports/engine/ImportExportView.h"

#include <algorithm>

#include "core/config/SauvegardeurProprietes.h"
#include "imports/engine/ImportExportTxt.h"

namespace qv {

namespace {
using TV = TProprietes::TypeValeurProp;

// A declaration without a text gives an empty string rather than a null dereference.
String Traduit(const TResourceString* ATexte) { return ATexte ? Texte(*ATexte) : String(); }
}  // namespace

// ---- The view of one table -------------------------------------------------------------------

TViewImportExportTable::TViewImportExportTable(String ALibelle, const TClasseImportExport& AIETable,
                                               const std::vector<TypeViewImportExportChamp>& AChamps,
                                               const std::vector<TypeViewImportExportChampCategorie>& ACategories)
    : FTable(AIETable ? AIETable() : nullptr), FLibelle(std::move(ALibelle)) {
  // Has to come first: the categories below are attached through ChampOffert, which finds only the
  // fields added here.
  AjouterChamps(AChamps);
  if (!FTable) return;
  // A category whose field is unknown to the table, or known but not offered, is dropped silently.
  for (const auto& C : ACategories) {
    const String Path = FTable->GetPathChampParNomRef(C.NomRef);
    if (TypeViewImportExportChampComplet* Offert = Path.empty() ? nullptr : ChampOffert(Path))
      Offert->Categories.Ajouter(Traduit(C.Categorie));
  }
  // The display name of a composite field becomes a category of the fields beneath it. A composite
  // that is not declared gives none, and its whole branch is skipped; one declared without a
  // display name adds nothing itself, but its branch is still walked.
  for (Integer I = 0; I < FTable->GetNbChamps(); ++I) {
    const TChampImportExport* Champ = FTable->GetChamp(I);
    if (!Champ->EstComposite()) continue;
    const String Path = Champ->GetPath();
    // Top-level composites are matched by their full path, whereas AjouterCategoriesSousChamps
    // matches nested ones by their short name.
    const auto Declare = std::find_if(AChamps.begin(), AChamps.end(), [&](const auto& R) { return R.NomRef == Path; });
    if (Declare == AChamps.end()) continue;
    std::vector<String> Liste;
    if (!Declare->NomAffichage.empty()) Liste.push_back(Declare->NomAffichage);
    AjouterCategoriesSousChamps(*Champ, Liste, AChamps);
  }
}

// AListe works as a stack of the display names of the enclosing composites, outermost first. For a
// leaf Code inside Country inside Address, it holds Address and Country, and both become
// categories of Code in that order.
void TViewImportExportTable::AjouterCategoriesSousChamps(const TChampImportExport& AChamp, std::vector<String>& AListe,
                                                         const std::vector<TypeViewImportExportChamp>& AChamps) {
  for (const TChampImportExport* S : AChamp.GetListeSousChamps()) {
    TypeViewImportExportChampComplet* Offert = ChampOffert(S->GetPath());
    if (!S->EstComposite()) {
      if (!AListe.empty() && Offert)
        for (const String& L : AListe) Offert->Categories.Ajouter(L);
      continue;
    }
    // A nested composite can itself be offered as a field. It then receives the names of its
    // parents, but not its own, which is pushed only afterwards.
    if (!AListe.empty() && Offert && Offert->TailleFixe >= 1)
      for (const String& L : AListe) Offert->Categories.Ajouter(L);
    const auto Declare = std::find_if(AChamps.begin(), AChamps.end(), [&](const auto& R) { return R.NomRef == S->Nom(); });
    if (Declare == AChamps.end()) continue;
    const Boolean Ajoute = !Declare->NomAffichage.empty();
    if (Ajoute) AListe.push_back(Declare->NomAffichage);
    AjouterCategoriesSousChamps(*S, AListe, AChamps);
    // Popped only if pushed, so that the next sibling starts with the same parents as this one
    // did.
    if (Ajoute) AListe.pop_back();
  }
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps) {
  if (!FTable) return;
  for (const auto& R : AChamps) {
    // Composites may be declared with no name or no width just to carry the category walk; they
    // are left out of the offer here, while the constructor still finds them in AChamps.
    if (R.NomAffichage.empty() || R.TailleFixe <= 0) continue;
    const String Path = FTable->GetPathChampParNomRef(R.NomRef);
    // A path is offered once, and an empty one is refused. Other methods rely on this: they use
    // the path as the key in all the lists.
    if (Path.empty() || FChampsDisponibles.Contient(Path)) continue;
    // Both lists receive the path together. This one keeps the order of addition, while
    // FChampsDisponibles can be reordered later by Exchange and ExchangeExport.
    FListeViewChamps.push_back({Path, TypeListeString(), R.NomAffichage, R.TailleFixe});
    FChampsDisponibles.Ajouter(Path);
  }
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps) {
  if (!FTable) return;
  for (const auto& R : AChamps) {
    const String Path = FTable->GetPathChampParNomRef(R.NomRef);
    // Only unknown and already offered paths are filtered in this overload; width and display name
    // are not tested.
    if (Path.empty() || FChampsDisponibles.Contient(Path)) continue;
    FListeViewChamps.push_back({Path, TypeListeString(), Traduit(R.NomAffichage), R.TailleFixe});
    FChampsDisponibles.Ajouter(Path);
  }
}

void TViewImportExportTable::SupprimerLesDerniersChamps(Integer ANbChamps) {
  // "Last" means last added, not last displayed: after an Exchange, the fields removed are still
  // the most recently added ones. Asking for more than exist empties the list.
  for (Integer I = 0; I < ANbChamps && !FListeViewChamps.empty(); ++I) {
    // Copied because pop_back destroys the entry that owns the string, and the path is still
    // needed for the two other lists.
    const String Path = FListeViewChamps.back().NomRef;
    FListeViewChamps.pop_back();
    FChampsDisponibles.Supprimer(Path);
    FChampsAExporter.Supprimer(Path);
  }
}

// The pointer refers to an element of a vector, so it must not be kept across AjouterChamps or
// SupprimerLesDerniersChamps.
const TypeViewImportExportChampComplet* TViewImportExportTable::ChampOffert(StringView APath) const {
  for (const auto& C : FListeViewChamps)
    if (C.NomRef == APath) return &C;
  return nullptr;
}

TypeViewImportExportChampComplet* TViewImportExportTable::ChampOffert(StringView APath) {
  // The cast only takes off the const that as_const put on, so the search is written once.
  return const_cast<TypeViewImportExportChampComplet*>(std::as_const(*this).ChampOffert(APath));
}

String TViewImportExportTable::GetNomChampParPosition(Integer APosition) const {
  if (APosition < 0 || APosition >= FChampsDisponibles.Count()) return {};
  return FChampsDisponibles.GetElement(APosition);
}

Integer TViewImportExportTable::GetPositionChampParNom(StringView ANomChamp) const {
  // A missing path is turned into 0, which cannot be told apart from the first field. Callers such
  // as SetExportChampParNom therefore have to pass a path that is offered.
  return std::max(FChampsDisponibles.IndexDe(String(ANomChamp)), 0);
}

String TViewImportExportTable::GetLibelleChampParPosition(Integer APosition, Boolean AAvecCategorie) const {
  return GetLibelleChampParNom(GetNomChampParPosition(APosition), AAvecCategorie);
}

String TViewImportExportTable::GetLibelleChampParNom(StringView ANomChamp, Boolean AAvecCategorie) const {
  const TypeViewImportExportChampComplet* C = ChampOffert(ANomChamp);
  if (C == nullptr) return {};
  if (!AAvecCategorie || C->Categories.Count() == 0) return C->NomAffichage;
  String Libelle;
  // Categories A and B with the display name C give "A - B - C".
  for (Integer I = 0; I < C->Categories.Count(); ++I) Libelle += (I ? u" - " : u"") + C->Categories.GetElement(I);
  return Libelle + u" - " + C->NomAffichage;
}

TypeListeString TViewImportExportTable::GetCategoriesChampParPosition(Integer APosition) const {
  TypeListeString Copie;
  // A position out of range gives an empty name, which matches no offered field, so the result is
  // an empty list.
  if (const TypeViewImportExportChampComplet* C = ChampOffert(GetNomChampParPosition(APosition))) Copie.Assigner(C->Categories);
  return Copie;
}

void TViewImportExportTable::Exchange(Integer AOrig, Integer ADestin) {
  const Integer N = FChampsDisponibles.Count();
  if (AOrig < 0 || AOrig >= N || ADestin < 0 || ADestin >= N) return;
  const String A = FChampsDisponibles.GetElement(AOrig), B = FChampsDisponibles.GetElement(ADestin);
  FChampsDisponibles.SetElement(AOrig, B);
  FChampsDisponibles.SetElement(ADestin, A);
  // If both fields are chosen for export, they trade places there too, so that the exported
  // columns follow the display. If only one is chosen, the export list is left alone.
  const Integer EA = FChampsAExporter.IndexDe(A), EB = FChampsAExporter.IndexDe(B);
  if (EA >= 0 && EB >= 0) {
    FChampsAExporter.SetElement(EA, B);
    FChampsAExporter.SetElement(EB, A);
  }
}

void TViewImportExportTable::SetExportChampParPosition(Integer APosition) {
  if (APosition < 0 || APosition >= FChampsDisponibles.Count()) return;
  // The insertion rank is the number of chosen fields displayed before this one. With A B C D
  // available and A D chosen, adding C (position 2) counts A only, so it goes in at rank 1 and
  // gives A C D.
  Integer Rang = 0;
  for (Integer I = 0; I < APosition && Rang < FChampsAExporter.Count(); ++I)
    if (FChampsAExporter.Contient(FChampsDisponibles.GetElement(I))) ++Rang;
  FChampsAExporter.Inserer(Rang, FChampsDisponibles.GetElement(APosition));
}

void TViewImportExportTable::SetExportChampParNom(StringView ANom) { SetExportChampParPosition(GetPositionChampParNom(ANom)); }

void TViewImportExportTable::SetChoixTous(Boolean AEstAExporter) {
  FChampsAExporter.Initialiser();
  if (!AEstAExporter) return;
  for (Integer I = 0; I < FChampsDisponibles.Count(); ++I) FChampsAExporter.Ajouter(FChampsDisponibles.GetElement(I));
}

void TViewImportExportTable::SetChoixTousSauf(const TypeListeString& ASauf) {
  // The choice is rebuilt in display order, whatever order it had before. Paths in ASauf that are
  // not available have no effect.
  FChampsAExporter.Initialiser();
  for (Integer I = 0; I < FChampsDisponibles.Count(); ++I)
    if (!ASauf.Contient(FChampsDisponibles.GetElement(I))) FChampsAExporter.Ajouter(FChampsDisponibles.GetElement(I));
}

// Unlike GetPositionChampParNom, absence is reported as -1; EcrireOptions relies on this to tell
// whether a field is chosen.
Integer TViewImportExportTable::GetPositionExportParNom(StringView ANom) const {
  const Integer I = FChampsAExporter.IndexDe(String(ANom));
  return I < 0 ? -1 : I;
}

String TViewImportExportTable::GetNomChampParPositionExport(Integer APosition) const {
  if (APosition < 0 || APosition >= FChampsAExporter.Count()) return {};
  return FChampsAExporter.GetElement(APosition);
}

void TViewImportExportTable::ExchangeExport(Integer AOrig, Integer ADestin) {
  const Integer N = FChampsAExporter.Count();
  if (AOrig < 0 || AOrig >= N || ADestin < 0 || ADestin >= N) return;
  // Export positions are translated to display positions before either list changes, since the
  // lookup reads the export list. With A B C available and A C chosen, moving export position 0 to
  // 1 moves display position 0 to 2.
  const Integer De = FChampsDisponibles.IndexDe(FChampsAExporter.GetElement(AOrig));
  const Integer Vers = FChampsDisponibles.IndexDe(FChampsAExporter.GetElement(ADestin));
  if (De >= 0 && Vers >= 0) FChampsDisponibles.Deplacer(De, Vers);
  FChampsAExporter.Deplacer(AOrig, ADestin);
}

void TViewImportExportTable::SetNotExportChampParPositionExport(Integer APosition) {
  // Only the choice is undone: the field stays available and can be chosen again. The string
  // filled by the call is not used.
  String Retire;
  FChampsAExporter.SupprimerA(APosition, Retire);
}

std::unique_ptr<TCorrespondanceExport> TViewImportExportTable::CreerCorrespondanceExport() {
  auto* Export = dynamic_cast<TExport*>(FTable.get());
  // Null both when there is no table object and when the table is an import.
  if (Export == nullptr) return nullptr;
  auto C = std::make_unique<TCorrespondanceExport>(FLibelle);
  // The order of the export list becomes the order of the exported columns.
  for (Integer I = 0; I < FChampsAExporter.Count(); ++I) C->AjouterChampAExporter(Export->GetChampParPath(FChampsAExporter.GetElement(I)));
  return C;
}

// ---- The tables of a product ------------------------------------------------------------------

void TViewImportExportBase::DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable,
                                          const std::vector<TypeViewImportExportPRS>& AChamps, String ANomFic) {
  std::vector<TypeViewImportExportChamp> Champs;
  // Display names are resolved once, at declaration; the description then holds plain strings.
  for (const auto& R : AChamps) Champs.push_back({R.NomRef, Traduit(R.NomAffichage), R.TailleFixe});
  DeclarerTable(std::move(ANomRef), std::move(ALibelle), std::move(AIETable), Champs, std::move(ANomFic));
}

void TViewImportExportBase::DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable,
                                          const std::vector<TypeViewImportExportChamp>& AChamps, String ANomFic) {
  FListeDescTable.push_back({std::move(ANomRef), std::move(ALibelle), std::move(AIETable), AChamps, {}, std::move(ANomFic)});
}

void TViewImportExportBase::DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable,
                                          const std::vector<TypeViewImportExportChamp>& AChamps,
                                          const std::vector<TypeViewImportExportChampCategorie>& ACategories, String ANomFic) {
  DeclarerTable(std::move(ANomRef), std::move(ALibelle), std::move(AIETable), AChamps, std::move(ANomFic));
  // Relies on the call above having just appended this table's description at the end of the list.
  FListeDescTable.back().Categories = ACategories;
}

void TViewImportExportBase::SetTableActive(Integer APosition) {
  // An invalid position leaves the current table active.
  if (APosition < 0 || APosition >= GetNombreTables()) return;
  // The old view is destroyed before its successor is built, so pointers obtained from ViewTable
  // or GetTable end here. If building the new one throws, no view is active, which
  // GetNomRefTableCourante checks for as well as the position.
  FViewTable.reset();
  const TypeDescriptionTable& D = FListeDescTable[static_cast<size_t>(APosition)];
  FViewTable = std::make_unique<TViewImportExportTable>(D.Libelle, D.IETable, D.Champs, D.Categories);
  FPositionCourante = APosition;
}

String TViewImportExportBase::GetLibelleTableParPosition(Integer APosition) const {
  if (APosition < 0 || APosition >= GetNombreTables()) return {};
  return FListeDescTable[static_cast<size_t>(APosition)].Libelle;
}

Integer TViewImportExportBase::GetPositionParNomRefTable(StringView ANomRef) const {
  for (size_t I = 0; I < FListeDescTable.size(); ++I)
    if (FListeDescTable[I].NomRef == ANomRef) return static_cast<Integer>(I);
  // With no tables declared this is 0 too, which SetTableActive then refuses.
  return 0;
}

String TViewImportExportBase::GetNomRefTableCourante() const {
  if (!FViewTable || FPositionCourante < 0) return {};
  return FListeDescTable[static_cast<size_t>(FPositionCourante)].NomRef;
}

void TViewImportBase::LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorresp) {
  if (!FViewTable) return;
  const TProprietes* Table = AProprietes.Get(GetNomRefTableCourante(), static_cast<TProprietes*>(nullptr));
  // A table without a saved section empties the correspondence, so columns mapped for another
  // table do not linger; the file name of the view is kept.
  if (Table == nullptr) {
    if (ACorresp) ACorresp->Vider();
    return;
  }
  if (Table->ProprieteExiste(u"DernierFichier")) FViewTable->FNomFichier = Table->Get(u"DernierFichier", String());
  if (ACorresp && GetTable()) GetTable()->ChargerCorrespondance(*ACorresp, *Table);
}

void TViewImportBase::EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorresp) {
  if (!FViewTable) throw EExceptionImportExport(u"Aucune table active");
  const String NomRef = GetNomRefTableCourante();
  // The section is created on first use, so that the Get below has one to return.
  if (!AProprietes.ProprieteExiste(NomRef)) AProprietes.Ajouter(NomRef, TV::DepuisProprietes(nullptr));
  TProprietes* Table = AProprietes.Get(NomRef, static_cast<TProprietes*>(nullptr));
  // Emptied first so that columns dropped from the correspondence do not survive in the section.
  // With a null ACorresp, only the last file remains saved.
  Table->Vider();
  // The columns first: a correspondence read back from a saved format holds "DernierFichier" as
  // one more column, without field, which the last file then replaces.
  if (ACorresp) ACorresp->Sauvegarder(*Table);
  Table->Affecter(u"DernierFichier", TV::DepuisString(FViewTable->FNomFichier));
}

void TViewExportBase::SetNombreDeLignes(Boolean AToutes) {
  // Does nothing when the active table is not an export.
  if (auto* Export = dynamic_cast<TExport*>(GetTable())) Export->FNombreTuple = AToutes ? -1 : 10;
}

std::unique_ptr<TCorrespondanceExport> TViewExportBase::CreerCorrespondanceExport() {
  return FViewTable ? FViewTable->CreerCorrespondanceExport() : nullptr;
}

void TViewExportBase::LireOptions(const TProprietes& AProprietes) {
  if (!FViewTable) throw EExceptionImportExport(u"Aucune table active");
  TViewImportExportTable& V = *FViewTable;
  if (const TProprietes* Table = AProprietes.Get(GetNomRefTableCourante(), static_cast<TProprietes*>(nullptr))) {
    if (Table->ProprieteExiste(u"DernierFichier")) V.FNomFichier = Table->Get(u"DernierFichier", String());
    // Clears the earlier choice only when a section exists; without one, the current choice stays.
    V.SetChoixTous(false);
    // The paths are copied because Exchange reorders the available fields while the loop runs.
    std::vector<String> Offerts;
    for (Integer I = 0; I < V.GetNombreChamps(); ++I) Offerts.push_back(V.GetNomChampParPosition(I));
    for (const String& Path : Offerts) {
      if (V.MemoriserOrdreDesChamps()) {
        // Saved positions count from 1, and a field without one reads 0 and stays put. Starting
        // from A B C with A=3, B=1, C=2: A swaps with C (C B A), B swaps with C (B C A), and C is
        // already second.
        const Integer P = Table->Get(Path, Integer(0));
        const Integer Actuelle = V.GetPositionChampParNom(Path);
        if (P >= 1 && P <= V.GetNombreChamps() && P != Actuelle + 1) V.Exchange(Actuelle, P - 1);
      }
      // Chosen after its own move: with distinct saved positions the field is then at its final
      // place, so its rank in the export list comes out right.
      if (Table->Get(u"Exporter_" + Path, false)) V.SetExportChampParNom(Path);
    }
  }
  FFormatTableVide = false;
  // Reached with no section, or with a section that chooses nothing. FFormatTableVide records that
  // the choice below is the default one, not a saved one.
  if (V.GetNombreChampsAExporter() == 0) {
    FFormatTableVide = true;
    const auto* Export = dynamic_cast<const TExport*>(GetTable());
    V.SetChoixTousSauf(Export ? Export->ChampsANePasSelectionnerAutomatiquement() : TypeListeString());
  }
}

void TViewExportBase::EcrireOptions(TProprietes& AProprietes) {
  if (!FViewTable) throw EExceptionImportExport(u"Aucune table active");
  const TViewImportExportTable& V = *FViewTable;
  const String NomRef = GetNomRefTableCourante();
  if (!AProprietes.ProprieteExiste(NomRef)) AProprietes.Ajouter(NomRef, TV::DepuisProprietes(nullptr));
  TProprietes* Table = AProprietes.Get(NomRef, static_cast<TProprietes*>(nullptr));
  Table->Affecter(u"DernierFichier", TV::DepuisString(V.FNomFichier));
  // Each field uses two keys: its path for the position counted from 1, written only if the order
  // is remembered, and the path prefixed with "Exporter_" for the choice. The section is not
  // emptied first, so keys of fields no longer offered stay.
  for (Integer I = 0; I < V.GetNombreChamps(); ++I) {
    const String Path = V.GetNomChampParPosition(I);
    if (V.MemoriserOrdreDesChamps()) Table->Affecter(Path, TV::DepuisInteger(I + 1));
    Table->Affecter(u"Exporter_" + Path, TV::DepuisBoolean(V.GetPositionExportParNom(Path) >= 0));
  }
}

// ---- Export target settings ------------------------------------------------------------------

void TViewExportCible::LireOptions(const TProprietes& AProprietes) {
  const Integer Type = AProprietes.Get(u"TYPECIBLE", Integer(1));
  // A number outside the enumeration falls back to the separated text, so 9 reads as
  // tceTexteAvecSeparateur. A new enumerator needs a higher bound here, as for the encoding below.
  FTypeCible = Type >= 0 && Type <= 5 ? static_cast<TypeCibleExport>(Type) : tceTexteAvecSeparateur;
  FAvecEntete = AProprietes.Get(u"AVECENTETE", true);
  // Without a saved separator this sets character 9, the tab, and not the semicolon the member
  // starts with.
  FSeparateur = static_cast<WideChar>(AProprietes.Get(u"SEPARATEUR", Integer(9)));
  const Integer Encodage = AProprietes.Get(u"ENCODAGE", Integer(1));
  FEncodage = Encodage >= 0 && Encodage <= 2 ? static_cast<TypeEncodageExport>(Encodage) : teeUnicode;
}

void TViewExportCible::EcrireOptions(TProprietes& AProprietes) const {
  // Enumerators are saved as numbers, so reordering them would change the meaning of formats
  // already saved.
  AProprietes.Affecter(u"TYPECIBLE", TV::DepuisInteger(FTypeCible));
  AProprietes.Affecter(u"AVECENTETE", TV::DepuisBoolean(FAvecEntete));
  AProprietes.Affecter(u"SEPARATEUR", TV::DepuisInteger(FSeparateur));
  AProprietes.Affecter(u"ENCODAGE", TV::DepuisInteger(FEncodage));
}

// ---- Views of a source -----------------------------------------------------------------------

Integer TViewImportSource::IndexDuChamp(StringView AChampSource) const {
  // Goes through the virtual accessors, so a view that overrides its columns is searched as it
  // presents them. Without a source the count is 0 and the result -1.
  for (Integer I = 0; I < GetNbChampsSources(); ++I)
    if (GetChampSource(I) == AChampSource) return I;
  return -1;
}

// Null when no source is set or when it is not a text source.
TSourceImportTxt* TViewSourceImportTxt::SourceTxt() const { return dynamic_cast<TSourceImportTxt*>(FSource); }

}  // namespace qv

/*
 * Runs the staging base through the referential, which records tables by base: lookup, state
 * change, export and teardown ask TReferentiel for this base's tables instead of walking a list
 * held here. CreerTable builds a table bound to this base, and later lookups find it through that
 * record.
 */
#include "imports/national/kernel/Base.h"

#include "imports/national/kernel/Referentiel.h"
#include "imports/national/kernel/TableIndexee.h"

namespace qv {

TBase::~TBase() {
  // Set directly, not through SetEtat, so the tables are not told; they are freed next, while the
  // base already reads as destroyed.
  FEtat = EI_Detruite;
  TReferentiel::SupprimerTables(this);
}

void TBase::SetEtat(TypeEtatInstance AEtat) {
  if (AEtat == FEtat) return;
  FEtat = AEtat;
  for (TCustomTable* T : TReferentiel::ChercherTables(&DescriptionArticle<TArticle>(), this))
    if (auto* Table = dynamic_cast<TTable*>(T)) Table->SetEtat(AEtat);
}

TTable* TBase::CreerTable(TypeClasseArticle AClasseArticle) {
  return Construire<TTable>(AClasseArticle, true, this);
}

TCustomTable* TBase::AssurerTable(TypeClasseArticle AClasseArticle) {
  if (TCustomTable* T = GetTable(AClasseArticle)) return T;
  return CreerTable(AClasseArticle);
}

TCustomTable* TBase::GetTable(TypeClasseArticle AClasseArticle) const {
  const std::vector<TCustomTable*> Tables = ChercherTables(AClasseArticle);
  // Null covers none and several alike: with tables of two descendant classes present, asking for
  // their parent gives null.
  return Tables.size() == 1 ? Tables.front() : nullptr;
}

std::vector<TCustomTable*> TBase::ChercherTables(TypeClasseArticle AClasseArticle) const {
  return TReferentiel::ChercherTables(AClasseArticle, const_cast<TBase*>(this));
}

void TBase::Assigner(const TBase& ASrc, Boolean AParametresSeulement) {
  FNom = ASrc.FNom;
  FReferencementInterne = ASrc.FReferencementInterne;
  // Self-assignment must stop here, because the next call would free the very tables to be copied.
  if (AParametresSeulement || &ASrc == this) return;
  TReferentiel::SupprimerTables(this);
  TBase* Source = const_cast<TBase*>(&ASrc);
  const TypeClasseArticle Racine = &DescriptionArticle<TArticle>();
  TNoeudReferentiel* N = TReferentiel::TrouverNoeud(Racine);
  const TypeBaseEtTable* E = N ? N->Entree(Source) : nullptr;
  // When the source has no root table, this base is left without tables.
  if (E && E->Table) AssurerTable(Racine)->Assign(E->Table);
}

void TBase::SaveToXMLNode(TNoeudXml& ANoeud, TypeGenreContenuExportXML AGenre, TNoeudXml& ANoeudCree) {
  if (AGenre == gceReferentiel) {
    TReferentiel::SaveToXMLNode(ANoeud, {gceReferentiel}, this);
    ANoeudCree = ANoeud;
    return;
  }
  ANoeudCree = ANoeud.AjouterElement(u"base");
  ANoeudCree.DefinirAttribut(u"classe", NomClasse());
  for (TCustomTable* T : ChercherTables(&DescriptionArticle<TArticle>())) {
    TNoeudXml Table;
    T->SaveToXMLNode(ANoeudCree, {AGenre}, Table);
  }
}

Boolean TBase::ParcourirTables(ITraitementInstance& ATraiterInstance) {
  return TReferentiel::ParcourirTables(ATraiterInstance, this);
}

}  // namespace qv
